// Every command of the main window, triggered through its menu item or tool-bar button
// as a click triggers it, with the windows it opens answered as a user answers them, and
// what the user sees afterwards: the dialogs in their order, the files written, the title,
// the labels and which commands are available.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/about_box_view.h"
#include "velkarn/windows/ui/compare_dialog_view.h"
#include "velkarn/windows/ui/design_dialog_view.h"
#include "velkarn/windows/ui/input_dialog_view.h"
#include "velkarn/windows/ui/literal_panel_view.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/simulation_bar.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

class CommandTest;

// A modal window that a command is expected to open, and how the user answers it.
struct Modal {
  std::string kind;  // as the table names it, "message", "file dialog" ...
  std::function<bool(QWidget*)> is;
  std::function<void(QWidget*, CommandTest&)> answer;
};

template <typename Window>
Modal Expect(const char* kind, std::function<void(Window*, CommandTest&)> answer) {
  return {kind, [](QWidget* w) { return dynamic_cast<Window*>(w) != nullptr; },
          [answer](QWidget* w, CommandTest& test) { answer(dynamic_cast<Window*>(w), test); }};
}

// The state a command needs before it is enabled, reached as a user reaches it.
enum class Given {
  Start,          // the program as it starts
  Function,       // a literal function entered (unsaved)
  FunctionSaved,  // that function saved as first.vkf, whose file was emptied since
  Realized,       // the function realized as a multiplexer (the project unsaved)
  ProjectSaved,   // that project saved as first.vkp, whose file was emptied since
  RecentFile,     // adder.vkf in the recent files, as the settings bring it at start
};

// One command: where it is, the state that enables it, the windows it opens in order
// with their answers, and what it leaves behind.
struct CommandRow {
  const char* command;  // the action's objectName; "recentFiles" is its first entry
  Given setup;
  std::vector<Modal> modals;
  std::function<void(CommandTest&)> effect;
};

void PrintTo(const CommandRow& row, std::ostream* out) { *out << row.command; }

