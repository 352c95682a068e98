// velkarn's main window on a real display: what it shows before and after a
// realization, and its file, export and printer commands through Qt's own dialogs,
// answered as a user answers them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>
#include <string>

#include "tests/display/screen_probe.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/ui/design_dialog_view.h"
#include "velkarn/windows/ui/input_dialog_view.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/map_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

using display_test::DarkPixelsOnScreen;
using display_test::Soon;
using display_test::WhenModalAppears;

int DarkPixels(const QImage& image, int rows) {
  int dark = 0;
  for (int y = 0; y < std::min(rows, image.height()); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 96) ++dark;
    }
  }
  return dark;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class VelkarnMainWindowOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    program.Show();
    ASSERT_TRUE(display_test::ShowAndWaitExposed(view()));
  }

  MainWindowView& view() { return program.MainView(); }
  QLabel* Label(const char* name) { return view().findChild<QLabel*>(QLatin1String(name)); }
  QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }

  // Runs a menu or tool-bar command; a dialog it opens is answered by what was
  // scheduled before.
  void Trigger(const char* action) {
    QAction* found = view().Action(action);
    ASSERT_NE(found, nullptr) << action;
    ASSERT_TRUE(found->isEnabled()) << action;
    found->trigger();
  }

  // Answers the next file dialog with this path, typed into its name box.
  void AnswerFileDialog(const QString& path, QString* title = nullptr) {
    WhenModalAppears<QFileDialog>(
        [path, title](QFileDialog* dialog) {
          if (title != nullptr) *title = dialog->windowTitle();
          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_NE(name, nullptr);
          name->setText(path);
          QTest::keyClick(name, Qt::Key_Return);
        },
        5000, &scope);
  }
  // Answers the next message box with its first button, keeping its text.
  void AnswerMessage(std::shared_ptr<QString> text, QMessageBox::StandardButton button,
                     int timeoutMs = 5000) {
    WhenModalAppears<QMessageBox>(
        [text, button](QMessageBox* box) {
          *text = box->text();
          QTest::mouseClick(box->button(button), Qt::LeftButton);
        },
        timeoutMs, &scope);
  }

  void EnterLiteral(const char* text) {
    WhenModalAppears<InputDialogView>(
        [text](InputDialogView* dialog) {
          auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("functionText"));
          ASSERT_NE(edit, nullptr);
          QTest::keyClicks(edit, text);
          QTest::keyClick(edit, Qt::Key_Return);
        },
        5000, &scope);
    Trigger("literalEntryButton");
  }

  void RealizeWithTheDialogsChoice() {
    WhenModalAppears<DesignDialogView>(
        [](DesignDialogView* dialog) {
          for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("OK")) QTest::mouseClick(button, Qt::LeftButton);
          }
        },
        5000, &scope);
    Trigger("realizeButton");
  }

  QTemporaryDir folder;
  VelkarnProgram program;
  QObject scope;  // the answers scheduled by a test end with it
};

// The minimized function shows at once, before any realization; the zoom level joins
// it in the status bar with the diagram.
TEST_F(VelkarnMainWindowOnScreen, TheFunctionShowsAfterMinimizationAndTheZoomWithTheDiagram) {
  EnterLiteral("x3x1+~x3x0+x3x1x0");
  QLabel* function = Label("functionLabel");
  ASSERT_TRUE(Soon([&] { return view().DiagramPanel()->isVisible() && function->isVisible(); }));
  EXPECT_EQ(function->text(), "~x3x0 + x3x1");
  EXPECT_EQ(Label("functionCaption")->text(), "Function after minimization:");
  EXPECT_TRUE(Soon([&] { return DarkPixelsOnScreen(*function) > 40; }));
  EXPECT_FALSE(view().ZoomLabel()->isVisible());
  EXPECT_FALSE(view().findChild<QWidget*>(QStringLiteral("zoomPanel"))->isVisible());

  RealizeWithTheDialogsChoice();
  ASSERT_TRUE(Soon([&] { return view().ZoomLabel()->isVisible(); }));
  EXPECT_EQ(view().ZoomLabel()->text(), "Zoom: 17");
  EXPECT_TRUE(Soon([&] { return DarkPixelsOnScreen(*view().ZoomLabel()) > 20; }));
  Trigger("zoomOutButton");
  EXPECT_EQ(view().ZoomLabel()->text(), "Zoom: 15");
}

