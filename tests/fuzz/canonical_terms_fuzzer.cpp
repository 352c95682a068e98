// The input as the three term lists of the canonical entry, one line each (Ones, Zeros,
// Don't cares; terms separated by commas), entered and minimized as "velkarn-cli minimize
// --ones --zeros --dc" does. An accepted function's minimized text is true on every One
// and false on every Zero.
#include <sstream>

#include "tests/fuzz/fuzz_support.h"
#include "velkarn/cli/minimize_command.h"
#include "velkarn/document/function_document.h"

namespace {

// The one call into the program: the exit status, and the entered function.
int MinimizeTerms(const std::vector<std::string>& lists, velkarn::FunctionDocument& function) {
  velkarn::cli::MinimizeOptions options;
  options.ones = lists.size() > 0 ? lists[0] : "";
  options.zeros = lists.size() > 1 ? lists[1] : "";
  options.dontCares = lists.size() > 2 ? lists[2] : "";
  std::ostringstream out, err;
  return velkarn::cli::RunMinimize(options, out, err, &function);
}

unsigned TermValue(const std::string& term) {
  fuzzing::Require(!term.empty() && term.size() <= 4 &&
                       term.find_first_not_of("0123456789") == std::string::npos,
                   "an accepted term is a decimal number");
  const unsigned value = static_cast<unsigned>(std::stoi(term));
  fuzzing::Require(value < 1024, "an accepted term is below 1024");
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velkarn::FunctionDocument function;
  const int status = MinimizeTerms(
      fuzzing::SplitLines(std::string(reinterpret_cast<const char*>(data), size)), function);
  fuzzing::Require(status == 0 || status == 2, "minimizing ends in a text or a refusal");
  if (status != 0 || function.Representation != velkarn::RepDecimal) return 0;
  const std::vector<bool> truth = fuzzing::TruthTable(function.FunctionText, 10);
  for (const std::string& one : function.Ones) {
    fuzzing::Require(truth[TermValue(one)], "the minimized text is true on every One");
  }
  for (const std::string& zero : function.Zeros) {
    fuzzing::Require(!truth[TermValue(zero)], "the minimized text is false on every Zero");
  }
  return 0;
}