// Answers the modal windows that appear, one after the other, from a timer that runs
// inside their event loops. A window nobody expects is recorded and closed, so that a
// wrong command fails instead of hanging.
class ModalScript {
 public:
  ModalScript(std::vector<Modal> expected, CommandTest& test)
      : expected_(std::move(expected)), test_(test) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
  }

  std::vector<std::string> seen;

 private:
  void Poll() {
    // A window once closed may open again (the dialogs live as long as the program).
    std::erase_if(answered_, [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    QPointer<QWidget> window(modal);
    if (std::find(answered_.begin(), answered_.end(), modal) != answered_.end()) {
      // An answer that did not close its window: the test fails instead of hanging.
      if (++pollsSinceAnswer_ == kPatience) {
        seen.push_back(std::string("still open: ") + modal->metaObject()->className());
        Reject(window);
      }
      return;
    }
    answered_.emplace_back(modal);
    pollsSinceAnswer_ = 0;
    if (next_ < expected_.size() && expected_[next_].is(modal)) {
      const Modal& expected = expected_[next_++];
      seen.push_back(expected.kind);
      // Answered once this poll has returned: an answer may open a window of its own.
      QTimer::singleShot(0, modal, [this, window, &expected] {
        if (window) expected.answer(window, test_);
      });
      return;
    }
    std::string unexpected = std::string("unexpected ") + modal->metaObject()->className();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      unexpected += ": " + box->text().toStdString();
    seen.push_back(unexpected);
    Reject(window);
  }

  static void Reject(const QPointer<QWidget>& window) {
    QTimer::singleShot(0, window, [window] {
      if (auto* dialog = qobject_cast<QDialog*>(window.data())) dialog->reject();
    });
  }

  static constexpr int kPatience = 500;  // polls
  std::vector<Modal> expected_;
  CommandTest& test_;
  std::size_t next_ = 0;
  std::vector<QPointer<QWidget>> answered_;
  int pollsSinceAnswer_ = 0;
  QTimer timer_;
};

class CommandTest : public ::testing::TestWithParam<CommandRow> {
 protected:
  void SetUp() override {
    program.Show();
    WriteFile("adder.vkf", "VELKARN\r\nLITERAL\r\nx3x1+~x2x0\r\n");
    WriteFile("adder.vkp", "VELKARN\r\nLITERAL\r\nx3x1+~x2x0\r\nDMUX\r\n16\r\n");
    WriteFile("adder.pla", ".i 2\n.o 1\n11 1\n.e\n");
    program.Ui().SetHelpHandler([this](const std::string& file) { helpOpened = file; });
    ASSERT_NO_FATAL_FAILURE(Reach(GetParam().setup));
  }

 public:
  MainWindowView& view() { return program.MainView(); }
  std::string Path(const std::string& name) const { return folder.PathOf(name); }
  std::string Title() { return view().windowTitle().toStdString(); }
  std::string Label(const char* name) {
    return view().findChild<QLabel*>(QLatin1String(name))->text().toStdString();
  }
  bool Usable(const char* command) {
    QAction* action = view().Action(command);
    return action != nullptr && action->isEnabled() && action->isVisible();
  }
  std::string FileText(const std::string& name) {
    std::ifstream file(Path(name), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  // Triggers the command, answering the windows it opens; the names of the windows
  // seen, in order.
  std::vector<std::string> Run(const char* command, std::vector<Modal> modals) {
    QAction* action = CommandAction(command);
    if (action == nullptr) {
      ADD_FAILURE() << "no command " << command;
      return {};
    }
    EXPECT_TRUE(action->isEnabled() && action->isVisible()) << command;
    ModalScript script(std::move(modals), *this);
    action->trigger();
    return script.seen;
  }

  // What the answers saw.
  std::string dialogTitle;
  std::string entryPanel;  // "canonical" or "literal"
  std::string entryText;
  std::string helpOpened;

  testing_support::TemporaryFolder folder;
  VelkarnProgram program;

 private:
  QAction* CommandAction(const char* command) {
    if (std::string(command) != "recentFiles") return view().Action(command);
    EXPECT_TRUE(view().RecentFilesMenu()->isEnabled());
    const QList<QAction*> entries = view().RecentFilesMenu()->actions();
    return entries.isEmpty() ? nullptr : entries.first();
  }

  void Reach(Given setup);
};

// ---- Answers ----

// A message box whose text begins with `text`, answered with `button`.
Modal Message(std::string text, QMessageBox::StandardButton button) {
  return Expect<QMessageBox>("message", [text, button](QMessageBox* box, CommandTest&) {
    EXPECT_EQ(box->text().toStdString().substr(0, text.size()), text);
    box->button(button)->click();
  });
}

const Modal kProjectQuestionNo =
    Message("Save changes to \"Untitled\" before closing?   ", QMessageBox::No);
const Modal kFunctionQuestionNo = Message(
    "Save changes to the function definition \"Untitled\" before closing?", QMessageBox::No);
const Modal kSavingNotice =
    Message("Selected option enables you to save function and design structure definitions only.",
            QMessageBox::Ok);

// A file dialog answered with a file of the test's folder.
Modal ChooseFile(const char* name) {
  return Expect<QFileDialog>("file dialog", [name](QFileDialog* dialog, CommandTest& test) {
    test.dialogTitle = dialog->windowTitle().toStdString();
    // Typed into its name box, which the dialog reads at once (its list loads later).
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromStdString(test.Path(name)));
    static_cast<QDialog*>(dialog)->accept();  // as its Save or Open button does
  });
}

void ClickButton(QWidget* window, const char* caption) {
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == QLatin1String(caption) && button->isVisible()) {
      button->click();
      return;
    }
  }
  ADD_FAILURE() << "no button " << caption;
}

