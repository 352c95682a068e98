/*
 * Checks the Qt painter canvas's pixel conventions, plus ray angles in sixteenths of a degree and
 * point-to-pixel sizes.
 */
#include "platform/qt/painter_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace platform::qt {
namespace {

// Draws on a white 40 x 40 image and tells which pixels are black.
class PainterCanvasTest : public ::testing::Test {
 protected:
  PainterCanvasTest() : image_(40, 40, QImage::Format_RGB32) { image_.fill(Qt::white); }

  template <typename Draw>
  void Paint(Draw draw) {
    QPainter painter(&image_);
    PainterCanvas canvas(painter);
    canvas.SetPenColor(kBlack);
    draw(canvas);
  }
  bool Black(int x, int y) const { return image_.pixelColor(x, y) == QColor(Qt::black); }

  QImage image_;
};

TEST_F(PainterCanvasTest, LineLeavesOutItsEndPoint) {
  Paint([](Canvas& c) {
    c.MoveTo(2, 5);
    c.LineTo(8, 5);
  });
  EXPECT_TRUE(Black(2, 5));
  EXPECT_TRUE(Black(7, 5));
  EXPECT_FALSE(Black(8, 5));
}

TEST_F(PainterCanvasTest, BoxesExcludeTheirRightAndBottomEdges) {
  Paint([](Canvas& c) {
    c.SetBrushStyle(BrushStyle::Clear);
    // A clear brush leaves the box unfilled, so an inside pixel such as (6, 6) stays white.
    c.Rectangle(2, 2, 12, 12);
  });
  EXPECT_TRUE(Black(2, 2));
  EXPECT_TRUE(Black(11, 11));
  EXPECT_FALSE(Black(12, 12));
  EXPECT_FALSE(Black(12, 5));
  EXPECT_FALSE(Black(6, 6));
}

TEST_F(PainterCanvasTest, PieRunsCounterClockwiseFromStartRayToEndRay) {
  // From the ray to the right to the ray to the left: the upper half.
  Paint([](Canvas& c) {
    c.SetBrushColor(kBlack);
    // The box 0..31 has its centre near (15, 15). The ray to (31, 15) points right and the ray to
    // (0, 15) points left.
    c.Pie(0, 0, 31, 31, 31, 15, 0, 15);
  });
  EXPECT_TRUE(Black(15, 5));
  EXPECT_FALSE(Black(15, 25));
}

TEST(RayAngleTest, AnglesOfTheFourDirections) {
  struct Case {
    int x, y, sixteenths;
  } cases[] = {{20, 10, 0}, {10, 0, 1440}, {0, 10, 2880}, {10, 20, -1440}};
  for (const Case& c : cases) {
    EXPECT_EQ(RayAngle16(10, 10, 10, 10, c.x, c.y), c.sixteenths) << c.x << "," << c.y;
  }
}

TEST(FontTest, PointsBecomePixelsAt96Dpi) {
  // At 96 dpi a point is 96/72 pixels: 7 points is 9.33, giving 9, and 8 points is 10.67, giving
  // 11.
  EXPECT_EQ(PointsToPixels(7), 9);
  EXPECT_EQ(PointsToPixels(8), 11);
  EXPECT_EQ(PointsToPixels(9), 12);
  EXPECT_EQ(PointsToPixels(12), 16);
}

}  // namespace
}  // namespace platform::qt
