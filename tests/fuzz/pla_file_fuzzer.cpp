// The input as a Berkeley PLA file, read as "velkarn-cli minimize --pla FILE" reads it.
// Any file gives its functions or a refusal with a line inside the file. Every output
// read is a valid function; its minimized cover, written back as a PLA, reads back as a
// function with the same Ones and Zeros.
#include <sstream>
#include <variant>

#include "tests/fuzz/fuzz_support.h"
#include "velkarn/engine/minimization.h"
#include "velkarn/files/pla_file.h"

namespace {

using velkarn::PlaError;
using velkarn::PlaFile;
using velkarn::engine::Function;

std::variant<PlaFile, PlaError> Read(const std::string& text) {
  std::istringstream in(text);
  return velkarn::ReadPla(in);
}

int LineCount(const std::string& text) {
  return static_cast<int>(fuzzing::SplitLines(text).size());
}

void RequireSameOnesAndZeros(const Function& original, const Function& reread) {
  fuzzing::Require(reread.width == original.width, "the written PLA keeps the inputs");
  for (int m = 0; m < original.TermCount(); ++m) {
    const Function::Value value = original.ValueAt(m);
    if (value == Function::Value::DontCare) continue;
    fuzzing::Require(reread.ValueAt(m) == value,
                     "the written PLA has the Ones and Zeros of the function");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::variant<PlaFile, PlaError> read = Read(text);
  if (const auto* error = std::get_if<PlaError>(&read)) {
    fuzzing::Require(error->reason != nullptr && *error->reason != '\0', "a refusal says why");
    fuzzing::Require(error->line >= 0 && error->line <= LineCount(text),
                     "a refusal names a line of the file");
    return 0;
  }
  const PlaFile& file = std::get<PlaFile>(read);
  fuzzing::Require(file.inputs >= 0 && file.inputs <= 10, "a PLA read has at most ten inputs");
  fuzzing::Require(file.outputNames.size() == file.functions.size(), "every output is named");
  const auto only = velkarn::ChoosePlaOutput(file, "");
  fuzzing::Require(std::holds_alternative<Function>(only) == (file.functions.size() == 1),
                   "the only output is chosen without a name, and only then");
  // Round trips of the first outputs: enough for coverage, fast on a file of many.
  for (std::size_t k = 0; k < file.functions.size() && k < 4; ++k) {
    const Function& function = file.functions[k];
    fuzzing::Require(!velkarn::engine::FunctionFault(function), "every output is a function");
    const auto chosen = velkarn::ChoosePlaOutput(file, file.outputNames[k]);
    fuzzing::Require(std::holds_alternative<Function>(chosen), "an output is chosen by its name");
    const velkarn::engine::Minimized minimized = velkarn::engine::Minimize(function);
    std::ostringstream written;
    velkarn::WritePla(written, function, minimized.cover);
    const std::variant<PlaFile, PlaError> reread = Read(written.str());
    fuzzing::Require(std::holds_alternative<PlaFile>(reread), "a written PLA reads back");
    const PlaFile& back = std::get<PlaFile>(reread);
    fuzzing::Require(back.functions.size() == 1, "a written PLA has one output");
    RequireSameOnesAndZeros(function, back.functions[0]);
  }
  return 0;
}
