#include "velkarn/windows/ui/main_window_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

bool Usable(MainWindowView& view, const char* name) {
  QAction* action = view.Action(name);
  EXPECT_NE(action, nullptr) << name;
  return action != nullptr && action->isEnabled() && action->isVisible();
}

TEST(MainWindowViewTest, StartsUntitledWithTheCommandsOfTheEmptyProject) {
  VelkarnProgram program;
  program.Show();
  MainWindowView& view = program.MainView();
  EXPECT_EQ(view.windowTitle().toStdString(), "Velkarn (Untitled)");
  for (const char* name :
       {"openProject", "openFunction", "canonicalEntryButton", "literalEntryButton", "newProject",
        "newCanonicalRepresentation", "newLiteralRepresentation", "exit", "programHelp", "about",
        "newProjectButton", "openProjectButton"}) {
    EXPECT_TRUE(Usable(view, name)) << name;
  }
  for (const char* name :
       {"designRealization", "realizeButton", "changeFunction", "saveFunction", "saveFunctionAs",
        "saveProject", "saveProjectAs", "printProject", "printSetup", "exportDiagram",
        "exportProject", "saveProjectButton", "zoomInButton", "zoomOutButton", "printButton"}) {
    EXPECT_FALSE(Usable(view, name)) << name;
  }
  EXPECT_FALSE(view.DiagramPanel()->isVisible());
  EXPECT_EQ(view.Action("canonicalEntryButton")->toolTip().toStdString(),
            "Canonical representation");
  EXPECT_EQ(view.Action("realizeButton")->toolTip().toStdString(), "Design realization");
}

// The usual desktop shortcuts, shown in the menus and in the tool buttons' tips.
TEST(MainWindowViewTest, CommandsHaveTheStandardShortcuts) {
  VelkarnProgram program;
  MainWindowView& view = program.MainView();
  struct Case {
    const char* action;
    QKeySequence shortcut;
  };
  for (const Case& c :
       {Case{"newProject", QKeySequence("Ctrl+N")}, Case{"openProject", QKeySequence("Ctrl+O")},
        Case{"saveProject", QKeySequence("Ctrl+S")},
        Case{"saveProjectAs", QKeySequence("Ctrl+Shift+S")},
        Case{"printProject", QKeySequence("Ctrl+P")}, Case{"exit", QKeySequence("Ctrl+Q")},
        Case{"programHelp", QKeySequence("F1")}, Case{"zoomInButton", QKeySequence("Ctrl++")},
        Case{"zoomOutButton", QKeySequence("Ctrl+-")}}) {
    EXPECT_TRUE(view.Action(c.action)->shortcuts().contains(c.shortcut)) << c.action;
  }
  EXPECT_TRUE(view.Action("zoomInButton")->shortcuts().contains(QKeySequence("Ctrl+=")));
  EXPECT_EQ(view.Action("newProjectButton")->toolTip().toStdString(), "Start new project (Ctrl+N)");
  EXPECT_EQ(view.Action("openProjectButton")->toolTip().toStdString(), "Open project (Ctrl+O)");
  EXPECT_EQ(view.Action("zoomInButton")->toolTip().toStdString(), "Zoom in (Ctrl++)");
  EXPECT_EQ(view.Action("zoomOutButton")->toolTip().toStdString(), "Zoom out (Ctrl+-)");
  EXPECT_EQ(view.Action("printButton")->toolTip().toStdString(), "Print project (Ctrl+P)");
}

TEST(MainWindowViewTest, ShowsAStateChangeAtOnce) {
  VelkarnProgram program;
  program.Show();
  MainWindowView& view = program.MainView();
  view.Run([&] { program.mainWindow().SetMainState(MainState::Realized); });
  EXPECT_TRUE(Usable(view, "saveProject"));
  EXPECT_TRUE(Usable(view, "zoomInButton"));
  EXPECT_TRUE(view.DiagramPanel()->isVisible());
  view.Run([&] { program.mainWindow().SetMainState(MainState::NoFunction); });
  EXPECT_FALSE(Usable(view, "saveProject"));
  EXPECT_FALSE(view.DiagramPanel()->isVisible());
}

