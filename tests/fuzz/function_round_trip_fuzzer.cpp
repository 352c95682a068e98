// A function file read, written and read again gives the same function.
#include "tests/fuzz/velkarn_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::CheckRoundTrip(std::string(reinterpret_cast<const char*>(data), size), false);
  return 0;
}
