// The printed page on a recording printer: the heading, the scale of the picture, the
// print dialog, the failures and the notice before a wide structure.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/testing/recording_canvas.h"
#include "tests/velkarn/print/recording_printer.h"
#include "tests/velkarn/realization_runs/run_fixture.h"
#include "velkarn/diagram/layout.h"
#include "velkarn/diagram/printing.h"

namespace velkarn::testing {
namespace {

using diagram::DiagramStructure;

struct PrintFixture : ::testing::Test {
  RealizationWindows w;
  RecordingPrinter printer;

  void SetUp() override { w.mainWindow.ActivePrinter = &printer; }

  // The TextOut calls of the page, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const std::string& call : printer.page.calls)
      if (call.rfind("TextOut(", 0) == 0) texts.push_back(call);
    return texts;
  }
};

// "TextOut(x,y,text)" as "TextOut(text)"; every other call as it is.
std::vector<std::string> WithoutTextPositions(std::vector<std::string> calls) {
  for (std::string& call : calls) {
    if (call.rfind("TextOut(", 0) != 0) continue;
    const std::size_t second = call.find(',', call.find(',') + 1);
    call = "TextOut(" + call.substr(second + 1);
  }
  return calls;
}

// The fixed 12-point font is 8 pixels
// a character and 16 a line.
TEST_F(PrintFixture, PageHasTheHeadingThenThePictureAtAWholeScale) {
  w.Realize("x1x0+~x1~x0", MakeDesign(engine::MultiplexerTree, 2));
  ASSERT_TRUE(w.Realized());
  const int T = w.view.DiagramTop, Gw = w.diagram.DiagramWidth, Gh = w.diagram.DiagramHeight + T;
  ASSERT_GT(Gw, 0);
  w.mainWindow.PrintDiagram();

  EXPECT_TRUE(w.ui.messages.empty());
  const int L = printer.width / 10, T0 = printer.height / 20;
  const std::vector<std::string> expected = {
      "Font(Arial,12,0)",
      "Pen(FFFFFF)",
      "Brush(FFFFFF)",
      "BrushStyle(Solid)",
      "Rectangle(0,0," + std::to_string(printer.width) + "," + std::to_string(printer.height) + ")",
      "Pen(000000)",
  };
  ASSERT_GE(printer.page.calls.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(printer.page.calls.begin(),
                                     printer.page.calls.begin() + expected.size()),
            expected);
  const auto at = [](int x, int y, const std::string& t) {
    return "TextOut(" + std::to_string(x) + "," + std::to_string(y) + "," + t + ")";
  };
  const int y1 = T0 + 16;
  const std::vector<std::string> texts = {
      at(L, T0, "Function after minimization:"), at(L, y1, "x"), at(L + 8, y1, "1"),
      at(L + 16, y1, "x"), at(L + 24, y1, "0"),
      // The "+" takes t(32 + 1.5 * 8) + 8 - 32 = 20 pixels and stands in their middle.
      at(L + 38, y1, "+"), at(L + 52, y1, "~"), at(L + 60, y1, "x"), at(L + 68, y1, "1"),
      at(L + 76, y1, "~"), at(L + 84, y1, "x"), at(L + 92, y1, "0"),
      at(L, y1 + 24, "Realized in the structure:"), at(L, y1 + 40, "Multiplexer Tree")};
  EXPECT_EQ(Texts(), texts);

  // The picture at the largest whole scale beside xl = x / 4 and below the heading,
  // its band of height T kept above the diagram.
  // On the 1000 x 1400 page: xl = (100 + 100) / 4 = 50, y = 86 + 56 = 142; the picture
  // is 255 x 204 under a band of T = 103, so s = min(950 / 255, (1400 - 142 - 103) / 307)
  // = min(3, 3) = 3, and the diagram starts at 142 + 3 * 103 = 451.
  ASSERT_EQ(std::vector<int>({Gw, Gh, T}), std::vector<int>({255, 307, 103}));
  EXPECT_EQ(printer.events, (std::vector<std::string>{"Dialog", "BeginDoc(velkarn)",
                                                      "Stretch(50,451,3)", "EndDoc"}));
  // The diagram itself is drawn, not copied as a raster: the lines of a fresh drawing of
  // the circuit, and its texts in the same order (where a text lands depends on the font
  // metrics of the canvas).
  platform::testing::RecordingCanvas fresh;
  diagram::RenderDiagram(w.diagram.Circuit, w.diagram.DrawnStructure,
                         {w.diagram.Zoom, w.diagram.DiagramFont}, fresh);
  EXPECT_EQ(WithoutTextPositions(printer.stretched.calls), WithoutTextPositions(fresh.calls));
}

// 120 characters with "+" at 10, 40, 60 and 100 (1-based): " + " at 10 and 40, the line
// breaks after the "+" at 60, and the one at 100 is " + " again. 50 characters never break.
TEST_F(PrintFixture, FunctionTextBreaksAfterThePlusPastFiftyCharacters) {
  struct Case {
    std::vector<int> plusAt;
    int length;
    // Each "+" in order: " + " when it has room on either side, "+" when the line
    // breaks after it.
    std::vector<std::string> plusTexts;
    int lines;
  };
  const Case cases[] = {
      {{10, 40, 60, 100}, 120, {" + ", " + ", "+", " + "}, 2},
      {{20, 50}, 50, {" + ", " + "}, 1},
      {{51, 52}, 53, {"+", " + "}, 2},
  };
  for (const Case& c : cases) {
    std::string text(c.length, 'a');
    for (int p : c.plusAt) text[p - 1] = '+';
    printer.page.calls.clear();
    printer.events.clear();
    MainWindowPicture main{text, "Multiplexer", 0};
    w.diagram.PrintDiagram(printer, main, platform::PictureOnPaper::Scaled);

    std::vector<std::string> plusTexts;
    std::vector<int> rows;
    const int T0 = printer.height / 20;
    // Where the character before ended on the same line (8 pixels each), or the margin.
    const int left = printer.width / 10;
    int previousRight = left, previousY = -1;
    for (const std::string& call : Texts()) {
      const auto first = call.find(','), second = call.find(',', first + 1);
      const int x = std::stoi(call.substr(8, first - 8));
      const int y = std::stoi(call.substr(first + 1, second - first - 1));
      const std::string shown = call.substr(second + 1, call.size() - second - 2);
      if (y != previousY) previousRight = left;
      previousY = y;
      if (shown == "+") plusTexts.push_back(x > previousRight ? " + " : "+");
      if (shown == "a" || shown == "+") rows.push_back(y);
      previousRight = x + 8;
    }
    SCOPED_TRACE(text);
    EXPECT_EQ(plusTexts, c.plusTexts);
    EXPECT_EQ(rows.front(), T0 + 16);
    EXPECT_EQ(rows.back(), T0 + 16 * c.lines);
    EXPECT_EQ(printer.events.front(), "Dialog");
    EXPECT_EQ(printer.events.back(), "EndDoc");
  }
}

// A function of 400 products of ten literals takes about 170 lines: its heading goes on
// over the pages, every character printed within the margins, the structure name and
// the diagram follow, and the pages are numbered.
TEST_F(PrintFixture, ALongHeadingGoesOnOverNumberedPagesAndTheDiagramFollows) {
  w.Realize("x1x0+~x1~x0", MakeDesign(engine::MultiplexerTree, 2));
  ASSERT_TRUE(w.Realized());
  std::string text;
  for (int product = 0; product < 400; ++product) {
    if (!text.empty()) text += '+';
    for (int bit = 9; bit >= 0; --bit)
      text += ((product >> (bit % 9)) & 1 ? "x" : "~x") + std::to_string(bit);
  }
  MainWindowPicture main{text, "Multiplexer Tree", w.view.DiagramTop};
  w.diagram.PrintDiagram(printer, main, platform::PictureOnPaper::Scaled);

  const int top = printer.height / 20, bottom = printer.height - top;
  int pages = 1, printed = 0;
  std::vector<std::string> words;
  for (const std::string& event : printer.events) pages += event == "NewPage";
  ASSERT_GE(pages, 3);
  for (const std::string& call : Texts()) {
    const auto first = call.find(','), second = call.find(',', first + 1);
    const int y = std::stoi(call.substr(first + 1, second - first - 1));
    const std::string shown = call.substr(second + 1, call.size() - second - 2);
    if (shown.size() == 1 && shown != "+") ++printed;
    if (shown.size() > 1) words.push_back(shown);
    if (shown.rfind("Page ", 0) == 0) {
      EXPECT_GT(y, bottom) << shown;  // in the margin below the text
    } else {
      EXPECT_GE(y, top) << call;
      EXPECT_LE(y + 16, bottom) << call;
    }
  }
  EXPECT_EQ(printed, static_cast<int>(
                         std::count_if(text.begin(), text.end(), [](char c) { return c != '+'; })));
  // The diagram on the last page, below the structure name or at the top of its own page.
  EXPECT_EQ(printer.events.front(), "Dialog");
  EXPECT_EQ(printer.events.back(), "EndDoc");
  EXPECT_EQ(printer.events[printer.events.size() - 2].rfind("Stretch(", 0), 0u);
  std::vector<std::string> lines, numbers, expectedNumbers;
  for (const std::string& word : words) {
    if (word == " + ") continue;
    (word.rfind("Page ", 0) == 0 ? numbers : lines).push_back(word);
  }
  for (int page = 1; page <= pages; ++page)
    expectedNumbers.push_back("Page " + std::to_string(page));
  EXPECT_EQ(numbers, expectedNumbers);
  EXPECT_EQ(lines, (std::vector<std::string>{"Function after minimization:",
                                             "Realized in the structure:", "Multiplexer Tree"}));
}

// Tiled, the diagram keeps its size on screen (two of the page's pixels a screen pixel
// on the 192-dpi printer): below the heading where it fits, else on a page of its own,
// else cut into tiles of the page's room (800 x 1260 between the margins), row by row,
// each clipped to that room and numbered with its place.
TEST_F(PrintFixture, TiledDiagramKeepsItsSizeOverAsManyPagesAsItNeeds) {
  w.Realize("x1x0+~x1~x0", MakeDesign(engine::MultiplexerTree, 2));
  ASSERT_TRUE(w.Realized());
  const MainWindowPicture main{"x1x0+~x1~x0", "Multiplexer Tree", w.view.DiagramTop};
  const int L = 100, T0 = 70, room = 800, roomHeight = 1260;
  const platform::PageArea tile{L, T0, L + room, T0 + roomHeight};
  struct Case {
    int width, height;  // the diagram's size in screen pixels
    std::vector<std::string> events;
    std::vector<platform::PageArea> clips;
    std::vector<std::string> footers;
  } cases[] = {
      // 255 x 204 fits below the heading, one line below the structure name.
      {255, 204, {"Stretch(100,158,2)"}, {{L, 158, L + room, T0 + roomHeight}}, {}},
      // 400 x 630 fills a page of its own exactly.
      {400, 630, {"NewPage", "Stretch(100,70,2)"}, {tile}, {"Page 1", "Page 2"}},
      // 401 x 631 needs two columns and two rows.
      {401,
       631,
       {"NewPage", "Stretch(100,70,2)", "NewPage", "Stretch(-700,70,2)", "NewPage",
        "Stretch(100,-1190,2)", "NewPage", "Stretch(-700,-1190,2)"},
       {tile, tile, tile, tile},
       {"Page 1", "Page 2 - diagram row 1 of 2, column 1 of 2",
        "Page 3 - diagram row 1 of 2, column 2 of 2", "Page 4 - diagram row 2 of 2, column 1 of 2",
        "Page 5 - diagram row 2 of 2, column 2 of 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    printer.events.clear();
    printer.clips.clear();
    printer.page.calls.clear();
    w.diagram.DiagramWidth = c.width;
    w.diagram.DiagramHeight = c.height;
    w.diagram.PrintDiagram(printer, main, platform::PictureOnPaper::Tiled);
    std::vector<std::string> events = c.events;
    events.insert(events.begin(), {"Dialog", "BeginDoc(velkarn)"});
    events.push_back("EndDoc");
    EXPECT_EQ(printer.events, events);
    ASSERT_EQ(printer.clips.size(), c.clips.size());
    for (std::size_t n = 0; n < c.clips.size(); ++n) {
      EXPECT_EQ(
          std::vector<int>({printer.clips[n].left, printer.clips[n].top, printer.clips[n].right,
                            printer.clips[n].bottom}),
          std::vector<int>({c.clips[n].left, c.clips[n].top, c.clips[n].right, c.clips[n].bottom}))
          << n;
    }
    std::vector<std::string> footers;
    for (const std::string& text : Texts()) {
      const std::size_t page = text.find(",Page ");
      if (page != std::string::npos)
        footers.push_back(text.substr(page + 1, text.size() - page - 2));
    }
    EXPECT_EQ(footers, c.footers);
  }
}

TEST(PrintScaleTest, WholeScaleHalvedForMultiplexerAndDemultiplexerFractionalWhenTooLarge) {
  const DiagramStructure tree{engine::MultiplexerTree}, mux{engine::Multiplexer},
      gates{engine::Multiplexer, true}, dmux{engine::Demultiplexer},
      md{engine::MultiplexerAndDemultiplexer};
  struct Case {
    int roomWidth, roomHeight, width, height;
    DiagramStructure structure;
    double scale;
  } cases[] = {
      {1000, 1000, 300, 200, tree, 3},  // the smaller of 1000 / 300 and 1000 / 200
      {1000, 1000, 200, 300, tree, 3},
      {1000, 1000, 300, 200, gates, 3},
      {1000, 1000, 300, 200, md, 3},
      {1000, 1000, 300, 200, mux, 1},
      {1000, 1000, 100, 100, dmux, 5},
      // Wider than the page: fitted rather than left off.
      {500, 1000, 1000, 100, tree, 0.5},
      {500, 1000, 1000, 100, mux, 0.25},
      // A whole scale of 1 halved to 0: half the fitted scale.
      {1500, 1000, 1000, 100, dmux, 0.75},
      // No picture, or no room below the heading: nothing is drawn.
      {1000, 1000, 0, 0, tree, 0},
      {1000, 0, 300, 200, tree, 0},
      {1000, -40, 300, 200, tree, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(diagram::PrintScale(c.roomWidth, c.roomHeight, c.width, c.height, c.structure),
                     c.scale)
        << c.roomWidth << "x" << c.roomHeight << " " << c.width << "x" << c.height << " page "
        << c.structure.Structure << (c.structure.UseGates ? " gates" : "");
  }
}

TEST_F(PrintFixture, CancellingTheDialogPrintsNothingAndShowsNoMessage) {
  w.Realize("x1x0+~x1~x0", MakeDesign(engine::Demultiplexer, 2));
  printer.dialogAccepted = false;
  w.mainWindow.PrintDiagram();
  EXPECT_EQ(printer.events, std::vector<std::string>{"Dialog"});
  EXPECT_TRUE(printer.page.calls.empty());
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST_F(PrintFixture, AFailedPrinterShowsTheWarningAndAbortsAnOpenDocument) {
  w.Realize("x1x0+~x1~x0", MakeDesign(engine::Demultiplexer, 2));
  struct Case {
    bool canBegin, failOnPage;
    std::vector<std::string> events;
  } cases[] = {
      {false, false, {"Dialog", "BeginDoc(velkarn)"}},
      {true, true, {"Dialog", "BeginDoc(velkarn)", "Abort"}},
  };
  for (const Case& c : cases) {
    printer.events.clear();
    w.ui.messages.clear();
    printer.canBegin = c.canBegin;
    printer.failOnPage = c.failOnPage;
    w.mainWindow.PrintDiagram();
    EXPECT_EQ(printer.events, c.events);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0].text, "No printer installed in the system!   ");
    EXPECT_EQ(w.ui.messages[0].caption, "Warning!");
    EXPECT_EQ(w.ui.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(w.ui.messages[0].buttons, platform::Buttons::Ok);
  }
}

// Elements on the given levels, straight into the circuit.
void Levels(engine::Circuit& model, const std::vector<int>& levels) {
  model.ClearElements();
  for (int level : levels) {
    engine::Element element;
    element.Level = level;
    model.AddElement(element);
  }
}

TEST(HasWideLevelTest, MoreThanFiveElementsOnOneLevel) {
  engine::Circuit model;
  struct Case {
    std::vector<int> levels;
    bool wide;
  } cases[] = {
      {{1, 1, 1, 1, 1}, false},             // five elements are never wide
      {{1, 1, 1, 1, 1, 0}, false},          // six, but five on a level
      {{2, 1, 2, 2, 1, 2, 2, 2, 0}, true},  // six on level 2
      {{1, 1, 1, 2, 2, 2, 3, 3, 3, 0}, false},
  };
  for (const Case& c : cases) {
    Levels(model, c.levels);
    EXPECT_EQ(HasWideLevel(model), c.wide) << ::testing::PrintToString(c.levels);
  }
}

TEST_F(PrintFixture, WideGateNetworkOrTreeIsPrintedAfterTheNotice) {
  const std::string notice =
      "Printing too big structures due to scaling may lead to illegible printout.\r\n"
      "If you want to obtain clear printout use other graphical editor.";
  struct Case {
    engine::Design design;
    bool wide;
    bool notice;
  } cases[] = {
      {MakeDesign(engine::MultiplexerTree, 1), true, true},
      {MakeDesign(engine::Multiplexer, 1, true), true, true},
      {MakeDesign(engine::MultiplexerTree, 1), false, false},
      {MakeDesign(engine::Multiplexer, 1), true, false},
      {MakeDesign(engine::Demultiplexer, 1), true, false},
  };
  for (const Case& c : cases) {
    w.designDialog.ChosenDesign = c.design;
    Levels(w.diagram.Circuit,
           c.wide ? std::vector<int>{1, 1, 1, 1, 1, 1, 0} : std::vector<int>{1, 0});
    w.ui.messages.clear();
    printer.events.clear();
    w.mainWindow.PrintDiagram();
    if (c.notice) {
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_EQ(w.ui.messages[0].text, notice);
      EXPECT_EQ(w.ui.messages[0].caption, "Information");
      EXPECT_EQ(w.ui.messages[0].icon, platform::Icon::None);
      EXPECT_EQ(w.ui.messages[0].buttons, platform::Buttons::Ok);
    } else {
      EXPECT_TRUE(w.ui.messages.empty());
    }
    EXPECT_EQ(printer.events.front(), "Dialog");  // printed after the notice either way
  }
}

}  // namespace
}  // namespace velkarn::testing
