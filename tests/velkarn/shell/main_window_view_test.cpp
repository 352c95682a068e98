/*
 * Drives the real Qt view of the main window through VelkarnProgram. It checks that the model's
 * states, captions, shortcuts, tool tips, menus, status timer, close prompt, help command, label
 * layout and tool-bar overflow all appear on screen. Each test builds its own program, usually
 * calls Show, and then either changes the model inside view.Run before reading the widgets, or
 * triggers actions and clicks widgets as a user would. Modal message boxes are answered by a
 * zero-delay timer queued before the call that opens them. Animated changes are waited for with
 * QTest::qWaitFor.
 */
#include "velkarn/windows/ui/main_window_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "tests/velkarn/shell/parity_function.h"
#include "velkarn/document/exact_minimization.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

// Looks up an action by object name and reports it usable only when it exists, is enabled and is
// visible. A missing name records a failure even inside an EXPECT_FALSE loop, where a bare false
// would otherwise pass.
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
  // Commands the empty project offers.
  for (const char* name :
       {"openProject", "openFunction", "canonicalEntryButton", "literalEntryButton", "newProject",
        "newCanonicalRepresentation", "newLiteralRepresentation", "exit", "programHelp", "about",
        "newProjectButton", "openProjectButton"}) {
    EXPECT_TRUE(Usable(view, name)) << name;
  }
  // Commands that need a function or a diagram.
  for (const char* name :
       {"designRealization", "realizeButton", "changeFunction", "saveFunction", "saveFunctionAs",
        "saveProject", "saveProjectAs", "printProject", "printSetup", "exportDiagram",
        "exportProject", "saveProjectButton", "zoomInButton", "zoomOutButton", "printButton"}) {
    EXPECT_FALSE(Usable(view, name)) << name;
  }
  EXPECT_FALSE(view.DiagramPanel()->isVisible());
  EXPECT_EQ(view.Action("canonicalEntryButton")->toolTip().toStdString(),
            "Canonical representation");
  // The tool tip carries the shortcut in parentheses.
  EXPECT_EQ(view.Action("realizeButton")->toolTip().toStdString(), "Design realization (Ctrl+R)");
}

// The usual desktop shortcuts, shown in the menus and in the tool buttons' tips.
TEST(MainWindowViewTest, CommandsHaveTheStandardShortcuts) {
  // Shortcuts, menus and tips are read here without calling Show.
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
    // shortcuts().contains lets an action have more than one key, as zoom-in does with Ctrl+=
    // beside Ctrl++.
    EXPECT_TRUE(view.Action(c.action)->shortcuts().contains(c.shortcut)) << c.action;
  }
  EXPECT_TRUE(view.Action("zoomInButton")->shortcuts().contains(QKeySequence("Ctrl+=")));
  // The commands beyond the usual ones have theirs too.
  for (const Case& c : {Case{"designRealization", QKeySequence("Ctrl+R")},
                        Case{"compareStructures", QKeySequence("Ctrl+Shift+R")},
                        Case{"simulateButton", QKeySequence("F5")},
                        Case{"newCanonicalRepresentation", QKeySequence("Ctrl+Shift+N")},
                        Case{"newLiteralRepresentation", QKeySequence("Ctrl+Shift+L")},
                        Case{"openFunction", QKeySequence("Ctrl+Shift+O")},
                        Case{"saveFunction", QKeySequence("Ctrl+Alt+S")},
                        Case{"exportDiagram", QKeySequence("Ctrl+E")},
                        Case{"exportProject", QKeySequence("Ctrl+Shift+E")}}) {
    // shortcut() returns only the first key, so these must be the primary shortcuts, compared
    // exactly.
    EXPECT_EQ(view.Action(c.action)->shortcut(), c.shortcut) << c.action;
  }
  // Every menu opens with Alt and its letter, and Simulate has a menu item.
  QStringList menus;
  QMenu* realization = nullptr;
  // Collects the menu bar's titles in order, mnemonics included, and keeps the Realization menu so
  // Simulate can be looked for in it.
  for (QAction* menu : view.menuBar()->actions()) {
    menus << menu->text();
    if (menu->text() == QLatin1String("&Realization")) realization = menu->menu();
  }
  EXPECT_EQ(menus, QStringList({"&File", "&Realization", "&Help"}));
  ASSERT_NE(realization, nullptr);
  EXPECT_TRUE(realization->actions().contains(view.Action("simulateButton")));
  EXPECT_EQ(view.Action("simulateButton")->toolTip().toStdString(),
            "Simulate the circuit: set the inputs and see the value on every wire (F5)");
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
  // The test processes no events itself between Run and the checks, so the view must already show
  // the new state when Run returns.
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
  // The text goes on the input dialog's document before FunctionReady; the label then shows it
  // with spaces around each '+'.
  program.inputDialog().Document.FunctionText = "x2x1+~x2x0";
  view.Run([&] { program.mainWindow().SetMainState(MainState::FunctionReady); });
  EXPECT_TRUE(view.DiagramPanel()->isVisible());
  EXPECT_EQ(label("functionLabel"), "x2x1 + ~x2x0");
  EXPECT_EQ(label("structureCaption"), "");
  // Before realization the zoom label stays hidden.
  EXPECT_FALSE(view.ZoomLabel()->isVisible());

  // RunRealization names the structure and brings in the zoom label at level 17.
  view.Run([&] { program.mainWindow().RunRealization(); });
  EXPECT_EQ(label("structureLabel"), "Multiplexer");
  EXPECT_TRUE(view.ZoomLabel()->isVisible());
  EXPECT_EQ(view.ZoomLabel()->text().toStdString(), "Zoom: 17");
  // One zoom-in step moves the level from 17 to 19.
  view.Action("zoomInButton")->trigger();
  EXPECT_EQ(view.ZoomLabel()->text().toStdString(), "Zoom: 19");
}

