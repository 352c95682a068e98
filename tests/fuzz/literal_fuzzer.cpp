// The input typed into the literal entry: the text is refused, or normalized and
// expanded into minterms. Checks that the normalized text holds no empty product, reads
// back as itself, and expands to exactly the values where one of its products is true;
// a refusal points into the text it leaves.
#include "tests/fuzz/fuzz_support.h"
#include "velkarn/document/function_minimization.h"
#include "velkarn/document/literal_parser.h"
#include "velkarn/engine/run_progress.h"

namespace {

struct Entered {
  int result = -1;                     // -1 refused, 0 empty, 1 accepted
  std::string text;                    // the normalized text
  std::vector<std::string> variables;  // the expansion's, most significant first
  std::vector<std::string> minterms;   // the expansion's, decimal
};

// The one call into the program: the entry's check, then the expansion of an
// accepted text.
Entered EnterLiteral(const std::string& typed, bool expand) {
  velkarn::FunctionDocument f;
  f.FunctionText = typed;
  velkarn::engine::Notices notices;
  Entered entered;
  std::size_t faultAt = std::string::npos;
  entered.result = velkarn::CheckLiteralFunction(f, notices, &faultAt);
  entered.text = f.FunctionText;
  if (entered.result == -1) {
    fuzzing::Require(faultAt < entered.text.size() && entered.text[faultAt] != ' ',
                     "a refusal points at a character of the text it leaves");
  }
  if (expand && entered.result == 1 && !entered.text.empty()) {
    velkarn::engine::UnwatchedRun progress;
    velkarn::ExpandLiteral(f, entered.text, progress, notices);
    entered.variables.assign(f.VariableNames.begin(),
                             f.VariableNames.begin() + f.VariableNameCount);
    entered.minterms = f.Ones;
  }
  return entered;
}

// The minterms over `variables` (the first most significant) where the sum is true.
std::vector<std::string> ExpectedMinterms(const std::string& sum,
                                          const std::vector<std::string>& variables) {
  const std::vector<bool> truth = fuzzing::TruthTable(sum, 10);
  const int count = static_cast<int>(variables.size());
  std::vector<std::string> minterms;
  for (unsigned value = 0; value < (1u << count); ++value) {
    unsigned named = 0;
    for (int j = 0; j < count; ++j) {
      if (value & (1u << (count - 1 - j))) named |= 1u << (variables[j][1] - '0');
    }
    if (truth[named]) minterms.push_back(std::to_string(value));
  }
  return minterms;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Entered entered =
      EnterLiteral(std::string(reinterpret_cast<const char*>(data), size), true);
  if (entered.result != 1 || entered.text.empty()) return 0;
  const std::string& text = entered.text;
  const Entered again = EnterLiteral(text, false);
  fuzzing::Require(again.result == 1 && again.text == text, "a normalized text reads as itself");
  for (const std::string& name : entered.variables) {
    fuzzing::Require(name.size() == 2 && name[0] == 'x' && name[1] >= '0' && name[1] <= '9',
                     "the expansion's variables are x0 to x9");
  }
  fuzzing::Require(entered.minterms == ExpectedMinterms(text, entered.variables),
                   "the expansion holds exactly the values where a product is true, ascending");
  fuzzing::Require(
      text.front() != '+' && text.back() != '+' && text.find("++") == std::string::npos,
      "an accepted text holds no empty product");
  return 0;
}
