#include "velkarn/diagram/layout.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/recording_canvas.h"
#include "tests/velkarn/diagram/canvas_calls.h"

namespace velkarn::diagram {
namespace {

using platform::testing::RecordingCanvas;
using V = std::vector<std::string>;

engine::Element Mux(int selects, int level) {
  engine::Element mux;
  mux.SelectCount = selects;
  mux.InputCount = 1 << selects;
  mux.Level = level;
  for (int i = 0; i < mux.InputCount; ++i) mux.InputLabels[i] = i % 2 ? "x0" : "1";
  return mux;
}

class LayoutTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Circuit> model_ = std::make_unique<engine::Circuit>();
};

TEST_F(LayoutTest, SingleMultiplexerAnchor) {
  struct Case {
    bool gates;
    int zoom, x, width;
  } cases[] = {{false, 17, 153, 153 + 5 * 17 + 17},
               {true, 17, 102, 102 + 7 * 17 + 17},
               {false, 10, 90, 90 + 60}};
  for (const Case& c : cases) {
    model_->ClearElements();
    model_->AddElement(Mux(2, 0));
    const DiagramLayout layout = PlaceElementList(*model_, {engine::Multiplexer, c.gates}, c.zoom);
    const PictureSize size = layout.size;
    EXPECT_EQ(layout.places[0].X, c.x) << c.gates << c.zoom;
    EXPECT_EQ(layout.places[0].Y, 3 * c.zoom);
    EXPECT_EQ(size.width, c.width) << c.gates << c.zoom;
    EXPECT_EQ(size.height, 3 * c.zoom + 5 * c.zoom + 4 * c.zoom);
  }
}

TEST_F(LayoutTest, TreeLevelsStandOnePitchApartAndStackInListOrder) {
  engine::Element child = Mux(1, 1);
  child.InputLabels = {"x1", "x2"};
  model_->AddElement(child);
  model_->AddElement(child);
  engine::Element top = Mux(1, 0);
  top.InputSource = {1, 2};
  top.InputLabels = {"x1x2", "x1+x2"};
  model_->AddElement(top);
  const DiagramLayout layout = PlaceElementList(*model_, {engine::MultiplexerTree, false}, 10);
  // S = 2, P = 120; without gates X = (R - Level) * P + (S + 5) z.
  EXPECT_EQ(layout.places[0].X, 70);
  EXPECT_EQ(layout.places[0].Y, 30);
  EXPECT_EQ(layout.places[1].Row, 1);
  EXPECT_EQ(layout.places[1].Y, 30 + 60);
  EXPECT_EQ(layout.places[2].X, 190);
  EXPECT_EQ(layout.size, (PictureSize{190 + 40 + 10, 90 + 30 + 40}));

  RecordingCanvas canvas;
  DrawElementList(*model_, layout.places, 10, canvas);
  // Both wires leave the child's output stub; the second gets the next channel.
  EXPECT_TRUE(HasRun(canvas.calls,
                     {"MoveTo(90,45)", "LineTo(103,45)", "LineTo(103,40)", "LineTo(181,40)"}));
  EXPECT_TRUE(HasRun(canvas.calls,
                     {"MoveTo(90,105)", "LineTo(106,105)", "LineTo(106,50)", "LineTo(181,50)"}));
  EXPECT_EQ(CountOf(canvas.calls, "TextOut(225,39,F)"), 1);
}

// A NAND network: the multiplexer's input takes the negation of a gate whose own output
// is already inverted, so the two cancel; the other inversion moves to the gate.
TEST_F(LayoutTest, InversionsMoveToTheSourceOrCancelAndStayResolved) {
  engine::Element nand;
  nand.Kind = engine::KindNand;
  nand.Level = 1;
  nand.SelectCount = 1;
  nand.InputCount = 2;
  nand.InputLabels = {"x1", "x2"};
  nand.OutputInverted = 1;
  model_->AddElement(nand);
  nand.OutputInverted = 0;
  model_->AddElement(nand);
  engine::Element mux = Mux(1, 0);
  mux.InputSource = {1, 2};
  mux.InputInverted = {1, 1};
  mux.InputLabels = {"x1x2", "x1+x2"};
  model_->AddElement(mux);

  RecordingCanvas first, second;
  const PictureSize size = RenderDiagram(*model_, {engine::Multiplexer, true}, {}, first).size;
  EXPECT_EQ(model_->Elements[0].OutputInverted, 0);
  EXPECT_EQ(model_->Elements[1].OutputInverted, 1);
  EXPECT_EQ(model_->Elements[2].InputInverted[0], 0);
  EXPECT_EQ(model_->Elements[2].InputInverted[1], 0);
  EXPECT_EQ(RenderDiagram(*model_, {engine::Multiplexer, true}, {}, second).size, size);
  EXPECT_EQ(first.calls, second.calls);
  // Gate 2 (Y = 3z + 2z/2... ) carries the inverter: its triangle apex is at x + 2(z/3) + 2z.
  EXPECT_EQ(Starting(first.calls, "Rectangle").size(), 2u);  // background and the multiplexer
}

TEST_F(LayoutTest, EmptyElementListDrawsNothing) {
  RecordingCanvas canvas;
  EXPECT_EQ(RenderDiagram(*model_, {engine::MultiplexerTree, false}, {}, canvas).size,
            (PictureSize{0, 0}));
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(LayoutTest, DemultiplexerLayoutPlacesTheOutputGate) {
  engine::OutputDemultiplexer dmux;
  dmux.SelectCount = 3;
  dmux.OutputCount = 8;
  dmux.Direct = 1;
  dmux.Used[1] = dmux.Used[4] = dmux.Used[6] = 1;
  dmux.SelectLabels = {"x2", "x1", "x0"};
  model_->SetDmux(dmux);
  RecordingCanvas canvas;
  EXPECT_EQ(RenderDiagram(*model_, {engine::Demultiplexer, false}, {17}, canvas).size,
            (PictureSize{26 * 17, 17 * 17}));
  EXPECT_EQ(canvas.calls[0], "Font(Arial Narrow,9,0)");
  // The gate's bar starts at its anchor (323, 115).
  EXPECT_TRUE(HasRun(canvas.calls, {"MoveTo(323,115)", "LineTo(323,149)", "LineTo(323,149)"}));
  // Wires from outputs 1, 4, 6 (rows 85, 136, 170) to the gate inputs (rows 123, 131, 140),
  // in channels 6, 5 and 6, z/2 apart from x = 152.
  EXPECT_TRUE(HasRun(canvas.calls,
                     {"MoveTo(151,85)", "LineTo(199,85)", "LineTo(199,123)", "LineTo(307,123)"}));
  EXPECT_TRUE(HasRun(canvas.calls,
                     {"MoveTo(151,136)", "LineTo(191,136)", "LineTo(191,131)", "LineTo(307,131)"}));
  EXPECT_TRUE(HasRun(canvas.calls,
                     {"MoveTo(151,170)", "LineTo(199,170)", "LineTo(199,140)", "LineTo(307,140)"}));
}

void RecordMdStructure(engine::Circuit& model) {
  engine::SharedDemultiplexer dmux;
  dmux.SelectCount = 2;
  dmux.OutputCount = 4;
  dmux.SelectLabels = {"x3", "x2"};
  model.SetMdDmux(dmux);
  model.ClearOutputGroups();
  engine::OutputDemultiplexer selection;
  selection.Direct = 0;
  selection.OutputCount = 4;
  selection.Used[0] = selection.Used[3] = 1;
  model.SetDmux(selection);
  engine::GroupMultiplexer mux;
  mux.SelectCount = 2;
  mux.InputCount = 4;
  mux.SelectLabels = {"x1", "x0"};
  mux.InputLabels = {"~x3", "x3x2+~x3~x2", "1", "~x3"};
  mux.InputGroup[1] = model.PushOutputGroup();
  selection.Direct = 1;
  selection.Used = {};
  selection.Used[2] = 1;
  model.SetDmux(selection);
  model.SetMdMux(mux);
}

TEST_F(LayoutTest, MultiplexerAndDemultiplexerLayout) {
  RecordMdStructure(*model_);
  RecordingCanvas canvas;
  const PictureSize size =
      RenderDiagram(*model_, {engine::MultiplexerAndDemultiplexer, false}, {10}, canvas).size;
  // Two label columns (~x3 and 1): x0 = 50, p3 = 90, p4 = 80; the multiplexer at (90, 250).
  EXPECT_EQ(size, (PictureSize{90 + 70, 80 + 50 + 170 + 5}));
  EXPECT_TRUE(HasRun(canvas.Shapes(), {"Rectangle(90,250,140,280)"}));
  // The ~x3 column (c = 0) at x = 70 with its upward inverter above the bottom line 280.
  EXPECT_TRUE(HasRun(canvas.Shapes(), {"MoveTo(100,250)", "LineTo(100,235)", "LineTo(70,235)"}));
  EXPECT_TRUE(HasRun(canvas.Shapes(),
                     {"MoveTo(70,280)", "LineTo(70,270)", "MoveTo(70,270)", "LineTo(73,270)",
                      "LineTo(70,260)", "LineTo(67,270)", "LineTo(70,270)"}));
  EXPECT_EQ(CountOf(canvas.Shapes(), "TextOut(64,280,x3)"), 2);
  // Input 3 repeats ~x3: its wire passes input 0's pin, which gets the dot.
  EXPECT_EQ(CountOf(canvas.Shapes(), "Ellipse(98,233,103,238)"), 1);
  // The group's gate (two outputs, Direct 0) shows an inverter; its inputs come from rows 40
  // and 70.
  EXPECT_TRUE(HasRun(canvas.Shapes(), {"MoveTo(125,100)", "LineTo(125,40)", "LineTo(89,40)"}));
  EXPECT_TRUE(HasRun(canvas.Shapes(), {"MoveTo(130,100)", "LineTo(130,70)", "LineTo(89,70)"}));
  EXPECT_EQ(model_->OutputGroups[1].Direct, 0);

  // Redrawn at another zoom: the same inverters.
  auto inverters = [](const RecordingCanvas& c) {
    int n = 0;
    for (const std::string& call : c.Shapes()) n += call.rfind("Ellipse", 0) == 0;
    return n;
  };
  RecordingCanvas again;
  RenderDiagram(*model_, {engine::MultiplexerAndDemultiplexer, false}, {23}, again);
  EXPECT_EQ(inverters(again), inverters(canvas));
}

}  // namespace
}  // namespace velkarn::diagram
