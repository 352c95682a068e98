#pragma once

#include <cstddef>
#include <string>

namespace velkarn::engine {

// Splits one product term into its literal tokens, the one way product texts are read
// (leniently by the literal entry's check and the term table, strictly by
// ParseSumOfProducts, which checks each token): "x" and "~" each start a
// token, "~" standing for "~x" and taking the character after it, and any other
// character extends the current token ("x12~x3" gives "x12", "~x3"). `literal(token,
// last)` gets each token in order, `last` for the one that ends the term; `tilde(k)`
// is told of a "~" at index k before it takes the next character. Either stops the
// split by returning false; the result says whether the whole term was split. The
// tokens cover the term without gaps, so each begins where the one before ended.
template <typename Literal, typename Tilde>
bool SplitProduct(const std::string& term, Literal&& literal, Tilde&& tilde) {
  std::string token;
  for (std::size_t k = 0; k < term.size(); ++k) {
    const char c = term[k];
    if (c != 'x' && c != '~') {
      token += c;
      continue;
    }
    if (!token.empty() && !literal(token, false)) return false;
    if (c == 'x') {
      token = "x";
    } else {
      if (!tilde(k)) return false;
      token = "~x";
      ++k;
    }
  }
  return token.empty() || literal(token, true);
}

}  // namespace velkarn::engine
