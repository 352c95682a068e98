#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "tests/display/screen_probe.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/ui/compare_dialog_view.h"
#include "velkarn/windows/ui/design_dialog_view.h"
#include "velkarn/windows/ui/input_dialog_view.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/progress_dialog_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

// A command that shows a modal dialog returns only when the dialog closes, so what the
// user does in the dialog is scheduled before the command starts: `act` runs inside
// the dialog's event loop once a visible, exposed modal widget of that class is up.
// A dialog that `act` leaves open is rejected after a few seconds, so a failing test
// ends instead of hanging.
template <typename Dialog>
void WhenModal(std::function<void(Dialog*)> act) {
  auto* poll = new QTimer;
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, started, act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      if (started->elapsed() > 5000) {
        ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " appeared";
        poll->deleteLater();
      }
      return;
    }
    poll->stop();
    poll->deleteLater();
    if (!QTest::qWaitForWindowExposed(dialog, 5000)) ADD_FAILURE() << "dialog not exposed";
    QPointer<Dialog> guard(dialog);
    act(dialog);
    if (guard && guard->isVisible()) {
      QTimer::singleShot(5000, guard, [guard] {
        if (guard && guard->isVisible()) {
          ADD_FAILURE() << "the dialog stayed open";
          static_cast<QDialog*>(guard.data())->reject();
        }
      });
    }
  });
  poll->start();
}

struct VelkarnOnScreen : ::testing::Test {
  VelkarnProgram program;

  void SetUp() override {
    program.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.MainView(), 5000));
  }

  // Runs a command of the menu or the tool bar.
  void Trigger(const char* action) {
    QAction* found = program.MainView().Action(action);
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
  }

  // Opens the canonical entry and accepts it with these groups.
  void EnterCanonical(const TextList& ones, const TextList& dontCares) {
    WhenModal<InputDialogView>([&](InputDialogView* dialog) {
      program.inputDialog().Document.Ones = ones;
      program.inputDialog().Document.DontCares = dontCares;
      dialog->Sync();
      QTest::mouseClick(dialog->CanonicalOk(), Qt::LeftButton);
    });
    Trigger("canonicalEntryButton");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }

  ProgressDialogView* ProgressWindow() {
    return program.MainView().findChild<ProgressDialogView*>();
  }
};

// The canonical entry opens with the focus in the term box: typing and Enter add terms.
TEST_F(VelkarnOnScreen, CanonicalEntryStartsInTheTermBox) {
  WhenModal<InputDialogView>([&](InputDialogView* dialog) {
    // A real display activates the window after showing it, later on a busy machine.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, 5000));
    EXPECT_EQ(QApplication::focusWidget(), dialog->TermText());
    EXPECT_TRUE(dialog->TermText()->isVisible());
    EXPECT_GE(dialog->TermText()->width(), 30);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::mouseClick(dialog->CanonicalOk(), Qt::LeftButton);
  });
  Trigger("canonicalEntryButton");
  EXPECT_EQ(program.inputDialog().Document.Ones, (TextList{"3", "5"}));
}

QPushButton* ButtonCaptioned(QWidget* dialog, const QString& caption) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

// A user's main path: type a literal function, realize it, zoom with the keyboard, and
// close the window, answering the question about the unsaved project.
TEST_F(VelkarnOnScreen, LiteralFunctionIsRealizedZoomedAndClosedWithTheQuestion) {
  WhenModal<InputDialogView>([&](InputDialogView* dialog) {
    auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("functionText"));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(display_test::Soon([&] { return QApplication::focusWidget() == text; }));
    QTest::keyClicks(text, "x3x1+~x3x0");
    QTest::keyClick(text, Qt::Key_Return);
  });
  Trigger("literalEntryButton");
  EXPECT_EQ(program.inputDialog().Document.FunctionText, "~x3x0+x3x1");  // minimized

  WhenModal<DesignDialogView>([&](DesignDialogView* dialog) {
    QPushButton* ok = ButtonCaptioned(dialog, QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  Trigger("realizeButton");
  MainWindowView& view = program.MainView();
  QWidget* diagram = view.findChild<QWidget*>(QStringLiteral("diagramImage"));
  ASSERT_NE(diagram, nullptr);
  ASSERT_TRUE(
      display_test::Soon([&] { return view.DiagramPanel()->isVisible() && diagram->isVisible(); }));
  EXPECT_GE(diagram->width(), 150);
  EXPECT_GE(diagram->height(), 150);
  EXPECT_TRUE(display_test::Soon(
      [&] { return display_test::DarkPixelsOnScreen(*view.DiagramPanel()) > 500; }));
  const int width = diagram->width();

  view.activateWindow();
  ASSERT_TRUE(display_test::Soon([&] { return view.isActiveWindow(); }));
  QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_TRUE(display_test::Soon([&] { return diagram->width() > width; }));
  QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_TRUE(display_test::Soon([&] { return diagram->width() == width; })) << diagram->width();

  QString question;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    question = box->text();
    box->button(QMessageBox::No)->click();
  });
  EXPECT_TRUE(view.close());
  EXPECT_EQ(question, "Save changes to the project \"Untitled\" before closing?");
  EXPECT_FALSE(view.isVisible());
}

