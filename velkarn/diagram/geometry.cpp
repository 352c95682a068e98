/*
 * Drawing helpers that the symbols share: font sizes chosen by zoom, polylines, net-tagged wires
 * and brush settings.
 */
#include "velkarn/diagram/geometry.h"

namespace velkarn::diagram {

int FontSizeForZoom(int zoom) {
  if (zoom < 13) return 7;
  if (zoom < 17) return 8;
  // A zoom of exactly 20 still gets 9 points; the size jumps to 12 only above it.
  if (zoom <= 20) return 9;
  return 12;
}

int GateLabelFontSize(int zoom) {
  if (zoom < 13) return 6;
  if (zoom < 17) return 7;
  return 8;
}

void Polyline(platform::Canvas& canvas, std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    if (first) {
      canvas.MoveTo(p.x, p.y);
    } else {
      canvas.LineTo(p.x, p.y);
    }
    first = false;
  }
}

void MarkNet(platform::Canvas& canvas, engine::Net net) {
  // Canvases that are not NetMarkers ignore the call.
  if (auto* marker = dynamic_cast<NetMarker*>(&canvas)) marker->MarkNet(net);
}

void Wire(platform::Canvas& canvas, engine::Net net, std::initializer_list<Point> points) {
  MarkNet(canvas, net);
  Polyline(canvas, points);
  // Clearing the net keeps later outlines from being tagged as this wire.
  MarkNet(canvas, {});
}

void BrushSolid(platform::Canvas& canvas, platform::Color color) {
  canvas.SetBrushColor(color);
  canvas.SetBrushStyle(platform::BrushStyle::Solid);
}

void BrushClear(platform::Canvas& canvas) { canvas.SetBrushStyle(platform::BrushStyle::Clear); }

}  // namespace velkarn::diagram