// The input dialog: which entry panel it shows, and on what text; then Cancel.
const Modal kEntryCancelled =
    Expect<InputDialogView>("input dialog", [](InputDialogView* dialog, CommandTest& test) {
      auto* literal = dialog->findChild<LiteralPanelView*>();
      if (dialog->CanonicalOk()->isVisible()) {
        test.entryPanel = "canonical";
      } else if (literal != nullptr && literal->isVisible()) {
        test.entryPanel = "literal";
        test.entryText = literal->FunctionText()->text().toStdString();
      }
      ClickButton(dialog, "Cancel");
    });

Modal LiteralEntered(const char* text) {
  return Expect<InputDialogView>("input dialog", [text](InputDialogView* dialog, CommandTest&) {
    auto* literal = dialog->findChild<LiteralPanelView*>();
    ASSERT_TRUE(literal != nullptr && literal->isVisible());
    literal->FunctionText()->setText(QString::fromUtf8(text));
    literal->LiteralOk()->click();
  });
}

const Modal kDesignAccepted = Expect<DesignDialogView>(
    "design dialog", [](DesignDialogView* dialog, CommandTest&) { ClickButton(dialog, "OK"); });

const Modal kComparisonClosed = Expect<CompareDialogView>(
    "comparison",
    [](CompareDialogView* dialog, CommandTest&) { static_cast<QDialog*>(dialog)->reject(); });

const Modal kAboutClosed = Expect<AboutBoxView>(
    "about box", [](AboutBoxView* box, CommandTest&) { ClickButton(box, "OK"); });

const Modal kPageSetupClosed = Expect<QPageSetupDialog>(
    "page setup", [](QPageSetupDialog* dialog, CommandTest&) { dialog->reject(); });

// The print dialog, printing to page.pdf in the test's folder: its last printer entry
// is the file, whose name the dialog takes from its name box.
const Modal kPrintedToFile =
    Expect<QPrintDialog>("print dialog", [](QPrintDialog* dialog, CommandTest& test) {
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      ASSERT_TRUE(printers != nullptr && file != nullptr);
      printers->setCurrentIndex(printers->count() - 1);
      file->setText(QString::fromStdString(test.Path("page.pdf")));
      static_cast<QDialog*>(dialog)->accept();
    });

void CommandTest::Reach(Given setup) {
  if (setup == Given::Start) return;
  if (setup == Given::RecentFile) {
    program.mainWindow().RecentFiles.Assign({Path("adder.vkf")});
    view().Sync();
    return;
  }
  EXPECT_EQ(Run("literalEntryButton", {LiteralEntered("x2x1+~x2x0")}),
            std::vector<std::string>{"input dialog"});
  ASSERT_TRUE(Usable("changeFunction"));
  if (setup == Given::FunctionSaved) {
    Run("saveFunctionAs", {ChooseFile("first.vkf")});
    ASSERT_FALSE(FileText("first.vkf").empty());
    WriteFile("first.vkf", "");
  }
  if (setup == Given::Realized || setup == Given::ProjectSaved) {
    Run("realizeButton", {kDesignAccepted});
    ASSERT_TRUE(Usable("saveProject"));
  }
  if (setup == Given::ProjectSaved) {
    Run("saveProjectButton", {ChooseFile("first.vkp")});
    ASSERT_FALSE(FileText("first.vkp").empty());
    WriteFile("first.vkp", "");
  }
  dialogTitle.clear();
}

// ---- Effects ----

using Effect = std::function<void(CommandTest&)>;

// The windows it opened were all there is to see.
void OnlyTheDialogs(CommandTest&) {}

void ResetToEmptyProject(CommandTest& t) {
  EXPECT_EQ(t.Title(), "Velkarn (Untitled)");
  EXPECT_FALSE(t.view().DiagramPanel()->isVisible());
  EXPECT_FALSE(t.Usable("realizeButton"));
  EXPECT_FALSE(t.Usable("changeFunction"));
  EXPECT_FALSE(t.Usable("saveFunction"));
  EXPECT_TRUE(t.Usable("openProject"));
}