// The function shows in the main window as soon as it is there; the zoom level joins
// the status bar with the diagram and follows the zoom.
TEST(MainWindowViewTest, ShowsTheFunctionThenTheDiagramWithItsZoomLevel) {
  VelkarnProgram program;
  program.Show();
  MainWindowView& view = program.MainView();
  auto label = [&view](const char* name) {
    return view.findChild<QLabel*>(QLatin1String(name))->text().toStdString();
  };
  program.inputDialog().Document.FunctionText = "x2x1+~x2x0";
  view.Run([&] { program.mainWindow().SetMainState(MainState::FunctionReady); });
  EXPECT_TRUE(view.DiagramPanel()->isVisible());
  EXPECT_EQ(label("functionLabel"), "x2x1 + ~x2x0");
  EXPECT_EQ(label("structureCaption"), "");
  EXPECT_FALSE(view.ZoomLabel()->isVisible());

  view.Run([&] { program.mainWindow().RunRealization(); });
  EXPECT_EQ(label("structureLabel"), "Multiplexer");
  EXPECT_TRUE(view.ZoomLabel()->isVisible());
  EXPECT_EQ(view.ZoomLabel()->text().toStdString(), "Zoom: 17");
  view.Action("zoomInButton")->trigger();
  EXPECT_EQ(view.ZoomLabel()->text().toStdString(), "Zoom: 19");
}

TEST(MainWindowViewTest, StatusMessageClearsWhenItsTimerFires) {
  VelkarnProgram program;
  program.Show();
  MainWindowView& view = program.MainView();
  view.StatusTimerFired();  // the run started at start-up
  EXPECT_FALSE(view.StatusTimer()->isActive());

  view.Run([&] { program.mainWindow().ShowStatus("File saved!"); });
  EXPECT_EQ(view.StatusLabel()->text().toStdString(), "File saved!");
  EXPECT_TRUE(view.StatusTimer()->isActive());
  EXPECT_EQ(view.StatusTimer()->interval(), 3000);
  // A second message during the run replaces the first; the run's one firing clears it.
  view.Run([&] { program.mainWindow().ShowStatus("Second"); });
  EXPECT_EQ(view.StatusLabel()->text().toStdString(), "Second");
  EXPECT_TRUE(view.StatusTimer()->isActive());

  view.StatusTimerFired();
  EXPECT_EQ(view.StatusLabel()->text().toStdString(), "");
  EXPECT_FALSE(view.StatusTimer()->isActive());
}

// Clicks `button` of the next message box once it shows, and keeps its text; nothing
// runs once `owner` is gone.
void AnswerNextMessageBox(QObject* owner, QMessageBox::StandardButton button, QString& text) {
  QTimer::singleShot(0, owner, [button, &text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    box->button(button)->click();
  });
}

// Closing the window, by its close button or by Exit, asks about unsaved work: Cancel
// keeps the window, No closes it.
TEST(MainWindowViewTest, ClosingAsksToSaveAChangedFunction) {
  VelkarnProgram program;
  program.Show();
  MainWindowView& view = program.MainView();
  view.show();
  FunctionDocument& function = program.Parts().document;
  function.FunctionModified = 1;
  function.FunctionFileName = "adder.vkf";

  QString question;
  AnswerNextMessageBox(&view, QMessageBox::Cancel, question);
  EXPECT_FALSE(view.close());
  EXPECT_EQ(question.toStdString(),
            "Save changes to the function definition \"adder.vkf\" before closing?");
  EXPECT_TRUE(view.isVisible());

  question.clear();
  AnswerNextMessageBox(&view, QMessageBox::No, question);
  view.Action("exit")->trigger();
  EXPECT_FALSE(question.isEmpty());
  EXPECT_FALSE(view.isVisible());
}

TEST(MainWindowViewTest, ProgramHelpOpensTheHelpFileBesideTheProgram) {
  VelkarnProgram program;
  program.Show();
  std::string opened;
  program.Ui().SetHelpHandler([&opened](const std::string& file) { opened = file; });
  program.MainView().Action("programHelp")->trigger();  // F1, as its shortcut says
  EXPECT_EQ(opened, (QCoreApplication::applicationDirPath() + "/help.hlp").toStdString());
}

}  // namespace
}  // namespace velkarn::ui
