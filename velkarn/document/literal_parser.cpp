#include "velkarn/document/literal_parser.h"

#include <cctype>
#include <climits>
#include <exception>
#include <unordered_set>

#include "velkarn/document/zero_generation.h"
#include "velkarn/engine/product_text.h"
#include "velkarn/engine/product_tokens.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

engine::Notice VariableError(const std::string& text) {
  return engine::Notice::Filled(
      VELKARN_TEXT(
          "velkarn::Notice",
          "Variable \"%1\" is not correct.\nVariable must fit in the range from x0 to x9!"),
      {text});
}

// The character at `at` with the rest of its UTF-8 sequence, so that a message
// never shows half a character.
std::string CharacterAt(const std::string& text, std::size_t at) {
  std::size_t end = at + 1;
  if (static_cast<unsigned char>(text[at]) >= 0xC0) {
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(at, end - at);
}

// The rest of a literal token as a number; false when it is not one.
bool ToNumber(const std::string& digits, long long& value) {
  if (digits.empty()) return false;
  value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return false;
    value = value * 10 + (c - '0');
    if (value > INT_MAX) return false;
  }
  return true;
}

// The index in `typed` of its `kept`-th character that is no blank.
std::size_t TypedIndex(const std::string& typed, std::size_t kept) {
  for (std::size_t k = 0; k < typed.size(); ++k) {
    if (typed[k] != ' ' && kept-- == 0) return k;
  }
  return typed.size();
}

void ClearGroups(FunctionDocument& function) {
  function.Ones.clear();
  function.Zeros.clear();
  function.DontCares.clear();
}

}  // namespace

std::string RemoveSpaces(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c != ' ') result += c;
  }
  return result;
}

bool CheckCharacters(std::string& text, engine::Notices& notices, std::size_t* faultAt) {
  while (text.size() > 1 && text.back() == '+') text.pop_back();
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c != 'x' && c != '~' && c != '+' && !IsDigit(c)) {
      notices.push_back(engine::Notice::Filled(
          VELKARN_TEXT("velkarn::Notice", "Forbidden character \"%1\" has been used!!"),
          {CharacterAt(text, k)}));
      if (faultAt != nullptr) *faultAt = k;
      return false;
    }
  }
  return true;
}

std::string CollapseRepeats(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (result.empty() || result.back() != c) result += c;
  }
  return result;
}

int ParseLiteral(const std::string& token, engine::LiteralFlags& positive,
                 engine::LiteralFlags& negative, engine::Notices& notices) {
  if (token.size() < 2) return 0;
  std::size_t digitsAt;
  engine::LiteralFlags* flags;
  if (token.compare(0, 2, "~x") == 0) {
    if (token == "~x") {
      notices.push_back(engine::Notice::Plain(VELKARN_TEXT(
          "velkarn::Notice",
          "Variable \"~x\" is not correct!\nVariable must fit in the range from x0 to x9!")));
      return -1;
    }
    digitsAt = 2;
    flags = &negative;
  } else if (token[0] == 'x') {
    digitsAt = 1;
    flags = &positive;
  } else {
    return 0;
  }
  long long d = 0;
  if (!ToNumber(token.substr(digitsAt), d)) {
    notices.push_back(engine::Notice::Plain(
        VELKARN_TEXT("velkarn::Notice", "Error occured while changing the string into number!")));
    return -1;
  }
  if (d > 9) {
    notices.push_back(engine::Notice::Filled(
        VELKARN_TEXT("velkarn::Notice",
                     "The number \"x%1\" exceeds the number of variables!\nVariable must fit in "
                     "the range from x0 to x9!"),
        {std::to_string(d)}));
    return -1;
  }
  (*flags)[d] = 1;
  return 0;
}

