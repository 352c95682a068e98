#include "velkarn/engine/sum_of_products.h"

#include "velkarn/engine/product_tokens.h"

namespace velkarn::engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string At(std::size_t index) { return " at position " + std::to_string(index + 1); }

std::string Unexpected(const std::string& text, std::size_t index) {
  return "unexpected \"" + std::string(1, text[index]) + "\"" + At(index);
}

// Reads the term text[start, end) strictly through the product tokenizer into `product`,
// noting each variable it names in `parsed`. Returns the first fault, empty when the
// term is well formed. Positions are looked up in the whole text, since a "+" after
// the term is what a "~" at its end meets.
std::string ReadProduct(const std::string& text, std::size_t start, std::size_t end, Cube& product,
                        ParsedSum& parsed) {
  std::string fault;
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
          fault = "\"x\" without a variable number" + At(x);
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
          fault = "an unfinished literal" + At(tilde);
        } else if (text[tilde + 1] != 'x') {
          fault = Unexpected(text, tilde + 1);
        }
        return fault.empty();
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
    parsed.Fault = "the text is empty";
    return parsed;
  }
  for (std::size_t start = 0;;) {
    const std::size_t plus = text.find('+', start);
    const std::size_t end = plus == std::string::npos ? text.size() : plus;
    if (end == start) {
      // At the "+" that ends the empty term, or at the last one when the text ends there.
      parsed.Fault = "an empty term" + At(start < text.size() ? start : start - 1);
      return parsed;
    }
    Cube product;
    parsed.Fault = ReadProduct(text, start, end, product, parsed);
    if (!parsed.Ok()) return parsed;
    if ((product.PosMask & product.NegMask) != 0) {
      parsed.Fault =
          "the term \"" + text.substr(start, end - start) + "\" names a variable both ways";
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
