#pragma once

#include <string>
#include <vector>

#include "platform/ports/canvas.h"

namespace platform::testing {

// A canvas that keeps the list of calls made on it as text lines, such as
// "MoveTo(10,20)", "Pie(0,0,9,9,9,4,0,4)", "TextOut(3,4,x3)", "Font(Arial Narrow,9,0)",
// "Pen(000000)", "Brush(FFFFFF)", "BrushStyle(Clear)". Text extents come from FixedFont.
class RecordingCanvas : public Canvas {
 public:
  std::vector<std::string> calls;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void SetPenColor(Color color) override;
  void SetBrushColor(Color color) override;
  void SetBrushStyle(BrushStyle style) override;
  void SetFont(const Font& font) override;
  Font GetFont() const override { return font_; }

  // The calls that draw something (lines, shapes, texts), without the state changes.
  std::vector<std::string> Shapes() const;

 private:
  Font font_{"Arial Narrow", 9, FontRegular};
};

}  // namespace platform::testing
