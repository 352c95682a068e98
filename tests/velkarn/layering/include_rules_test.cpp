#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace velkarn::testing {
namespace {

namespace fs = std::filesystem;

// One #include line of a source file: the name between the quotes or angle brackets.
struct Include {
  std::string name;
  bool angled = false;
  int line = 0;
};

std::vector<Include> IncludesOf(std::istream& source) {
  static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> includes;
  std::string text;
  for (int line = 1; std::getline(source, text); ++line) {
    std::smatch match;
    if (std::regex_search(text, match, directive)) {
      includes.push_back({match[2].str(), match[1].str() == "<", line});
    }
  }
  return includes;
}

// A header of the standard library: a lower-case name without a folder or an extension
// (<vector>, <cstdint>); Qt's <QString>, <nlohmann/json.hpp> or <jpeglib.h> are not.
bool IsStandardHeader(const Include& include) {
  return include.angled && std::regex_match(include.name, std::regex("[a-z_]+"));
}

// What a folder may include: why an include breaks the rule, or empty. The files of
// `except`, a subfolder, keep rules of their own.
struct Rule {
  const char* folder;
  std::string (*check)(const Include& include);
  const char* except = nullptr;
};

std::string EngineRule(const Include& include) {
  if (include.angled) return IsStandardHeader(include) ? "" : "not the standard library";
  return include.name.rfind("velkarn/engine/", 0) == 0 ? "" : "outside the engine";
}

// The document: what the user entered and its entry rules, on the engine alone.
std::string DocumentRule(const Include& include) {
  if (include.angled) return IsStandardHeader(include) ? "" : "not the standard library";
  if (include.name.rfind("velkarn/engine/", 0) == 0) return "";
  return include.name.rfind("velkarn/document/", 0) == 0 ? ""
                                                         : "outside the document and the engine";
}

bool IsWindowLogic(const Include& include) {
  return !include.angled && include.name.rfind("velkarn/windows/", 0) == 0;
}

// Qt's headers: <QString>, <QtGui/QImage>.
bool IsQtHeader(const Include& include) {
  return include.angled && !include.name.empty() && include.name[0] == 'Q';
}

// The files, the netlists and the diagram: no window logic, no Ui port, no Qt (the
// diagram's Qt fonts and rasterizer live in qt/; its views are the windows').
std::string NoWindowsRule(const Include& include) {
  if (IsWindowLogic(include)) return "window logic";
  if (include.name == "platform/ports/ui.h") return "the Ui port";
  return IsQtHeader(include) ? "Qt" : "";
}

// The command line calls the engine, the files and the diagram (velkarn-render with Qt's
// fonts and rasterizer), never the window logic or the Ui port that windows show through.
// The diagram's Qt adapters serve it and the views alike, so they keep the same rule.
std::string CommandLineRule(const Include& include) {
  if (IsWindowLogic(include)) return "window logic";
  return include.name == "platform/ports/ui.h" ? "the Ui port" : "";
}

// The window logic: no Qt, and none of the views above it (windows/ui/ has them).
std::string WindowLogicRule(const Include& include) {
  if (!include.angled && include.name.rfind("velkarn/windows/ui/", 0) == 0) return "a view";
  return IsQtHeader(include) ? "Qt" : "";
}

bool StartsWith(const Include& include, const char* folder) {
  return !include.angled && include.name.rfind(folder, 0) == 0;
}

// rovelin's core: its tables, its method and its data files, on the standard library.
std::string RovelinCoreRule(const Include& include) {
  if (include.angled) return IsStandardHeader(include) ? "" : "not the standard library";
  return StartsWith(include, "rovelin/core/") ? "" : "outside the core";
}

// rovelin's window logic: the core, the ports and the platform's files; no view, no Qt.
std::string RovelinWindowsRule(const Include& include) {
  if (IsQtHeader(include)) return "Qt";
  if (StartsWith(include, "rovelin/ui/")) return "a view";
  if (StartsWith(include, "rovelin/cli/") || StartsWith(include, "rovelin/app/"))
    return "a program";
  return StartsWith(include, "velkarn/") ? "the other program" : "";
}

// rovelin's command line calls the core only, never the window logic or a view.
std::string RovelinCommandLineRule(const Include& include) {
  if (StartsWith(include, "rovelin/windows/")) return "window logic";
  if (StartsWith(include, "rovelin/ui/")) return "a view";
  if (include.name == "platform/ports/ui.h") return "the Ui port";
  return IsQtHeader(include) ? "Qt" : "";
}

const Rule kRules[] = {
    {"velkarn/engine", EngineRule},
    {"velkarn/document", DocumentRule},  // above the engine, below the files
    {"velkarn/files", NoWindowsRule},
    {"velkarn/netlist", NoWindowsRule},
    {"velkarn/diagram", NoWindowsRule, "qt"},
    {"velkarn/diagram/qt", CommandLineRule},
    {"velkarn/cli", CommandLineRule},
    {"velkarn/windows", WindowLogicRule, "ui"},
    {"rovelin/core", RovelinCoreRule},
    {"rovelin/windows", RovelinWindowsRule},
    {"rovelin/cli", RovelinCommandLineRule},
};

// Every violation of the rule in the folder's sources, as "file:line: include (why)".
std::vector<std::string> Violations(const fs::path& root, const Rule& rule) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root / rule.folder)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    if (rule.except != nullptr &&
        fs::relative(path, root / rule.folder).begin()->string() == rule.except) {
      continue;
    }
    std::ifstream source(path);
    for (const Include& include : IncludesOf(source)) {
      const std::string why = rule.check(include);
      if (!why.empty()) {
        found.push_back(fs::relative(path, root).string() + ":" + std::to_string(include.line) +
                        ": " + include.name + " (" + why + ")");
      }
    }
  }
  return found;
}

