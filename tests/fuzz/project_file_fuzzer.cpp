// The input as a project file, opened as "velkarn-cli open FILE.vkp --json" opens it:
// the Open project command reads it, realizes the function in the stored structure and
// the realized model is written as JSON. Any file gives the model or a refusal, never a
// crash, an exception or a long wait.
#include <sstream>

#include "tests/fuzz/fuzz_support.h"
#include "velkarn/cli/open_command.h"

namespace {

// The one call into the program: the exit status and what was printed.
int OpenProjectFile(const std::string& path, std::string& printed) {
  velkarn::cli::OpenOptions options;
  options.file = path;
  options.json = true;
  std::ostringstream out, err;
  const int status = velkarn::cli::RunOpen(options, out, err);
  printed = out.str();
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::ScratchPath("input.vkp");
  fuzzing::WriteBytes(path, std::string(reinterpret_cast<const char*>(data), size));
  std::string printed;
  const int status = OpenProjectFile(path, printed);
  fuzzing::Require(status == 0 || status == 2, "an opening ends in success or a refusal");
  fuzzing::Require((status == 0) == !printed.empty(), "only an opened project prints its model");
  return 0;
}
