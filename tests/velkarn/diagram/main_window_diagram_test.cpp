/*
 * Tests for how the main window shows a realized diagram, built on the program fixture's state.
 * The constructor places a MainWindowView over the fixture's main window and builds the
 * MainWindowDiagram from the program parts and that view. Each test first puts a sample circuit
 * into the fixture's diagram state, then calls Realized. It then drives the window through its
 * named actions and checks the fixture's state and the scripted UI.
 */
#include "velkarn/windows/ui/main_window_diagram.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "tests/support/velkarn_program_fixture.h"
#include "tests/velkarn/diagram/sample_models.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/program_parts.h"
#include "velkarn/windows/ui/diagram_view.h"
#include "velkarn/windows/ui/main_window_view.h"

namespace velkarn::ui {
namespace {

class MainWindowDiagramTest : public ::testing::Test, public velkarn::testing::ProgramFixture {
 protected:
  MainWindowDiagramTest() {
    window_ = std::make_unique<velkarn::ui::MainWindowView>(mainWindow);
    diagram_ = std::make_unique<MainWindowDiagram>(parts, *window_);
    window_->resize(900, 700);
    function.FunctionText = "x9x8x7x6+~x9x5x4+x3~x2x1x0";
  }
  // The name is set before the diagram view refreshes, and the window syncs last, after the state
  // changes to Realized.
  void Realized(const char* name) {
    mainWindow.StructureName = name;
    mainWindow.DiagramView->RefreshDiagramView();
    mainWindow.SetMainState(MainState::Realized);
    window_->Sync();
  }

  std::unique_ptr<velkarn::ui::MainWindowView> window_;
  std::unique_ptr<MainWindowDiagram> diagram_;
};

TEST_F(MainWindowDiagramTest, ARealizationShowsInTheScrollBoxAndZoomRedraws) {
  designDialog.ChosenDesign.Structure = engine::MultiplexerTree;
  diagram::samples::Tree(diagram.Circuit, 4);
  Realized("Multiplexer Tree");
  // The scroll box's widget must be the diagram view itself.
  auto* view = qobject_cast<DiagramView*>(window_->ScrollBox()->widget());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Label(3)->text(), QStringLiteral("Multiplexer Tree"));
  // The view's height follows the picture height from the diagram logic, and must still match
  // after a zoom redraws it.
  EXPECT_EQ(view->height(), diagram_->Logic().PictureHeight);
  const int height17 = diagram.DiagramHeight;

  // One zoom step moves both zoom values by 2: 17 becomes 19, and two steps out give 15.
  window_->Action("zoomInButton")->trigger();
  EXPECT_EQ(mainWindow.Zoom, 19);
  EXPECT_EQ(diagram.Zoom, 19);
  EXPECT_GT(diagram.DiagramHeight, height17);
  EXPECT_EQ(view->height(), diagram_->Logic().PictureHeight);
  window_->Action("zoomOutButton")->trigger();
  window_->Action("zoomOutButton")->trigger();
  EXPECT_EQ(mainWindow.Zoom, 15);

  // Screenshots are written only when VR_DIAGRAM_PICTURES names a directory; the second one is
  // taken after scrolling down by 900.
  if (const char* dir = std::getenv("VR_DIAGRAM_PICTURES")) {
    window_->show();
    window_->grab().save(
        QString::fromStdString((std::filesystem::path(dir) / "main_window_tree.png").string()));
    window_->ScrollBox()->verticalScrollBar()->setValue(900);
    window_->grab().save(QString::fromStdString(
        (std::filesystem::path(dir) / "main_window_tree_scrolled.png").string()));
  }
}

TEST_F(MainWindowDiagramTest, ExportCommandsUseTheDiagramEngine) {
  designDialog.ChosenDesign.Structure = engine::Demultiplexer;
  diagram::samples::Demultiplexer(diagram.Circuit);
  Realized("Demultiplexer");
  window_->Action("exportDiagram")->trigger();
  window_->Action("exportProject")->trigger();
  // Each export action opens exactly one dialog, in the order the actions were triggered.
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[0].options.title, "Export diagram to BMP, JPEG or WMF");
  EXPECT_EQ(ui.dialogs[1].options.title, "Export project to BMP, JPEG or WMF");
}

}  // namespace
}  // namespace velkarn::ui
