/*
 * Records canvas calls as ops so one drawing can be replayed onto any number of canvases. Each
 * call goes through Add, which stores its arguments, a clip box for drawing calls, and the net
 * last set by MarkNet. Texts and fonts are kept in side vectors that ops point into by index. The
 * clipped replay skips drawing ops whose box misses the clip, but it keeps every state change and
 * pen move, so later ops still start from the recorded pen, colours and font.
 */
#include "velkarn/diagram/display_list.h"

#include <algorithm>

namespace velkarn::diagram {

namespace {

// Orders two corners and makes right and bottom exclusive so the far pixel counts: Box(5, 3, 2, 7)
// gives {2, 3, 6, 8}.
Rect Box(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

}  // namespace

DisplayList::DisplayList(FontMetrics* metrics) : metrics_(metrics) {}

void DisplayList::Clear() {
  ops_.clear();
  texts_.clear();
  fonts_.clear();
  // Resets to the font the member starts with, so text measured after Clear matches a fresh list;
  // the metrics pointer stays.
  font_ = platform::Font{"Arial Narrow", 9, platform::FontRegular};
  x_ = y_ = 0;
  width_ = height_ = 0;
  net_ = {};
}

void DisplayList::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

void DisplayList::Add(OpKind kind, std::initializer_list<int> args, Rect box, int index) {
  // The value-initialised array leaves unused arguments at zero; the net stays on every later op
  // until MarkNet changes it.
  Op op{kind, {}, index, box, net_};
  std::copy(args.begin(), args.end(), op.a);
  ops_.push_back(op);
}

void DisplayList::MoveTo(int x, int y) {
  Add(OpKind::MoveTo, {x, y});
  x_ = x;
  y_ = y;
}

void DisplayList::LineTo(int x, int y) {
  // Replay draws only to the end point and relies on the target's pen; the start is kept for the
  // box, so (10, 4) to (2, 4) gives {2, 4, 11, 5}.
  Add(OpKind::LineTo, {x, y, x_, y_}, Box(x_, y_, x, y));
  x_ = x;
  y_ = y;
}

void DisplayList::Rectangle(int x1, int y1, int x2, int y2) {
  Add(OpKind::Rectangle, {x1, y1, x2, y2}, Box(x1, y1, x2, y2));
}

void DisplayList::Ellipse(int x1, int y1, int x2, int y2) {
  Add(OpKind::Ellipse, {x1, y1, x2, y2}, Box(x1, y1, x2, y2));
}

void DisplayList::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Add(OpKind::Arc, {x1, y1, x2, y2, x3, y3, x4, y4}, Box(x1, y1, x2, y2));
}

void DisplayList::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Add(OpKind::Pie, {x1, y1, x2, y2, x3, y3, x4, y4}, Box(x1, y1, x2, y2));
}

void DisplayList::TextOut(int x, int y, const std::string& text) {
  // Measured now with the current font, so the stored extent does not depend on the replay target;
  // the box adds two pixels on each side.
  const int w = TextWidth(text), h = TextHeight(text);
  texts_.push_back(text);
  Add(OpKind::Text, {x, y, w, h}, Rect{x - 2, y - 2, x + w + 3, y + h + 3},
      static_cast<int>(texts_.size()) - 1);
}

int DisplayList::TextWidth(const std::string& text) {
  return (metrics_ ? *metrics_ : static_cast<FontMetrics&>(fallback_)).TextWidth(font_, text);
}

int DisplayList::TextHeight(const std::string&) {
  // Every text gets its font's line height, whatever its characters.
  return (metrics_ ? *metrics_ : static_cast<FontMetrics&>(fallback_)).LineHeight(font_);
}

void DisplayList::SetPenColor(platform::Color color) {
  Add(OpKind::Pen, {static_cast<int>(color)});
}
void DisplayList::SetBrushColor(platform::Color color) {
  Add(OpKind::Brush, {static_cast<int>(color)});
}
void DisplayList::SetBrushStyle(platform::BrushStyle style) {
  // Only Solid is stored as 1, so every other style replays as Clear.
  Add(OpKind::BrushStyle, {style == platform::BrushStyle::Solid ? 1 : 0});
}

void DisplayList::SetFont(const platform::Font& font) {
  font_ = font;
  // A font equal to the last stored one is not stored again, so a run of the same font shares one
  // entry.
  if (fonts_.empty() || !(fonts_.back() == font)) fonts_.push_back(font);
  Add(OpKind::Font, {}, {}, static_cast<int>(fonts_.size()) - 1);
}

void DisplayList::ReplayOp(platform::Canvas& t, const Op& op) const {
  const int* a = op.a;
  switch (op.kind) {
    case OpKind::MoveTo:
      t.MoveTo(a[0], a[1]);
      break;
    case OpKind::LineTo:
      t.LineTo(a[0], a[1]);
      break;
    case OpKind::Rectangle:
      t.Rectangle(a[0], a[1], a[2], a[3]);
      break;
    case OpKind::Ellipse:
      t.Ellipse(a[0], a[1], a[2], a[3]);
      break;
    case OpKind::Arc:
      t.Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      break;
    case OpKind::Pie:
      t.Pie(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      break;
    case OpKind::Text:
      t.TextOut(a[0], a[1], texts_[op.index]);
      break;
    case OpKind::Pen:
      t.SetPenColor(static_cast<platform::Color>(a[0]));
      break;
    case OpKind::Brush:
      t.SetBrushColor(static_cast<platform::Color>(a[0]));
      break;
    case OpKind::BrushStyle:
      t.SetBrushStyle(a[0] ? platform::BrushStyle::Solid : platform::BrushStyle::Clear);
      break;
    case OpKind::Font:
      t.SetFont(fonts_[op.index]);
      break;
  }
}

void DisplayList::Replay(platform::Canvas& target) const {
  for (const Op& op : ops_) ReplayOp(target, op);
}

void DisplayList::Replay(platform::Canvas& target, const Rect& clip) const {
  for (const Op& op : ops_) {
    switch (op.kind) {
      case OpKind::LineTo:
        // A line outside still moves the pen.
        if (op.box.Meets(clip)) {
          target.LineTo(op.a[0], op.a[1]);
        } else {
          // ReplayOp's LineTo gives only the end point, so without this move the next drawn line
          // would start from the wrong place.
          target.MoveTo(op.a[0], op.a[1]);
        }
        break;
      case OpKind::Rectangle:
      case OpKind::Ellipse:
      case OpKind::Arc:
      case OpKind::Pie:
      case OpKind::Text:
        if (op.box.Meets(clip)) ReplayOp(target, op);
        break;
      // MoveTo, pen, brush and font ops have no box and always replay.
      default:
        ReplayOp(target, op);
        break;
    }
  }
}

}  // namespace velkarn::diagram
