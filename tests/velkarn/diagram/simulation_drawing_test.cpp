/*
 * Checks that RenderDiagram tags each wire line of its display list with the net it carries, and
 * that DrawSimulation repaints those lines in the colour of the simulated value. Sample circuits
 * come from engine::Realize applied to short function texts under designs covering every
 * structure. ExpectedNets lists, per circuit kind, the nets a drawing must contain. LinesWithPens
 * replays a RecordingCanvas's call strings while tracking the current pen, so each LineTo endpoint
 * is known with its colour. Each test draws once into a DisplayList and then simulates or clips
 * that same list.
 */
#include "velkarn/diagram/simulation_drawing.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/testing/recording_canvas.h"
#include "velkarn/diagram/element_symbols.h"
#include "velkarn/diagram/layout.h"
#include "velkarn/diagram/structure_symbols.h"
#include "velkarn/engine/realization.h"

namespace velkarn::diagram {
namespace {

using platform::testing::RecordingCanvas;

struct Sample {
  const char* name;
  const char* function;
  engine::Design design;
};

// All three address-input counts get `size`; the chosen structure decides which one applies.
engine::Design MakeDesign(engine::StructureKind structure, int size, bool gates = false,
                          engine::GateFamily family = engine::NandOnly) {
  engine::Design d;
  d.Structure = structure;
  d.UseGates = gates;
  d.Gates = family;
  d.MuxAddressInputs = d.DmuxAddressInputs = d.TreeAddressInputs = size;
  return d;
}

engine::Design MdDesign(int mux, int dmux) {
  engine::Design d;
  d.Structure = engine::MultiplexerAndDemultiplexer;
  d.MdMuxAddressInputs = mux;
  d.MdDmuxAddressInputs = dmux;
  return d;
}

// One small circuit of every structure; together they have label columns with
// complemented labels, gates with output inverters, sub-multiplexers, demultiplexer
// gates of one and of several outputs, and groups with and without their inverter.
const Sample kSamples[] = {
    {"multiplexer", "x2x1+~x2~x0+~x1x0", MakeDesign(engine::Multiplexer, 2)},
    {"NAND gates", "x3x1x0+~x3x2+~x3x1",
     MakeDesign(engine::Multiplexer, 1, true, engine::NandOnly)},
    {"NOR gates", "x3x1x0+~x3x2+~x3x1+x3~x2~x0",
     MakeDesign(engine::Multiplexer, 1, true, engine::NorOnly)},
    {"AND-OR gates", "x3x1x0+~x3x2+~x3x1",
     MakeDesign(engine::Multiplexer, 1, true, engine::AndOrNot)},
    {"tree", "x3x1+~x3x0+x3~x1x0", MakeDesign(engine::MultiplexerTree, 1)},
    {"demultiplexer", "x2~x0+x1x0", MakeDesign(engine::Demultiplexer, 3)},
    {"demultiplexer, one output", "x1~x0", MakeDesign(engine::Demultiplexer, 2)},
    {"mux and dmux", "x3x2+x3~x1x0+~x3x1+~x3~x2~x0", MdDesign(1, 3)},
};

// The nets a drawing of the circuit must show: every element's output and inputs and
// select variables; the demultiplexer's outputs and F; the groups in use.
std::set<std::tuple<int, int>> ExpectedNets(const engine::Circuit& model,
                                            engine::StructureKind structure) {
  // A set of (net kind, index) pairs, so a net reached from several elements is expected once.
  std::set<std::tuple<int, int>> nets;
  auto add = [&](engine::Net net) { nets.insert({static_cast<int>(net.Kind), net.Index}); };
  switch (engine::CircuitKindOf(structure)) {
    case engine::CircuitKind::ElementList:
      for (int n = 0; n < model.ElementCount; ++n) {
        const engine::Element& e = model.Elements[n];
        add({engine::NetKind::ElementOutput, e.Id});
        for (int i = 0; i < e.InputCount; ++i) add(InputNet(e, i));
        // Select variables are expected only for multiplexer elements, not for gates.
        if (e.Kind == engine::KindMultiplexer) {
          for (int d = 0; d < e.SelectCount; ++d) add(engine::LabelNet(e.SelectLabels[d]));
        }
      }
      break;
    case engine::CircuitKind::Demultiplexer:
      for (int k = 0; k < model.Dmux.OutputCount; ++k)
        add({engine::NetKind::DemultiplexerOutput, k});
      for (int d = 0; d < model.Dmux.SelectCount; ++d)
        add(engine::LabelNet(model.Dmux.SelectLabels[d]));
      break;
    case engine::CircuitKind::MuxAndDmux:
      add({engine::NetKind::Function});
      for (int k = 0; k < model.MdDmux.OutputCount; ++k)
        add({engine::NetKind::DemultiplexerOutput, k});
      for (int i = 0; i < model.MdMux.InputCount; ++i) add(MdInputNet(model, i));
      for (int d = 0; d < model.MdMux.SelectCount; ++d)
        add(engine::LabelNet(model.MdMux.SelectLabels[d]));
      break;
  }
  return nets;
}

// A line drawn in the simulation: its end point and its pen.
using DrawnLine = std::tuple<int, int, platform::Color>;

// The pen starts black; each "Pen(hex)" call changes it, and each LineTo endpoint is stored with
// the pen current at that point. A multiset keeps repeated endpoints with the same pen.
std::multiset<DrawnLine> LinesWithPens(const RecordingCanvas& canvas) {
  std::multiset<DrawnLine> lines;
  platform::Color pen = platform::kBlack;
  for (const std::string& call : canvas.calls) {
    unsigned color = 0;
    int x = 0, y = 0;
    // sscanf returns 0 on a call of another shape, so each pattern fires only on its own kind of
    // call.
    if (std::sscanf(call.c_str(), "Pen(%x)", &color) == 1) pen = color;
    if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &x, &y) == 2) lines.insert({x, y, pen});
  }
  return lines;
}