TEST(MainWindowViewTest, StatusMessageClearsWhenItsTimerFires) {
  VelkarnProgram program;
  program.Show();
  MainWindowView& view = program.MainView();
  view.StatusTimerFired();  // the run started at start-up
  EXPECT_FALSE(view.StatusTimer()->isActive());

  // ShowStatus inside Run sets the label and starts a 3000 ms timer.
  view.Run([&] { program.mainWindow().ShowStatus("File saved!"); });
  EXPECT_EQ(view.StatusLabel()->text().toStdString(), "File saved!");
  EXPECT_TRUE(view.StatusTimer()->isActive());
  EXPECT_EQ(view.StatusTimer()->interval(), 3000);
  // A second message during the run replaces the first; the run's one firing clears it.
  view.Run([&] { program.mainWindow().ShowStatus("Second"); });
  EXPECT_EQ(view.StatusLabel()->text().toStdString(), "Second");
  EXPECT_TRUE(view.StatusTimer()->isActive());

  // Firing the timer by hand clears the label and stops the timer.
  view.StatusTimerFired();
  EXPECT_EQ(view.StatusLabel()->text().toStdString(), "");
  EXPECT_FALSE(view.StatusTimer()->isActive());
}

// Clicks `button` of the next message box once it shows, and keeps its text; nothing
// runs once `owner` is gone.
void AnswerNextMessageBox(QObject* owner, QMessageBox::StandardButton button, QString& text) {
  // A zero delay queues the lambda on the event loop, so it runs once the modal box's own loop is
  // spinning. With owner as context, the call is dropped if owner is destroyed first; text must
  // outlive the call.
  QTimer::singleShot(0, owner, [button, &text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // ASSERT_NE here ends only the lambda, not the test.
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
  // view.show() makes the view visible, so isVisible can tell whether closing went through.
  view.show();
  FunctionDocument& function = program.Parts().document;
  // A modified function with a file name makes closing ask, and the question quotes that name.
  function.FunctionModified = true;
  function.FunctionFileName = "adder.vkf";

  QString question;
  // The answer must be queued before close, which waits in the message box until a button is
  // clicked.
  AnswerNextMessageBox(&view, QMessageBox::Cancel, question);
  // Cancel makes close return false, and the view stays shown.
  EXPECT_FALSE(view.close());
  EXPECT_EQ(question.toStdString(),
            "Save changes to the function definition \"adder.vkf\" before closing?");
  EXPECT_TRUE(view.isVisible());

  question.clear();
  AnswerNextMessageBox(&view, QMessageBox::No, question);
  // Exit goes through the same question; here only that it asks is checked, and No lets the view
  // close.
  view.Action("exit")->trigger();
  EXPECT_FALSE(question.isEmpty());
  EXPECT_FALSE(view.isVisible());
}

TEST(MainWindowViewTest, ProgramHelpOpensTheHelpFileBesideTheProgram) {
  VelkarnProgram program;
  program.Show();
  std::string opened;
  // The handler records the path that the help command asks for.
  program.Ui().SetHelpHandler([&opened](const std::string& file) { opened = file; });
  program.MainView().Action("programHelp")->trigger();  // F1, as its shortcut says
  // The expected path is the application directory followed by /help.hlp.
  EXPECT_EQ(opened, (QCoreApplication::applicationDirPath() + "/help.hlp").toStdString());
}

// A new project takes the diagram away: Simulate is off, not left pressed.
TEST(MainWindowViewTest, ANewProjectLeavesSimulateOff) {
  VelkarnProgram program;
  program.Show();
  MainWindowView& view = program.MainView();
  // A realized one-product function gives a diagram, so Simulate can be turned on.
  program.Parts().document.FunctionText = "x1x0";
  view.Run([&] { program.mainWindow().RunRealization(); });
  // Triggering the checkable action presses it.
  view.Action("simulateButton")->trigger();
  EXPECT_TRUE(view.Action("simulateButton")->isChecked());
  // A new project must both disable Simulate and uncheck it.
  view.Action("newProject")->trigger();
  EXPECT_FALSE(view.Action("simulateButton")->isEnabled());
  EXPECT_FALSE(view.Action("simulateButton")->isChecked());
}

// The note on an exact cover has its own line below a long function: no label of the
// view overlaps another, however many lines the function takes.
TEST(MainWindowViewTest, TheExactCoverNoteStandsBelowALongFunction) {
  VelkarnProgram program;
  program.Show();
  // A long function text whose label spans several lines.
  const std::string text = testing::ParityOfTen();
  program.Parts().document.FunctionText = text;
  ExactMinimum exact;
  exact.text = text;
  // Figures for the exact-cover note; the note label is found below by the 512 in its text.
  exact.products = exact.specifiedProducts = exact.lowerBound = 512;
  exact.literals = 5120;
  exact.proven = true;
  program.mainWindow().ExactCover = exact;
  // FunctionReady builds the labels for the function and the note.
  program.MainView().Run([&] { program.mainWindow().SetMainState(MainState::FunctionReady); });

  std::vector<QLabel*> shown;
  // Only labels with text that would show within the diagram panel count.
  for (QLabel* label : program.MainView().DiagramPanel()->findChildren<QLabel*>()) {
    if (!label->text().isEmpty() && label->isVisibleTo(program.MainView().DiagramPanel()))
      shown.push_back(label);
  }
  auto find = [&shown](const char* start) -> QLabel* {
    for (QLabel* label : shown) {
      if (label->text().startsWith(QString::fromLatin1(start))) return label;
    }
    return nullptr;
  };
  // Labels are found by the start of their text.
  QLabel* function = find("~x9~x8");
  QLabel* note = find("Exact minimum: 512 products");
  ASSERT_NE(function, nullptr);
  ASSERT_NE(note, nullptr);
  // The note must start below the bottom of the function label, both as laid out and at its
  // preferred height, so a squeezed label cannot pass.
  EXPECT_GE(note->y(), function->y() + function->height());
  EXPECT_GE(note->y(), function->y() + function->sizeHint().height());
  // Every ordered pair is compared, so each overlap is reported twice.
  for (QLabel* a : shown) {
    for (QLabel* b : shown) {
      if (a == b) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << a->text().left(30).toStdString() << " / " << b->text().left(30).toStdString();
    }
  }
}

// At the smallest window the tool bar has no room for every button: its extension
// button opens the rest, Simulate among them, whole and usable, and closes them again.
TEST(MainWindowViewTest, TheToolBarOverflowOpensAtTheSmallestWindow) {
  VelkarnProgram program;
  program.Show();
  MainWindowView& view = program.MainView();
  // The smallest size leaves too little width for the whole tool bar.
  view.resize(view.minimumSize());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  auto* bar = view.findChild<QToolBar*>(QStringLiteral("toolBar"));
  ASSERT_NE(bar, nullptr);
  // qt_toolbar_ext_button is the object name Qt gives a tool bar's extension button.
  auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
  ASSERT_NE(extension, nullptr);
  QWidget* simulate = bar->widgetForAction(view.Action("simulateButton"));
  ASSERT_NE(simulate, nullptr);
  // Without overflow the rest of the test would prove nothing, so it stops here.
  ASSERT_TRUE(extension->isVisible()) << "the buttons all fit: the overflow is not reached";
  EXPECT_FALSE(simulate->isVisible());
  // 33 is the height the collapsed bar is expected to have; it is checked again after closing.
  EXPECT_EQ(bar->height(), 33);

  // The main window animates the tool bar's opening and closing.
  QTest::mouseClick(extension, Qt::LeftButton);
  // qWaitFor polls while processing events, giving the animation time; Simulate must end visible
  // and lie wholly inside the grown bar.
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return simulate->isVisible() && bar->rect().contains(simulate->geometry());
  })) << "Simulate lies at y "
      << simulate->y() << " of a tool bar " << bar->height() << " high";

  // A second click closes the overflow: Simulate hides and the bar returns to 33.
  QTest::mouseClick(extension, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !simulate->isVisible() && bar->height() == 33; }));
}

}  // namespace
}  // namespace velkarn::ui
