// The project exported as a PDF is the printed document: the parity of ten variables as
// the largest multiplexer tree goes over several numbered pages with every product of
// its heading, the structure name and the diagram, scaled or tiled as the print setup
// says. The file is read back by poppler's pdfinfo and pdftotext.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tests/velkarn/realization_runs/run_fixture.h"
#include "velkarn/diagram/qt/qt_font_metrics.h"
#include "velkarn/diagram/qt/qt_picture_backend.h"

namespace velkarn::testing {
namespace {

namespace fs = std::filesystem;

// The standard output of a command, and whether it ended well.
bool RunCommand(const std::string& command, std::string& output) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  output.clear();
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  return ::pclose(pipe) == 0;
}

std::string ParityOfTen() {
  std::string parity;
  for (int m = 0; m < 1024; ++m) {
    if (__builtin_popcount(m) % 2 == 0) continue;
    if (!parity.empty()) parity += '+';
    for (int k = 9; k >= 0; --k) parity += ((m >> k) & 1 ? "x" : "~x") + std::to_string(k);
  }
  return parity;
}

// What pdftotext reads from the file: its words (a "+" parts them too) and their
// counts, and the pages' numbers, in order.
struct PdfText {
  std::map<std::string, int> words;
  std::vector<std::string> pageNumbers;
};

PdfText ReadText(const std::string& text) {
  PdfText read;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t page = line.find("Page ");
    if (page != std::string::npos) read.pageNumbers.push_back(line.substr(page));
    std::replace(line.begin(), line.end(), '+', ' ');
    std::istringstream words(line);
    for (std::string word; words >> word;) ++read.words[word];
  }
  return read;
}

class ProjectPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VR_PDFINFO).empty() || std::string(VR_PDFTOTEXT).empty())
      GTEST_SKIP() << "poppler's pdfinfo and pdftotext are not installed";
    w.diagram.SetFontMetrics(&metrics);
    w.diagram.SetPictureBackend(&backend);
  }
  void TearDown() override {
    w.diagram.SetPictureBackend(nullptr);
    w.diagram.SetFontMetrics(nullptr);
  }

  // Exports the project as `name` after the print setup chose `onPaper`; the path.
  // With VR_KEEP_PDF set the files stay in the system's temporary folder, to look at.
  std::string Export(const std::string& name, platform::PictureOnPaper onPaper) {
    const fs::path path =
        (std::getenv("VR_KEEP_PDF") ? fs::temp_directory_path() : folder.path()) / name;
    w.ui.printSetupPicture = onPaper;
    w.mainWindow.SetUpPrinter();
    w.ui.dialogAnswers.push_back(path.string());
    w.view.ExportProjectPicture();
    return path.string();
  }

  static int Pages(const std::string& path) {
    std::string info;
    EXPECT_TRUE(RunCommand(std::string(VR_PDFINFO) + " '" + path + "'", info)) << info;
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
  }

  static PdfText Text(const std::string& path) {
    std::string text;
    EXPECT_TRUE(RunCommand(std::string(VR_PDFTOTEXT) + " '" + path + "' -", text));
    return ReadText(text);
  }

  RealizationWindows w;
  diagram::qt::QtFontMetrics metrics;
  diagram::qt::QtPictureBackend backend;
  testing_support::TemporaryFolder folder;
};

TEST_F(ProjectPdfTest, ParityOfTenAsATreeGoesOverNumberedPagesScaledOrTiled) {
  const std::string parity = ParityOfTen();
  w.Realize(parity, MakeDesign(engine::MultiplexerTree, 1));
  ASSERT_TRUE(w.Realized());
  ASSERT_EQ(w.diagram.Circuit.ElementCount, 511);

  const std::string scaled = Export("parity_scaled.pdf", platform::PictureOnPaper::Scaled);
  const std::string tiled = Export("parity_tiled.pdf", platform::PictureOnPaper::Tiled);
  EXPECT_TRUE(w.ui.messages.empty());
  EXPECT_EQ(w.ui.printSetupCalls, 2);

  const int scaledPages = Pages(scaled), tiledPages = Pages(tiled);
  // 512 products of ten literals take more than one page; the tree's 511 multiplexers at
  // their size on screen take more pages than the heading.
  EXPECT_GE(scaledPages, 3);
  EXPECT_GT(tiledPages, scaledPages);
  for (const std::string& path : {scaled, tiled}) {
    SCOPED_TRACE(path);
    const PdfText text = Text(path);
    std::istringstream products(parity);
    int missing = 0;
    for (std::string product; std::getline(products, product, '+');)
      missing += text.words.count(product) == 0;
    EXPECT_EQ(missing, 0) << "of 512 products";
    for (const char* word :
         {"Function", "minimization:", "Realized", "structure:", "Multiplexer", "Tree"})
      EXPECT_GE(text.words.count(word), 1u) << word;
    // The diagram: every multiplexer's address pin is named "A0" (a tile's cut may show
    // one twice).
    const auto pins = text.words.find("A0");
    ASSERT_NE(pins, text.words.end());
    EXPECT_GE(pins->second, 511);
    // Every page numbered, in order.
    const int pages = Pages(path);
    ASSERT_EQ(text.pageNumbers.size(), static_cast<std::size_t>(pages));
    for (int page = 1; page <= pages; ++page)
      EXPECT_EQ(text.pageNumbers[page - 1].rfind("Page " + std::to_string(page), 0), 0u)
          << text.pageNumbers[page - 1];
  }
}

}  // namespace
}  // namespace velkarn::testing
