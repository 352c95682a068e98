// A realized project printed through QPrinter into a PDF file, as the print command
// does on a machine whose print dialog chose "print to file".

#include <gtest/gtest.h>

#include <QAction>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/qt/qt_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/velkarn/print/recording_printer.h"
#include "tests/velkarn/realization_runs/run_fixture.h"
#include "velkarn/diagram/printing.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

QPrinter& PdfPrinter(QPrinter& printer, const fs::path& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path.string()));
  printer.setPageSize(QPageSize(QPageSize::A4));
  return printer;
}

TEST(PrintPdfTest, RealizedTreePrintsOnePageWithTheHeadingAndTheDiagram) {
  // With VR_KEEP_PDF set the page stays in the system's temporary folder, to look at.
  testing_support::TemporaryFolder folder;
  const fs::path path = std::getenv("VR_KEEP_PDF")
                            ? fs::temp_directory_path() / "velkarn_print_test.pdf"
                            : folder.path() / "page.pdf";
  RealizationWindows w;
  w.Realize("x3x1+~x3x0+x3~x1x0", MakeDesign(engine::MultiplexerTree, 1));
  ASSERT_TRUE(w.Realized());

  QPrinter printer(QPrinter::HighResolution);
  platform::qt::QtPrinter port(PdfPrinter(printer, path), false);
  w.mainWindow.ActivePrinter = &port;
  w.mainWindow.PrintDiagram();
  EXPECT_TRUE(w.ui.messages.empty());

  const std::string pdf = ReadAll(path);
  ASSERT_GT(pdf.size(), 1000u);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  const std::regex page("/Type\\s*/Page[^s]");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), 1);
  EXPECT_NE(pdf.find("/BaseFont"), std::string::npos);  // the heading's text is there
}

// The page canvas sizes its fonts for the printer: a 12-point heading line on a
// 1200-dpi page is about 200 pixels high, not the 16 of a screen.
TEST(PrintPdfTest, PageFontsAreInPointsAtThePrintersResolution) {
  testing_support::TemporaryFolder folder;
  const fs::path path = folder.path() / "fonts.pdf";
  QPrinter printer(QPrinter::HighResolution);
  PdfPrinter(printer, path).setResolution(1200);
  platform::qt::QtPrinter port(printer, false);
  ASSERT_TRUE(port.BeginDoc("velkarn"));
  platform::Canvas& canvas = port.PageCanvas();
  canvas.SetFont({"Arial", 12, platform::FontRegular});
  EXPECT_EQ(canvas.GetFont().size, 12);
  EXPECT_GT(canvas.TextHeight("1"), 170);
  EXPECT_LT(canvas.TextHeight("1"), 280);
  EXPECT_GT(port.PageWidth(), 7 * 1200);  // A4 less its margins
  port.EndDoc();
}

// The menu item and the tool-bar button both run the print command.
TEST(PrintPdfTest, PrintMenuItemAndButtonOpenThePrintDialog) {
  ui::VelkarnProgram program;
  program.Show();
  ui::MainWindowView& view = program.MainView();
  view.Run([&] { program.mainWindow().SetMainState(MainState::Realized); });
  RecordingPrinter printer;
  printer.dialogAccepted = false;
  program.mainWindow().ActivePrinter = &printer;
  view.Action("printProject")->trigger();
  view.Action("printButton")->trigger();
  EXPECT_EQ(printer.events, (std::vector<std::string>{"Dialog", "Dialog"}));
}

}  // namespace
}  // namespace velkarn::testing
