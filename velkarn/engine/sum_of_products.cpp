#include "velkarn/engine/sum_of_products.h"

#include <utility>

#include "velkarn/engine/notice.h"
#include "velkarn/engine/product_tokens.h"

namespace velkarn::engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* FaultTemplate(SumFault kind) {
  switch (kind) {
    case SumFault::EmptyText:
      return "the text is empty";
    case SumFault::EmptyTerm:
      return "an empty term at position %1";
    case SumFault::UnexpectedCharacter:
      return "unexpected \"%1\" at position %2";
    case SumFault::MissingVariableNumber:
      return "\"x\" without a variable number at position %1";
    case SumFault::UnfinishedLiteral:
      return "an unfinished literal at position %1";
    case SumFault::VariableBothWays:
      return "the term \"%1\" names a variable both ways";
    case SumFault::None:
      break;
  }
  return "";
}

struct Fault {
  SumFault kind = SumFault::None;
  std::vector<std::string> values;
};

std::string Position(std::size_t index) { return std::to_string(index + 1); }

Fault At(SumFault kind, std::size_t index) { return {kind, {Position(index)}}; }

Fault Unexpected(const std::string& text, std::size_t index) {
  return {SumFault::UnexpectedCharacter, {std::string(1, text[index]), Position(index)}};
}

void Refuse(ParsedSum& parsed, Fault fault) {
  parsed.FaultKind = fault.kind;
  parsed.Fault = FilledText(FaultTemplate(fault.kind), fault.values);
  parsed.FaultValues = std::move(fault.values);
}

// Reads the term text[start, end) strictly through the product tokenizer into `product`,
// noting each variable it names in `parsed`. Returns the first fault, none when the
// term is well formed. Positions are looked up in the whole text, since a "+" after
// the term is what a "~" at its end meets.
Fault ReadProduct(const std::string& text, std::size_t start, std::size_t end, Cube& product,
                  ParsedSum& parsed) {
  Fault fault;
  // The tokens follow each other without gaps: each begins where the one before ended.
  std::size_t tokenStart = start;
  SplitProduct(
      text.substr(start, end - start),
      [&](const std::string& token, bool) {
        const std::size_t tokenEnd = tokenStart + token.size();
        const bool negated = token[0] == '~';
        if (!negated && token[0] != 'x') {  // only the first token can start otherwise
          fault = Unexpected(text, tokenStart);
          return false;
        }
        const std::size_t x = negated ? tokenStart + 1 : tokenStart;
        if (x + 1 >= end || !IsDigit(text[x + 1])) {
          fault = At(SumFault::MissingVariableNumber, x);
          return false;
        }
        const unsigned bit = 1u << (text[x + 1] - '0');
        (negated ? product.NegMask : product.PosMask) |= bit;
        parsed.Variables |= bit;
        if (tokenEnd > x + 2) {  // the literal is read before what follows it is refused
          fault = Unexpected(text, x + 2);
          return false;
        }
        tokenStart = tokenEnd;
        return true;
      },
      [&](std::size_t k) {
        const std::size_t tilde = start + k;
        if (tilde + 1 >= text.size()) {
          fault = At(SumFault::UnfinishedLiteral, tilde);
        } else if (text[tilde + 1] != 'x') {
          fault = Unexpected(text, tilde + 1);
        }
        return fault.kind == SumFault::None;
      });
  return fault;
}

}  // namespace

ParsedSum ParseSumOfProducts(const std::string& text) {
  ParsedSum parsed;
  if (text == "0") return parsed;
  if (text == "1") {
    parsed.Products.push_back({});
    return parsed;
  }
  if (text.empty()) {
    Refuse(parsed, {SumFault::EmptyText, {}});
    return parsed;
  }
  for (std::size_t start = 0;;) {
    const std::size_t plus = text.find('+', start);
    const std::size_t end = plus == std::string::npos ? text.size() : plus;
    if (end == start) {
      // At the "+" that ends the empty term, or at the last one when the text ends there.
      Refuse(parsed, At(SumFault::EmptyTerm, start < text.size() ? start : start - 1));
      return parsed;
    }
    Cube product;
    Fault fault = ReadProduct(text, start, end, product, parsed);
    if (fault.kind != SumFault::None) {
      Refuse(parsed, std::move(fault));
      return parsed;
    }
    if ((product.PosMask & product.NegMask) != 0) {
      Refuse(parsed, {SumFault::VariableBothWays, {text.substr(start, end - start)}});
      return parsed;
    }
    parsed.Products.push_back(product);
    if (end == text.size()) break;
    start = end + 1;
  }
  return parsed;
}

bool EvaluateSum(const std::vector<Cube>& products, unsigned assignment) {
  for (const Cube& p : products) {
    if ((assignment & p.PosMask) == p.PosMask && (assignment & p.NegMask) == 0) return true;
  }
  return false;
}

}  // namespace velkarn::engine
