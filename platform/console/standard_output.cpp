#include "platform/console/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace platform::console {

std::string SystemReason(int error) { return std::strerror(error); }

int FinishStandardOutput(int status, const std::string& message, ReasonText reasonText) {
  // std::cout writes through stdout, whose buffer the first flush sends; the system's
  // reason of a failure is kept from whichever flush failed. A write that failed earlier
  // on leaves the error flag of stdout or of std::cout set all the same.
  errno = 0;
  std::cout.flush();
  int error = errno;
  const bool flushed = std::fflush(stdout) == 0;
  if (error == 0) error = errno;
  if (flushed && !std::ferror(stdout) && std::cout.good()) return status;
  std::cerr << message;
  if (error != 0) std::cerr << ": " << reasonText(error);
  std::cerr << '\n';
  return kOutputLost;
}

}  // namespace platform::console
