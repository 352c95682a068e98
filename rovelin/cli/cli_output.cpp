/*
 * Prints refusals in the form the run asked for, and turns the error number of a failed write into
 * a Polish reason.
 */
#include "rovelin/cli/cli_output.h"

#include <cerrno>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/console/one_line.h"
#include "rovelin/cli/cli_texts.h"

namespace rovelin::cli {

int Report(const std::string& message, bool json, int status) {
  const std::string line = platform::console::OneLine(message);
  if (json)
    std::cout << nlohmann::ordered_json{{"error", line}}.dump(
                     2, ' ', false, nlohmann::json::error_handler_t::replace)
              << '\n';
  else
    std::cerr << line << '\n';
  return status;
}

std::string PolishReason(int error) {
  switch (error) {
    case ENOSPC:
      return cli_texts::NoSpaceLeft;
    case EPIPE:
      return cli_texts::BrokenPipe;
    case EIO:
      return cli_texts::InputOutputError;
    case EFBIG:
      return cli_texts::FileTooLarge;
    case EDQUOT:
      return cli_texts::QuotaExceeded;
    // Any other error appears as the prefix followed by its decimal number.
    default:
      return cli_texts::SystemErrorNumber + std::to_string(error);
  }
}

}  // namespace rovelin::cli