// The Simulate mode: a click on an input's toggle, or its number typed, recolours the
// wires it drives on screen, and a walk through all inputs ends in agreement.
TEST_F(VelkarnOnScreen, SimulationColoursTheWiresByTheInputsValues) {
  FunctionDocument& function = program.inputDialog().Document;
  function.Representation = RepLiteral;
  function.FunctionText = "x2x1+~x2x0";
  program.designDialog().ChosenDesign.Structure = engine::Multiplexer;
  program.designDialog().ChosenDesign.MuxAddressInputs = 1;
  MainWindowView& view = program.MainView();
  view.resize(760, 620);
  view.Run([&] { program.mainWindow().RunRealization(); });
  QWidget* diagram = view.findChild<QWidget*>(QStringLiteral("diagramImage"));
  ASSERT_NE(diagram, nullptr);
  ASSERT_TRUE(display_test::Soon([&] { return diagram->isVisible(); }));

  Trigger("simulateButton");
  QWidget* bar = view.findChild<QWidget*>(QStringLiteral("simulationBar"));
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(display_test::Soon([&] { return bar->isVisible(); }));
  auto* x2 = bar->findChild<QToolButton*>(QStringLiteral("x2"));
  ASSERT_NE(x2, nullptr);
  EXPECT_FALSE(bar->findChild<QToolButton*>(QStringLiteral("x3"))->isVisible());

  // The multiplexer's select pin carries x2: a point on it, below the body.
  const DiagramEngine& engine = program.Parts().diagramEngine;
  const engine::Element& mux = engine.Circuit.Elements[0];
  const diagram::ElementPlace& at = engine.ElementPlaces[0];
  const int z = engine.Zoom;
  const QPoint pin(at.X + z, program.mainWindow().DiagramView->DiagramTop + at.Y +
                                 (mux.InputCount + 1) * z + z / 2);
  const QColor zero = QColor::fromRgb(0x0072B2), one = QColor::fromRgb(0xD55E00);
  auto pinShows = [&](const QColor& colour, int dx = 0) {
    return display_test::Soon([&] {
      return display_test::Near(display_test::ScreenPixel(*diagram, pin + QPoint(dx, 0)), colour);
    });
  };
  EXPECT_TRUE(pinShows(zero));
  QTest::mouseClick(x2, Qt::LeftButton);
  EXPECT_TRUE(x2->isChecked());
  EXPECT_TRUE(pinShows(one));
  EXPECT_TRUE(pinShows(one, 1));  // a 1 is drawn heavier
  EXPECT_TRUE(pinShows(one, -1));
  if (const char* dir = std::getenv("VR_DISPLAY_SHOTS")) {
    display_test::GrabFromScreen(view).save(QString::fromUtf8(dir) + "/simulation.png");
  }
  view.activateWindow();
  ASSERT_TRUE(display_test::Soon([&] { return view.isActiveWindow(); }));
  QTest::keyClick(&view, Qt::Key_2);
  EXPECT_TRUE(pinShows(zero));
  EXPECT_FALSE(x2->isChecked());

  auto* pace = bar->findChild<QSpinBox*>(QStringLiteral("walkPace"));
  ASSERT_NE(pace, nullptr);
  pace->setValue(20);
  QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("walkAllInputs")), Qt::LeftButton);
  auto* status = bar->findChild<QLabel*>(QStringLiteral("simulationStatus"));
  EXPECT_TRUE(display_test::Soon([&] {
    return status->text() == "All 8 input combinations agree with the function.";
  })) << status->text().toStdString();
  EXPECT_TRUE(pinShows(one));  // it ends on 7: x2 = 1

  Trigger("simulateButton");
  EXPECT_TRUE(display_test::Soon([&] { return !bar->isVisible(); }));
  EXPECT_TRUE(pinShows(Qt::black));
}

