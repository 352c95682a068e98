#include "velkarn/diagram/heading.h"

#include <algorithm>

#include "velkarn/diagram/geometry.h"

namespace velkarn::diagram {

HeadingEnd WriteHeading(platform::Canvas& canvas, const std::string& functionText,
                        const std::string& structureName, int left, int top,
                        const std::function<int(int y)>& nextLine) {
  auto placed = [&nextLine](int y) { return nextLine ? nextLine(y) : y; };
  platform::Font regular = canvas.GetFont();
  regular.style &= ~platform::FontBold;
  platform::Font bold = regular;
  bold.style |= platform::FontBold;

  const int lh = canvas.TextHeight("1");
  HeadingEnd end;
  const char* const functionCaption = "Function after minimization:";
  canvas.TextOut(left, top, functionCaption);
  end.right = left + canvas.TextWidth(functionCaption);
  canvas.SetFont(bold);
  int x = left, y = placed(top + lh);
  int c = 1;
  for (char ch : functionText) {
    const std::string one(1, ch);
    const int cw = canvas.TextWidth(one);
    if (c <= 50) {
      if (ch == '+') {
        // The same space on either side of the plus.
        const int room = T(x + 1.5 * cw) + cw - x;
        canvas.TextOut(x + (room - cw) / 2, y, "+");
        x += room;
      } else {
        canvas.TextOut(x, y, one);
        x += cw;
      }
    } else if (ch == '+') {
      canvas.TextOut(x, y, "+");
      end.right = std::max(end.right, x + cw);
      y = placed(y + lh);
      x = left;
      c -= 50;
    } else {
      canvas.TextOut(x, y, one);
      x += cw;
    }
    ++c;
    end.widest = std::max(end.widest, x);
    end.right = std::max(end.right, x);
  }
  end.x = x;
  canvas.SetFont(regular);
  y = placed(T(y + 1.5 * lh));
  const char* const structureCaption = "Realized in the structure:";
  canvas.TextOut(left, y, structureCaption);
  end.right = std::max(end.right, left + canvas.TextWidth(structureCaption));
  canvas.SetFont(bold);
  y = placed(y + lh);
  canvas.TextOut(left, y, structureName);
  end.right = std::max(end.right, left + canvas.TextWidth(structureName));
  y += lh;
  canvas.SetFont(regular);
  end.y = y;
  return end;
}

}  // namespace velkarn::diagram
