/*
 * Messages keeps only the text of each shown message, and Names copies the first VariableNameCount
 * entries of VariableNames.
 */
#include "literal_fixture.h"

namespace velkarn::testing {

LiteralWindows::LiteralWindows() = default;

std::vector<std::string> LiteralWindows::Messages() const {
  std::vector<std::string> texts;
  for (const auto& message : ui.messages) texts.push_back(message.text);
  return texts;
}

std::vector<std::string> LiteralWindows::Names() const {
  return {function.VariableNames.begin(),
          function.VariableNames.begin() + function.VariableNameCount};
}

}  // namespace velkarn::testing
