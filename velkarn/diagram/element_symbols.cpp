/*
 * Draws the symbols of the element list: multiplexers with their pin names, select labels and
 * label columns, and AND, OR, NAND and NOR gates with their pins. DrawElement chooses the symbol
 * by kind, and both gate shapes share the pin drawing and the output inverter. Each wire carries
 * its net: input pins get their source's output or their label's net. A gate's line before its
 * output inverter carries a separate gate net.
 */
#include "velkarn/diagram/element_symbols.h"

#include <algorithm>
#include <vector>

#include "velkarn/diagram/font_metrics.h"
#include "velkarn/diagram/geometry.h"
#include "velkarn/diagram/label_clearance.h"

namespace velkarn::diagram {

using platform::Canvas;

namespace {

int Clamp(int value, int high) { return std::clamp(value, 0, high); }

engine::Net Output(const engine::Element& e) { return {engine::NetKind::ElementOutput, e.Id}; }
// This is kept apart from Output so that the line before an output inverter is marked differently
// from the line after it.
engine::Net GateValue(const engine::Element& e) { return {engine::NetKind::ElementGate, e.Id}; }

// One label column to the left of a multiplexer: the label text that opened it.
struct LabelColumn {
  std::string label;
};

// The caller goes from the bottom pin up, so the lowest pin with a given label opens the column
// and each higher pin with that label joins it.
void DrawLabelInput(Canvas& c, int z, const engine::Element& e, Point at, int i,
                    std::vector<LabelColumn>& columns) {
  const int x = at.x, y = at.y;
  const int n = Clamp(e.InputCount, engine::kMaxDataInputs);
  const int yi = y + (i + 1) * z;
  // B is one unit below the body, whose height is (n + 1) units; the column ends there and the
  // name is written below it.
  const int B = y + (n + 2) * z;
  const std::string& label = e.InputLabels[i];

  int below = -1;  // the nearest pin below carrying the same text
  for (int o = i + 1; o < n; ++o) {
    if (e.InputLabels[o] == label) {
      below = o;
      break;
    }
  }
  if (below >= 0) {
    // Column 10 is used when no column carries the label, for example when the lower pin with that
    // label is driven by an element and opened none.
    int v = 10;
    for (std::size_t f = 0; f < columns.size(); ++f) {
      if (columns[f].label == label) {
        v = static_cast<int>(f);
        break;
      }
    }
    const int cv = x - (v + 1) * z;
    const int yo = y + (below + 1) * z;
    // The branch runs down to the lower pin's height, and the dot joins it to the column that pin
    // opened.
    Wire(c, engine::LabelNet(label), {{x - z, yi}, {cv, yi}, {cv, yo}});
    BrushSolid(c, platform::kBlack);
    MarkNet(c, engine::LabelNet(label));
    c.Ellipse(cv - 2, yo - 2, cv + 2, yo + 2);
    MarkNet(c, {});
    BrushClear(c);
    return;
  }

  const int f = static_cast<int>(columns.size());
  columns.push_back({label});
  // Each column is one unit further left: at z = 17 and x = 200, the first is at 183 and the
  // second at 166.
  const int cf = x - (f + 1) * z;
  std::string shown = label;
  if (!shown.empty() && shown[0] == '~') shown.erase(0, 1);
  // A complemented label enters below its inverter, at the foot of the column.
  Wire(c, engine::LabelNet(label), {{x - z, yi}, {cf, yi}, {cf, T(B - 1.2 * z)}});
  Wire(c, engine::LabelNet(shown), {{cf, T(B - 0.5 * z)}, {cf, B}});
  // The triangle points up from B - 0.5z to B - 1.2z with its bubble above, so the plain label's
  // net enters at the foot and the complement leaves upward.
  if (shown != label) {
    BrushSolid(c);
    c.Ellipse(cf - z / 5, T(B - 1.3 * z - z / 5), cf + z / 5, T(B - 1.3 * z + z / 5));
    BrushClear(c);
    Polyline(c, {{cf, T(B - 1.2 * z)},
                 {cf + z / 3, T(B - 0.5 * z)},
                 {cf - z / 3, T(B - 0.5 * z)},
                 {cf, T(B - 1.2 * z)}});
  } else {
    // Fills the gap that the inverter would take, from the bottom pin's height down to B.
    Wire(c, engine::LabelNet(label), {{cf, y + n * z}, {cf, B}});
  }
  c.TextOut(cf - c.TextWidth(shown) / 2, B, shown);
}

// The input labels and pin lines of a gate, bottom pin first; each label stands
// beside its own pin, centred on it. `pinStart` gives where pin i leaves the body.
template <typename PinStart>
void DrawGatePins(Canvas& c, int z, const engine::Element& e, Point at, PinStart pinStart) {
  const int x = at.x, y = at.y;
  const int n = Clamp(e.InputCount, engine::kMaxDataInputs);
  platform::Font font = c.GetFont();
  platform::Font small = font;
  small.size = GateLabelFontSize(z);
  // The pins are half a grid unit apart: a smaller size where the usual one would
  // make the labels of neighbouring pins run into each other.
  constexpr int kSmallestLabel = 5;
  while (small.size > kSmallestLabel && FontPixelSize(small.size) > (z + 1) / 2 + 1) --small.size;
  c.SetFont(small);
  BrushClear(c);
  for (int i = n - 1; i >= 0; --i) {
    const int yi = y + ((i + 1) * z) / 2;
    const std::string& label = e.InputLabels[i];
    // Labels with two or more variables get no text beside the pin.
    if (engine::CountVariables(label) < 2) {
      c.TextOut(x - z - c.TextWidth(label), yi - c.TextHeight(label) / 2, label);
    }
    // pinStart moves the pin's inner end so it meets a curved back, and every pin reaches out to x
    // - z.
    Wire(c, InputNet(e, i), {{x + pinStart(i, yi), yi}, {x - z, yi}});
  }
  c.SetFont(font);
}

void DrawOutputInverter(Canvas& c, const engine::Element& e, int z, int c0, int b, int a,
                        Point bubble1, Point bubble2, Point line1, Point line2) {
  // The triangle's base is at b and its apex at a on the centre line c0, followed by the filled
  // bubble and the output line beyond it.
  Polyline(c, {{b, c0 - z / 3}, {a, c0}, {b, c0 + z / 3}, {b, c0 - z / 3}});
  BrushSolid(c);
  c.Ellipse(bubble1.x, bubble1.y, bubble2.x, bubble2.y);
  BrushClear(c);
  Wire(c, Output(e), {line1, line2});
}

void DrawOrGate(Canvas& c, int z, const engine::Element& e, Point at) {
  const int x = at.x, y = at.y;
  const int n = Clamp(e.InputCount, engine::kMaxDataInputs);
  // cy is the gate centre, because the pins are half a unit apart. With z = 17, r = 42 - 17 - 4 =
  // 21, and q = 10 is the half-height of the curved back.
  const int cy = y + ((n + 1) * z) / 4;
  const int r = (5 * z) / 2 - z - z / 4;
  const int q = r / 2;
  BrushClear(c);
  // With more than two inputs the pins extend past the curve, so straight back lines reach them
  // above and below.
  if (n > 2) {
    Polyline(c, {{x, y + z / 4}, {x, cy - q + 1}});
    Polyline(c, {{x, cy + q - 1}, {x, y + ((n + 1) * z) / 2 - z / 4}});
  }
  c.Arc(x - z, cy - q, x + z + z / 3, cy + q, x, cy + q, x, cy - q);
  c.Arc(x - z + 2, cy - q, x + z - z / 2 - 2, cy + q, x, cy + q, x, cy - q);
  DrawGatePins(c, z, e, at, [&](int i, int yi) {
    // Three inputs use fixed offsets. Otherwise pins that meet the curve start z / 3 in, plus one
    // pixel near the centre, and the rest start at the back.
    if (n == 3) return i == 1 ? T(0.4 * z) : z / 6;
    if (cy - q + 2 < yi && yi < cy + q - 2) return z / 3 + ((cy - 2 < yi && yi < cy + 2) ? 1 : 0);
    return 0;
  });
  if (e.Kind == engine::KindNor) {
    BrushSolid(c);
    c.Ellipse(x + z + z / 3, T(cy - 0.2 * z), T(x + z + z / 3 + 0.4 * z), T(cy + 0.2 * z));
    BrushClear(c);
    Wire(c, GateValue(e),
         {{T(x + z + z / 3 + 0.4 * z), cy}, {T(x + z + 2 * (z / 3) + 0.4 * z), cy}});
  } else {
    Wire(c, GateValue(e), {{x + z + z / 3, cy}, {x + z + z / 3 + 4 * z, cy}});
  }
  const int t = 2 * (z / 3);
  // When the output is inverted, the triangle and bubble follow the gate value line and the output
  // starts after them.
  if (e.OutputInverted != 1) {
    Wire(c, Output(e), {{x + z + t, cy}, {x + t + 4 * z, cy}});
  } else {
    DrawOutputInverter(c, e, z, cy, T(x + z + t + 0.4 * z), T(x + t + 2 * z + 0.4 * z),
                       {T(x + t + 2 * z - 1 + 0.4 * z), T(cy - 0.2 * z)},
                       {T(x + t + 2 * z + 0.4 * z + 0.4 * z), T(cy + 0.2 * z)},
                       {T(x + t + 2 * z + 0.4 * z - 1 + 0.4 * z), cy},
                       {T(x + t + 3 * z + 0.4 * z + 1), cy});
  }
}

void DrawAndGate(Canvas& c, int z, const engine::Element& e, Point at) {
  const int x = at.x, y = at.y;
  const int n = Clamp(e.InputCount, engine::kMaxDataInputs);
  const int d = e.SelectCount;
  const int cy = y + ((n + 1) * z) / 4;
  // The front arc's half-height; its end points move with SelectCount d.
  const int R = T((5 * z) / 2 - (5.0 / 9.0) * z - (2.0 / 3.0) * z);
  const int q = R / 2;
  BrushClear(c);
  Polyline(c, {{x, y + z / 8}, {x, y + ((n + 1) * z) / 2 - z / 8}});
  c.Arc(x - z, cy - q, x + z, cy + q, x + (d * z) / 2 - z / 2, T(cy + q + (5.0 / 9.0) * z),
        x + (d * z) / 2 - z / 2, T(cy - q - (2.0 / 3.0) * z));
  DrawGatePins(c, z, e, at, [](int, int) { return 0; });
  const int t = 2 * (z / 3);
  if (e.Kind == engine::KindNand) {
    BrushSolid(c);
    c.Ellipse(x + z, T(cy - 0.2 * z), T(x + z + 0.4 * z), T(cy + 0.2 * z));
    Wire(c, GateValue(e), {{T(x + z + 0.4 * z), cy}, {x + d * z + t, cy}});
    BrushClear(c);
  } else {
    Wire(c, GateValue(e), {{x + z, cy}, {x + t + (d + 3) * z, cy}});
  }
  if (e.OutputInverted != 1) {
    Wire(c, Output(e), {{T(x + z + 0.4 * z), cy}, {x + t + (d + 3) * z, cy}});
  } else {
    const int a = x + t + (d + 1) * z;
    DrawOutputInverter(c, e, z, cy, x + d * z + t, a, {a - 1, T(cy - 0.2 * z)},
                       {T(a + 0.4 * z), T(cy + 0.2 * z)}, {T(a + 0.4 * z - 1), cy},
                       {T(a + z + 0.4 * z + 2), cy});
  }
}

}  // namespace

void DrawElementMultiplexer(Canvas& c, int z, const engine::Element& e, Point at) {
  const int x = at.x, y = at.y;
  const int s = Clamp(e.SelectCount, engine::kMaxSelectInputs);
  const int n = Clamp(e.InputCount, engine::kMaxDataInputs);
  // The body is one unit wider than the select inputs and one unit taller than the data inputs;
  // the output leaves at mid-height.
  const int W = (s + 1) * z, H = (n + 1) * z;

  BrushSolid(c);
  c.Rectangle(x, y, x + W, y + H);
  BrushClear(c);
  Wire(c, Output(e), {{x + W, y + H / 2}, {x + W + z, y + H / 2}});

  // The pin names stay clear of the selection mark's diagonals: where one would cross a
  // diagonal it moves sideways, the select pins' names together.
  const std::vector<Segment> diagonals{{{x, y}, {x + W - 1, y + H / 2}},
                                       {{x + W - 1, y + H / 2}, {x, y + H}}};
  // The select names are placed first, so the data pin names can avoid them as well as the
  // diagonals.
  const SelectPinNames selectPins = PlaceSelectPinNames(
      c, s, [H, y](Canvas& canvas) { return y + H - canvas.TextHeight("A0") + 1; },
      [x, z](Canvas& canvas, int d) { return x + (d + 1) * z - canvas.TextWidth("A0") / 2; },
      diagonals, x + 2, x + W - 2, kSmallestPinNameSize);
  for (int d = 0; d < s; ++d) {
    Wire(c, engine::LabelNet(e.SelectLabels[d]),
         {{x + z + d * z, y + H}, {x + z + d * z, y + H + z}});
    // The label is centred by the width of a fixed two-character text, whatever the label is.
    c.TextOut(x + (d + 1) * z - c.TextWidth("x3") / 2, y + H + z, e.SelectLabels[d]);
    selectPins.Write(c, d);
  }

  std::vector<LabelColumn> columns;
  for (int i = n - 1; i >= 0; --i) {
    const std::string pin = " " + std::to_string(i);
    const int pinTop = y + (i + 1) * z - c.TextHeight("I1") / 2;
    const Rect ink = InkBox(c, x + 2, pinTop, pin);
    // The shift is limited to the range x + 2 to x + W - 2; when no shift is found, the name stays
    // at x + 2.
    c.TextOut(
        x + 2 +
            ClearingShift({ink}, diagonals, selectPins.ink, x + 2 - ink.left, x + W - 2 - ink.right)
                .value_or(0),
        pinTop, pin);
    Wire(c, InputNet(e, i), {{x, y + (i + 1) * z}, {x - z, y + (i + 1) * z}});
    // Pins run bottom first, so a lower pin opens its label's column before any higher pin that
    // shares the label.
    if (e.InputSource[i] == 0) DrawLabelInput(c, z, e, at, i, columns);
  }

  // The selection mark is drawn last, over the filled body.
  Polyline(c, {{x, y}, {x + W - 1, y + H / 2}, {x, y + H}});
}

void DrawGate(Canvas& c, int z, const engine::Element& e, Point at) {
  if (e.Kind == engine::KindOr || e.Kind == engine::KindNor) {
    DrawOrGate(c, z, e, at);
  } else {
    DrawAndGate(c, z, e, at);
  }
}

engine::Net InputNet(const engine::Element& element, int input) {
  const int source = element.InputSource[input];
  // A nonzero source is the driving element's Id, so the input carries that element's output net.
  return source != 0 ? engine::Net{engine::NetKind::ElementOutput, source}
                     : engine::LabelNet(element.InputLabels[input]);
}

void DrawElement(Canvas& c, int z, const engine::Element& e, Point at) {
  if (e.Kind == engine::KindMultiplexer) {
    DrawElementMultiplexer(c, z, e, at);
  } else {
    DrawGate(c, z, e, at);
  }
}

}  // namespace velkarn::diagram
