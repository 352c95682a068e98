/*
 * Drives the map tab's logic without any window, through a scripted user interface and fixed font
 * metrics. Each test fills the document's ones and function text, refreshes the logic, and calls
 * its commands. It then checks the fields the logic exposes, the dialogs and messages the scripted
 * interface recorded, or the printer's recorded events. Pointing tests find cell centres from a
 * three-variable layout and the geometry of the map last drawn, so a map must have been drawn
 * first.
 */
#include "velkarn/windows/map_view_logic.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/testing/scripted_ui.h"
#include "tests/velkarn/diagram/fixed_metrics.h"
#include "tests/velkarn/print/recording_printer.h"

namespace velkarn {
namespace {

struct MapView : ::testing::Test {
  diagram::FixedFontMetrics metrics;
  FunctionDocument document;
  platform::testing::ScriptedUi ui;
  // Declared after the metrics, document and scripted interface because members are built in
  // declaration order; declared earlier, it would be handed objects not yet constructed.
  MapViewLogic map{ui, document, &metrics};

  // Replaces the ones and the text, then refreshes so the map, product lists and message follow
  // them; every test here calls it before any command.
  void Enter(std::vector<std::string> ones, const std::string& text) {
    // Decimal makes each entry a term number; for example "100" is binary 1100100, which is why
    // its text runs x6 to x0.
    document.Representation = RepDecimal;
    document.Ones.clear();
    for (const std::string& one : ones) document.Ones.push_back(one);
    document.FunctionText = text;
    map.Refresh();
  }
  // The centre of the cell of `term`.
  std::pair<int, int> CentreOf(int term) {
    // Only cell positions are taken from this layout, so a three-variable function with no terms
    // suffices; the tests that point enter three-variable functions.
    const engine::KarnaughMap layout = *engine::LayOutKarnaughMap(engine::Function{3, {}, {}}, {});
    for (const engine::MapCell& cell : layout.cells) {
      if (cell.term != term) continue;
      const diagram::Rect& cells = map.Recording.geometry.maps[cell.map];
      const int size = map.Recording.geometry.cellSize;
      // For example, with a cell size of 40, a map whose left edge is 10 and a cell in column 2, x
      // = 10 + 80 + 20 = 110.
      return {cells.left + cell.column * size + size / 2, cells.top + cell.row * size + size / 2};
    }
    // Reached for a term with no cell in the layout, such as 8 or more.
    return {-1, -1};
  }
};

// The window drops a circuit drawn for the old text; a cover equal to the text changes nothing.
TEST_F(MapView, TellsWhenAShownCoverReplacesTheFunctionText) {
  int replaced = 0;
  map.FunctionTextReplaced = [&replaced] { ++replaced; };
  Enter({"0", "1", "2", "5", "6", "7"}, "~x2~x1+x2x0+x1~x0");
  map.FindMinimalCovers();  // the first cover differs from the text
  EXPECT_EQ(replaced, 1);
  map.ShowPreviousCover();  // already the first: nothing shown anew
  EXPECT_EQ(replaced, 1);
  // The second cover differs from the one shown, so the callback fires again.
  map.ShowNextCover();
  EXPECT_EQ(replaced, 2);

  Enter({"0", "1", "2", "5", "6", "7"}, "x2x1+~x2~x0+~x1x0");
  map.FindMinimalCovers();  // the first cover is the text itself
  EXPECT_EQ(replaced, 2);
}

TEST_F(MapView, StepsThroughEveryMinimalCoverMakingEachTheFunctionText) {
  Enter({"0", "1", "2", "5", "6", "7"}, "~x2~x1+x2x0+x1~x0");
  ASSERT_TRUE(map.MapShown);
  // Products are listed in the order the function text gives them.
  EXPECT_EQ(map.ProductTexts, (std::vector<std::string>{"~x2~x1", "x2x0", "x1~x0"}));
  EXPECT_FALSE(map.CoverStepping);

  map.FindMinimalCovers();
  EXPECT_EQ(map.CoversCaption, "Minimal covers: 2");
  EXPECT_TRUE(map.CoverStepping);
  // Finding covers shows the first cover at once, replacing the entered text.
  EXPECT_EQ(document.FunctionText, "x2x1+~x2~x0+~x1x0");
  // With two covers, only Next is enabled on the first.
  EXPECT_FALSE(map.PreviousEnabled);
  EXPECT_TRUE(map.NextEnabled);

  map.ShowNextCover();
  EXPECT_EQ(document.FunctionText, "~x2~x1+x2x0+x1~x0");
  EXPECT_EQ(map.ProductTexts, (std::vector<std::string>{"~x2~x1", "x2x0", "x1~x0"}));
  EXPECT_TRUE(map.PreviousEnabled);
  EXPECT_FALSE(map.NextEnabled);
  map.Refresh();  // its own text: the list stays
  EXPECT_TRUE(map.CoverStepping);

  map.ShowPreviousCover();
  EXPECT_EQ(document.FunctionText, "x2x1+~x2~x0+~x1x0");
}

TEST_F(MapView, PointingAtACellSaysItsTermAndProducts) {
  Enter({"0", "1", "2", "5", "6", "7"}, "~x2~x1+x2x0+x1~x0");
  // Term 1 is 001: ~x2~x1 holds it (x2 = 0, x1 = 0), while x2x0 and x1~x0 do not.
  const auto [x, y] = CentreOf(1);
  map.PointAt(x, y);
  EXPECT_EQ(map.PointedText, "Term 1: in ~x2~x1");
  // Term 3 is 011: x1 = 1 rules out ~x2~x1, x2 = 0 rules out x2x0, and x0 = 1 rules out x1~x0.
  const auto [x3, y3] = CentreOf(3);
  map.PointAt(x3, y3);
  EXPECT_EQ(map.PointedText, "Term 3: in no product");
  // The expected empty text shows that (0,0) falls outside every cell.
  map.PointAt(0, 0);
  EXPECT_EQ(map.PointedText, "");
}

TEST_F(MapView, AllPrimesMarkTheEssentialOnes) {
  // x2 alone covers 4 and 6; 1 lies in ~x1x0 only.
  Enter({"1", "4", "5", "6", "7"}, "x2+~x1x0");
  map.SetAllPrimes(true);
  // The legend of primes orders ~x1x0 before x2, unlike the function text.
  EXPECT_EQ(map.ProductTexts, (std::vector<std::string>{"~x1x0 (essential)", "x2 (essential)"}));
  map.SetAllPrimes(false);
  EXPECT_EQ(map.ProductTexts, (std::vector<std::string>{"x2", "~x1x0"}));
}

// A product chosen in the function text fills its loop's cells, in the minimized cover
// and among all prime implicants; one chosen in the legend marks it in the text.
TEST_F(MapView, ChoosingAProductOfTheFunctionTextHighlightsItsLoop) {
  Enter({"1", "4", "5", "6", "7"}, "x2+~x1x0");
  EXPECT_EQ(map.FunctionProducts, (std::vector<std::string>{"x2", "~x1x0"}));
  // Index 1 of the text is ~x1x0, which is also index 1 of the minimized cover.
  map.ChooseFunctionProduct(1);
  EXPECT_EQ(map.ChosenProduct, 1);
  EXPECT_EQ(map.ChosenFunctionProduct, 1);
  map.SetAllPrimes(true);  // the legend: ~x1x0, x2
  // Text product 0 is x2, which is index 1 in the legend of primes.
  map.ChooseFunctionProduct(0);
  EXPECT_EQ(map.ChosenProduct, 1);
  EXPECT_EQ(map.ProductTexts[map.ChosenProduct], "x2 (essential)");
  // Legend product 0 is ~x1x0, which is product 1 of the text.
  map.ChooseProduct(0);
  EXPECT_EQ(map.ChosenFunctionProduct, 1);
  // Clearing the legend choice also clears the text choice.
  map.ChooseProduct(-1);
  EXPECT_EQ(map.ChosenFunctionProduct, -1);
  map.ChooseFunctionProduct(5);  // no such product: nothing changes
  EXPECT_EQ(map.ChosenProduct, -1);
}

TEST_F(MapView, ExportsThePictureTheDialogNamesAndSaysWhatWentWrong) {
  Enter({"0", "1", "2", "5", "6", "7"}, "~x2~x1+x2x0+x1~x0");
  // The process id keeps concurrent runs from sharing a folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velkarn-map-export-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string wmf = (folder / "map.wmf").string();
  // The scripted save dialog answers with the next queued name.
  ui.dialogAnswers.push_back(wmf);
  map.ExportMap();
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].kind, platform::testing::ShownDialog::SavePicture);
  EXPECT_EQ(ui.dialogs[0].options.title, "Export map");
  EXPECT_EQ(ui.dialogs[0].options.defaultExt, "png");
  EXPECT_EQ(ui.dialogs[0].options.filterIndex, 4);
  EXPECT_TRUE(ui.messages.empty());
  std::ifstream in(wmf, std::ios::binary);
  std::string head(4, '\0');
  in.read(head.data(), 4);
  EXPECT_EQ(head, std::string("\x01\0\0\0", 4));  // an enhanced metafile's header record

