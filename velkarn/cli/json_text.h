#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkarn::cli {

// A JSON value on one line. Texts come from files and typed input, so bytes that are
// not UTF-8 are replaced rather than stopping the program.
template <typename Json>
std::string JsonText(const Json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace velkarn::cli