// The input dialog showed this entry panel on this text.
Effect Entry(const char* panel, const char* text = "") {
  return [panel, text](CommandTest& t) {
    EXPECT_EQ(t.entryPanel, panel);
    EXPECT_EQ(t.entryText, text);
  };
}

// A new project, then the empty entry of that panel.
Effect NewFunction(const char* panel) {
  return [panel](CommandTest& t) {
    ResetToEmptyProject(t);
    Entry(panel)(t);
  };
}

// adder.vkp: its function realized as a demultiplexer.
void OpenedTheProject(CommandTest& t) {
  EXPECT_EQ(t.Title(), "Velkarn (adder.vkp)");
  EXPECT_EQ(t.Label("functionLabel"), "x3x1 + ~x2x0");
  EXPECT_EQ(t.Label("structureLabel"), "Demultiplexer");
  EXPECT_TRUE(t.Usable("saveProject"));
  EXPECT_TRUE(t.Usable("zoomInButton"));
}

// adder.vkf: its function shown, ready to be realized.
void OpenedTheFunction(CommandTest& t) {
  EXPECT_EQ(t.Title(), "Velkarn (adder.vkf)");
  EXPECT_EQ(t.Label("functionLabel"), "x3x1 + ~x2x0");
  EXPECT_EQ(t.Label("structureLabel"), "");
  EXPECT_TRUE(t.Usable("realizeButton"));
  EXPECT_FALSE(t.Usable("saveProject"));
}

Effect Saved(const std::string& name, const std::string& text) {
  return [name, text](CommandTest& t) {
    EXPECT_EQ(t.FileText(name), text);
    EXPECT_EQ(t.Title(), "Velkarn (" + name + ")");
    EXPECT_EQ(t.view().StatusLabel()->text().toStdString(), "File saved!");
  };
}

Effect SavedTheProject(const std::string& name) {
  return Saved(name, "VELKARN\r\nLITERAL\r\n~x2x0+x2x1\r\nMUX\r\n2\r\n");
}

Effect SavedTheFunction(const std::string& name) {
  return Saved(name, "VELKARN\r\nLITERAL\r\n~x2x0+x2x1\r\n");
}

// adder.pla: its function in the canonical entry, ready to minimize.
void ImportedIntoTheEntry(CommandTest& t) {
  EXPECT_EQ(t.dialogTitle, "Import PLA");
  EXPECT_EQ(t.entryPanel, "canonical");
  EXPECT_EQ(t.program.Parts().document.Ones, TextList{"3"});
  EXPECT_EQ(t.program.Parts().document.Zeros, (TextList{"0", "1", "2"}));
}

// The file of another logic tool, beginning with these lines.
Effect Exported(const std::string& name, const char* title, const std::string& start) {
  return [name, title, start](CommandTest& t) {
    EXPECT_EQ(t.dialogTitle, title);
    EXPECT_EQ(t.FileText(name).substr(0, start.size()), start);
    EXPECT_EQ(t.view().StatusLabel()->text().toStdString(), "File saved!");
  };
}

QImage Picture(CommandTest& t, const std::string& name) {
  return QImage(QString::fromStdString(t.Path(name)));
}

void ExportedTheDiagram(CommandTest& t) {
  EXPECT_EQ(t.dialogTitle, "Export diagram to BMP, JPEG or WMF");
  const DiagramEngine& engine = t.program.Parts().diagramEngine;
  EXPECT_EQ(Picture(t, "diagram.png").size(), QSize(engine.DiagramWidth, engine.DiagramHeight));
}

// The page: the heading above the diagram.
void ExportedThePage(CommandTest& t) {
  EXPECT_EQ(t.dialogTitle, "Export project to BMP, JPEG or WMF");
  EXPECT_GT(Picture(t, "page.png").height(), t.program.Parts().diagramEngine.DiagramHeight);
}

