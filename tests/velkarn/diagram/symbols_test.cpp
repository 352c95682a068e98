#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/testing/recording_canvas.h"
#include "tests/velkarn/diagram/canvas_calls.h"
#include "velkarn/diagram/element_symbols.h"
#include "velkarn/diagram/geometry.h"
#include "velkarn/diagram/structure_symbols.h"

namespace velkarn::diagram {
namespace {

using platform::testing::RecordingCanvas;
using V = std::vector<std::string>;

// With the fixed font at size 9 a character is 6 pixels wide and a line 12 high.
TEST(SymbolsTest, MultiplexerLabelColumnsJoinRepeatedLabelsWithADot) {
  engine::Element mux;
  mux.SelectCount = 2;
  mux.InputCount = 5;
  mux.InputLabels = {"0", "1", "x3", "~x3", "x3"};
  RecordingCanvas canvas;
  DrawElementMultiplexer(canvas, 17, mux, {153, 51});
  const V calls = canvas.calls;

  // Four columns, from the bottom pin up: x3, then ~x3 shown as x3, then 1, then 0.
  for (const char* text :
       {"TextOut(130,170,x3)", "TextOut(113,170,x3)", "TextOut(99,170,1)", "TextOut(82,170,0)"}) {
    EXPECT_EQ(CountOf(calls, text), 1) << text;
  }
  EXPECT_EQ(Starting(calls, "TextOut").size(), 13u);  // 4 select texts, 5 pin names, 4 labels

  // Column 0 (x = 136) runs down from the bottom pin and closes its gap.
  EXPECT_TRUE(
      HasRun(calls, {"MoveTo(136,136)", "LineTo(136,136)", "LineTo(136,149)", "MoveTo(136,161)",
                     "LineTo(136,170)", "MoveTo(136,136)", "LineTo(136,170)"}));
  // Column 1 (x = 119) carries an upward inverter in the gap.
  EXPECT_TRUE(HasRun(
      calls, {"Brush(FFFFFF)", "BrushStyle(Solid)", "Ellipse(116,144,122,150)", "BrushStyle(Clear)",
              "MoveTo(119,149)", "LineTo(124,161)", "LineTo(114,161)", "LineTo(119,149)"}));
  // The upper x3 (pin 2, y = 102) joins column 0 at the row of pin 4 with a black dot.
  EXPECT_TRUE(
      HasRun(calls, {"MoveTo(136,102)", "LineTo(136,102)", "LineTo(136,136)", "Brush(000000)",
                     "BrushStyle(Solid)", "Ellipse(134,134,138,138)", "BrushStyle(Clear)"}));
  EXPECT_EQ(Starting(calls, "Ellipse").size(), 2u);
}

TEST(SymbolsTest, MultiplexerBoxPinsAndSelectionMark) {
  engine::Element mux;
  mux.SelectCount = 1;
  mux.InputCount = 2;
  mux.SelectLabels[0] = "x5";
  mux.InputSource = {1, 2};
  RecordingCanvas canvas;
  DrawElementMultiplexer(canvas, 10, mux, {100, 50});
  // A box this small has no room for "A0" beside the diagonal in the diagram's font: it
  // is written smaller, moved right, and " 1" moves left off the diagonal.
  EXPECT_EQ(canvas.Shapes(),
            (V{"Rectangle(100,50,120,80)", "MoveTo(120,65)", "LineTo(130,65)", "MoveTo(110,80)",
               "LineTo(110,90)", "TextOut(104,90,x5)", "TextOut(110,73,A0)", "TextOut(96,64, 1)",
               "MoveTo(100,70)", "LineTo(90,70)", "TextOut(102,54, 0)", "MoveTo(100,60)",
               "LineTo(90,60)", "MoveTo(100,50)", "LineTo(119,65)", "LineTo(100,80)"}));
}

// The gates of these tests stand at (100, 100).
constexpr Point kGateAt{100, 100};

engine::Element Gate(int kind, int inputs) {
  engine::Element gate;
  gate.Kind = kind;
  gate.InputCount = inputs;
  gate.SelectCount = 1;
  for (int i = 0; i < inputs; ++i) gate.InputLabels[i] = "x" + std::to_string(i);
  return gate;
}

TEST(SymbolsTest, OrGatePinsStartInsideTheCurvedBack) {
  struct Case {
    int inputs;
    V pins;  // pin lines from the bottom pin up
  } cases[] = {
      {3, {"MoveTo(102,125)", "MoveTo(106,117)", "MoveTo(102,108)"}},
      {4, {"MoveTo(100,134)", "MoveTo(105,125)", "MoveTo(105,117)", "MoveTo(100,108)"}},
      {2, {"MoveTo(105,117)", "MoveTo(105,108)"}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    DrawGate(canvas, 17, Gate(engine::KindOr, c.inputs), kGateAt);
    V pins;
    for (std::size_t i = 0; i + 1 < canvas.calls.size(); ++i) {
      if (canvas.calls[i].rfind("MoveTo", 0) == 0 &&
          canvas.calls[i + 1].rfind("LineTo(83,", 0) == 0) {
        pins.push_back(canvas.calls[i]);
      }
    }
    EXPECT_EQ(pins, c.pins) << c.inputs << " inputs";
  }
}

TEST(SymbolsTest, GateLabelsStandBesideTheirPinsInAFontThatFitsTheirSpacing) {
  RecordingCanvas canvas;
  canvas.SetFont({"Arial Narrow", 9, 0});
  DrawGate(canvas, 17, Gate(engine::KindAnd, 2), kGateAt);
  // Size 7 (9 pixels, within the 8.5 between pins): 5 pixels a character, 10 a line.
  // Pin 1 (y = 117) first, then pin 0 (y = 108), each label centred on its pin.
  EXPECT_TRUE(
      HasRun(canvas.calls, {"Font(Arial Narrow,7,0)", "BrushStyle(Clear)", "TextOut(73,112,x1)"}));
  EXPECT_TRUE(HasRun(canvas.calls, {"TextOut(73,103,x0)", "MoveTo(100,108)", "LineTo(83,108)",
                                    "Font(Arial Narrow,9,0)"}));

  // Six labels of a NOR gate at two zooms: each label's middle on its own pin.
  for (const int zoom : {17, 25}) {
    RecordingCanvas six;
    six.SetFont({"Arial Narrow", 9, 0});
    DrawGate(six, zoom, Gate(engine::KindNor, 6), kGateAt);
    int labels = 0;
    for (const std::string& call : six.calls) {
      int x = 0, y = 0, pin = 0;
      if (std::sscanf(call.c_str(), "TextOut(%d,%d,x%d)", &x, &y, &pin) != 3) continue;
      ++labels;
      const int pinY = 100 + ((pin + 1) * zoom) / 2;
      const int lineHeight = zoom == 17 ? 10 : 11;  // sizes 7 and 8
      EXPECT_NEAR(y + lineHeight / 2, pinY, 1) << "zoom " << zoom << ", x" << pin;
    }
    EXPECT_EQ(labels, 6) << "zoom " << zoom;
  }
}

TEST(SymbolsTest, NorWithInvertedOutputShowsBubbleAndInverter) {
  engine::Element nor = Gate(engine::KindNor, 2);
  nor.OutputInverted = 1;
  RecordingCanvas canvas;
  DrawGate(canvas, 17, nor, kGateAt);
  const V calls = canvas.Shapes();
  EXPECT_TRUE(HasRun(calls, {"Ellipse(122,108,128,115)", "MoveTo(128,112)", "LineTo(133,112)"}));
  EXPECT_TRUE(
      HasRun(calls, {"MoveTo(133,107)", "LineTo(150,112)", "LineTo(133,117)", "LineTo(133,107)",
                     "Ellipse(149,108,157,115)", "MoveTo(156,112)", "LineTo(168,112)"}));
  // The plain output line is replaced by the inverter.
  EXPECT_FALSE(HasRun(calls, {"MoveTo(127,112)", "LineTo(178,112)"}));

  nor.OutputInverted = 0;
  RecordingCanvas plain;
  DrawGate(plain, 17, nor, kGateAt);
  EXPECT_TRUE(HasRun(plain.Shapes(), {"MoveTo(127,112)", "LineTo(178,112)"}));
  EXPECT_EQ(Starting(plain.Shapes(), "Ellipse").size(), 1u);
}

engine::OutputDemultiplexer OneOutputDmux(int direct) {
  engine::OutputDemultiplexer dmux;
  dmux.SelectCount = 2;
  dmux.OutputCount = 4;
  dmux.Direct = direct;
  dmux.Used[2] = 1;
  return dmux;
}

TEST(SymbolsTest, OneOutputDemultiplexerGateIsAWireWithTheSenseFlipped) {
  // Anchor of the layout for N = 4, m = 1, z = 17: (323, 89); the symbol moves 4z - 1 left, z/2 up.
  RecordingCanvas inverted;
  DrawDemultiplexerOutputGate(inverted, 17, 323, 89, OneOutputDmux(1));
  EXPECT_EQ(Starting(inverted.Shapes(), "Arc").size(), 0u);
  EXPECT_TRUE(HasRun(inverted.Shapes(),
                     {"MoveTo(307,90)", "LineTo(324,98)", "LineTo(307,106)", "LineTo(307,90)"}));
  EXPECT_EQ(inverted.Shapes().back(), "TextOut(358,92,F)");

  RecordingCanvas direct;
  DrawDemultiplexerOutputGate(direct, 17, 323, 89, OneOutputDmux(0));
  EXPECT_EQ(direct.Shapes(), (V{"TextOut(315,92,F)"}));
}

TEST(SymbolsTest, DemultiplexerGateDrawsInverterOnlyForTheNegation) {
  engine::OutputDemultiplexer dmux = OneOutputDmux(0);
  dmux.Used[0] = 1;
  RecordingCanvas canvas;
  DrawDemultiplexerOutputGate(canvas, 10, 100, 50, dmux);
  EXPECT_TRUE(HasRun(canvas.Shapes(), {"Arc(95,50,115,70,105,70,105,50)"}));
  EXPECT_TRUE(HasRun(canvas.Shapes(), {"MoveTo(130,55)", "LineTo(140,60)"}));
  dmux.Direct = 1;
  RecordingCanvas direct;
  DrawDemultiplexerOutputGate(direct, 10, 100, 50, dmux);
  EXPECT_EQ(direct.Shapes().back(), "TextOut(135,54,F)");
}

TEST(SymbolsTest, OutputGroupGateKeepsTheStoredSense) {
  engine::Circuit model;
  engine::OutputGroup& group = model.OutputGroups[1];
  group.Direct = 1;
  group.Used[1] = 1;
  RecordingCanvas canvas;
  std::vector<Point> junctions;
  const Point end = DrawOutputGroupGate(canvas, model, 10, 200, 100, 2, 1, 4, junctions);
  // One output: no gate, the sense flips, so an inverter is drawn.
  EXPECT_EQ(Starting(canvas.Shapes(), "Arc").size(), 0u);
  EXPECT_TRUE(HasRun(canvas.Shapes(),
                     {"MoveTo(225,133)", "LineTo(225,160)", "LineTo(228,160)", "LineTo(225,170)"}));
  EXPECT_EQ(end.x, 225);
  EXPECT_EQ(end.y, 175);
  // The input comes from output 1's row (y = 70) and records a junction there.
  EXPECT_TRUE(HasRun(canvas.Shapes(), {"MoveTo(225,120)", "LineTo(225,70)", "LineTo(199,70)"}));
  EXPECT_EQ(junctions, (std::vector<Point>{{225, 70}}));
}

TEST(SymbolsTest, JunctionDotsOnlyWhereTheLineGoesOn) {
  RecordingCanvas canvas;
  DrawJunctions(canvas, {{10, 5}, {30, 5}, {20, 5}, {40, 9}, {0, 9}});
  EXPECT_EQ(canvas.Shapes(), (V{"Ellipse(8,3,13,8)", "Ellipse(18,3,23,8)"}));
  EXPECT_EQ(canvas.calls.back(), "BrushStyle(Clear)");
}

TEST(SymbolsTest, FontSizeFollowsTheZoom) {
  const int table[][2] = {{10, 7}, {12, 7}, {13, 8}, {16, 8}, {17, 9}, {20, 9}, {21, 12}, {30, 12}};
  for (const auto& row : table) EXPECT_EQ(FontSizeForZoom(row[0]), row[1]) << row[0];
}

}  // namespace
}  // namespace velkarn::diagram
