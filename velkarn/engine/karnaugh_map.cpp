/*
 * Turns a function of one to six variables into the cells of one or more Gray-ordered Karnaugh
 * maps, and turns each product of a cover into rectangles on those maps. LayOutKarnaughMap assigns
 * bit numbers to the column, row and map axes and lists each axis's positions as Gray codes. It
 * builds each cell's term by OR-ing what TermBits gives for the cell's map, row and column codes.
 * For a product, SpansOf finds on each axis the runs of positions whose codes agree with the
 * product's fixed literals, and every map position of a map run is crossed with each row run and
 * column run. The text helpers format axis labels and cell values.
 */
#include "velkarn/engine/karnaugh_map.h"

#include <algorithm>

namespace velkarn::engine {

namespace {

// Binary-reflected Gray code: positions 0, 1, 2, 3 give 0, 1, 3, 2, so neighbours, and the last
// and first, differ in one bit.
int Gray(int position) { return position ^ (position >> 1); }

// The variables `variables` (highest first) set to `code`'s bits as a term's bits.
int TermBits(const std::vector<int>& variables, int code) {
  int term = 0;
  const int count = static_cast<int>(variables.size());
  for (int i = 0; i < count; ++i) {
    // Bit count-1-i of the code goes to variables[i]: with variables {3, 2}, code 2 (binary 10)
    // sets bit 3 and gives 8.
    if ((code >> (count - 1 - i)) & 1) term |= 1 << variables[i];
  }
  return term;
}

std::vector<int> GrayCodes(int variableCount) {
  std::vector<int> codes;
  // One code per position, 2^variableCount in all; no variables give the single code 0, so an axis
  // without variables still has one position.
  for (int position = 0; position < (1 << variableCount); ++position) {
    codes.push_back(Gray(position));
  }
  return codes;
}

// A run of positions along one axis, with the edges it is open at.
struct Span {
  int first, last;
  bool openBefore, openAfter;
};

// The positions along an axis whose cells lie in `product`, as runs. A product's positions
// along a Gray-coded axis of at most two variables form one cyclic run: it is either one
// run or, wrapping around, two runs open at the outer edges.
std::vector<Span> SpansOf(const Cube& product, const std::vector<int>& variables,
                          const std::vector<int>& codes) {
  const int count = static_cast<int>(codes.size());
  unsigned mask = 0;
  for (int v : variables) mask |= 1u << v;
  std::vector<char> inside(count);
  for (int p = 0; p < count; ++p) {
    const unsigned bits = TermBits(variables, codes[p]);
    // A position lies in the product when no variable of this axis that the product fixes differs
    // from the position's code; a variable the product leaves free matches every position.
    inside[p] = ((bits ^ product.PosMask) & product.Care() & mask) == 0;
  }
  std::vector<Span> spans;
  for (int p = 0; p < count; ++p) {
    // A run starts only at an inside position whose predecessor is outside, and extends to its
    // last inside neighbour.
    if (!inside[p] || (p > 0 && inside[p - 1])) continue;
    int last = p;
    while (last + 1 < count && inside[last + 1]) ++last;
    spans.push_back({p, last, false, false});
  }
  // Two runs touching both ends are one run wrapped around the edge: over rows 00, 01, 11, 10, ~x2
  // gives runs {0,0} and {3,3}, open at the top and at the bottom.
  if (spans.size() == 2 && spans.front().first == 0 && spans.back().last == count - 1) {
    spans.front().openBefore = true;
    spans.back().openAfter = true;
  }
  return spans;
}

}  // namespace

std::string AxisVariablesText(const std::vector<int>& variables,
                              const std::vector<std::string>& names) {
  std::string text;
  for (int v : variables) {
    // A variable beyond the end of names is written as x and its bit number, so an empty list
    // labels every variable that way.
    text += v < static_cast<int>(names.size()) ? names[v] : "x" + std::to_string(v);
  }
  return text;
}

std::string AxisCodeText(int code, std::size_t count) {
  std::string text;
  for (int i = static_cast<int>(count) - 1; i >= 0; --i) text += ((code >> i) & 1) ? '1' : '0';
  return text;
}

const char* CellValueText(Function::Value value) {
  switch (value) {
    case Function::Value::One:
      return "1";
    case Function::Value::DontCare:
      return "-";
    case Function::Value::Zero:
      break;
  }
  // Zero, and any value the switch does not return for, prints as 0.
  return "0";
}

std::optional<KarnaughMap> LayOutKarnaughMap(const Function& function, const Cover& cover) {
  const int width = function.width;
  // Widths of 0 or above kMapVariables have no layout.
  if (width < 1 || width > kMapVariables) return std::nullopt;
  KarnaughMap map;
  map.width = width;
  // Width 1 leaves rowVariables empty, and GrayCodes(0) still yields one row; widths up to 4
  // likewise yield one map.
  map.columnVariables = width <= 2 ? std::vector<int>{0} : std::vector<int>{1, 0};
  if (width == 2) map.rowVariables = {1};
  if (width == 3) map.rowVariables = {2};
  if (width >= 4) map.rowVariables = {3, 2};
  if (width == 5) map.mapVariables = {4};
  if (width == 6) map.mapVariables = {5, 4};
  map.rowCodes = GrayCodes(static_cast<int>(map.rowVariables.size()));
  map.columnCodes = GrayCodes(static_cast<int>(map.columnVariables.size()));
  map.mapCodes = GrayCodes(static_cast<int>(map.mapVariables.size()));
  map.rows = static_cast<int>(map.rowCodes.size());
  map.columns = static_cast<int>(map.columnCodes.size());
  map.maps = static_cast<int>(map.mapCodes.size());

  // Cells are appended map by map, row by row, column by column, the order that CellAt's index
  // (map * rows + row) * columns + column expects.
  for (int m = 0; m < map.maps; ++m) {
    for (int r = 0; r < map.rows; ++r) {
      for (int c = 0; c < map.columns; ++c) {
        // Example at width 4: row 2 has code Gray(2) = 3 over {3, 2}, giving bits 12; column 3 has
        // code 2 over {1, 0}, giving bit 2; so the cell holds term 14.
        const int term = TermBits(map.mapVariables, map.mapCodes[m]) |
                         TermBits(map.rowVariables, map.rowCodes[r]) |
                         TermBits(map.columnVariables, map.columnCodes[c]);
        map.cells.push_back({term, m, r, c, function.ValueAt(term)});
      }
    }
  }

  for (const Cube& product : cover.products) {
    MapLoop loop{product, {}, {}};
    for (int term = 0; term < function.TermCount(); ++term) {
      // Scanning terms upward keeps loop.terms ascending.
      if (product.Contains(term)) loop.terms.push_back(term);
    }
    const std::vector<Span> rows = SpansOf(product, map.rowVariables, map.rowCodes);
    const std::vector<Span> columns = SpansOf(product, map.columnVariables, map.columnCodes);
    // Map runs are expanded position by position, so their open edges go unused; each map of the
    // run gets the same row and column rectangles.
    for (const Span& m : SpansOf(product, map.mapVariables, map.mapCodes)) {
      for (int each = m.first; each <= m.last; ++each) {
        for (const Span& r : rows) {
          for (const Span& c : columns) {
            // A product that wraps on both axes gives two row runs times two column runs, so four
            // corner rectangles per map.
            loop.segments.push_back({each, r.first, r.last, c.first, c.last, r.openBefore,
                                     r.openAfter, c.openBefore, c.openAfter});
          }
        }
      }
    }
    map.loops.push_back(std::move(loop));
  }
  return map;
}

}  // namespace velkarn::engine
