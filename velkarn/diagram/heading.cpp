/*
 * Lays out the diagram heading line by line on a canvas. Translated captions are in the regular
 * style, and the function text and structure name are in bold. It tracks the extents it reached
 * for the caller.
 */
#include "velkarn/diagram/heading.h"

#include <algorithm>

#include "platform/ports/translation.h"
#include "velkarn/diagram/geometry.h"

namespace velkarn::diagram {

std::string HeadingText(const char* caption) {
  return platform::Translate("velkarn::Heading", caption);
}

std::string StructureNameText(const std::string& name) {
  return platform::Translate("velkarn::Structure", name.c_str());
}

HeadingEnd WriteHeading(platform::Canvas& canvas, const std::string& functionText,
                        const std::string& structureName, int left, int top,
                        const std::function<int(int y)>& nextLine) {
  // Without a nextLine callback, every line is written at the height computed.
  auto placed = [&nextLine](int y) { return nextLine ? nextLine(y) : y; };
  platform::Font regular = canvas.GetFont();
  regular.style &= ~platform::FontBold;
  platform::Font bold = regular;
  bold.style |= platform::FontBold;

  const int lh = canvas.TextHeight("1");
  HeadingEnd end;
  const std::string functionCaption = HeadingText(kMinimizedFunctionCaption);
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
  // Half a line of extra space separates the function text from the structure caption.
  y = placed(T(y + 1.5 * lh));
  const std::string structureCaption = HeadingText(kStructureCaption);
  canvas.TextOut(left, y, structureCaption);
  end.right = std::max(end.right, left + canvas.TextWidth(structureCaption));
  canvas.SetFont(bold);
  y = placed(y + lh);
  const std::string shownName = StructureNameText(structureName);
  canvas.TextOut(left, y, shownName);
  end.right = std::max(end.right, left + canvas.TextWidth(shownName));
  // The last line's height is added without nextLine, so end.y is the bottom of the name.
  y += lh;
  canvas.SetFont(regular);
  end.y = y;
  return end;
}

}  // namespace velkarn::diagram
