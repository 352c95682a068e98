#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/canvas.h"
#include "velkarn/diagram/display_list.h"
#include "velkarn/diagram/geometry.h"

namespace velkarn::diagram {

// A straight line of a symbol, such as the diagonals of a multiplexer's mark.
struct Segment {
  Point a, b;
};

// Where the ink of `text` written at (x, y) lies: from its first non-blank character to
// its end, and of its height the band where digits and capitals stand (in Arial from
// about a sixth of the height to four fifths of it).
Rect InkBox(platform::Canvas& canvas, int x, int y, const std::string& text);

// Whether a line passes through the box or within a pixel of it.
bool Touches(const Segment& line, const Rect& box);

// The horizontal shift, within least..most and the nearest 0 that is, that moves every
// box (a group of labels moving together) a pixel clear of every line and of every
// obstacle; 0 when they are clear already, nothing when no shift in the range clears
// them.
std::optional<int> ClearingShift(const std::vector<Rect>& boxes, const std::vector<Segment>& lines,
                                 const std::vector<Rect>& obstacles, int least, int most);

// The smallest font size, in points, that a pin's name shrinks to where it has no room.
inline constexpr int kSmallestPinNameSize = 6;

// The select pins' names of a symbol, "A" and the pin number, pin d = 0 at the left
// numbered count - 1 - d: where they are written, kept clear of `lines` within the box's
// columns from..to (ink included), moved sideways together, and where no move clears
// them in the canvas's font, in a point or more smaller (down to `smallest`).
struct SelectPinNames {
  std::vector<int> lefts;
  int top = 0;
  std::vector<Rect> ink;  // where they stand
  platform::Font font;
  bool smaller = false;  // written in `font` rather than the canvas's own

  // Writes the name of pin d.
  void Write(platform::Canvas& canvas, int d) const;
};
// `top` gives the row and `left` the left end of pin d's name for the canvas's font.
SelectPinNames PlaceSelectPinNames(platform::Canvas& canvas, int count,
                                   const std::function<int(platform::Canvas&)>& top,
                                   const std::function<int(platform::Canvas&, int d)>& left,
                                   const std::vector<Segment>& lines, int from, int to,
                                   int smallest);

}  // namespace velkarn::diagram
