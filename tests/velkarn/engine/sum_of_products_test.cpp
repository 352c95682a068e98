#include "velkarn/engine/sum_of_products.h"

#include <gtest/gtest.h>

namespace velkarn {
namespace {

TEST(ParseSumOfProducts, ReadsProductsAndTheVariablesTheyName) {
  const engine::ParsedSum sum = engine::ParseSumOfProducts("x9~x0+~x3+x0");
  ASSERT_TRUE(sum.Ok()) << sum.Fault;
  EXPECT_EQ(sum.Products, (std::vector<engine::Cube>{{0x200, 0x1}, {0, 0x8}, {0x1, 0}}));
  EXPECT_EQ(sum.Variables, 0x209u);
  EXPECT_EQ(engine::ParseSumOfProducts("1").Products, std::vector<engine::Cube>{engine::Cube{}});
  EXPECT_TRUE(engine::ParseSumOfProducts("0").Products.empty());
}

// The first wrong character of the text is named, wherever the term and token
// boundaries fall around it.
TEST(ParseSumOfProducts, NamesTheFirstFaultByItsPositionInTheWholeText) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "the text is empty"},
      {"7x1", "unexpected \"7\" at position 1"},
      {"~y1", "unexpected \"y\" at position 2"},
      {"~+x1", "unexpected \"+\" at position 2"},  // a "~" meets the next term's "+"
      {"x1~+x2", "unexpected \"+\" at position 4"},
      {"x1~", "an unfinished literal at position 3"},
      {"x~x1", "\"x\" without a variable number at position 1"},
      {"x2+x", "\"x\" without a variable number at position 4"},
      {"x3~x10", "unexpected \"0\" at position 6"},
      {"+x1", "an empty term at position 1"},
      {"x1+~x2x2", "the term \"~x2x2\" names a variable both ways"},
  };
  for (const auto& [text, fault] : cases)
    EXPECT_EQ(engine::ParseSumOfProducts(text).Fault, fault) << text;
}

// The simulation's toggles take the variables of a faulty text as well.
TEST(ParseSumOfProducts, AfterAFaultKeepsTheTermsBeforeItAndTheVariablesReadUpToIt) {
  const engine::ParsedSum both = engine::ParseSumOfProducts("x1+x2~x2x5+x7");
  EXPECT_EQ(both.Products, (std::vector<engine::Cube>{{0x2, 0}}));
  EXPECT_EQ(both.Variables, 0x26u);
  EXPECT_EQ(engine::ParseSumOfProducts("x4+x3~x10x7").Variables, 0x1Au);
}

}  // namespace
}  // namespace velkarn
