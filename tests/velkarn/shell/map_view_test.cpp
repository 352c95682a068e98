// The main window's "Map" tab: a minimized function shows its map, and the minimal covers
// are stepped through with the buttons, each becoming the function text.
#include "velkarn/windows/ui/map_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "velkarn/document/function_document.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

TEST(MapViewTest, ShowsTheMapBesideTheDiagramAndStepsThroughTwoCovers) {
  VelkarnProgram program;
  program.Show();
  QTabWidget* tabs = program.MainView().ViewTabs();
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0).toStdString(), "Diagram");
  EXPECT_EQ(tabs->tabText(1).toStdString(), "Map");

  FunctionDocument& document = program.Parts().document;
  document.Representation = RepDecimal;
  document.Ones = {"0", "1", "2", "5", "6", "7"};
  document.FunctionText = "~x2~x1+x2x0+x1~x0";
  tabs->setCurrentIndex(1);
  MapView& map = program.Map();
  EXPECT_TRUE(map.MapArea()->isVisibleTo(&map));
  EXPECT_GT(map.MapArea()->width(), 100);
  EXPECT_FALSE(map.PreviousButton()->isVisibleTo(&map));

  map.FindCoversButton()->click();
  EXPECT_EQ(map.CoversLabel()->text().toStdString(), "Minimal covers: 2");
  EXPECT_EQ(document.FunctionText, "x2x1+~x2~x0+~x1x0");
  EXPECT_FALSE(map.PreviousButton()->isEnabled());
  ASSERT_TRUE(map.NextButton()->isEnabled());
  map.NextButton()->click();
  EXPECT_EQ(document.FunctionText, "~x2~x1+x2x0+x1~x0");
  EXPECT_TRUE(map.PreviousButton()->isEnabled());
  EXPECT_FALSE(map.NextButton()->isEnabled());

  // The map is painted: some pixels of the loops' colours.
  QImage shot = map.MapArea()->grab().toImage();
  int coloured = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      coloured += c.red() != c.green() || c.green() != c.blue();
    }
  }
  EXPECT_GT(coloured, 100);
}

}  // namespace
}  // namespace velkarn::ui
