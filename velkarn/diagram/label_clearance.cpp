/*
 * Keeps small labels, above all a symbol's select pin names, from touching the symbol's lines.
 * InkBox estimates where a text's ink lies. Touches and Overlaps test a box against a segment or
 * another box, and ClearingShift searches outward from zero for a horizontal shift that clears a
 * group of boxes. PlaceSelectPinNames lays the names out through the caller's callbacks, tries
 * that shift, and shrinks the font a point at a time until a shift is found or the smallest size
 * is reached.
 */
#include "velkarn/diagram/label_clearance.h"

#include <algorithm>

namespace velkarn::diagram {

// Whether the segment passes through the box grown by a pixel on every side
// (Liang-Barsky clipping of the segment's parameter range against the four sides).
bool Touches(const Segment& line, const Rect& box) {
  const double left = box.left - 1, right = box.right, top = box.top - 1, bottom = box.bottom;
  const double dx = line.b.x - line.a.x, dy = line.b.y - line.a.y;
  double from = 0, to = 1;
  // For each side, p is how fast the point moves outward across it as t runs from 0 to 1, and q is
  // how far inside it the start lies; (0,0)-(10,0) against grown left 3 and right 6 enters at t =
  // 0.3 and leaves at 0.6, so it touches.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {line.a.x - left, right - line.a.x, line.a.y - top, bottom - line.a.y};
  for (int side = 0; side < 4; ++side) {
    // A segment parallel to this side is wholly outside the box when its start is outside, so no
    // part of it can meet the box.
    if (p[side] == 0) {
      if (q[side] < 0) return false;
      continue;
    }
    const double t = q[side] / p[side];
    // Negative p means the segment enters across this side, which can only raise the first inside
    // t; positive p means it leaves, which can only lower the last.
    if (p[side] < 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
    if (from > to) return false;
  }
  return true;
}

namespace {

// The comparisons are inclusive, so boxes that only share an edge count as overlapping.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool Clear(const std::vector<Rect>& boxes, int shift, const std::vector<Segment>& lines,
           const std::vector<Rect>& obstacles) {
  for (Rect box : boxes) {
    box.left += shift;
    box.right += shift;
    for (const Segment& line : lines)
      if (Touches(line, box)) return false;
    for (const Rect& obstacle : obstacles)
      if (Overlaps(box, obstacle)) return false;
  }
  return true;
}

}  // namespace

Rect InkBox(platform::Canvas& canvas, int x, int y, const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Leading spaces carry no ink, so the box starts after their width; an all-blank text starts at
  // x.
  const int blank = first == std::string::npos ? 0 : canvas.TextWidth(text.substr(0, first));
  const int height = canvas.TextHeight(text);
  // For a text 18 pixels high, the band runs from y + 3 to y + 14.
  return {x + blank, y + height / 6, x + canvas.TextWidth(text), y + (4 * height) / 5};
}

std::optional<int> ClearingShift(const std::vector<Rect>& boxes, const std::vector<Segment>& lines,
                                 const std::vector<Rect>& obstacles, int least, int most) {
  // Widening the range to take in 0 makes the unshifted place the first one tried.
  least = std::min(least, 0);
  most = std::max(most, 0);
  const int reach = std::max(-least, most);
  for (int distance = 0; distance <= reach; ++distance) {
    // At each distance the leftward shift is tried first, so a tie goes left; with least -3 and
    // most 5 the order is 0, -1, 1, -2, 2, -3, 3, 4, 5.
    for (int shift : {-distance, distance}) {
      if (shift >= least && shift <= most && Clear(boxes, shift, lines, obstacles)) return shift;
    }
  }
  return std::nullopt;
}

namespace {

// Pins are numbered from the right: with three pins, d = 0 is A2 and d = 2 is A0.
std::string PinName(int count, int d) { return "A" + std::to_string(count - 1 - d); }

}  // namespace

void SelectPinNames::Write(platform::Canvas& canvas, int d) const {
  const platform::Font own = canvas.GetFont();
  if (smaller) canvas.SetFont(font);
  canvas.TextOut(lefts[d], top, PinName(static_cast<int>(lefts.size()), d));
  if (smaller) canvas.SetFont(own);
}

SelectPinNames PlaceSelectPinNames(platform::Canvas& canvas, int count,
                                   const std::function<int(platform::Canvas&)>& top,
                                   const std::function<int(platform::Canvas&, int d)>& left,
                                   const std::vector<Segment>& lines, int from, int to,
                                   int smallest) {
  const platform::Font own = canvas.GetFont();
  SelectPinNames names;
  names.font = own;
  for (;;) {
    // Rows and left ends are asked for again on each pass because they depend on the font, which
    // shrinks between passes.
    names.top = top(canvas);
    names.lefts.clear();
    names.ink.clear();
    for (int d = 0; d < count; ++d) {
      names.lefts.push_back(left(canvas, d));
      names.ink.push_back(InkBox(canvas, names.lefts.back(), names.top, PinName(count, d)));
    }
    // With no names there is nothing to clear, and the front and back used below need at least one
    // box.
    if (count == 0) break;
    // The range keeps the whole group inside from..to: with from 10, first ink left 14, to 60 and
    // last ink right 55, shifts run from -4 to 5.
    const std::optional<int> shift = ClearingShift(
        names.ink, lines, {}, from - names.ink.front().left, to - names.ink.back().right);
    if (shift) {
      for (int d = 0; d < count; ++d) {
        names.lefts[d] += *shift;
        names.ink[d].left += *shift;
        names.ink[d].right += *shift;
      }
      break;
    }
    // At the smallest size, the unshifted places are kept even where they still touch a line.
    if (names.font.size <= smallest) break;
    --names.font.size;
    names.smaller = true;
    canvas.SetFont(names.font);
  }
  // The canvas gets its own font back; the shrunk font stays only in names.font, which Write uses.
  canvas.SetFont(own);
  return names;
}

}  // namespace velkarn::diagram
