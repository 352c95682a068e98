/*
 * Lays out and draws an element list as columns of symbols joined by wires. PlaceElementList must
 * run first: it gives each element a row and a position from its level, returns the picture size,
 * and moves input inversions onto source outputs, which changes the circuit that is drawn.
 * DrawElementList then draws each element at its place, writes F at the last output, and routes
 * each element-driven input through its own vertical channel.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "velkarn/diagram/element_symbols.h"
#include "velkarn/diagram/geometry.h"
#include "velkarn/diagram/layout.h"

namespace velkarn::diagram {

namespace {

int Inputs(const engine::Element& e) { return std::clamp(e.InputCount, 0, engine::kMaxDataInputs); }

// The position in the list of the element an input is driven by, or -1 when the Id is
// not in the list.
int SourceIndex(const engine::Circuit& circuit, int id) {
  // Ids count from 1 along the list, so Id 3 is index 2; 0 and Ids past ElementCount give -1.
  return id < 1 || id > circuit.ElementCount ? -1 : id - 1;
}

// Moves each input inversion to its source's output; two inversions cancel.
void ResolveInversions(engine::Circuit& circuit) {
  for (int i = 0; i < circuit.ElementCount; ++i) {
    engine::Element& e = circuit.Elements[i];
    for (int f = 0; f < Inputs(e); ++f) {
      if (e.InputInverted[f] != 1 || e.InputSource[f] == 0) continue;
      const int index = SourceIndex(circuit, e.InputSource[f]);
      engine::Element* source = index < 0 ? nullptr : &circuit.Elements[index];
      if (!source) continue;
      // The input's inversion is cleared only when its source was found, so an inversion on an
      // unlisted Id stays where it is.
      source->OutputInverted = source->OutputInverted == 0 ? 1 : 0;
      e.InputInverted[f] = 0;
    }
  }
}

}  // namespace

DiagramLayout PlaceElementList(engine::Circuit& circuit, const DiagramStructure& structure,
                               int zoom) {
  const int E = std::clamp(circuit.ElementCount, 0, engine::kMaxElements);
  if (E == 0) return {};
  const int z = zoom;
  const std::vector<engine::Element>& list = circuit.Elements;
  const engine::Element& last = list[E - 1];

  int S = 0, R = 0;
  // S is the widest input count and R the highest level among all elements but the last; a lone
  // element takes its own input count.
  if (E == 1) {
    S = Inputs(last);
  } else {
    for (int i = 0; i < E - 1; ++i) {
      S = std::max(S, Inputs(list[i]));
      R = std::max(R, list[i].Level);
    }
  }
  // Column pitch: with S = 4 and z = 17 it is 14 * 17 = 238 pixels.
  const int P = (S + 10) * z;
  // The design keeps its gate choice when another structure is chosen; only the
  // multiplexer with gates is laid out for gates.
  const bool gates = structure.UseGates && structure.Structure == engine::Multiplexer;
  // This is set after the pitch, so a lone element keeps its own inputs in P but gets a 9-unit
  // offset in X.
  if (E == 1) S = 4;

  // Rows and the stacking height, per level, in list order.
  std::map<int, int> rows, heights;
  std::vector<ElementPlace> places(E);
  for (int i = 0; i < E; ++i) {
    const engine::Element& e = list[i];
    ElementPlace& place = places[i];
    place.Row = rows[e.Level]++;
    int& h = heights[e.Level];
    place.Y = 3 * z + h;
    // Each element stacks below the earlier ones of its level. At z = 17, a 4-input multiplexer
    // takes 8 * 17 = 136 pixels and a 4-input gate takes 68 / 2 + 34 = 68.
    h += e.Kind == engine::KindMultiplexer ? (Inputs(e) + 4) * z : (Inputs(e) * z) / 2 + 2 * z;
    if (gates) {
      // A level-L element sits R - L pitches right of the first column, so level R is leftmost.
      place.X = (R - e.Level) * P + 4 * z + (e.Kind == engine::KindMultiplexer ? 2 * z : 0);
    } else {
      place.X = (R - e.Level) * P + (S + 5) * z;
    }
  }
  ResolveInversions(circuit);

  const int lastX = places[E - 1].X;
  // The width follows the last element's right edge, and the tree and gate-multiplexer cases
  // override it in that order. Without gates, with lastX = 300, 4 inputs and z = 17, it is 300 +
  // 85 + 17 = 402 after the margin.
  int W = gates ? lastX + (last.SelectCount + 4) * z : lastX + (Inputs(last) + 1) * z;
  if (structure.Structure == engine::MultiplexerTree) W = lastX + (last.SelectCount + 3) * z;
  if (gates && list[0].Kind == engine::KindMultiplexer) W = lastX + (Inputs(last) + 3) * z;
  W += z;

  int H = 0;
  for (int i = 0; i < E; ++i) H = std::max(H, places[i].Y + (Inputs(list[i]) + 1) * z);
  return {{W, H + 4 * z}, std::move(places)};
}

void DrawElementList(const engine::Circuit& circuit, const std::vector<ElementPlace>& places,
                     int zoom, platform::Canvas& canvas) {
  // Also bounded by places, so a shorter places list draws only the placed elements.
  const int E = std::min(std::clamp(circuit.ElementCount, 0, engine::kMaxElements),
                         static_cast<int>(places.size()));
  if (E == 0) return;
  const int z = zoom;
  const std::vector<engine::Element>& list = circuit.Elements;
  for (int i = 0; i < E; ++i) DrawElement(canvas, z, list[i], {places[i].X, places[i].Y});

  const engine::Element& last = list[E - 1];
  MarkNet(canvas, {engine::NetKind::ElementOutput, last.Id});
  canvas.TextOut(places[E - 1].X + (last.SelectCount + 3) * z - z / 2,
                 places[E - 1].Y + (Inputs(last) / 2) * z - 1, "F");
  // Clearing the net stops the later wires' ops from inheriting the output's net.
  MarkNet(canvas, {});

  // Wires entering one column of elements get their own vertical channels, 3 pixels
  // apart: `before` counts the function-carrying inputs of the earlier elements of a level.
  std::map<int, int> before;
  for (int i = 0; i < E; ++i) {
    const engine::Element& p = list[i];
    const ElementPlace& parentAt = places[i];
    int& ka = before[p.Level];
    int kb = 0;
    for (int q = 0; q < Inputs(p); ++q) {
      const bool channel = engine::CountVariables(p.InputLabels[q]) > 1;
      const int source = SourceIndex(circuit, p.InputSource[q]);
      if (source >= 0 && source < E) {
        const engine::Element* c = &list[source];
        const ElementPlace& childAt = places[source];
        const int k = q + 1;
        // The first counted input of a level gets its channel 3 + z pixels right of the start, and
        // each further one 3 more. An input's own count is added only after its wire is drawn.
        const int off = (ka + kb + 1) * 3 + z;
        const bool childGate = c->Kind != engine::KindMultiplexer;
        const bool parentGate = p.Kind != engine::KindMultiplexer;
        int xs, ys, xc, yt;
        // A gate feeding a multiplexer leaves from its centre and turns 6 units plus the offset
        // right of the gate.
        if (childGate && !parentGate) {
          xs = childAt.X + (c->SelectCount + 3) * z;
          ys = childAt.Y + (((Inputs(*c) + 1) * z) / 2) / 2;
          xc = childAt.X + 6 * z + off;
          yt = parentAt.Y + k * z;
        } else {
          // A gate parent's pins are half a unit apart, so the target height is halved.
          const int v = parentGate ? 2 : 1;
          const int a = childGate ? 2 : 0;
          xs = childAt.X + (c->SelectCount + a + 1) * z;
          ys = childAt.Y + ((Inputs(*c) + 1) * z) / 2 / v;
          xc = xs + off;
          yt = parentAt.Y + (k * z) / v;
        }
        Wire(canvas, {engine::NetKind::ElementOutput, c->Id},
             {{xs, ys}, {xc, ys}, {xc, yt}, {parentAt.X - z + 1, yt}});
      }
      // This is counted even when the source is outside the list, so later channels keep their
      // places.
      if (channel) ++kb;
    }
    ka += kb;
  }
}

}  // namespace velkarn::diagram
