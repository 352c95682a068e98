// The input as a project file, opened as "velkarn-cli open FILE.vkp --json" opens it:
// the Open project command reads it, realizes the function in the stored structure and
// the realized model is written as JSON. Any file gives the model or a refusal, never a
// crash, an exception or a long wait.
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/velkarn_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::ScratchPath("input.vkp");
  fuzzing::WriteBytes(path, std::string(reinterpret_cast<const char*>(data), size));
  std::string printed;
  const int status = fuzzing::OpenAsCli(path, printed);
  fuzzing::Require(status == 0 || status == 2, "an opening ends in success or a refusal");
  fuzzing::Require((status == 0) == !printed.empty(), "only an opened project prints its model");
  return 0;
}