TEST(IncludeRules, TheSourcesKeepTheirLayers) {
  const fs::path root = VR_SOURCE_DIR;
  for (const Rule& rule : kRules) {
    EXPECT_EQ(Violations(root, rule), std::vector<std::string>{}) << rule.folder;
  }
}

// The engine's headers deal in values: no document, no file and no table of texts.
TEST(IncludeRules, EngineHeadersNameNoDocumentFileOrGrid) {
  const fs::path root = VR_SOURCE_DIR;
  const std::regex documentOrFile(R"(Document|fstream|filesystem|FILE\s*\*)");
  const std::regex grid(R"(Grid\b|_grid\.h)");
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(root / "velkarn/engine")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream source(entry.path());
    const std::string text{std::istreambuf_iterator<char>(source), {}};
    const std::string name = entry.path().filename().string();
    if (std::regex_search(text, documentOrFile)) found.push_back(name + ": a document or a file");
    if (std::regex_search(text, grid)) found.push_back(name + ": a text grid");
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

TEST(IncludeRules, TheEngineRuleRefusesWhatLiesAboveIt) {
  std::istringstream source(
      "#include \"velkarn/engine/circuit.h\"\n"
      "#include <vector>\n"
      "  #  include <cstdint>\n"
      "#include \"velkarn/windows/main_window.h\"\n"
      "#include \"platform/ports/ui.h\"\n"
      "#include <QString>\n"
      "#include <nlohmann/json.hpp>\n"
      "#include <jpeglib.h>\n"
      "// #include is mentioned here, not used\n");
  std::vector<std::string> refused;
  for (const Include& include : IncludesOf(source)) {
    if (!EngineRule(include).empty()) refused.push_back(include.name);
  }
  EXPECT_EQ(refused,
            (std::vector<std::string>{"velkarn/windows/main_window.h", "platform/ports/ui.h",
                                      "QString", "nlohmann/json.hpp", "jpeglib.h"}));
}

TEST(IncludeRules, TheFilesRuleRefusesWindowsTheUiPortAndQt) {
  std::istringstream source(
      "#include \"velkarn/engine/notice.h\"\n"
      "#include \"velkarn/files/file_lines.h\"\n"
      "#include <istream>\n"
      "#include \"velkarn/windows/main_window.h\"\n"
      "#include \"platform/ports/ui.h\"\n"
      "#include <QString>\n"
      "#include <QtGui/QImage>\n");
  std::vector<std::string> files;
  for (const Include& include : IncludesOf(source)) {
    if (!NoWindowsRule(include).empty()) files.push_back(include.name);
  }
  EXPECT_EQ(files, (std::vector<std::string>{"velkarn/windows/main_window.h", "platform/ports/ui.h",
                                             "QString", "QtGui/QImage"}));
}

TEST(IncludeRules, TheDiagramRuleRefusesWindowsTheUiPortAndQt) {
  std::istringstream source(
      "#include \"velkarn/diagram/display_list.h\"\n"
      "#include \"velkarn/engine/circuit.h\"\n"
      "#include \"platform/ports/canvas.h\"\n"
      "#include <jpeglib.h>\n"
      "#include <vector>\n"
      "#include \"velkarn/windows/main_window.h\"\n"
      "#include \"platform/ports/ui.h\"\n"
      "#include <QPainter>\n");
  std::vector<std::string> refused;
  for (const Include& include : IncludesOf(source)) {
    if (!NoWindowsRule(include).empty()) refused.push_back(include.name);
  }
  EXPECT_EQ(refused, (std::vector<std::string>{"velkarn/windows/main_window.h",
                                               "platform/ports/ui.h", "QPainter"}));
}

TEST(IncludeRules, TheCommandLineRuleRefusesWindowLogicButNotQt) {
  std::istringstream source(
      "#include \"velkarn/document/canonical_entry.h\"\n"
      "#include \"velkarn/diagram/qt/qt_font_metrics.h\"\n"
      "#include <QApplication>\n"
      "#include <CLI/CLI.hpp>\n"
      "#include \"velkarn/windows/input_dialog.h\"\n"
      "#include \"platform/ports/ui.h\"\n");
  std::vector<std::string> refused;
  for (const Include& include : IncludesOf(source)) {
    if (!CommandLineRule(include).empty()) refused.push_back(include.name);
  }
  EXPECT_EQ(refused,
            (std::vector<std::string>{"velkarn/windows/input_dialog.h", "platform/ports/ui.h"}));
}

TEST(IncludeRules, TheWindowLogicRuleRefusesViewsAndQt) {
  std::istringstream source(
      "#include \"velkarn/windows/main_window.h\"\n"
      "#include \"velkarn/diagram/diagram_engine.h\"\n"
      "#include \"platform/ports/ui.h\"\n"
      "#include <string>\n"
      "#include \"velkarn/windows/ui/main_window_view.h\"\n"
      "#include <QAction>\n");
  std::vector<std::string> refused;
  for (const Include& include : IncludesOf(source)) {
    if (!WindowLogicRule(include).empty()) refused.push_back(include.name);
  }
  EXPECT_EQ(refused,
            (std::vector<std::string>{"velkarn/windows/ui/main_window_view.h", "QAction"}));
}

TEST(IncludeRules, RovelinsLayersRefuseWhatLiesAboveThem) {
  std::istringstream source(
      "#include \"rovelin/core/tables.h\"\n"
      "#include <vector>\n"
      "#include \"platform/ports/ui.h\"\n"
      "#include \"rovelin/windows/session.h\"\n"
      "#include \"rovelin/ui/table_view.h\"\n"
      "#include \"velkarn/engine/cube.h\"\n"
      "#include <QWidget>\n");
  const std::vector<Include> includes = IncludesOf(source);
  auto refused = [&includes](std::string (*rule)(const Include&)) {
    std::vector<std::string> names;
    for (const Include& include : includes)
      if (!rule(include).empty()) names.push_back(include.name);
    return names;
  };
  EXPECT_EQ(
      refused(RovelinCoreRule),
      (std::vector<std::string>{"platform/ports/ui.h", "rovelin/windows/session.h",
                                "rovelin/ui/table_view.h", "velkarn/engine/cube.h", "QWidget"}));
  EXPECT_EQ(
      refused(RovelinWindowsRule),
      (std::vector<std::string>{"rovelin/ui/table_view.h", "velkarn/engine/cube.h", "QWidget"}));
  EXPECT_EQ(refused(RovelinCommandLineRule),
            (std::vector<std::string>{"platform/ports/ui.h", "rovelin/windows/session.h",
                                      "rovelin/ui/table_view.h", "QWidget"}));
}

}  // namespace
}  // namespace velkarn::testing
