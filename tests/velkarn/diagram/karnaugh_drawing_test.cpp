/*
 * Tests for the Karnaugh-map drawing, run against a recording canvas whose call log is searched as
 * text. Each test lays out a map from a function and a cover with the engine, draws it, and checks
 * the pen lines, the texts shown, or the returned geometry. LinesIn measures how far the lines of
 * one loop reach, keeping only points on the cells. The last test calls LoopStyleOf alone, with no
 * drawing.
 */
#include "velkarn/diagram/karnaugh_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/testing/recording_canvas.h"
#include "tests/velkarn/diagram/canvas_calls.h"

namespace velkarn::diagram {
namespace {

using engine::Cover;
using engine::Function;
using engine::KarnaughMap;

// The extent of every line drawn with the pen colour `color`.
struct Extent {
  // Start values any real coordinate replaces; if no point matches, left stays above right.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Only the points on the map's cells count: the legend's samples lie below.
Extent LinesIn(const std::vector<std::string>& calls, platform::Color color, const Rect& cells) {
  char pen[16];
  // The pen call names its colour in six uppercase hex digits, so a colour of 0xFF0000 is matched
  // as "Pen(FF0000)".
  std::snprintf(pen, sizeof pen, "Pen(%06X)", color);
  Extent extent;
  bool drawing = false;
  for (const std::string& call : calls) {
    // A pen stays selected until the next Pen call, so every MoveTo and LineTo after it is
    // credited to that colour.
    if (call.rfind("Pen(", 0) == 0) drawing = call == pen;
    int x = 0, y = 0;
    // Both ends of the rectangle count as inside, so a point on the map's border is kept.
    if (drawing &&
        (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &x, &y) == 2 ||
         std::sscanf(call.c_str(), "LineTo(%d,%d)", &x, &y) == 2) &&
        x >= cells.left && x <= cells.right && y >= cells.top && y <= cells.bottom) {
      extent.left = std::min(extent.left, x);
      extent.top = std::min(extent.top, y);
      extent.right = std::max(extent.right, x);
      extent.bottom = std::max(extent.bottom, y);
    }
  }
  return extent;
}

// Minterms 0, 2, 8 and 10 have x2 and x0 both zero, and 5, 7, 13 and 15 both one: the first loop
// wraps around the map, the second sits in its middle.
TEST(KarnaughDrawing, ALoopWrappingAroundTheCornersRunsOutToEveryEdgeAndAClosedOneDoesNot) {
  // ~x2~x0: the four corners; x2x0: the middle of the map.
  const KarnaughMap map =
      *engine::LayOutKarnaughMap(Function{4, {0, 2, 8, 10, 5, 7, 13, 15}, {}},
                                 Cover{{engine::Cube{0, 0b0101}, engine::Cube{0b0101, 0}}});
  platform::testing::RecordingCanvas canvas;
  const MapGeometry geometry = DrawKarnaughMap(map, {{}, {"~x2~x0", "x2x0"}}, canvas);
  ASSERT_EQ(geometry.maps.size(), 1u);
  const Rect cells = geometry.maps[0];

  const Extent corners = LinesIn(canvas.calls, LoopStyleOf(0).color, cells);
  EXPECT_EQ(corners.left, cells.left);
  EXPECT_EQ(corners.top, cells.top);
  // The right and bottom ends may fall one pixel short of the edge.
  EXPECT_GE(corners.right, cells.right - 1);
  EXPECT_GE(corners.bottom, cells.bottom - 1);

  const Extent middle = LinesIn(canvas.calls, LoopStyleOf(1).color, cells);
  // The closed loop keeps more than a whole cell clear of every edge.
  EXPECT_GT(middle.left, cells.left + geometry.cellSize);
  EXPECT_GT(middle.top, cells.top + geometry.cellSize);
  EXPECT_LT(middle.right, cells.right - geometry.cellSize);
  EXPECT_LT(middle.bottom, cells.bottom - geometry.cellSize);
}

TEST(KarnaughDrawing, ShowsLabelsValuesAndALegendOfTheProducts) {
  const KarnaughMap map =
      *engine::LayOutKarnaughMap(Function{5, {0, 16}, {31}}, Cover{{engine::Cube{0, 0b01111}}});
  platform::testing::RecordingCanvas canvas;
  MapDrawingOptions options{{}, {"~x3~x2~x1~x0"}};
  options.termNumbers = true;
  const MapGeometry geometry = DrawKarnaughMap(map, options, canvas);
  const std::vector<std::string> texts = Starting(canvas.Shapes(), "TextOut");
  auto shows = [&](const std::string& text) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& call) { return call.ends_with("," + text + ")"); });
  };
  // Minterm 31 is a don't-care, so "-" must appear, and "31" is shown because termNumbers is on.
  for (const char* text : {"x4 = 0", "x4 = 1", "x3x2", "x1x0", "00", "01", "11", "10", "1", "0",
                           "-", "31", "~x3~x2~x1~x0"}) {
    EXPECT_TRUE(shows(text)) << text;
  }
  // Five variables give two maps side by side, one for x4 = 0 and one for x4 = 1.
  EXPECT_EQ(geometry.maps.size(), 2u);
  EXPECT_GT(geometry.maps[1].left, geometry.maps[0].right);
  EXPECT_GT(geometry.height, geometry.maps[0].bottom);
}

TEST(KarnaughDrawing, EachCellIsFoundUnderItsOwnCentre) {
  const KarnaughMap map = *engine::LayOutKarnaughMap(Function{6, {}, {}}, {});
  platform::testing::RecordingCanvas canvas;
  const MapGeometry geometry = DrawKarnaughMap(map, {}, canvas);
  for (int i = 0; i < static_cast<int>(map.cells.size()); ++i) {
    const engine::MapCell& cell = map.cells[i];
    const Rect& cells = geometry.maps[cell.map];
    // The centre of a cell is its column or row times cellSize plus half a cell, measured from its
    // own map's corner.
    const int x = cells.left + cell.column * geometry.cellSize + geometry.cellSize / 2;
    const int y = cells.top + cell.row * geometry.cellSize + geometry.cellSize / 2;
    EXPECT_EQ(geometry.CellAt(map, x, y), i);
  }
  // A point outside every map gives -1.
  EXPECT_EQ(geometry.CellAt(map, 0, 0), -1);
}

TEST(KarnaughDrawing, TheFirstLoopsDifferInColourAndInPattern) {
  std::set<platform::Color> colours;
  std::set<std::vector<int>> patterns;
  std::set<std::pair<platform::Color, std::vector<int>>> styles;
  for (int i = 0; i < 42; ++i) {
    const LoopStyle style = LoopStyleOf(i);
    if (i < 6) {
      colours.insert(style.color);
      patterns.insert(style.pattern);
    }
    styles.insert({style.color, style.pattern});
  }
  EXPECT_EQ(colours.size(), 6u);
  EXPECT_EQ(patterns.size(), 6u);
  // All 42 colour-and-pattern pairs are distinct, even though only the first six colours and
  // patterns are checked one by one.
  EXPECT_EQ(styles.size(), 42u);
}

}  // namespace
}  // namespace velkarn::diagram
