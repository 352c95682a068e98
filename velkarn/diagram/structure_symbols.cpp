/*
 * Draws the symbols of the fixed structures: the demultiplexer box with its constant one, select
 * pins and numbered outputs; the gate joining the used outputs into F; the combined structure's
 * multiplexer; its group gates; and the junction dots. Positions are in grid units of z pixels.
 * Wires go through Wire with the net they carry, and MarkNet tags the F text with its net. Entries
 * of 1 in the Used arrays pick which outputs reach a gate, and counts are clamped to 16 outputs
 * and the select and data limits before indexing.
 */
#include "velkarn/diagram/structure_symbols.h"

#include <algorithm>
#include <map>
#include <vector>

#include "velkarn/diagram/geometry.h"
#include "velkarn/diagram/label_clearance.h"

namespace velkarn::diagram {

using platform::Canvas;

int CountUsed(const std::array<std::uint8_t, 16>& used, int count) {
  // Only entries equal to 1 count: used {1,0,1,2} with count 4 gives 2.
  count = std::clamp(count, 0, 16);
  return static_cast<int>(std::count(used.begin(), used.begin() + count, 1));
}

void DrawDemultiplexer(Canvas& c, int z, int x, int y, const DemultiplexerSymbol& d) {
  const int S = std::clamp(d.selectCount, 0, engine::kMaxSelectInputs);
  const int N = std::clamp(d.outputCount, 0, 16);
  // The box is one unit wider than the select pins and one taller than the outputs; 3 selects and
  // 8 outputs at z 10 give 40 by 90.
  const int W = (S + 1) * z, H = (N + 1) * z;
  BrushSolid(c);
  c.Rectangle(x, y, x + W, y + H);

  // The constant one: an AND body whose inputs are tied to ground through inverters.
  const int s = ((N + 1) * z + y) / 2 + (2 * z + y) / 8;
  c.Rectangle(T(x - 1.5 * z), s, x - z, s + 2 * z);
  c.Pie(x - 2 * z, s, x, s + 2 * z, x - z, s + 2 * z, x - z, s);
  const engine::Net ground{engine::NetKind::Constant, 0};
  Wire(c, ground,
       {{T(x - 1.5 * z), s + z / 2},
        {T(x - 2.5 * z), s + z / 2},
        {T(x - 2.5 * z), T(s + 1.5 * z)},
        {T(x - 1.5 * z), T(s + 1.5 * z)}});
  Wire(c, ground, {{T(x - 2.5 * z), T(s + 1.5 * z)}, {T(x - 2.5 * z), T(s + 2.5 * z)}});
  Polyline(c, {{x - 3 * z, T(s + 2.5 * z)}, {x - 2 * z, T(s + 2.5 * z)}});
  BrushSolid(c);
  c.Ellipse(T(x - 1.9 * z), T(s + 0.3 * z), T(x - 1.5 * z), T(s + 0.7 * z));
  c.Ellipse(T(x - 1.9 * z), T(s + 1.3 * z), T(x - 1.5 * z), T(s + 1.7 * z));
  BrushClear(c);
  // A thin white rectangle is drawn along x - z, over the line where the AND body's rectangle and
  // pie meet; it stops a pixel shorter in the plain demultiplexer.
  c.SetPenColor(platform::kWhite);
  c.Rectangle(x - z - 1, s + 1, x - z + 1, s + 2 * z - (d.multiplexerAndDemultiplexer ? 1 : 2));
  c.SetPenColor(platform::kBlack);

  // The pin names stay clear of the distribution mark's diagonals: where one would cross
  // a diagonal it moves sideways, the select pins' names together.
  const std::vector<Segment> diagonals{{{x + W, y}, {x, y + H / 2}},
                                       {{x, y + H / 2}, {x + W, y + H}}};
  // The combined structure's names stand in the last output's row; where they cannot
  // keep clear there, on the bottom edge as the plain demultiplexer's do.
  auto placeSelectPins = [&](bool lastRow) {
    return PlaceSelectPinNames(
        c, S,
        [&](Canvas& canvas) { return lastRow ? y + N * z : y + H - canvas.TextHeight("A") + 1; },
        [&](Canvas& canvas, int i) {
          return x + (i + 1) * z - canvas.TextWidth((*d.selectLabels)[i]) / 2;
        },
        diagonals, x + 2, x + W - 2, kSmallestPinNameSize);
  };
  // The last-row placement stays unless it had to shrink the names and the bottom-edge placement
  // did not.
  SelectPinNames selectPins = placeSelectPins(d.multiplexerAndDemultiplexer);
  if (d.multiplexerAndDemultiplexer && selectPins.smaller) {
    SelectPinNames bottom = placeSelectPins(false);
    if (!bottom.smaller) selectPins = bottom;
  }
  for (int i = 0; i < S; ++i) {
    const std::string& L = (*d.selectLabels)[i];
    // Select pin i leaves the bottom edge at x + (i+1)z on its label's net, with the label written
    // under the wire's end.
    Wire(c, engine::LabelNet(L), {{x + z + i * z, y + H}, {x + z + i * z, y + H + z}});
    c.TextOut(x + z + i * z - c.TextWidth(L) / 2, y + H + z, L);
    selectPins.Write(c, i);
  }

  // One height, measured once, places every output number, so the numbers line up with their rows.
  const int numberHeight = c.TextHeight(d.multiplexerAndDemultiplexer ? "O1" : "1");
  for (int k = 0; k < N; ++k) {
    const int yk = y + (k + 1) * z;
    Wire(c, {engine::NetKind::DemultiplexerOutput, k}, {{x + W, yk}, {x + W + z, yk}});
    BrushSolid(c);
    c.Ellipse(x + W, T(yk - 0.2 * z), x + W + z / 2, T(yk + 0.3 * z));
    BrushClear(c);
    const std::string number = std::to_string(k);
    // Numbers sit right-aligned 3 pixels inside the right edge. ClearingShift may move one left,
    // never past x + 2, to keep its ink off the diagonals; where it finds no shift, the number
    // stays put.
    const int left = x + W - c.TextWidth(number) - 3, top = yk - numberHeight / 2;
    const Rect ink = InkBox(c, left, top, number);
    c.TextOut(left + ClearingShift({ink}, diagonals, {}, x + 2 - ink.left, 0).value_or(0), top,
              number);
  }

  Polyline(c, {{x + W, y}, {x, y + H / 2}, {x + W, y + H}});
}

void DrawDemultiplexerOutputGate(Canvas& c, int z, int x, int y,
                                 const engine::OutputDemultiplexer& dmux) {
  // m and the used list count the same entries, since both clamp the output count to 16.
  const int m = CountUsed(dmux.Used, dmux.OutputCount);
  std::vector<int> used;  // the used outputs, one gate input each
  for (int k = 0; k < std::clamp(dmux.OutputCount, 0, 16); ++k) {
    if (dmux.Used[k] == 1) used.push_back(k);
  }
  BrushSolid(c);
  int r = 0;
  bool inverter = dmux.Direct == 0;
  if (m == 1) {
    // One used output needs no gate; without the gate's negation the sense flips.
    x = x + 1 - 4 * z;
    r = -(z / 2);
    inverter = !inverter;
  } else {
    // The input line reaches below y + 2z only past 3 inputs, since each input is half a grid
    // lower than the last.
    Polyline(c, {{x, y}, {x, y + ((m + 1) * z) / 2}, {x, y + 2 * z}});
    for (int i = 0; i < m; ++i) {
      Wire(c, {engine::NetKind::DemultiplexerOutput, used[i]},
           {{x, y + z / 2 + (i * z) / 2}, {x - z, y + z / 2 + (i * z) / 2}});
    }
    // Past 3 inputs the body moves down a quarter grid per extra input; 5 inputs at z 10 give r =
    // 5.
    if (m > 3) r = ((m - 3) * z) / 4;
    Polyline(c, {{x, y + r}, {x + z / 2, y + r}});
    Polyline(c, {{x, y + 2 * z + r}, {x + z / 2, y + 2 * z + r}});
    c.Arc(x - z / 2, y + r, T(x + 1.5 * z), y + 2 * z + r, x + z / 2, y + 2 * z + r, x + z / 2,
          y + r);
    Wire(c, {engine::NetKind::GroupGate, 0}, {{x + z + z / 2, y + z + r}, {x + 3 * z, y + z + r}});
    BrushSolid(c);
    // The dot at the gate's output makes it a NAND.
    c.Ellipse(x + z + z / 2, y + z + r - z / 3, x + z + z / 2 + (2 * z) / 3, y + z + r + z / 3);
  }
  const int yc = y + z + r;
  const engine::Net output{engine::NetKind::Function};
  // Without an inverter, F follows straight after the gate, or after the lone output where there
  // is no gate.
  if (!inverter) {
    BrushClear(c);
    MarkNet(c, output);
    c.TextOut(T(x + 3.5 * z), yc - c.TextHeight("F") / 2, "F");
    MarkNet(c, {});
    return;
  }
  // Otherwise an inverter triangle and its dot come next, then the output wire and F.
  Polyline(
      c,
      {{x + 3 * z, yc - z / 2}, {x + 4 * z, yc}, {x + 3 * z, yc + z / 2}, {x + 3 * z, yc - z / 2}});
  Wire(c, output, {{x + 4 * z + (2 * z) / 3 - 2, yc}, {x + 5 * z + (2 * z) / 3, yc}});
  Polyline(c, {{x + 4 * z - 1, yc}, {x + 4 * z + 1, yc}});
  BrushSolid(c);
  c.Ellipse(x + 4 * z - 1, yc - z / 3, x + 4 * z + (2 * z) / 3 - 1, yc + z / 3);
  BrushClear(c);
  MarkNet(c, output);
  c.TextOut(x + 6 * z, yc - c.TextHeight("F") / 2, "F");
  MarkNet(c, {});
}

void DrawMdMultiplexer(Canvas& c, int z, int x, int y, const engine::Circuit& circuit) {
  const engine::GroupMultiplexer& mux = circuit.MdMux;
  const int a = std::clamp(mux.SelectCount, 0, engine::kMaxSelectInputs);
  const int b = std::clamp(mux.InputCount, 0, engine::kMaxDataInputs);
  const int W = (b + 1) * z, H = (a + 1) * z;
  BrushSolid(c);
  c.Rectangle(x, y, x + W, y + H);
  // The selection mark runs from both top corners to the bottom centre, where F leaves one unit
  // downward.
  Polyline(c, {{x, y}, {x + W / 2, y + H}, {x + W, y}});
  BrushClear(c);
  const engine::Net output{engine::NetKind::Function};
  Wire(c, output, {{x + W / 2, y + H}, {x + W / 2, y + (a + 2) * z}});
  MarkNet(c, output);
  c.TextOut(x + W / 2 - c.TextWidth("F") / 2, y + (a + 2) * z, "F");
  MarkNet(c, {});
  // A data pin's number stays clear of the selection mark's diagonals, within its own
  // pin's width.
  const std::vector<Segment> diagonals{{{x, y}, {x + W / 2, y + H}},
                                       {{x + W / 2, y + H}, {x + W, y}}};
  for (int j = 0; j < b; ++j) {
    Wire(c, MdInputNet(circuit, j), {{x + z + j * z, y}, {x + z + j * z, y - z}});
    const std::string number = std::to_string(j);
    const int left = x + (j + 1) * z - c.TextWidth(number) / 2;
    const Rect ink = InkBox(c, left, y, number);
    // A number may shift only within half the space its ink leaves in the pin's width: ink 6
    // pixels wide at z 10 gives plus or minus 2.
    const int room = (z - (ink.right - ink.left)) / 2;
    c.TextOut(left + ClearingShift({ink}, diagonals, {}, -room, room).value_or(0), y, number);
  }
  for (int i = 0; i < a; ++i) {
    const int yi = y + (i + 1) * z;
    // Select rows are named from the top down with falling indices: 3 selects give A2, A1, A0.
    const std::string pin = "A" + std::to_string(a - 1 - i);
    c.TextOut(x + W - c.TextWidth(pin) - 1, yi - c.TextHeight(pin) / 2, pin);
    const std::string& label = mux.SelectLabels[i];
    Wire(c, engine::LabelNet(label), {{x + W, yi}, {x + W + z, yi}});
    c.TextOut(x + (b + 2) * z + 1, yi - c.TextHeight(label) / 2, label);
  }
}

const engine::OutputGroup* GroupOf(const engine::Circuit& circuit, int input) {
  const int g = circuit.MdMux.InputGroup[input];
  // Groups are numbered from 1. Zero, negatives, and numbers above GroupCount or kMaxOutputGroups
  // mean the input has no group, and nullptr is returned.
  if (g < 1 || g > std::min(circuit.GroupCount, engine::kMaxOutputGroups)) return nullptr;
  return &circuit.OutputGroups[g];
}

engine::Net MdInputNet(const engine::Circuit& circuit, int input) {
  // A grouped input carries its group's output; any other input carries its label's net.
  if (GroupOf(circuit, input)) {
    return {engine::NetKind::GroupOutput, circuit.MdMux.InputGroup[input]};
  }
  return engine::LabelNet(circuit.MdMux.InputLabels[input]);
}

Point DrawOutputGroupGate(Canvas& c, const engine::Circuit& circuit, int z, int xb, int yb, int e,
                          int groupNumber, int outputCount, std::vector<Point>& junctions) {
  const engine::OutputGroup& group = circuit.OutputGroups[groupNumber];
  const int N = std::clamp(outputCount, 0, 16);
  const int gx = xb + e * z, gy = yb + z;
  const int j = CountUsed(group.Used, N);
  const int g = std::max(j, 3);
  // From three used outputs on, the input bar reaches z - 10 pixels past the gate at both ends (L
  // = 1); below that it spans the gate alone.
  const int L = j >= 3 ? 1 : 0;
  const int cx = gx + ((g * z) / 2) / 2;
  const int v = (4 * z) / 15;
  BrushSolid(c);

  // The gate's value: the NAND of the used outputs, or the one used output itself.
  engine::Net gate{engine::NetKind::GroupGate, groupNumber};
  // With one used output there is no gate, so the gate's net is that output's.
  for (int k = 0; k < N && j == 1; ++k) {
    if (group.Used[k] == 1) gate = {engine::NetKind::DemultiplexerOutput, k};
  }
  if (j == 1) {
    Wire(c, gate, {{gx + z / 2, gy + z / 2}, {gx + z / 2, gy + z / 2 + 2 * z}});
  } else {
    Polyline(c, {{gx - L * z + 10 * L, gy + z}, {cx + L * z - 10 * L, gy + z}});
    c.Arc(cx - v - z / 2, gy, cx + v + z / 2, gy + 2 * z, cx - v, gy + z, cx + v, gy + z);
    Polyline(c, {{cx - v - z / 2, gy + z - 1}, {cx - v - z / 2, gy + z + 1}});
    Polyline(c, {{cx + v + z / 2, gy + z - 1}, {cx + v + z / 2, gy + z + 1}});
    BrushSolid(c);
    c.Ellipse(cx - v, gy + 2 * z - z / 15, cx + v, gy + 2 * z + (7 * z) / 15);
    BrushClear(c);
  }

  int p = 0;
  for (int k = 0; k < N; ++k) {
    if (group.Used[k] != 1) continue;
    // Each used output enters the bar half a grid right of the last and rises to row gy -
    // (N+1-k)z. With yb = p4 that is (k+4)z, the demultiplexer's output row k, from which the wire
    // runs left to xb - 1.
    const int xp = gx + z / 2 + (z * p) / 2;
    const int yk = gy - (N + 1 - k) * z;
    Wire(c, {engine::NetKind::DemultiplexerOutput, k}, {{xp, gy + z}, {xp, yk}, {xb - 1, yk}});
    // These points become dots only where another junction lies further right on the same row.
    junctions.push_back({xp, yk});
    ++p;
  }

  // The stored sense stays as recorded; a group of one output has no gate to negate it.
  int direct = group.Direct;
  if (j == 1) direct = direct == 0 ? 1 : 0;
  const int ox = j == 1 ? gx + z / 2 : gx + (g * z) / 4;
  const Point end{ox, T(gy + 6.5 * z)};
  const engine::Net output{engine::NetKind::GroupOutput, groupNumber};
  if (direct == 0) {
    // One polyline: the wire into the inverter, then the inverter's triangle.
    MarkNet(c, gate);
    c.MoveTo(ox, gy + 2 * z + (7 * z) / 15 - 1);
    c.LineTo(ox, gy + 5 * z);
    // Only the wire into the inverter carries the gate's net; the triangle is drawn without one.
    MarkNet(c, {});
    c.LineTo(ox + z / 3, gy + 5 * z);
    c.LineTo(ox, gy + 6 * z);
    c.LineTo(ox - z / 3, gy + 5 * z);
    c.LineTo(ox, gy + 5 * z);
    BrushSolid(c);
    c.Ellipse(ox - (3 * z) / 15, gy + 6 * z - (3 * z) / 15, ox + (3 * z) / 15,
              gy + 6 * z + (3 * z) / 15);
    BrushClear(c);
    // The output wire starts at the inverter dot's foot, one pixel up so the two overlap.
    Wire(c, output, {{ox, gy + 6 * z + (3 * z) / 15 - 1}, end});
  } else {
    Wire(c, output, {{ox, gy + 2 * z + (7 * z) / 15 - 1}, end});
  }
  return end;
}

void DrawJunctions(Canvas& c, const std::vector<Point>& junctions) {
  c.SetPenColor(platform::kBlack);
  BrushSolid(c, platform::kBlack);
  std::map<int, int> rightmost;  // y -> largest x on that line
  for (const Point& p : junctions) {
    if (p.x == 0) continue;
    auto [it, inserted] = rightmost.emplace(p.y, p.x);
    if (!inserted) it->second = std::max(it->second, p.x);
  }
  for (const Point& p : junctions) {
    // Only points with another point further right on their row get a 5-pixel dot: points (40,50)
    // and (60,50) give a dot at 40 alone. Points at x 0 get none.
    if (p.x == 0 || p.x >= rightmost[p.y]) continue;
    c.Ellipse(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
  }
  // The brush ends white and clear for whatever is drawn next.
  c.SetBrushColor(platform::kWhite);
  BrushClear(c);
}

}  // namespace velkarn::diagram
