#pragma once

#include <string>
#include <vector>

#include "platform/ports/canvas.h"
#include "velkarn/diagram/font_metrics.h"
#include "velkarn/diagram/geometry.h"

namespace velkarn::diagram {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool Meets(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// A recorded drawing: the calls made on it as a canvas, with the font state, replayed
// onto any canvas. Text extents come from the font metrics given, and each text keeps
// the extent it had when it was drawn, so every replay places it alike. Each call keeps
// the net it was marked with (nothing for outlines); a replay does not use it.
class DisplayList : public platform::Canvas, public NetMarker {
 public:
  enum class OpKind : unsigned char {
    MoveTo,
    LineTo,
    Rectangle,
    Ellipse,
    Arc,
    Pie,
    Text,
    Pen,
    Brush,
    BrushStyle,
    Font
  };

  // Drawing ops keep their box in `box`; LineTo keeps its start point in a[2], a[3];
  // Text keeps its position in a[0], a[1], its extent in a[2], a[3] and `index` into
  // the texts; Font keeps `index` into the fonts; Pen and Brush a colour in a[0].
  struct Op {
    OpKind kind;
    int a[8];
    int index;
    Rect box;
    engine::Net net;
  };

  explicit DisplayList(FontMetrics* metrics = nullptr);

  void SetMetrics(FontMetrics* metrics) { metrics_ = metrics; }
  FontMetrics* Metrics() const { return metrics_; }

  void Clear();
  void SetSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Replays every call, or only the drawing calls whose box meets `clip` (the state
  // changes always), so that a small area of a huge picture is painted quickly.
  void Replay(platform::Canvas& target) const;
  void Replay(platform::Canvas& target, const Rect& clip) const;

  const std::vector<Op>& Ops() const { return ops_; }
  const std::string& TextOf(const Op& op) const { return texts_[op.index]; }
  const platform::Font& FontOf(const Op& op) const { return fonts_[op.index]; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void SetPenColor(platform::Color color) override;
  void SetBrushColor(platform::Color color) override;
  void SetBrushStyle(platform::BrushStyle style) override;
  void SetFont(const platform::Font& font) override;
  platform::Font GetFont() const override { return font_; }
  void MarkNet(engine::Net net) override { net_ = net; }

  // Replays one call.
  void ReplayOp(platform::Canvas& target, const Op& op) const;

 private:
  void Add(OpKind kind, std::initializer_list<int> args, Rect box = {}, int index = -1);

  FontMetrics* metrics_;
  AverageFontMetrics fallback_;
  std::vector<Op> ops_;
  std::vector<std::string> texts_;
  std::vector<platform::Font> fonts_;
  platform::Font font_{"Arial Narrow", 9, platform::FontRegular};
  int x_ = 0, y_ = 0;
  int width_ = 0, height_ = 0;
  engine::Net net_;
};

}  // namespace velkarn::diagram
