#include "velkarn/windows/map_view_logic.h"

#include <gtest/gtest.h>

#include "tests/velkarn/diagram/fixed_metrics.h"

namespace velkarn {
namespace {

struct MapView : ::testing::Test {
  diagram::FixedFontMetrics metrics;
  FunctionDocument document;
  MapViewLogic map{document, &metrics};

  void Enter(std::vector<std::string> ones, const std::string& text) {
    document.Representation = RepDecimal;
    document.Ones.clear();
    for (const std::string& one : ones) document.Ones.push_back(one);
    document.FunctionText = text;
    map.Refresh();
  }
  // The centre of the cell of `term`.
  std::pair<int, int> CentreOf(int term) {
    const engine::KarnaughMap layout = *engine::LayOutKarnaughMap(engine::Function{3, {}, {}}, {});
    for (const engine::MapCell& cell : layout.cells) {
      if (cell.term != term) continue;
      const diagram::Rect& cells = map.Recording.geometry.maps[cell.map];
      const int size = map.Recording.geometry.cellSize;
      return {cells.left + cell.column * size + size / 2, cells.top + cell.row * size + size / 2};
    }
    return {-1, -1};
  }
};

TEST_F(MapView, StepsThroughEveryMinimalCoverMakingEachTheFunctionText) {
  Enter({"0", "1", "2", "5", "6", "7"}, "~x2~x1+x2x0+x1~x0");
  ASSERT_TRUE(map.MapShown);
  EXPECT_EQ(map.ProductTexts, (std::vector<std::string>{"~x2~x1", "x2x0", "x1~x0"}));
  EXPECT_FALSE(map.CoverStepping);

  map.FindMinimalCovers();
  EXPECT_EQ(map.CoversCaption, "Minimal covers: 2");
  EXPECT_TRUE(map.CoverStepping);
  EXPECT_EQ(document.FunctionText, "x2x1+~x2~x0+~x1x0");
  EXPECT_FALSE(map.PreviousEnabled);
  EXPECT_TRUE(map.NextEnabled);

  map.ShowNextCover();
  EXPECT_EQ(document.FunctionText, "~x2~x1+x2x0+x1~x0");
  EXPECT_EQ(map.ProductTexts, (std::vector<std::string>{"~x2~x1", "x2x0", "x1~x0"}));
  EXPECT_TRUE(map.PreviousEnabled);
  EXPECT_FALSE(map.NextEnabled);
  map.Refresh();  // its own text: the list stays
  EXPECT_TRUE(map.CoverStepping);

  map.ShowPreviousCover();
  EXPECT_EQ(document.FunctionText, "x2x1+~x2~x0+~x1x0");
}

TEST_F(MapView, PointingAtACellSaysItsTermAndProducts) {
  Enter({"0", "1", "2", "5", "6", "7"}, "~x2~x1+x2x0+x1~x0");
  const auto [x, y] = CentreOf(1);
  map.PointAt(x, y);
  EXPECT_EQ(map.PointedText, "Term 1: in ~x2~x1");
  const auto [x3, y3] = CentreOf(3);
  map.PointAt(x3, y3);
  EXPECT_EQ(map.PointedText, "Term 3: in no product");
  map.PointAt(0, 0);
  EXPECT_EQ(map.PointedText, "");
}

TEST_F(MapView, AllPrimesMarkTheEssentialOnes) {
  // x2 alone covers 4 and 6; 1 lies in ~x1x0 only.
  Enter({"1", "4", "5", "6", "7"}, "x2+~x1x0");
  map.SetAllPrimes(true);
  EXPECT_EQ(map.ProductTexts, (std::vector<std::string>{"~x1x0 (essential)", "x2 (essential)"}));
  map.SetAllPrimes(false);
  EXPECT_EQ(map.ProductTexts, (std::vector<std::string>{"x2", "~x1x0"}));
}

TEST_F(MapView, SaysWhenThereIsNoMapToDraw) {
  Enter({"100"}, "x6x5~x4~x3x2~x1~x0");
  EXPECT_FALSE(map.MapShown);
  EXPECT_EQ(map.Message, "A map is drawn for functions of up to six variables.");
  Enter({}, "");
  EXPECT_FALSE(map.MapShown);
  EXPECT_EQ(map.Message, "Minimize a function to see its map.");
}

}  // namespace
}  // namespace velkarn
