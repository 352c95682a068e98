#include "velkarn/engine/product_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "velkarn/document/function_minimization.h"

namespace velkarn {
namespace {

TEST(WriteProduct, WritesTheWidthFromItsHighestBitAndLeavesOutUnnamedLiterals) {
  const std::vector<std::string> names = {"c", "", "b", "a"};  // by bit; bit 1 has none
  auto write = [&](engine::Cube cube, int width) {
    return engine::WriteProduct(cube, width, [&](int bit) -> std::optional<std::string_view> {
      if (names[bit].empty()) return std::nullopt;
      return names[bit];
    });
  };
  EXPECT_EQ(write({0b1001, 0b0110}, 4), "a~bc");
  EXPECT_EQ(write({0b1001, 0b0000}, 3), "c");  // bits at or above the width are not read
  EXPECT_EQ(write({0b0101, 0b0001}, 4), "b");  // a bit in both masks is no literal
  EXPECT_EQ(write({}, 4), "");
}

TEST(WriteProduct, ALiteralFunctionNamesItsVariablesAndReportsTheNamesItLacks) {
  FunctionDocument function;
  function.Representation = RepLiteral;
  function.AddVariableName("x7");  // the most significant of the two bits
  function.AddVariableName("x2");
  engine::Notices notices;
  EXPECT_EQ(TermTextByName(function, 0b10, 0b01, notices), "x7~x2");
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(FunctionProductText(function, engine::Cube{0b101, 0}, notices), "x2");
  EXPECT_EQ(notices, (engine::Notices{engine::Notice::Plain("array overflow")}));

  function.Representation = RepDecimal;
  EXPECT_EQ(FunctionProductText(function, engine::Cube{0b101, 0b010}, notices), "x2~x1x0");
  EXPECT_EQ(notices.size(), 1u);
}

}  // namespace
}  // namespace velkarn