  // A name with no picture extension is refused with a message, and the picture is not written.
  ui.dialogAnswers.push_back((folder / "map.txt").string());
  map.ExportMap();
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[1].options.fileName, wmf);  // the dialog keeps the last name
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Unknown picture format! \n\rUse a file name ending in .jpg, .bmp, .wmf, .png, .svg "
            "or .pdf.");
  std::filesystem::remove_all(folder);
}

TEST_F(MapView, PrintsTheMapFittedBetweenThePageMargins) {
  Enter({"0", "1", "2", "5", "6", "7"}, "~x2~x1+x2x0+x1~x0");
  testing::RecordingPrinter printer;
  map.ActivePrinter = &printer;
  map.PrintMap();
  // The expected order is dialog, begin, one stretched drawing, end.
  ASSERT_EQ(printer.events.size(), 4u);
  EXPECT_EQ(printer.events[0], "Dialog");
  EXPECT_EQ(printer.events[1], "BeginDoc(velkarn)");
  EXPECT_EQ(printer.events[3], "EndDoc");
  // Margins of 100 and 70 on the 1000 x 1400 page; the map as wide as the room left.
  const double scale = 800.0 / map.Recording.geometry.width;
  ASSERT_LE(scale * map.Recording.geometry.height, 1260.0);
  char expected[64];
  // %g must match the form in which the recording printer writes the scale.
  std::snprintf(expected, sizeof expected, "Stretch(100,70,%g)", scale);
  EXPECT_EQ(printer.events[2], expected);
  EXPECT_FALSE(printer.stretched.calls.empty());
  EXPECT_TRUE(ui.messages.empty());

  printer.events.clear();
  // A printer that cannot begin a document makes printing fail with a warning.
  printer.canBegin = false;
  map.PrintMap();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No printer installed in the system!   ");
  EXPECT_EQ(ui.messages[0].caption, "Warning!");
}

TEST_F(MapView, SaysWhenThereIsNoMapToDraw) {
  // Term 100 needs seven variables, one more than the map can show.
  Enter({"100"}, "x6x5~x4~x3x2~x1~x0");
  EXPECT_FALSE(map.MapShown);
  EXPECT_EQ(map.Message, "A map is drawn for functions of up to six variables.");
  // With no ones and no text, the logic asks for a minimization instead.
  Enter({}, "");
  EXPECT_FALSE(map.MapShown);
  EXPECT_EQ(map.Message, "Minimize a function to see its map.");
}

}  // namespace
}  // namespace velkarn
