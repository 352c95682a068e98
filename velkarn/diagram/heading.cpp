#include "velkarn/diagram/heading.h"

#include <algorithm>

#include "velkarn/diagram/geometry.h"

namespace velkarn::diagram {

HeadingEnd WriteHeading(platform::Canvas& canvas, const std::string& functionText,
                        const std::string& structureName, int left, int top) {
  platform::Font regular = canvas.GetFont();
  regular.style &= ~platform::FontBold;
  platform::Font bold = regular;
  bold.style |= platform::FontBold;

  const int lh = canvas.TextHeight("1");
  canvas.TextOut(left, top, "Function after minimization:");
  canvas.SetFont(bold);
  HeadingEnd end;
  int x = left, y = top + lh;
  int c = 1;
  for (char ch : functionText) {
    const std::string one(1, ch);
    const int cw = canvas.TextWidth(one);
    if (c <= 50) {
      if (ch == '+') {
        canvas.TextOut(x, y, " + ");
        x = T(x + 1.5 * cw) + cw;
      } else {
        canvas.TextOut(x, y, one);
        x += cw;
      }
    } else if (ch == '+') {
      canvas.TextOut(x, y, "+");
      y += lh;
      x = left;
      c -= 50;
    } else {
      canvas.TextOut(x, y, one);
      x += cw;
    }
    ++c;
    end.widest = std::max(end.widest, x);
  }
  end.x = x;
  canvas.SetFont(regular);
  y = T(y + 1.5 * lh);
  canvas.TextOut(left, y, "Realized in the structure:");
  canvas.SetFont(bold);
  y += lh;
  canvas.TextOut(left, y, structureName);
  y += lh;
  canvas.SetFont(regular);
  end.y = y;
  return end;
}

}  // namespace velkarn::diagram
