/*
 * Lays out and draws the demultiplexer and multiplexer-and-demultiplexer structures in grid units
 * of zoom pixels, and passes every other structure to the element-list placement. For each of the
 * two, a Size function gives the picture size and a Draw function paints onto a canvas that
 * SetUpCanvas has first filled with white; RenderDiagram calls them in that order. Counts read
 * from the circuit are clamped to fixed limits before they size or index anything.
 */
#include <algorithm>
#include <vector>

#include "velkarn/diagram/geometry.h"
#include "velkarn/diagram/layout.h"
#include "velkarn/diagram/structure_symbols.h"

namespace velkarn::diagram {

namespace {

int DmuxOutputs(const engine::OutputDemultiplexer& dmux) {
  // Negative counts give no outputs; counts above 16 are cut to 16.
  return std::clamp(dmux.OutputCount, 0, 16);
}

// The label columns of the Multiplexer-and-Demultiplexer structure: the column of each
// multiplexer input driven by its label (-1 for the others), numbered by first use.
struct LabelColumns {
  std::vector<int> column;
  int count = 0;
};

LabelColumns MdLabelColumns(const engine::Circuit& circuit) {
  const int n = std::clamp(circuit.MdMux.InputCount, 0, engine::kMaxDataInputs);
  // With one demultiplexer select input, only labels counting no variables get a column;
  // otherwise, labels counting at most one.
  const int limit = circuit.MdDmux.SelectCount == 1 ? 1 : 2;
  LabelColumns result;
  result.column.assign(n, -1);
  std::vector<std::string> texts;
  for (int i = 0; i < n; ++i) {
    const std::string& label = circuit.MdMux.InputLabels[i];
    if (engine::CountVariables(label) >= limit) continue;
    // Equal labels share a column: labels x, y, x give columns 0, 1, 0 and a count of 2.
    auto found = std::find(texts.begin(), texts.end(), label);
    result.column[i] = static_cast<int>(found - texts.begin());
    if (found == texts.end()) texts.push_back(label);
  }
  result.count = static_cast<int>(texts.size());
  return result;
}

}  // namespace

PictureSize DemultiplexerSize(const engine::Circuit& circuit, int zoom) {
  const int z = zoom;
  // Nine rows beyond the outputs: 8 outputs at zoom 10 give 260 by 170.
  return {26 * z, (DmuxOutputs(circuit.Dmux) + 9) * z};
}

void DrawDemultiplexerLayout(const engine::Circuit& circuit, int zoom, platform::Canvas& canvas) {
  const int z = zoom;
  const engine::OutputDemultiplexer& dmux = circuit.Dmux;
  const int S = std::clamp(dmux.SelectCount, 0, engine::kMaxSelectInputs);
  const int N = DmuxOutputs(dmux);
  const int m = CountUsed(dmux.Used, N);
  DrawDemultiplexer(canvas, z, 4 * z, 3 * z, {S, N, &dmux.SelectLabels, false});
  // The gate's top; each unused output moves it down a quarter grid. With 4 outputs all used at
  // zoom 10 it is 45.
  const int yg = ((N + 2) * z - (N * z) / 2) / 2 + 3 * z - z / 2 + (((N - m) * z) / 2) / 2;
  DrawDemultiplexerOutputGate(canvas, z, 19 * z, yg, dmux);

  const int xa = (S + 6) * z - 1;
  // The first gate input's row, which comes to yg + z/2 up to rounding (50 in that example); each
  // later input lies half a grid lower.
  const int yin0 = ((N + 1) * z - (N * z) / 2) / 2 + 4 * z - z / 2 + (((N - m) * z) / 2) / 2;
  int first = -1;
  int Q = 0;
  for (int l = 0; l < N; ++l) {
    if (dmux.Used[l] != 1) continue;
    if (first < 0) first = l;
    const int yl = 4 * z + l * z;
    const int yi = yin0 + (Q * z) / 2;
    const int r = first + Q;
    // An output above or level with its gate input turns down at column N-1-(first+Q), and one
    // below turns up at N-1-m+Q, with columns half a grid apart from xa. With 4 outputs all used
    // at zoom 10, rows 40 to 70 meet inputs 50 to 65 at columns 3, 2, 1, 2.
    const int ch = yl > yi ? N - 1 - m + Q : N - 1 - r;
    const int xc = xa + (z / 2) * ch - 1;
    Wire(canvas, {engine::NetKind::DemultiplexerOutput, l},
         {{xa - 1, yl}, {xc, yl}, {xc, yi}, {18 * z + 1, yi}});
    ++Q;
  }
}

PictureSize MdSize(const engine::Circuit& circuit, int zoom) {
  const int z = zoom;
  const int Sd = std::clamp(circuit.MdDmux.SelectCount, 0, engine::kMaxSelectInputs);
  const int Nd = std::clamp(circuit.MdDmux.OutputCount, 0, 16);
  const int Sm = std::clamp(circuit.MdMux.SelectCount, 0, engine::kMaxSelectInputs);
  const int n = std::clamp(circuit.MdMux.InputCount, 0, engine::kMaxDataInputs);
  // At least one label column is reserved, even when no label gets one.
  const int K1 = std::max(MdLabelColumns(circuit).count, 1);
  const int x0 = (K1 + 3) * z;
  const int p3 = x0 + (Sd + 2) * z;

  // With 4 demultiplexer outputs, 2 multiplexer selects and zoom 10 this is 80 + 50 + 170 + 5 =
  // 305.
  const int H = (Nd + 4) * z + (Sm + 3) * z + 17 * z + z / 2;
  int W = 0;
  int e = K1 - 1;
  for (int i = 0; i < n; ++i) {
    const engine::OutputGroup* group = GroupOf(circuit, i);
    if (!group) continue;
    // Each group gate widens the picture to its column plus 4 units; the column then moves on by
    // twice the gate's inputs (at least 3) plus 2.
    W = std::max(W, p3 + (e + 4) * z);
    e += 2 * std::max(CountUsed(group->Used, Nd), 3) + 2;
  }
  // The picture is also wide enough for every multiplexer input plus 3 units.
  W = std::max(W, p3 + (n + 3) * z);
  return {W, H};
}

void DrawMdLayout(const engine::Circuit& circuit, int zoom, platform::Canvas& canvas) {
  const int z = zoom;
  // The dots are drawn last, over every wire.
  std::vector<Point> junctions;
  const int Sd = std::clamp(circuit.MdDmux.SelectCount, 0, engine::kMaxSelectInputs);
  const int Nd = std::clamp(circuit.MdDmux.OutputCount, 0, 16);
  const int Sm = std::clamp(circuit.MdMux.SelectCount, 0, engine::kMaxSelectInputs);
  const int n = std::clamp(circuit.MdMux.InputCount, 0, engine::kMaxDataInputs);
  const LabelColumns columns = MdLabelColumns(circuit);
  const int K1 = std::max(columns.count, 1);
  const int x0 = (K1 + 3) * z;
  const int p3 = x0 + (Sd + 2) * z;
  const int p4 = 3 * z + (Nd + 1) * z;
  const int top = p4 + 17 * z;  // the multiplexer's top edge
  // Data pin i lies (i+1) units right of p3, where DrawMdMultiplexer is placed, matching its pins.
  auto pinX = [&](int i) { return p3 + (i + 1) * z; };

  for (int i = 0; i < n; ++i) {
    const int c = columns.column[i];
    if (c < 0) continue;
    const int xi = pinX(i);
    // Each label column's crossing row is a quarter grid higher than the last, so the runs from
    // different columns stay apart.
    const int yc = T(p4 + 15.5 * z - 0.5 * (z / 2) * c);
    const int xcol = p3 - (c + 2) * z;
    const int yb = p4 + (Sm + 18) * z;
    std::string label = circuit.MdMux.InputLabels[i];
    const engine::Net net = engine::LabelNet(label);
    if (!label.empty() && label[0] == '~') {
      // The label enters at the foot of its column, below the inverter.
      Wire(canvas, net, {{xi, top}, {xi, yc}, {xcol, yc}});
      junctions.push_back({xi, yc});
      Wire(canvas, engine::LabelNet(label.substr(1)), {{xcol, yb}, {xcol, yb - z}});
      Polyline(canvas, {{xcol, yb - z},
                        {xcol + z / 3, yb - z},
                        {xcol, yb - 2 * z},
                        {xcol - z / 3, yb - z},
                        {xcol, yb - z}});
      BrushSolid(canvas);
      canvas.Ellipse(xcol - (3 * z) / 15, yb - 2 * z - (3 * z) / 15, xcol + (3 * z) / 15,
                     yb - 2 * z + (3 * z) / 15);
      BrushClear(canvas);
      Wire(canvas, net, {{xcol, yb - 2 * z - (3 * z) / 15}, {xcol, yc}});
      // The text under the column drops the leading ~, since the inverter drawn above stands for
      // it.
      label.erase(0, 1);
    } else {
      Wire(canvas, net, {{xi, top}, {xi, yc}, {xcol, yc}, {xcol, yb}});
      junctions.push_back({xi, yc});
    }
    canvas.TextOut(xcol - canvas.TextWidth(label) / 2, yb, label);
  }

  // e is the next gate's column. u counts every input, grouped or not, so each return wire gets
  // its own row a quarter grid lower.
  int e = K1;
  int u = K1 - 1;
  for (int i = 0; i < n; ++i) {
    ++u;
    const engine::OutputGroup* group = GroupOf(circuit, i);
    if (!group) continue;
    ++e;
    // The gate's output wire ends at the returned point; from there it runs down to row yr, across
    // to the pin, and up to the multiplexer.
    const Point end = DrawOutputGroupGate(canvas, circuit, z, p3, p4, e,
                                          circuit.MdMux.InputGroup[i], Nd, junctions);
    const int yr = T(p4 + 7.5 * z + 0.25 * u * z);
    const int xi = pinX(i);
    Wire(canvas, MdInputNet(circuit, i), {end, {end.x, yr}, {xi, yr}, {xi, top}});
    e += std::max(CountUsed(group->Used, Nd), 3) + 1;
  }

  // The symbols are drawn over the wires, and the junction dots over everything.
  DrawDemultiplexer(canvas, z, x0, 3 * z, {Sd, Nd, &circuit.MdDmux.SelectLabels, true});
  DrawMdMultiplexer(canvas, z, p3, top, circuit);
  DrawJunctions(canvas, junctions);
  BrushClear(canvas);
}

// A solid rectangle outlined in white covers the whole picture; the pen then goes back to black
// for the drawing.
void SetUpCanvas(const platform::Font& font, platform::Canvas& canvas, PictureSize size) {
  canvas.SetFont(font);
  BrushSolid(canvas);
  canvas.SetPenColor(platform::kWhite);
  canvas.Rectangle(0, 0, size.width, size.height);
  canvas.SetPenColor(platform::kBlack);
}

DiagramLayout RenderDiagram(engine::Circuit& circuit, const DiagramStructure& structure,
                            const DiagramStyle& style, platform::Canvas& canvas) {
  const int z = style.Zoom;
  DiagramLayout layout;
  switch (structure.Structure) {
    case engine::Demultiplexer:
      layout.size = DemultiplexerSize(circuit, z);
      SetUpCanvas(style.Font, canvas, layout.size);
      DrawDemultiplexerLayout(circuit, z, canvas);
      break;
    case engine::MultiplexerAndDemultiplexer:
      layout.size = MdSize(circuit, z);
      SetUpCanvas(style.Font, canvas, layout.size);
      DrawMdLayout(circuit, z, canvas);
      break;
    default:
      layout = PlaceElementList(circuit, structure, z);
      // A zero width means nothing was placed; the canvas is left untouched and the empty layout
      // returned.
      if (layout.size.width == 0) return layout;
      SetUpCanvas(style.Font, canvas, layout.size);
      DrawElementList(circuit, layout.places, z, canvas);
      break;
  }
  return layout;
}

}  // namespace velkarn::diagram
