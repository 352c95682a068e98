#include "velkarn/engine/sum_of_products.h"

namespace velkarn {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string At(std::size_t index) { return " at position " + std::to_string(index + 1); }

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
  std::size_t k = 0;
  while (true) {
    const std::size_t termStart = k;
    Cube product;
    while (k < text.size() && text[k] != '+') {
      const bool negated = text[k] == '~';
      const std::size_t literal = k;
      if (negated) ++k;
      if (k >= text.size() || text[k] != 'x') {
        parsed.Fault = (k < text.size() ? "unexpected \"" + std::string(1, text[k]) + "\""
                                        : "an unfinished literal") +
                       At(k < text.size() ? k : literal);
        return parsed;
      }
      if (k + 1 >= text.size() || !IsDigit(text[k + 1])) {
        parsed.Fault = "\"x\" without a variable number" + At(k);
        return parsed;
      }
      const unsigned bit = 1u << (text[k + 1] - '0');
      (negated ? product.NegMask : product.PosMask) |= bit;
      parsed.Variables |= bit;
      k += 2;
    }
    if (k == termStart) {
      parsed.Fault = "an empty term" + At(k);
      return parsed;
    }
    if ((product.PosMask & product.NegMask) != 0) {
      parsed.Fault =
          "the term \"" + text.substr(termStart, k - termStart) + "\" names a variable both ways";
      return parsed;
    }
    parsed.Products.push_back(product);
    if (k >= text.size()) break;
    ++k;  // the "+"
    if (k >= text.size()) {
      parsed.Fault = "an empty term" + At(k - 1);
      return parsed;
    }
  }
  return parsed;
}

bool EvaluateSum(const std::vector<Cube>& products, unsigned assignment) {
  for (const Cube& p : products) {
    if ((assignment & p.PosMask) == p.PosMask && (assignment & p.NegMask) == 0) return true;
  }
  return false;
}

}  // namespace velkarn
