/*
 * Implements the helpers declared for the function tests: a canonical minimization run through the
 * fixture's runs part, the texts of the messages the scripted Ui recorded, and converters from
 * integer lists to the text lines and ranges the tests feed in.
 */
#include "tests/velkarn/function/function_fixture.h"

#include "velkarn/windows/function_runs.h"

namespace velkarn::testing {

FunctionWindows::FunctionWindows() = default;

std::string FunctionWindows::MinimizeCanonical(const std::vector<int>& ones,
                                               const std::vector<int>& zeros,
                                               const std::vector<int>& dontCares) {
  function.Ones = Lines(ones);
  function.Zeros = Lines(zeros);
  function.DontCares = Lines(dontCares);
  // Cleared first, so a run that writes no text returns empty rather than an earlier result.
  function.FunctionText.clear();
  parts.runs.MinimizeCanonical();
  return function.FunctionText;
}

std::vector<std::string> FunctionWindows::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& message : ui.messages) texts.push_back(message.text);
  return texts;
}

TextList Lines(const std::vector<int>& values) {
  TextList lines;
  for (int value : values) lines.push_back(std::to_string(value));
  return lines;
}

// Half-open: Range(2, 5) gives 2, 3, 4, and from >= to gives an empty list.
std::vector<int> Range(int from, int to) {
  std::vector<int> values;
  for (int value = from; value < to; ++value) values.push_back(value);
  return values;
}

}  // namespace velkarn::testing
