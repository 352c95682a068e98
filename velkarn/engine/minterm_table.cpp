#include "velkarn/engine/minterm_table.h"

#include <algorithm>

#include "velkarn/engine/term_table.h"

namespace velkarn::engine {

namespace {

int HighestDigit(const std::string& text) {
  int m = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') m = std::max(m, c - '0');
  }
  return m;
}

}  // namespace

std::vector<std::string> BuildMintermTable(const std::string& text, StringGrid& table,
                                           StringGrid& scratch) {
  LoadTermTable(table, text);
  KeepLowColumns(table, HighestDigit(text));
  std::vector<std::string> names = DropEmptyColumns(table, scratch);
  // Split over the columns left, all of them variables the text uses: the
  // highest variable number + 1 would name columns the table no longer has.
  SplitAddressDontCares(table, table.ColCount());
  return names;
}

}  // namespace velkarn::engine
