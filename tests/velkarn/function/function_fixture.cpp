#include "tests/velkarn/function/function_fixture.h"

#include "velkarn/function/minimization_run.h"

namespace velkarn::testing {

FunctionWindows::FunctionWindows() {
  forms.ui = &ui;
  forms.clock = &clock;
}

std::string FunctionWindows::MinimizeCanonical(const std::vector<int>& ones,
                                               const std::vector<int>& zeros,
                                               const std::vector<int>& dontCares) {
  function.ListBox1 = Lines(ones);
  function.ListBox2 = Lines(zeros);
  function.ListBox3 = Lines(dontCares);
  function.Edit2.clear();
  MinimizeLB(forms);
  return function.Edit2;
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

std::vector<int> Range(int from, int to) {
  std::vector<int> values;
  for (int value = from; value < to; ++value) values.push_back(value);
  return values;
}

}  // namespace velkarn::testing