TextList EvenNumbersBelow1024() {
  TextList even;
  for (int value = 0; value < 1024; value += 2) even.push_back(std::to_string(value));
  return even;
}

// Generating many zeros, alone or before a long merging, shows the progress window,
// and it stays with the result and the time.
TEST_F(VelkarnOnScreen, ProgressWindowStaysAfterGeneratingZeros) {
  struct Case {
    TextList ones, dontCares;
  };
  for (const Case& c : {Case{EvenNumbersBelow1024(), {}}, Case{{"1"}, {"1023"}}}) {
    SCOPED_TRACE(c.ones.size());
    EnterCanonical(c.ones, c.dontCares);
    ProgressDialogView* progress = ProgressWindow();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(display_test::Soon([&] { return progress->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(progress, 5000));
    const auto labels = progress->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), "Progress of minimization: FINISHED!");
    EXPECT_TRUE(labels[1]->text().startsWith("Minimization time: "));
    EXPECT_TRUE(labels[1]->text().endsWith("s"));
    // On screen, not behind the main window: the screen shows the window's own pixels.
    EXPECT_TRUE(display_test::Soon([&] { return display_test::ShowsItself(*progress); }));
    EXPECT_TRUE(progress->isVisible());
    progress->close();
    EXPECT_TRUE(display_test::Soon([&] { return !progress->isVisible(); }));
  }
}

// Compare structures on screen: the cheapest rows are tinted and starred, and a row
// chosen with the keyboard is drawn in the main window.
TEST_F(VelkarnOnScreen, ComparedStructureChosenWithTheKeyboardIsDrawn) {
  EnterCanonical({"1", "3", "5", "7", "6"}, {});
  ASSERT_EQ(program.inputDialog().Document.FunctionText, "x0+x2x1");
  bool shown = false;
  WhenModal<CompareDialogView>([&](CompareDialogView* dialog) {
    QTableWidget* table = dialog->Table();
    ASSERT_GE(table->rowCount(), 2);
    // Row 0 is the 4-to-1 multiplexer: one package, so it is among the cheapest.
    ASSERT_EQ(table->item(0, CompareDialogView::kMarkColumn)->text(), QStringLiteral("\u2605"));
    const QRect size = table->visualItemRect(table->item(0, 2));
    const QPoint blank(size.right() - 3, size.center().y());
    EXPECT_TRUE(display_test::Soon([&] {
      return display_test::Near(display_test::ScreenPixel(*table->viewport(), blank),
                                QColor(0xE3, 0xF4, 0xDC));
    })) << display_test::ScreenPixel(*table->viewport(), blank).name().toStdString();
    shown = true;
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_TRUE(dialog->RealizeButton()->isEnabled());
    QTest::keyClick(table, Qt::Key_Return);
  });
  Trigger("compareStructures");
  EXPECT_TRUE(shown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(program.mainWindow().StructureName, "Multiplexer");
  EXPECT_EQ(program.designDialog().ChosenDesign.MuxAddressInputs, 2);
  MainWindowView& view = program.MainView();
  EXPECT_TRUE(display_test::Soon(
      [&] { return display_test::DarkPixelsOnScreen(*view.DiagramPanel()) > 500; }));
}

// F1 in a modal dialog opens the help in front of it, as a window of the dialog, which a
// modal dialog does not block: it can be read and scrolled beside the dialog.
TEST_F(VelkarnOnScreen, HelpFromAModalDialogOpensInFrontOfIt) {
  bool checked = false;
  WhenModal<InputDialogView>([&](InputDialogView* dialog) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QWidget* help = nullptr;
    EXPECT_TRUE(display_test::Soon([&] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == QLatin1String("Velkarn Help") && window->isVisible())
          help = window;
      }
      return help != nullptr && QTest::qWaitForWindowExposed(help, 100);
    }));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentWidget(), dialog);  // not blocked by the dialog
    EXPECT_TRUE(display_test::Soon([&] { return display_test::ShowsItself(*help); }));
    help->close();
    QTest::mouseClick(dialog->CanonicalCancel(), Qt::LeftButton);
    checked = true;
  });
  Trigger("canonicalEntryButton");
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace velkarn::ui