TEST(SimulationDrawing, EveryWireOfEveryStructureIsDrawnInTheColourOfItsValue) {
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    const engine::Realization realized =
        engine::Realize(engine::ReadCoverToRealize(sample.function), sample.design);
    ASSERT_EQ(realized.outcome, engine::RealizationOutcome::Realized);
    const engine::Circuit& model = realized.circuit;
    const engine::Design& design = realized.design;
    DisplayList diagram;
    RenderDiagram(model, {design.Structure, design.UseGates}, {}, diagram);

    std::set<std::tuple<int, int>> drawn;
    for (const DisplayList::Op& op : diagram.Ops()) {
      // Only lines that carry a net are collected; outlines have NetKind::None.
      if (op.kind == DisplayList::OpKind::LineTo && op.net.Kind != engine::NetKind::None)
        drawn.insert({static_cast<int>(op.net.Kind), op.net.Index});
    }
    for (const auto& net : ExpectedNets(model, design.Structure)) {
      EXPECT_TRUE(drawn.count(net)) << "net " << std::get<0>(net) << "/" << std::get<1>(net);
    }

    const engine::CircuitKind kind = engine::CircuitKindOf(design.Structure);
    // All 16 values of four input variables; the samples use no variable above x3.
    for (unsigned a = 0; a < 16; ++a) {
      SCOPED_TRACE(a);
      const engine::CircuitValues values = engine::SimulateCircuit(model, kind, a);
      RecordingCanvas canvas;
      DrawSimulation(diagram, values, canvas);
      const std::multiset<DrawnLine> lines = LinesWithPens(canvas);
      int wires = 0, ones = 0;
      for (const DisplayList::Op& op : diagram.Ops()) {
        if (op.kind != DisplayList::OpKind::LineTo) continue;
        const int x = op.a[0], y = op.a[1];
        // Lines without a net must still be redrawn, in black.
        if (op.net.Kind == engine::NetKind::None) {
          EXPECT_TRUE(lines.count({x, y, platform::kBlack})) << x << "," << y;
          continue;
        }
        const std::optional<bool> value = values.Value(op.net);
        // ASSERT ends this input value at once: a wire whose net has no simulated value cannot be
        // checked further.
        ASSERT_TRUE(value) << "a line on a net the circuit does not have";
        ++wires;
        if (*value) {
          ++ones;
          // Heavy: beside the line itself one on each side of it.
          const bool flat = std::abs(x - op.a[2]) >= std::abs(y - op.a[3]);
          EXPECT_TRUE(lines.count({x, y, kOneColor}));
          EXPECT_TRUE(lines.count({x + (flat ? 0 : 1), y + (flat ? 1 : 0), kOneColor}));
          EXPECT_TRUE(lines.count({x - (flat ? 0 : 1), y - (flat ? 1 : 0), kOneColor}));
        } else {
          EXPECT_TRUE(lines.count({x, y, kZeroColor})) << x << "," << y;
        }
      }
      std::size_t coloured = 0;
      for (const DrawnLine& line : lines) coloured += std::get<2>(line) != platform::kBlack;
      // Each 0 wire gives one coloured line and each 1 wire three: for example 10 wires with 4
      // ones give 6 + 12 = 18.
      EXPECT_EQ(coloured, static_cast<std::size_t>(wires - ones + 3 * ones));
      const std::string shown = values.F ? "= 1" : "= 0";
      int labels = 0;
      for (const std::string& call : canvas.calls)
        labels += call.find("," + shown + ")") != std::string::npos;
      EXPECT_EQ(labels, 1) << "the value beside F";
    }
  }
}