void PrintedThePage(CommandTest& t) { EXPECT_EQ(t.FileText("page.pdf").substr(0, 5), "%PDF-"); }

void WindowClosed(CommandTest& t) { EXPECT_FALSE(t.view().isVisible()); }

void RealizedAsMultiplexer(CommandTest& t) {
  EXPECT_EQ(t.Label("structureLabel"), "Multiplexer");
  EXPECT_TRUE(t.view().ZoomLabel()->isVisible());
  EXPECT_EQ(t.view().ZoomLabel()->text().toStdString(), "Zoom: 17");
  EXPECT_TRUE(t.Usable("saveProject"));
  EXPECT_TRUE(t.Usable("printButton"));
}

void NothingRealized(CommandTest& t) {
  EXPECT_EQ(t.Label("structureLabel"), "");
  EXPECT_FALSE(t.Usable("saveProject"));
}

void HelpOpened(CommandTest& t) {
  EXPECT_EQ(t.helpOpened, (QCoreApplication::applicationDirPath() + "/help.hlp").toStdString());
}

Effect Zoomed(int zoom) {
  return [zoom](CommandTest& t) {
    EXPECT_EQ(t.view().ZoomLabel()->text().toStdString(), "Zoom: " + std::to_string(zoom));
    EXPECT_EQ(t.program.Parts().diagramEngine.Zoom, zoom);
  };
}

void Simulating(CommandTest& t) {
  EXPECT_TRUE(t.view().Action("simulateButton")->isChecked());
  auto* bar = t.view().findChild<ui::SimulationBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
}

const CommandRow kCommands[] = {
    {"newProject", Given::Realized, {kProjectQuestionNo}, ResetToEmptyProject},
    {"newProjectButton", Given::Realized, {kProjectQuestionNo}, ResetToEmptyProject},
    {"openProject", Given::Start, {ChooseFile("adder.vkp")}, OpenedTheProject},
    {"openProjectButton", Given::Start, {ChooseFile("adder.vkp")}, OpenedTheProject},
    // With a file, Save writes to it without a dialog.
    {"saveProject", Given::ProjectSaved, {kSavingNotice}, SavedTheProject("first.vkp")},
    {"saveProjectAs",
     Given::ProjectSaved,
     {kSavingNotice, ChooseFile("second.vkp")},
     SavedTheProject("second.vkp")},
    {"saveProjectButton",
     Given::ProjectSaved,
     {ChooseFile("second.vkp")},
     SavedTheProject("second.vkp")},
    {"newCanonicalRepresentation",
     Given::Function,
     {kFunctionQuestionNo, kEntryCancelled},
     NewFunction("canonical")},
    {"newLiteralRepresentation",
     Given::Function,
     {kFunctionQuestionNo, kEntryCancelled},
     NewFunction("literal")},
    {"openFunction", Given::Start, {ChooseFile("adder.vkf")}, OpenedTheFunction},
    // The entry of the function's own representation, on its text.
    {"changeFunction", Given::Function, {kEntryCancelled}, Entry("literal", "~x2x0+x2x1")},
    {"saveFunction", Given::FunctionSaved, {}, SavedTheFunction("first.vkf")},
    {"saveFunctionAs",
     Given::FunctionSaved,
     {ChooseFile("second.vkf")},
     SavedTheFunction("second.vkf")},
    {"canonicalEntryButton", Given::Start, {kEntryCancelled}, Entry("canonical")},
    {"literalEntryButton", Given::Start, {kEntryCancelled}, Entry("literal")},
    {"importPla", Given::Start, {ChooseFile("adder.pla"), kEntryCancelled}, ImportedIntoTheEntry},
    {"exportPla",
     Given::Function,
     {ChooseFile("f.pla")},
     Exported("f.pla", "Export function as PLA",
              ".i 3\n.o 1\n.ilb x2 x1 x0\n.ob F\n.type f\n.p 2\n0-1 1\n11- 1\n.e\n")},
    {"exportVerilog",
     Given::Realized,
     {ChooseFile("f.v")},
     Exported("f.v", "Export circuit as Verilog",
              "// F = ~x2x0+x2x1\n// Structure: Multiplexer\n")},
    {"exportBlif",
     Given::Realized,
     {ChooseFile("f.blif")},
     Exported("f.blif", "Export circuit as BLIF", "# F = ~x2x0+x2x1\n# Structure: Multiplexer\n")},
    {"exportDiagram", Given::Realized, {ChooseFile("diagram.png")}, ExportedTheDiagram},
    {"exportProject", Given::Realized, {ChooseFile("page.png")}, ExportedThePage},
    {"printProject", Given::Realized, {kPrintedToFile}, PrintedThePage},
    {"printButton", Given::Realized, {kPrintedToFile}, PrintedThePage},
    // Without a printer of the system the page is set up for a PDF file, no message.
    {"printSetup", Given::Realized, {kPageSetupClosed}, OnlyTheDialogs},
    {"exit", Given::Start, {}, WindowClosed},
    {"designRealization", Given::Function, {kDesignAccepted}, RealizedAsMultiplexer},
    {"realizeButton", Given::Function, {kDesignAccepted}, RealizedAsMultiplexer},
    {"compareStructures", Given::Function, {kComparisonClosed}, NothingRealized},
    {"programHelp", Given::Start, {}, HelpOpened},
    {"about", Given::Start, {kAboutClosed}, OnlyTheDialogs},
    {"zoomInButton", Given::Realized, {}, Zoomed(19)},
    {"zoomOutButton", Given::Realized, {}, Zoomed(15)},
    {"simulateButton", Given::Realized, {}, Simulating},
    // The first entry of "Recent files".
    {"recentFiles", Given::RecentFile, {}, OpenedTheFunction},
};

