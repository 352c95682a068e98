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
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>
#include <string>

#include "tests/display/screen_probe.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/windows/ui/design_dialog_view.h"
#include "velkarn/windows/ui/input_dialog_view.h"
#include "velkarn/windows/ui/main_window_view.h"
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
// printer, instead of saying that there is none.
TEST_F(VelkarnMainWindowOnScreen, PrintSetupOpensThePageSetupWithoutAPrinter) {
  EnterLiteral("x3x1+~x3x0");
  RealizeWithTheDialogsChoice();
  auto pageSetup = std::make_shared<bool>(false);
  WhenModalAppears<QPageSetupDialog>(
      [pageSetup](QPageSetupDialog* dialog) {
        *pageSetup = true;
        dialog->reject();
      },
      5000, &scope);
  auto message = std::make_shared<QString>();
  AnswerMessage(message, QMessageBox::Ok);
  Trigger("printSetup");
  EXPECT_TRUE(*pageSetup);
  EXPECT_EQ(*message, QString());
}

}  // namespace
}  // namespace velkarn::ui
