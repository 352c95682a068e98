// The input as a function file, opened as "velkarn-cli open FILE --json" opens it: the
// Open function command reads it and the function is written as JSON. Any file gives
// the function or a refusal, never a crash or an exception.
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/velkarn_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::ScratchPath("input.vkf");
  fuzzing::WriteBytes(path, std::string(reinterpret_cast<const char*>(data), size));
  std::string printed;
  const int status = fuzzing::OpenAsCli(path, printed);
  fuzzing::Require(status == 0 || status == 2, "an opening ends in success or a refusal");
  fuzzing::Require((status == 0) == !printed.empty(), "only an opened file prints its function");
  return 0;
}
