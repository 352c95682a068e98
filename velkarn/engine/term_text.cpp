/*
 * Helpers on the text of sum-of-products functions over the variables x0 to x9. They count the
 * distinct variables named, recognize and complement a single literal, and flag the literals of
 * one product token.
 */
#include "velkarn/engine/term_text.h"

namespace velkarn::engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole rest of the token as a decimal integer 0..9, or -1.
int VariableNumber(const std::string& token, std::size_t from) {
  // Each digit is checked against 9 as it builds up, so "x10" or "x3a" give -1 and the value never
  // grows past 9.
  if (from >= token.size()) return -1;
  int value = 0;
  for (std::size_t k = from; k < token.size(); ++k) {
    if (!IsDigit(token[k])) return -1;
    value = value * 10 + (token[k] - '0');
    if (value > 9) return -1;
  }
  return value;
}

}  // namespace

int CountVariables(const std::string& text) {
  std::array<bool, 10> named{};
  // Only the one digit right after each 'x' counts, so "x12" marks variable 1. A trailing 'x' is
  // never read past the end.
  for (std::size_t k = 0; k + 1 < text.size(); ++k) {
    if (text[k] == 'x' && IsDigit(text[k + 1])) named[text[k + 1] - '0'] = true;
  }
  int count = 0;
  for (bool n : named) count += n ? 1 : 0;
  return count;
}

bool IsSingleLiteral(const std::string& text) {
  if (text.size() == 2) return text[0] == 'x' && IsDigit(text[1]);
  if (text.size() == 3) return text[0] == '~' && text[1] == 'x' && IsDigit(text[2]);
  return false;
}

std::string ComplementLiteral(const std::string& text) {
  if (text == "0") return "1";
  if (text == "1") return "0";
  // Any '~' makes the text count as negated, and only its first character is dropped: "~x3" gives
  // "x3".
  if (text.find('~') != std::string::npos) return text.substr(1);
  return "~" + text;
}

void MarkLiteral(const std::string& token, LiteralFlags& positive, LiteralFlags& negative) {
  if (token.size() < 2) return;
  if (token.compare(0, 2, "~x") == 0) {
    const int n = VariableNumber(token, 2);
    if (n >= 0) negative[n] = 1;
  } else if (token[0] == 'x') {
    const int n = VariableNumber(token, 1);
    if (n >= 0) positive[n] = 1;
  }
}

}  // namespace velkarn::engine
