/*
 * Reads a sum text leniently into a cover, and turns a cover into its table of distinct minterms.
 * ReadSumLeniently cuts the text at each "+" and lets SplitProduct hand every token to
 * MarkLiteral, which records it in per-variable flags that are then folded into the masks.
 * BuildMintermTable loads the cover's table, drops unused columns, then splits every "-".
 */
#include "velkarn/engine/minterm_table.h"

#include "velkarn/engine/product_tokens.h"
#include "velkarn/engine/term_text.h"

namespace velkarn::engine {

Cover ReadSumLeniently(const std::string& text) {
  Cover cover;
  // Each pass takes the text from `start` to the next "+" or the end, so a trailing "+" yields one
  // more, empty, product.
  for (std::size_t start = 0;;) {
    const std::size_t plus = text.find('+', start);
    const std::size_t end = plus == std::string::npos ? text.size() : plus;
    LiteralFlags positive{}, negative{};
    SplitProduct(
        text.substr(start, end - start),
        [&](const std::string& token, bool) {
          MarkLiteral(token, positive, negative);
          return true;
        },
        [](std::size_t) { return true; });
    Cube product;
    for (int k = 0; k < kVariables; ++k) {
      // Testing the negative flag first settles a variable that is flagged both ways.
      if (negative[k] != 0) {
        product.NegMask |= 1u << k;
      } else if (positive[k] != 0) {
        product.PosMask |= 1u << k;
      }
    }
    cover.products.push_back(product);
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return cover;
}

TermTable BuildMintermTable(const Cover& cover) {
  TermTable table = LoadTermTable(cover);
  DropEmptyColumns(table);
  // Every column left is a variable the cover uses, and all of them are split.
  SplitAddressDontCares(table, table.Width());
  return table;
}

}  // namespace velkarn::engine
