// A long exact search in the real windows: while it runs the progress window is modal
// and "Close window" cannot hide it, the main window's commands wait, closing the main
// window stops the search first, and the result lands in the function it was started for.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "velkarn/document/function_document.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/progress_dialog.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/progress_dialog_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

// Ten variables, about half of the combinations Ones: the exact search takes far longer
// than the test, so it is still running when the test acts.
TextList HardOnes() {
  std::mt19937 random(30);
  TextList ones;
  for (int value = 0; value < 1024; ++value) {
    if (random() % 2 == 0) ones.push_back(std::to_string(value));
  }
  return ones;
}

class RunningSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    program.Show();
    FunctionDocument& function = program.Parts().document;
    function.Ones = HardOnes();
    function.Zeros.clear();
    function.DontCares.clear();
    function.FunctionFileName = "search.vkf";
    program.mainWindow().Caption = "Velkarn (search.vkf)";
    program.inputDialog().ExactMinimum = true;
    // Every modal window other than the progress window is answered with Escape and
    // noted, so that a command that should have waited shows here instead of hanging.
    QObject::connect(&answerer, &QTimer::timeout, &answerer, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == Progress() || !modal->isVisible()) return;
      opened.push_back(modal->windowTitle().toStdString());
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    answerer.start(10);
  }

  ProgressDialogView* Progress() { return program.MainView().findChild<ProgressDialogView*>(); }
  ProgressDialog& Dialog() { return program.Parts().progressDialog; }
  bool Searching() {
    return Dialog().OperationRunning && Dialog().Heading == "Searching for the exact minimum:";
  }

  // Presses the canonical entry's OK as a command of the main window does, and calls
  // `act` once, from the search's own event processing, while the search runs.
  void MinimizeAndWhileSearching(const std::function<void()>& act) {
    QTimer poll;
    bool acted = false;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
      if (acted || !Searching()) return;
      acted = true;
      act();
    });
    poll.start(5);
    program.MainView().Run([this] { program.inputDialog().AcceptCanonicalEntry(); });
    EXPECT_TRUE(acted) << "the search ended before the test acted";
  }

  VelkarnProgram program;
  QTimer answerer;
  std::vector<std::string> opened;
};

TEST_F(RunningSearch, CannotBeHiddenAndStopKeepsTheBestCoverInItsOwnFunction) {
  MinimizeAndWhileSearching([this] {
    ProgressDialogView* view = Progress();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowModality(), Qt::ApplicationModal);
    // "Close window" is not offered while the search runs, and does nothing.
    EXPECT_FALSE(view->CloseButton()->isEnabled());
    Dialog().CloseIfIdle();
    EXPECT_TRUE(view->isVisible());
    // The busy bar: no measure of how far the search has got.
    EXPECT_EQ(view->ProgressBar()->maximum(), 0);

    // Commands that would start another function or realize this one wait.
    for (const char* command :
         {"newProject", "newProjectButton", "changeFunction", "designRealization",
          "compareStructures", "openProject", "newLiteralRepresentation"}) {
      program.MainView().Action(command)->trigger();
    }
    EXPECT_TRUE(opened.empty()) << opened.front();
    EXPECT_TRUE(Dialog().OperationRunning);

    view->StopButton()->click();
  });
  const FunctionDocument& function = program.Parts().document;
  ASSERT_TRUE(program.mainWindow().ExactCover.has_value());
  EXPECT_FALSE(program.mainWindow().ExactCover->proven);
  EXPECT_EQ(function.FunctionText, program.mainWindow().ExactCover->text);
  EXPECT_EQ(function.Ones, HardOnes());
  EXPECT_EQ(program.MainView().windowTitle().toStdString(), "Velkarn (search.vkf)");
  EXPECT_EQ(Dialog().Heading, "Stopped: the best cover found is kept.");
  // Over, the window no longer holds the others, and "Close window" hides it.
  EXPECT_EQ(Progress()->windowModality(), Qt::NonModal);
  EXPECT_TRUE(Progress()->CloseButton()->isEnabled());
  Progress()->CloseButton()->click();
  EXPECT_FALSE(Progress()->isVisible());
}

TEST_F(RunningSearch, ClosingTheMainWindowStopsTheSearchThenAsksAsUsual) {
  MinimizeAndWhileSearching([this] {
    EXPECT_FALSE(program.MainView().close());  // not yet: the search ends first
    EXPECT_FALSE(Dialog().IsRunning());
  });
  EXPECT_FALSE(Dialog().OperationRunning);
  ASSERT_TRUE(program.mainWindow().ExactCover.has_value());
  EXPECT_FALSE(program.mainWindow().ExactCover->proven);
  // Once the command has ended, the window closes with the question on the unsaved
  // function; Escape there keeps it open.
  for (int wait = 0; wait < 500 && opened.empty() && program.MainView().isVisible(); ++wait) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front(), "Close");
  EXPECT_TRUE(program.MainView().isVisible());
}

}  // namespace
}  // namespace velkarn::ui
