#pragma once

#include <initializer_list>
#include <string>

#include "platform/ports/canvas.h"
#include "velkarn/engine/circuit_net.h"
#include "velkarn/engine/term_text.h"

namespace velkarn::diagram {

// A real distance such as x − 1.5·z, truncated toward zero once the integer terms
// have been added (static_cast truncates toward zero, also for negative values).
inline int T(double value) { return static_cast<int>(value); }

// The diagram font size in points for a grid unit (zoom) of z pixels.
int FontSizeForZoom(int zoom);
// The font size of gate input labels for a zoom.
int GateLabelFontSize(int zoom);

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// A polyline: move to the first point, then lines to the others.
void Polyline(platform::Canvas& canvas, std::initializer_list<Point> points);

// A canvas that keeps which net the lines it draws belong to (the diagram's recording
// does, so that a simulation can colour every wire); a drawing tells it through MarkNet.
class NetMarker {
 public:
  virtual void MarkNet(engine::Net net) = 0;

 protected:
  ~NetMarker() = default;
};

// Tells the canvas the net of what it draws next, when it keeps nets; {} for outlines.
void MarkNet(platform::Canvas& canvas, engine::Net net);

// A polyline that is a wire of `net`; what follows is an outline again.
void Wire(platform::Canvas& canvas, engine::Net net, std::initializer_list<Point> points);

// Brush settings as the symbols use them.
void BrushSolid(platform::Canvas& canvas, platform::Color color = platform::kWhite);
void BrushClear(platform::Canvas& canvas);

}  // namespace velkarn::diagram
