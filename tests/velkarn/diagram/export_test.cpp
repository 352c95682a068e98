/*
 * Tests exporting diagram and project pictures through DiagramViewLogic over a diagram engine that
 * uses fixed font metrics and a test picture backend, with a scripted Ui that answers file dialogs
 * from a queue and records messages. The fixture draws a one-multiplexer circuit and gives each
 * test a fresh folder. The tests cover the dialogs' options, the choice of format from the file
 * name, the bytes each format writes, the messages on failure, the page layout of project pictures
 * and the layout of labels and zoom steps in the view.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "tests/support/velkarn_program_fixture.h"
#include "tests/velkarn/diagram/emf_records.h"
#include "tests/velkarn/diagram/fixed_metrics.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn {
namespace {

namespace fs = std::filesystem;
using diagram::DiagonalBackend;
using diagram::FixedFontMetrics;
using diagram::PictureFormat;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The diagram engine with a one-multiplexer diagram, a scripted Ui and a fresh folder.
class ExportTest : public ::testing::Test, public velkarn::testing::ProgramFixture {
 protected:
  // The metrics and backend are set before DrawDiagram, so the drawn size follows the fixed
  // metrics. The multiplexer has one select and two inputs.
  ExportTest() {
    diagram.SetFontMetrics(&metrics_);
    diagram.SetPictureBackend(&backend_);
    engine::Element mux;
    mux.SelectCount = 1;
    mux.InputCount = 2;
    mux.SelectLabels[0] = "x1";
    mux.InputLabels = {"x0", "~x0"};
    diagram.Circuit.AddElement(mux);
    diagram.DrawDiagram({engine::Multiplexer, false});
    // The main window's view exports; its heading and band are those of Main().
    view_ = std::make_unique<DiagramViewLogic>(
        ui, function, mainWindow, diagram,
        [] {
          return diagram::DiagramStructure{engine::Multiplexer, false};
        },
        &metrics_);
    function.FunctionText = "x1x0+~x1~x0";
    mainWindow.StructureName = "Multiplexer";
    // DiagramTop matches the 90 that Main() gives the project picture.
    view_->DiagramTop = 90;
    // The pid and test name keep the folder apart from other runs, and any leftover from an
    // earlier run is removed first.
    dir_ = fs::path(::testing::TempDir()) /
           ("export_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~ExportTest() override { fs::remove_all(dir_); }

  // Queues `path` as the answer to the next dialog, which ExportDiagramPicture then shows and
  // uses.
  void ExportDiagram(const fs::path& path) {
    ui.dialogAnswers.push_back(path.string());
    view_->ExportDiagramPicture();
  }
  MainWindowPicture Main() const { return {"x1x0+~x1~x0", "Multiplexer", 90}; }

  std::unique_ptr<DiagramViewLogic> view_;
  FixedFontMetrics metrics_;
  DiagonalBackend backend_;
  fs::path dir_;
};

TEST_F(ExportTest, DialogsOfTheTwoCommands) {
  // No answer is queued here, so the first dialog writes nothing and shows no message.
  view_->ExportDiagramPicture();
  ui.dialogAnswers.push_back((dir_ / "p.wmf").string());
  view_->ExportProjectPicture();
  view_->ExportProjectPicture();
  ASSERT_EQ(ui.dialogs.size(), 3u);
  const platform::FileDialogOptions& diagram = ui.dialogs[0].options;
  EXPECT_EQ(ui.dialogs[0].kind, platform::testing::ShownDialog::SavePicture);
  EXPECT_EQ(diagram.title, "Export diagram to BMP, JPEG or WMF");
  EXPECT_EQ(diagram.defaultExt, "wmf");
  // The filter index counts from 1, so 3 selects the WMF entry.
  EXPECT_EQ(diagram.filterIndex, 3);
  EXPECT_EQ(diagram.fileName, "");
  EXPECT_EQ(diagram.filter,
            "JPEG files ( *.jpg  );;BMP files ( *.BMP  );;WMF files ( *.wmf);;"
            "PNG files ( *.png  );;SVG files ( *.svg  );;PDF files ( *.pdf)");
  EXPECT_EQ(ui.dialogs[1].options.title, "Export project to BMP, JPEG or WMF");
  EXPECT_EQ(ui.dialogs[1].options.filter, diagram.filter);
  // The project dialog keeps the name it was given last.
  EXPECT_EQ(ui.dialogs[2].options.fileName, (dir_ / "p.wmf").string());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ExportTest, FormatFromTheLowerCasedExtensionInEachCommandsOrder) {
  struct Case {
    const char* name;
    PictureFormat diagram, project;
  } cases[] = {
      {"a.JPG", PictureFormat::Jpeg, PictureFormat::Jpeg},
      {"a.bmpjpg", PictureFormat::Jpeg, PictureFormat::Bmp},
      {"a.wmf", PictureFormat::Wmf, PictureFormat::Wmf},
      {"a.EMF", PictureFormat::Wmf, PictureFormat::Wmf},
      {"dir.jpg/a.Bmp", PictureFormat::Bmp, PictureFormat::Bmp},
      {"a.png", PictureFormat::Png, PictureFormat::Png},
      {"a.svg", PictureFormat::Svg, PictureFormat::Svg},
      {"a.pdf", PictureFormat::Pdf, PictureFormat::Pdf},
      {"a.gif", PictureFormat::None, PictureFormat::None},
      {"noextension", PictureFormat::None, PictureFormat::None},
  };
  // Only the text after the last dot counts, in lower case, so the ".jpg" folder does not matter.
  // An extension holding both "jpg" and "bmp" is resolved by each command's own order: JPEG for
  // the diagram, BMP for the project. "emf" also gives Wmf.
  for (const Case& c : cases) {
    EXPECT_EQ(diagram::ChooseFormat(c.name, diagram::DiagramExportOrder()), c.diagram) << c.name;
    EXPECT_EQ(diagram::ChooseFormat(c.name, diagram::ProjectExportOrder()), c.project) << c.name;
  }
}

TEST_F(ExportTest, DiagramFilesCarryTheirFormat) {
  ExportDiagram(dir_ / "d.JPG");
  ExportDiagram(dir_ / "d.bmp");
  ExportDiagram(dir_ / "d.wmf");
  EXPECT_TRUE(ui.messages.empty());
  // FF D8 is the JPEG start-of-image marker.
  EXPECT_EQ(ReadFile(dir_ / "d.JPG").substr(0, 2), "\xFF\xD8");
  const std::string bmp = ReadFile(dir_ / "d.bmp");
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  // Byte 18 of a BMP is the lowest byte of the width field.
  EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(bmp[18])), diagram.DiagramWidth);
  const std::vector<EmfRecordView> emf = ParseEmf(ReadFile(dir_ / "d.wmf"));
  ASSERT_FALSE(emf.empty());
  // Fields 2 and 3 of the first record are the right and bottom of its bounds, which are
  // inclusive, hence the width and height less one.
  EXPECT_EQ(emf[0].Field(2), diagram.DiagramWidth - 1);
  EXPECT_EQ(emf[0].Field(3), diagram.DiagramHeight - 1);
  // Exactly the three exported files, and nothing beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
}

TEST_F(ExportTest, UnknownExtensionIsReportedAndWritesNothing) {
  ExportDiagram(dir_ / "d.gif");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Unknown picture format! \n\rUse a file name ending in .jpg, .bmp, .wmf, .png, .svg or "
            ".pdf.");
  EXPECT_EQ(ui.messages[0].caption, "Warning!");
  EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(ExportTest, AFailedWriteShowsTheMessageAndLeavesNothing) {
  // The missing subfolder makes each write fail: three diagram exports and one project export give
  // four messages.
  for (const char* name : {"missing/d.wmf", "missing/d.jpg", "missing/d.bmp"}) {
    ExportDiagram(dir_ / name);
  }
  ui.dialogAnswers.push_back((dir_ / "missing" / "p.bmp").string());
  view_->ExportProjectPicture();
  ASSERT_EQ(ui.messages.size(), 4u);
  for (const auto& message : ui.messages) {
    EXPECT_EQ(message.text, "File saving error! \n\rThe file has not been saved!  ");
    EXPECT_EQ(message.caption, "Warning!");
    EXPECT_EQ(message.icon, platform::Icon::Warning);
    EXPECT_EQ(message.buttons, platform::Buttons::Ok);
  }
  // A folder in the way is refused and leaves nothing beside it.
  fs::create_directories(dir_ / "taken.wmf" / "x");
  // A folder already at the target name counts as a failed write, and the folder stays the only
  // entry.
  ExportDiagram(dir_ / "taken.wmf");
  EXPECT_EQ(ui.messages.size(), 5u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ExportTest, ProjectPicturesLayOutTheHeadingAsSpecified) {
  // Layer 2 is moved down by the heading and scaled so that the diagram and heading together fit
  // in H.
  const int W = diagram.DiagramWidth, H = diagram.DiagramHeight;
  // The metafile: the diagram's size, wider by the longest function line, the heading at 10.
  const diagram::Picture wmf = diagram.ProjectPicture(Main(), PictureFormat::Wmf);
  // Font size 10 of the fixed font: 7 pixels a character, 14 a line. "x1x0" 28, " + " 7·1.5 + 7,
  // "~x1~x0" 42: the widest x is 10 + 28 + 17 + 42 = 97.
  EXPECT_EQ(wmf.width, W + 97);
  EXPECT_EQ(wmf.height, H);
  ASSERT_EQ(wmf.layers.size(), 3u);
  // Heading: 10, 24 (function), t(24 + 21) = 45, 59, end at 73.
  EXPECT_EQ(wmf.layers[2].dy, 73);
  EXPECT_DOUBLE_EQ(wmf.layers[2].sy, static_cast<double>(H - 73) / H);
  // The scaled width is truncated to whole pixels before being divided by W, so sx and sy can
  // differ slightly.
  EXPECT_DOUBLE_EQ(wmf.layers[2].sx, static_cast<double>(W * (H - 73) / H) / W);

  // The raster page is as wide as the diagram, or as the heading with the margin on
  // either side where that is wider: here "Function after minimization:", 20 + 196 + 20.
  const diagram::Picture raster = diagram.ProjectPicture(Main(), PictureFormat::Jpeg);
  ASSERT_LT(W, 236);
  EXPECT_EQ(raster.width, 236);
  // The raster page adds the view's top of 90 and a further 250 below the diagram.
  EXPECT_EQ(raster.height, H + 90 + 250);
  // Margin 20: the heading ends at 83; the diagram band fills down to H + T.
  EXPECT_EQ(raster.layers[2].dy, 83);
  EXPECT_DOUBLE_EQ(raster.layers[2].sy, static_cast<double>(H + 90 - 83) / H);

  ui.dialogAnswers.push_back((dir_ / "p.wmf").string());
  view_->ExportProjectPicture();
  const std::vector<EmfRecordView> emf = ParseEmf(ReadFile(dir_ / "p.wmf"));
  ASSERT_FALSE(emf.empty());
  // The file written to disk keeps the metafile width W + 97, shown as an inclusive right bound.
  EXPECT_EQ(emf[0].Field(2), W + 97 - 1);
}

// At a small zoom the diagram is narrower than the heading; the raster page widens to
// hold the heading's longest line and its margin on the right too.
TEST_F(ExportTest, ProjectPictureOfASmallDiagramHoldsTheWholeHeading) {
  // Zoom 10 redraws the diagram smaller than the heading.
  diagram.Zoom = 10;
  diagram.DrawDiagram({engine::Multiplexer, false});
  const int W = diagram.DiagramWidth;
  // 20 characters, the "+" (17 pixels), 27 characters: 20 + 140 + 17 + 189 = 366.
  const MainWindowPicture main{"x9x8x7x6x5x4x3x2x1x0+~x9~x8~x7~x6~x5~x4~x3~x2~x1", "Multiplexer",
                               90};
  ASSERT_LT(W, 366);
  for (PictureFormat format : {PictureFormat::Bmp, PictureFormat::Jpeg, PictureFormat::Png}) {
    const diagram::Picture page = diagram.ProjectPicture(main, format);
    EXPECT_EQ(page.width, 366 + 20);
    EXPECT_EQ(page.layers[2].sx, 1);  // the diagram keeps its size
  }
  // The metafile is wider than its diagram by the longest function line already.
  EXPECT_EQ(diagram.ProjectPicture(main, PictureFormat::Wmf).width, W + 356);
}

// Each '+' gets a space on either side. Once a line passes 50 characters, its next '+' keeps no
// spaces and is followed by "\n\r" instead.
TEST(FunctionDisplayTextTest, BreaksAfterThePlusPastEachFiftyCharacters) {
  EXPECT_EQ(DiagramViewLogic::FunctionDisplayText("x1x0+~x2"), "x1x0 + ~x2");
  // 60 characters: "+" at 10 and 40 widen, the one at 55 breaks the line.
  std::string text(60, 'a');
  text[9] = text[39] = text[54] = '+';
  const std::string shown = DiagramViewLogic::FunctionDisplayText(text);
  EXPECT_EQ(shown, std::string(9, 'a') + " + " + std::string(29, 'a') + " + " +
                       std::string(14, 'a') + "+\n\r" + std::string(5, 'a'));
}

// A second view over the same parts. Its 55-character function has a '+' at index 52, past 50, so
// it shows on two lines.
class ViewLogicTest : public ExportTest {
 protected:
  ViewLogicTest()
      : logic_(
            ui, function, mainWindow, diagram,
            [] {
              return diagram::DiagramStructure{engine::Multiplexer, false};
            },
            &metrics_) {
    function.FunctionText = std::string(55, 'x');
    function.FunctionText[52] = '+';
    mainWindow.StructureName = "Multiplexer";
  }
  DiagramViewLogic logic_;
};

TEST_F(ViewLogicTest, LabelsStackAboveTheDiagram) {
  function.CheckBoxEnableMin = false;
  // With minimization off, the caption is the plain "Function:". Each label's top is the previous
  // top plus the height of its lines plus a gap: 10 after the function, none after the structure
  // caption, 5 before the additional label and 20 before the diagram.
  logic_.RefreshDiagramView();
  // MS Sans Serif 8 of the fixed font: lines of 11 pixels; the function takes two lines.
  EXPECT_EQ(logic_.FunctionCaption.Caption, "Function:");
  EXPECT_EQ(logic_.FunctionLabel.Top, 32);
  EXPECT_EQ(logic_.StructureCaption.Top, 32 + 22 + 10);
  EXPECT_EQ(logic_.StructureLabel.Top, 64 + 11);
  EXPECT_EQ(logic_.StructureLabel.Caption, "Multiplexer");
  EXPECT_EQ(logic_.AdditionalLabel.Top, 75 + 11 + 5);
  EXPECT_EQ(logic_.DiagramTop, 91 + 20);
  // The exported picture's height and top include the stacked labels above the diagram.
  EXPECT_EQ(logic_.PictureHeight, diagram.DiagramHeight + 111);
  EXPECT_EQ(logic_.PictureForExport().Top, 111);
  function.CheckBoxEnableMin = true;
  // ShowFunctionLabels reads the check box again, so the caption follows it without a full
  // refresh.
  logic_.ShowFunctionLabels();
  EXPECT_EQ(logic_.FunctionCaption.Caption, "Function after minimization:");
}

TEST_F(ViewLogicTest, ZoomStepsAndButtons) {
  // Zooming in from 17 moves in steps of 2 and stops at 30, which disables zoom in. The engine's
  // zoom follows each step, and the diagram font grows to 12.
  mainWindow.Zoom = 17;
  std::vector<int> in;
  while (mainWindow.Zoom < 30) {
    logic_.ZoomIn();
    in.push_back(mainWindow.Zoom);
    EXPECT_EQ(diagram.Zoom, mainWindow.Zoom);
  }
  EXPECT_EQ(in, (std::vector<int>{19, 21, 23, 25, 27, 29, 30}));
  EXPECT_FALSE(mainWindow.Control(MainControl::ButtonZoomIn).Enabled);
  EXPECT_TRUE(mainWindow.Control(MainControl::ButtonZoomOut).Enabled);
  EXPECT_EQ(diagram.DiagramFont.size, 12);

  // Zooming out from 17 steps to 11, which disables zoom out, and the font shrinks to 7. A single
  // zoom in enables zoom out again.
  mainWindow.Zoom = 17;
  std::vector<int> out;
  while (mainWindow.Control(MainControl::ButtonZoomOut).Enabled) {
    logic_.ZoomOut();
    out.push_back(mainWindow.Zoom);
  }
  EXPECT_EQ(out, (std::vector<int>{15, 13, 11}));
  EXPECT_TRUE(mainWindow.Control(MainControl::ButtonZoomIn).Enabled);
  EXPECT_EQ(diagram.DiagramFont.size, 7);
  logic_.ZoomIn();
  EXPECT_TRUE(mainWindow.Control(MainControl::ButtonZoomOut).Enabled);
}

}  // namespace
}  // namespace velkarn