int ParseProduct(const std::string& term, int& posMask, int& negMask, engine::Notices& notices,
                 std::size_t* faultAt) {
  engine::LiteralFlags positive{}, negative{};
  if (!term.empty() && IsDigit(term[0])) {
    notices.push_back(VariableError(term));
    if (faultAt != nullptr) *faultAt = 0;
    return -1;
  }
  // Where the token being read begins: the tokens follow each other without gaps.
  std::size_t tokenAt = 0, fault = 0;
  const bool split = engine::SplitProduct(
      term,
      [&](const std::string& token, bool last) {
        fault = tokenAt;
        tokenAt += token.size();
        // A lone "x" in the middle names nothing; at the end it is refused.
        if (last && token.size() == 1) {
          notices.push_back(VariableError(token));
          return false;
        }
        return ParseLiteral(token, positive, negative, notices) != -1;
      },
      [&](std::size_t k) {
        if (k + 1 == term.size() || IsDigit(term[k + 1])) {
          notices.push_back(VariableError(term));
          fault = k;
          return false;
        }
        return true;
      });
  if (!split) {
    if (faultAt != nullptr) *faultAt = fault;
    return -1;
  }

  posMask = 0;
  negMask = 0;
  for (int k = 0; k < 10; ++k) {
    if (negative[k] != 0) {
      negMask |= 1 << k;
    } else if (positive[k] != 0) {
      posMask |= 1 << k;
    }
  }
  return 0;
}

void AdoptLiteralText(FunctionDocument& function) {
  function.FunctionTextBackup = function.FunctionText;
  ClearGroups(function);
  function.Representation = RepLiteral;
}

int CheckLiteralFunction(FunctionDocument& function, engine::Notices& notices,
                         std::size_t* faultAt) {
  if (function.FunctionText.empty()) return 0;
  ClearGroups(function);
  function.ConstantRead.clear();
  std::string text = function.FunctionText;
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  text = RemoveSpaces(text);
  if (text.empty()) {
    // Blanks alone are no function text: the function is empty, as for an empty text.
    function.FunctionText.clear();
    return 0;
  }
  std::size_t fault = 0;
  if (!CheckCharacters(text, notices, &fault)) {
    // The text stays as typed: the fault is the fault-th character that is no blank.
    if (faultAt != nullptr) *faultAt = TypedIndex(function.FunctionText, fault);
    return -1;
  }
  text = CollapseRepeats(text);
  function.FunctionText = text;

  const std::string terms = text + "+";
  // The terms seen, as PosMask and NegMask side by side: a text may repeat one product
  // thousands of times.
  std::unordered_set<int> seen;
  std::vector<engine::Cube> products;
  try {
    std::size_t start = 0;
    for (std::size_t plus = terms.find('+'); plus != std::string::npos;
         plus = terms.find('+', start)) {
      // Repeats are collapsed and trailing "+" dropped, so only a leading "+" leaves an
      // empty product, which would silently make the whole function the constant 1.
      if (plus == start) {
        notices.push_back(engine::Notice::Plain(kEmptyProductMessage));
        if (faultAt != nullptr) *faultAt = start;
        return -1;
      }
      int posMask = 0, negMask = 0;
      if (ParseProduct(terms.substr(start, plus - start), posMask, negMask, notices, &fault) ==
          -1) {
        if (faultAt != nullptr) *faultAt = start + fault;
        return -1;
      }
      if (seen.insert(posMask << 10 | negMask).second) {
        products.push_back({static_cast<unsigned>(posMask), static_cast<unsigned>(negMask)});
      }
      start = plus + 1;
    }
  } catch (const std::exception&) {
    notices.push_back(engine::Notice::Plain(
        VELKARN_TEXT("velkarn::Notice", "Error occured while checking the function.")));
  }

  std::string normalized;
  for (const engine::Cube& product : products) {
    normalized += '+';
    normalized += engine::TermTextByIndex(static_cast<int>(product.PosMask),
                                          static_cast<int>(product.NegMask));
  }
  if (!normalized.empty()) normalized.erase(0, 1);
  function.FunctionText = normalized;
  return 1;
}

}  // namespace velkarn