// Save project as and Save function as write the files the dialogs name; Open function
// shows the function at once and Open project draws the diagram.
TEST_F(VelkarnMainWindowOnScreen, SavesAndOpensProjectAndFunctionThroughTheFileDialogs) {
  EnterLiteral("x3x1+~x3x0");
  RealizeWithTheDialogsChoice();

  // The keyboard's Save As: the notice about what a project holds, then the dialog.
  auto notice = std::make_shared<QString>();
  AnswerMessage(notice, QMessageBox::Ok);
  QString title;
  AnswerFileDialog(Path("adder.vkp"), &title);
  ASSERT_TRUE(display_test::ShowAndWaitExposed(view()));
  QTest::keyClick(&view(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(Soon([&] { return QFile::exists(Path("adder.vkp")); }));
  EXPECT_TRUE(notice->startsWith("Selected option enables you to save function"));
  const QByteArray project = ReadAll(Path("adder.vkp"));
  EXPECT_TRUE(project.startsWith("VELKARN\r\n")) << project.toStdString();
  EXPECT_TRUE(project.contains("~x3x0+x3x1\r\n")) << project.toStdString();
  EXPECT_EQ(view().windowTitle(), "Velkarn (adder.vkp)");

  AnswerFileDialog(Path("adder.vkf"));
  Trigger("saveFunctionAs");
  EXPECT_TRUE(ReadAll(Path("adder.vkf")).startsWith("VELKARN\r\nLITERAL\r\n"));

  Trigger("newProject");
  ASSERT_TRUE(Soon([&] { return !view().DiagramPanel()->isVisible(); }));
  EXPECT_EQ(view().windowTitle(), "Velkarn (Untitled)");

  AnswerFileDialog(Path("adder.vkf"));
  Trigger("openFunction");
  EXPECT_EQ(view().windowTitle(), "Velkarn (adder.vkf)");
  ASSERT_TRUE(Soon([&] { return Label("functionLabel")->isVisible(); }));
  EXPECT_EQ(Label("functionLabel")->text(), "~x3x0 + x3x1");
  EXPECT_TRUE(Soon([&] { return DarkPixelsOnScreen(*Label("functionLabel")) > 40; }));
  EXPECT_EQ(Label("structureLabel")->text(), "");  // nothing realized yet

  AnswerFileDialog(Path("adder.vkp"));
  Trigger("openProject");
  ASSERT_TRUE(Soon([&] { return Label("structureLabel")->text() == "Multiplexer"; }));
  EXPECT_TRUE(Soon([&] { return DarkPixelsOnScreen(*view().DiagramPanel()) > 500; }));
}

// Export diagram and Export project write pictures of the diagram and of the page; a
// second export to the same name asks before it replaces the file.
TEST_F(VelkarnMainWindowOnScreen, ExportsTheDiagramAndThePageThroughTheSaveDialog) {
  EnterLiteral("x3x1+~x3x0");
  RealizeWithTheDialogsChoice();
  const DiagramEngine& engine = program.Parts().diagramEngine;

  QString title;
  AnswerFileDialog(Path("diagram.png"), &title);
  Trigger("exportDiagram");
  EXPECT_EQ(title, "Export diagram to BMP, JPEG or WMF");
  const QImage diagram(Path("diagram.png"));
  EXPECT_EQ(diagram.size(), QSize(engine.DiagramWidth, engine.DiagramHeight));
  EXPECT_GT(DarkPixels(diagram, diagram.height()), 300);

  AnswerFileDialog(Path("page.bmp"), &title);
  Trigger("exportProject");
  EXPECT_EQ(title, "Export project to BMP, JPEG or WMF");
  const QImage page(Path("page.bmp"));
  EXPECT_GE(page.width(), engine.DiagramWidth);
  EXPECT_GT(page.height(), engine.DiagramHeight);
  EXPECT_GT(DarkPixels(page, 70), 200);  // the heading

  QFile::resize(Path("diagram.png"), 0);
  auto question = std::make_shared<QString>();
  WhenModalAppears<QFileDialog>(
      [this, question](QFileDialog* dialog) {
        AnswerMessage(question, QMessageBox::Yes);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(Path("diagram.png"));
        QTest::keyClick(name, Qt::Key_Return);
      },
      5000, &scope);
  Trigger("exportDiagram");
  EXPECT_TRUE(question->contains("already exists")) << question->toStdString();
  EXPECT_EQ(QImage(Path("diagram.png")).size(), diagram.size());
}

// Print setup sets up the page for printing to a PDF file where the system has no
// printer, instead of saying that there is none; it also chooses whether a diagram larger
// than its page is scaled or tiled, kept when the dialog is accepted.
TEST_F(VelkarnMainWindowOnScreen, PrintSetupOpensThePageSetupWithoutAPrinter) {
  EnterLiteral("x3x1+~x3x0");
  RealizeWithTheDialogsChoice();
  auto shown = std::make_shared<QString>();
  auto pageSetup = [shown](bool accept) {
    return [shown, accept](QPageSetupDialog* dialog) {
      auto* scaled = dialog->findChild<QRadioButton*>(QStringLiteral("scaledPicture"));
      auto* tiled = dialog->findChild<QRadioButton*>(QStringLiteral("tiledPicture"));
      if (scaled == nullptr || tiled == nullptr) {
        *shown = QStringLiteral("no choice");
        dialog->reject();
        return;
      }
      *shown = scaled->isChecked() ? scaled->text() : tiled->text();
      tiled->setChecked(true);
      accept ? dialog->accept() : dialog->reject();
    };
  };
  auto message = std::make_shared<QString>();
  AnswerMessage(message, QMessageBox::Ok);
  WhenModalAppears<QPageSetupDialog>(pageSetup(false), 5000, &scope);
  Trigger("printSetup");
  EXPECT_EQ(*shown, QStringLiteral("&Scaled down to fit the page"));
  EXPECT_EQ(program.mainWindow().DiagramOnPaper, platform::PictureOnPaper::Scaled);
  WhenModalAppears<QPageSetupDialog>(pageSetup(true), 5000, &scope);
  Trigger("printSetup");
  EXPECT_EQ(program.mainWindow().DiagramOnPaper, platform::PictureOnPaper::Tiled);
  WhenModalAppears<QPageSetupDialog>(pageSetup(false), 5000, &scope);
  Trigger("printSetup");
  EXPECT_EQ(*shown, QStringLiteral("&Tiled at full size over several pages"));
  EXPECT_EQ(*message, QString());
}

// Import PLA asks which output of a file of several to take, from a list, and opens the
// canonical entry with its terms; OK minimizes it. The exports write the function and
// the realized circuit.
TEST_F(VelkarnMainWindowOnScreen, ImportsAPlaOutputChosenFromTheListAndExportsTheCircuit) {
  QFile pla(Path("two.pla"));
  ASSERT_TRUE(pla.open(QIODevice::WriteOnly));
  pla.write(".i 3\n.o 2\n.ob F G\n.type fd\n1-0 10\n011 -1\n001 01\n.e\n");
  pla.close();
  AnswerFileDialog(Path("two.pla"));
  auto listed = std::make_shared<QStringList>();
  WhenModalAppears<QInputDialog>(
      [listed](QInputDialog* dialog) {
        *listed = dialog->comboBoxItems();
        auto* list = dialog->findChild<QListView*>();
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(list->model()->index(1, 0));
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
          if (button->text() == QLatin1String("OK")) QTest::mouseClick(button, Qt::LeftButton);
        }
      },
      5000, &scope);
  auto ones = std::make_shared<int>(-1);
  WhenModalAppears<InputDialogView>(
      [ones, this](InputDialogView* dialog) {
        *ones = static_cast<int>(program.Parts().document.Ones.size());
        QTest::mouseClick(dialog->CanonicalOk(), Qt::LeftButton);
      },
      5000, &scope);
  QTest::keyClick(&view(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(*ones, 2);
  EXPECT_EQ(*listed, (QStringList{"F", "G"}));
  QLabel* function = Label("functionLabel");
  ASSERT_TRUE(Soon([&] { return function->isVisible(); }));
  EXPECT_EQ(function->text(), "~x2x0");  // G: the Ones 1 and 3
  EXPECT_TRUE(view().Action("exportPla")->isEnabled());
  EXPECT_FALSE(view().Action("exportVerilog")->isEnabled());

  RealizeWithTheDialogsChoice();
  ASSERT_TRUE(Soon([&] { return view().Action("exportVerilog")->isEnabled(); }));
  AnswerFileDialog(Path("g.v"));
  Trigger("exportVerilog");
  const QByteArray verilog = ReadAll(Path("g.v"));
  EXPECT_TRUE(verilog.startsWith("// F = ~x2x0\n")) << verilog.toStdString();
  EXPECT_TRUE(verilog.contains("module circuit(")) << verilog.toStdString();
  AnswerFileDialog(Path("g"));  // typed without an extension
  Trigger("exportPla");
  EXPECT_EQ(ReadAll(Path("g.pla")), ".i 3\n.o 1\n.ilb x2 x1 x0\n.ob F\n.type f\n.p 1\n0-1 1\n.e\n");
}

// The Map tab beside the diagram shows the minimized function's map with the legend
// beside it in the default window, steps through its two minimal covers, highlights the
// product chosen in the legend and exports the map as SVG.
TEST_F(VelkarnMainWindowOnScreen, TheMapTabShowsTheMapAndStepsThroughTwoCovers) {
  EnterLiteral("x2x1+~x2~x0+~x1x0");
  ASSERT_TRUE(Soon([&] { return Label("functionLabel")->isVisible(); }));
  QTabWidget* tabs = view().ViewTabs();
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
  MapView& map = program.Map();
  QWidget* shown = map.MapArea()->parentWidget();  // the scroll area's viewport
  ASSERT_TRUE(Soon([&] { return map.MapArea()->isVisible(); }));
  EXPECT_TRUE(Soon([&] { return DarkPixelsOnScreen(*shown) > 300; }));
  // The legend takes less than a third of the default window; the map most of the rest.
  EXPECT_EQ(view().width(), 408);
  EXPECT_LT(map.Legend()->width() * 3, view().width());
  EXPECT_GT(shown->width(), view().width() / 2);
  ASSERT_EQ(map.Legend()->count(), 3);

  QTest::mouseClick(map.FindCoversButton(), Qt::LeftButton);
  ASSERT_TRUE(Soon([&] { return map.CoversLabel()->isVisible(); }));
  EXPECT_EQ(map.CoversLabel()->text(), "Minimal covers: 2");
  const FunctionDocument& document = program.Parts().document;
  const std::string first = document.FunctionText;
  EXPECT_TRUE(Soon([&] { return DarkPixelsOnScreen(*shown) > 300; }));
  const QImage firstMap = display_test::GrabFromScreen(*shown);
  ASSERT_TRUE(map.NextButton()->isEnabled());
  QTest::mouseClick(map.NextButton(), Qt::LeftButton);
  const std::string second = document.FunctionText;
  EXPECT_NE(second, first);
  EXPECT_TRUE(map.PreviousButton()->isEnabled());
  EXPECT_FALSE(map.NextButton()->isEnabled());
  EXPECT_TRUE(map.FunctionText()->text().contains(QStringLiteral(">~x2~x1</a>")) ||
              map.FunctionText()->text().contains(QStringLiteral(">x2x1</a>")))
      << map.FunctionText()->text().toStdString();
  EXPECT_TRUE(Soon([&] { return display_test::GrabFromScreen(*shown) != firstMap; }));
  QTest::mouseClick(map.PreviousButton(), Qt::LeftButton);
  EXPECT_EQ(document.FunctionText, first);

  // A product chosen in the legend has its cells filled in pale yellow.
  auto highlighted = [&] {
    const QImage screen = display_test::GrabFromScreen(*shown);
    int pale = 0;
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) {
        pale += display_test::Near(screen.pixelColor(x, y), QColor(0xFF, 0xF2, 0xA8)) ? 1 : 0;
      }
    }
    return pale;
  };
  EXPECT_EQ(highlighted(), 0);
  QListWidget* legend = map.Legend();
  QTest::mouseClick(legend->viewport(), Qt::LeftButton, {},
                    legend->visualItemRect(legend->item(0)).center());
  EXPECT_TRUE(Soon([&] { return highlighted() > 500; }));

  QString title;
  AnswerFileDialog(Path("map.svg"), &title);
  QTest::mouseClick(map.ExportButton(), Qt::LeftButton);
  EXPECT_EQ(title, "Export map");
  QSvgRenderer svg(Path("map.svg"));
  ASSERT_TRUE(svg.isValid());
  EXPECT_GT(svg.defaultSize().width(), 100);
  EXPECT_TRUE(ReadAll(Path("map.svg")).contains("<svg"));
}

}  // namespace
}  // namespace velkarn::ui
