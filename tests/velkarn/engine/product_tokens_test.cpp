#include "velkarn/engine/product_tokens.h"

#include <gtest/gtest.h>

#include <vector>

namespace velkarn {
namespace {

// The tokens of a term, "!" after the last one, "~@k" where a "~" at k was reported.
std::string Split(const std::string& term, int stopAtToken = -1) {
  std::string seen;
  int count = 0;
  const bool whole = engine::SplitProduct(
      term,
      [&](const std::string& token, bool last) {
        seen += token + (last ? "!" : " ");
        return count++ != stopAtToken;
      },
      [&](std::size_t k) {
        seen += "~@" + std::to_string(k) + " ";
        return true;
      });
  return whole ? seen : seen + "(stopped)";
}

TEST(SplitProduct, ReadsLiteralsAsTheEntryAndTheTermTableDo) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"x3", "x3!"},
      {"x12~x3", "x12 ~@3 ~x3!"},
      {"~y1x0", "~@0 ~x1 x0!"},  // "~" takes the next character whatever it is
      {"x1x", "x1 x!"},
      {"xx1", "x x1!"},
      {"~", "~@0 ~x!"},
      {"7x1", "7 x1!"},  // text before the first literal is a token of its own
  };
  for (const auto& [term, tokens] : cases) EXPECT_EQ(Split(term), tokens) << term;
  EXPECT_EQ(Split("x1x2x3", 1), "x1 x2 (stopped)");
}

}  // namespace
}  // namespace velkarn
