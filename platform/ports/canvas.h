#pragma once

#include <cstdint>
#include <string>

namespace platform {

// 0x00RRGGBB. The diagrams use only black and white.
using Color = std::uint32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

enum class BrushStyle { Solid, Clear };

enum FontStyle : unsigned { FontRegular = 0, FontBold = 1, FontItalic = 2, FontUnderline = 4 };

struct Font {
  std::string name;
  int size = 9;  // points
  unsigned style = FontRegular;
  bool operator==(const Font&) const = default;
};

// A drawing surface with the primitives of a classic GDI canvas. Coordinates are
// pixels, x to the right and y downwards. Boxes (rectangle, ellipse, arc, pie) are
// given by their bounding box, whose right and bottom edges are exclusive. Arc and
// pie run counter-clockwise on the screen from the ray through (x3, y3) to the ray
// through (x4, y4). A line leaves out its end point. The pen is always 1 pixel.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  // Draws text with its top-left corner at (x, y); a clear brush leaves the
  // background transparent, a solid one fills the text box with the brush colour.
  virtual void TextOut(int x, int y, const std::string& text) = 0;

  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;

  virtual void SetPenColor(Color color) = 0;
  virtual void SetBrushColor(Color color) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;
  virtual void SetFont(const Font& font) = 0;
  virtual Font GetFont() const = 0;
};

}  // namespace platform