TEST_P(CommandTest, ShowsItsEffect) {
  const CommandRow& row = GetParam();
  std::vector<std::string> expected;
  for (const Modal& modal : row.modals) expected.push_back(modal.kind);
  EXPECT_EQ(Run(row.command, row.modals), expected);
  row.effect(*this);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, CommandTest, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<CommandRow>& info) {
                           return std::string(info.param.command);
                         });

// The table maps every command of the menus and the tool bar.
TEST(MainWindowCommandTable, HasARowForEveryCommand) {
  VelkarnProgram program;
  std::set<std::string> rows;
  for (const CommandRow& row : kCommands) rows.insert(row.command);
  std::set<std::string> commands{"recentFiles"};
  for (QAction* action : program.MainView().findChildren<QAction*>()) {
    if (!action->objectName().isEmpty()) commands.insert(action->objectName().toStdString());
  }
  EXPECT_EQ(rows, commands);
  EXPECT_EQ(rows.size(), std::size(kCommands));
}

// Every command can be reached: it sits in a menu or on the tool bar, and a key that
// two commands shared would run neither.
TEST(MainWindowCommandTable, EveryCommandIsInAMenuOrOnTheToolBarWithAKeyOfItsOwn) {
  VelkarnProgram program;
  std::map<QKeySequence, std::string> keys;
  for (QAction* action : program.MainView().findChildren<QAction*>()) {
    const std::string name = action->objectName().toStdString();
    if (name.empty()) continue;
    EXPECT_FALSE(action->associatedObjects().isEmpty()) << name;
    for (const QKeySequence& key : action->shortcuts()) {
      auto [other, added] = keys.emplace(key, name);
      EXPECT_TRUE(added) << key.toString().toStdString() << ": " << name << " and "
                         << other->second;
    }
  }
}

}  // namespace
}  // namespace velkarn::ui
