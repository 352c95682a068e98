#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velkarn/engine/cover.h"
#include "velkarn/engine/function.h"

namespace velkarn::engine {

// The most variables a Karnaugh map is laid out for.
inline constexpr int kMapVariables = 6;

// One cell: term `term` in map `map`, row `row`, column `column`, numbered from 0 at the
// top left.
struct MapCell {
  int term = 0;
  int map = 0;
  int row = 0;
  int column = 0;
  Function::Value value = Function::Value::Zero;
};

// A rectangle of cells of one map, rows first..last and columns first..last. A product that
// wraps around an edge is split into rectangles each open at the edge it wraps around: over
// four rows ~x2 lies in rows 0 and 3 (Gray codes 00 and 10), drawn as row 0 open at the top
// and row 3 open at the bottom.
struct LoopSegment {
  int map = 0;
  int firstRow = 0, lastRow = 0;
  int firstColumn = 0, lastColumn = 0;
  bool openTop = false, openBottom = false, openLeft = false, openRight = false;
  bool operator==(const LoopSegment&) const = default;
};

// A product of the cover: its cells' terms, ascending, and the rectangles drawn around them.
struct MapLoop {
  Cube product;
  std::vector<int> terms;
  std::vector<LoopSegment> segments;
};

// The layout of a function of 1 to 6 variables as textbooks draw it. The columns are x1 x0
// (x0 alone for one variable), the rows x3 x2 (x2 or x1 alone for three or two variables,
// one row for one variable); for five and six variables there is one 4x4 map for each
// value of x4 or x5 x4. Rows, columns and maps follow the Gray code: over two variables
// 00, 01, 11, 10, so cells side by side, wrapping included, differ in one variable.
struct KarnaughMap {
  int width = 0;
  int maps = 1;
  int rows = 1;
  int columns = 1;
  // The variables (bit numbers) along each axis, the highest first.
  std::vector<int> rowVariables, columnVariables, mapVariables;
  // The values of those variables at each position, as a number over them (bit 0 the last
  // variable listed): rowCodes[row], columnCodes[column], mapCodes[map].
  std::vector<int> rowCodes, columnCodes, mapCodes;
  std::vector<MapCell> cells;  // map by map, row by row, left to right
  std::vector<MapLoop> loops;  // one for each product of the cover, in its order

  const MapCell& CellAt(int map, int row, int column) const {
    return cells[(map * rows + row) * columns + column];
  }
};

// The labels as textbooks write them: "x3x2" for the variables 3 and 2 by their names
// (names[k] for bit k, "xk" for a bit without one); "01" for the code 1 over two
// variables, the first listed variable's value first; "1", "0" or "-" for a cell.
std::string AxisVariablesText(const std::vector<int>& variables,
                              const std::vector<std::string>& names);
std::string AxisCodeText(int code, std::size_t count);
const char* CellValueText(Function::Value value);

// The map of `function` with `cover`'s products as loops; nothing for 0 or more than six
// variables.
std::optional<KarnaughMap> LayOutKarnaughMap(const Function& function, const Cover& cover);

}  // namespace velkarn::engine