TEST(SimulationDrawing, OnlySymbolOutlinesAreLeftWithoutANet) {
  struct Case {
    const char* function;
    engine::Design design;
    // The expected count is what the drawing contains for that function and design.
    int outlines;  // lines of the symbols, counted on the drawing
  } cases[] = {
      // The multiplexer's two slanted edges.
      {"x2x1+~x2x0", MakeDesign(engine::Multiplexer, 1), 2},
      // And the inverter triangle (three lines) at the foot of a ~x0 label column.
      {"x2x1+~x2~x0", MakeDesign(engine::Multiplexer, 1), 5},
      // The demultiplexer's two edges, the ground bar, and the output gate's body: its
      // back (two lines) and its top and bottom edges.
      {"x2~x0+x1x0", MakeDesign(engine::Demultiplexer, 3), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    const engine::Realization realized =
        engine::Realize(engine::ReadCoverToRealize(c.function), c.design);
    ASSERT_EQ(realized.outcome, engine::RealizationOutcome::Realized);
    const engine::Circuit& model = realized.circuit;
    const engine::Design& design = realized.design;
    DisplayList diagram;
    RenderDiagram(model, {design.Structure, design.UseGates}, {}, diagram);
    int outlines = 0;
    for (const DisplayList::Op& op : diagram.Ops())
      outlines += op.kind == DisplayList::OpKind::LineTo && op.net.Kind == engine::NetKind::None;
    EXPECT_EQ(outlines, c.outlines);
  }
}

TEST(SimulationDrawing, AClipLeavesOutWhatItDoesNotMeetAndKeepsTheColours) {
  const engine::Realization realized = engine::Realize(engine::ReadCoverToRealize("x2~x0+x1x0"),
                                                       MakeDesign(engine::Demultiplexer, 3));
  ASSERT_EQ(realized.outcome, engine::RealizationOutcome::Realized);
  const engine::Circuit& model = realized.circuit;
  DisplayList diagram;
  RenderDiagram(model, {engine::Demultiplexer, false}, {}, diagram);
  const engine::CircuitValues values =
      engine::SimulateCircuit(model, engine::CircuitKind::Demultiplexer, 0b011);
  RecordingCanvas whole, part;
  DrawSimulation(diagram, values, whole);
  // The 10x10 clip rectangle at the corner meets only a small part of the drawing, so the clipped
  // run must draw less than half as many shapes.
  DrawSimulation(diagram, values, part, Rect{0, 0, 10, 10});
  EXPECT_LT(part.Shapes().size(), whole.Shapes().size() / 2);
  const auto coloured = [](const RecordingCanvas& canvas) {
    std::set<platform::Color> pens;
    for (const DrawnLine& line : LinesWithPens(canvas)) pens.insert(std::get<2>(line));
    return pens;
  };
  // Unclipped, all three pens occur, which makes the check that the clipped part has no one-colour
  // lines meaningful.
  EXPECT_EQ(coloured(whole), (std::set<platform::Color>{platform::kBlack, kOneColor, kZeroColor}));
  // Only the constant one's grounded inputs (0) meet the clip, besides outlines.
  EXPECT_EQ(coloured(part).count(kOneColor), 0u);
}

}  // namespace
}  // namespace velkarn::diagram
