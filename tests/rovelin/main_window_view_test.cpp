#include "rovelin/ui/main_window_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>
#include <cmath>

#include "platform/testing/fake_clock.h"
#include "rovelin/ui/colours.h"
#include "rovelin/ui/commentary_lines.h"
#include "rovelin/ui/smart_check_box.h"
#include "rovelin/ui/table_view.h"
#include "tests/support/unnamed_controls.h"

namespace rovelin::ui {
namespace {

QToolButton* Button(MainWindowView& v, const char* name) {
  auto* button = v.findChild<QToolButton*>(QString::fromLatin1(name));
  if (!button) throw std::runtime_error(name);
  return button;
}

// A run plays its steps from the event loop; this handles events until it has ended.
bool WaitForRunEnd(MainWindowView& v) {
  return QTest::qWaitFor([&] { return !v.Window().presenter.Running(); }, 60000);
}

// The commentary's lines as the user reads them (without the breaks that show nothing).
QStringList Lines(MainWindowView& v) {
  return v.Commentary()->toPlainText().remove(QChar(0x200B)).split(QLatin1Char('\n'));
}

// Creates a table through the tool bar and types its rows into the value fields.
void Table(MainWindowView& v, int n, const std::vector<int>& ones, const std::vector<int>& zeros) {
  v.Window().variablesField.Set(n);
  v.Window().onesRowsField.Set(static_cast<int>(ones.size()));
  v.Window().zerosRowsField.Set(static_cast<int>(zeros.size()));
  v.Refresh();
  Button(v, "CreateTableButton")->click();
  for (std::size_t a = 0; a < ones.size(); ++a) {
    QLineEdit* field = v.Table()->OnesFields()[a];
    field->clear();
    QTest::keyClicks(field, QString::number(ones[a]));
  }
  for (std::size_t a = 0; a < zeros.size(); ++a) {
    QLineEdit* field = v.Table()->ZerosFields()[a];
    field->clear();
    QTest::keyClicks(field, QString::number(zeros[a]));
  }
}

TEST(MainWindowView, WindowSettingsAndTheToolBars) {
  MainWindowView v;
  EXPECT_EQ(v.windowTitle(), "Rovelin");
  EXPECT_EQ(v.size(), QSize(750, 484));
  EXPECT_EQ(v.minimumWidth(), 750);
  EXPECT_EQ(Button(v, "NextImplicantButton")->toolTip(), "Następny implikant");
  // The hints name the shortcuts.
  EXPECT_EQ(Button(v, "SaveButton")->toolTip(), "Zapisz plik (Ctrl+S)");
  EXPECT_EQ(Button(v, "OpenButton")->toolTip(), "Otwórz plik (Ctrl+O)");
  EXPECT_EQ(Button(v, "CreateTableButton")->toolTip(), "Tworzenie tabeli (Ctrl+N)");
  EXPECT_EQ(Button(v, "HelpButton")->toolTip(), "Pomoc (F1)");
  EXPECT_EQ(Button(v, "LearningHelpButton")->toolTip(), "Pomoc (F1)");
  EXPECT_EQ(Button(v, "ConfirmAnswerButton")->text(), "Zatwierdzenie odpowiedzi");
  EXPECT_EQ(Button(v, "ConfirmAnswerButton")->width(), 273);
  EXPECT_EQ(Button(v, "HintButton")->text(), "Nie znam odpowiedzi");
  EXPECT_TRUE(v.findChild<QToolBar*>("PresentationBar")->isVisibleTo(&v));
  EXPECT_FALSE(v.findChild<QToolBar*>("LearningBar")->isVisibleTo(&v));
  EXPECT_EQ(v.Table(), nullptr);
}

TEST(MainWindowView, TheTableIsLaidOutToThePixel) {
  MainWindowView v;
  v.Window().variablesField.Set(20);
  v.Window().onesRowsField.Set(2);
  v.Window().zerosRowsField.Set(2);
  v.Refresh();
  Button(v, "CreateTableButton")->click();
  TableView* k = v.Table();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(v.windowTitle(), "Rovelin - beznazwy");
  EXPECT_EQ(k->OnesCells()[0]->geometry(), QRect(40, 40, 29, 29));
  EXPECT_EQ(k->OnesCells()[20 + 3]->geometry(), QRect(130, 70, 29, 29));
  EXPECT_EQ(k->OnesCells()[23]->Tag(), 23);
  EXPECT_EQ(k->ZerosCells()[21]->geometry(), QRect(70, 30 + 100 + 30, 29, 29));
  EXPECT_EQ(k->OnesFields()[1]->geometry(), QRect(645, 71, 82, 22));
  EXPECT_EQ(k->ZerosFields()[0]->geometry(), QRect(645, 131, 82, 22));
  EXPECT_EQ(k->Notes()[1]->pos(), QPoint(732, 78));
  EXPECT_EQ(k->OnesFields()[0]->text(), "0");
  // The view is sized to hold every element as soon as it is created.
  EXPECT_GE(k->width(), 645 + 82);
  EXPECT_GE(k->height(), 30 + 100 + 30 + 29);
}

TEST(MainWindowView, ClickingACellAndTypingAValueFollowTheModel) {
  MainWindowView v;
  v.show();
  v.Window().variablesField.Set(4);
  v.Refresh();
  Button(v, "CreateTableButton")->click();
  TableView* k = v.Table();
  QTest::mouseClick(k->OnesCells()[0], Qt::LeftButton);
  EXPECT_EQ(k->OnesFields()[0]->text(), "8");
  EXPECT_TRUE(k->OnesCells()[0]->Checked());
  EXPECT_EQ(k->OnesCells()[0]->StateWord(), 1024);

  QLineEdit* field = k->OnesFields()[1];
  field->clear();
  QTest::keyClicks(field, "5");
  EXPECT_TRUE(k->OnesCells()[4 + 1]->Checked());
  EXPECT_TRUE(k->OnesCells()[4 + 3]->Checked());
  EXPECT_FALSE(k->OnesCells()[4 + 2]->Checked());
  field->clear();
  QTest::keyClicks(field, "20");
  EXPECT_EQ(field->text(), "20");
  QTest::keyClick(field, Qt::Key_Return);  // leaving the field limits the value
  EXPECT_EQ(field->text(), "15");
}

TEST(MainWindowView, ARunToTheEndShowsTheFunctionAndTheImplicants) {
  MainWindowView v;
  v.show();
  Table(v, 3, {2, 4, 0, 7}, {5});
  Button(v, "RunAllButton")->click();
  ASSERT_TRUE(WaitForRunEnd(v));
  EXPECT_FALSE(Button(v, "RunAllButton")->isChecked());
  const QStringList lines = Lines(v);
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[lines.size() - 3], "Funkcja ma postać:");
  EXPECT_EQ(lines[lines.size() - 2], "F = ~X0 + X1");
  EXPECT_EQ(lines.back(), "To jedyny minimalny zbiór implikantów.");
  ASSERT_EQ(v.Implicants().size(), 3u);
  // The chosen set is marked, in the text and for a screen reader, as well as violet.
  EXPECT_EQ(v.Implicants()[0]->text(), "1   ~X2");
  EXPECT_EQ(v.Implicants()[2]->text(), "3    X1   ✔");
  EXPECT_EQ(v.Implicants()[0]->accessibleName(), "Implikant 1: ~X2");
  EXPECT_EQ(v.Implicants()[2]->accessibleName(), "Implikant 3: X1, wybrany");
  // "~X2" and " X1" take the same room, so the entries' terms line up.
  const QFontMetrics entryMetrics(v.Implicants()[0]->font());
  EXPECT_EQ(entryMetrics.horizontalAdvance("1   ~"), entryMetrics.horizontalAdvance("3    "));
  EXPECT_EQ(v.Implicants()[1]->palette().color(QPalette::Window), QColor(153, 119, 255));
  EXPECT_EQ(v.Implicants()[0]->palette().color(QPalette::Window), ToQColor(palette::ButtonFace));
  EXPECT_EQ(v.Table()->Notes()[0]->text(), "1,2,3");
  EXPECT_EQ(v.Table()->OnesCells()[0]->Color(), QColor(153, 119, 255));
  // The chosen set is dotted as well as violet; the zeros rows at rest are plain.
  EXPECT_EQ(v.Table()->OnesCells()[0]->Pattern(), Qt::Dense6Pattern);
  EXPECT_EQ(v.Table()->ZerosCells()[0]->Pattern(), Qt::NoBrush);
}

// A screen reader names every control, and a cell by its row, column and value.
TEST(MainWindowView, EveryControlHasAName) {
  MainWindowView v;
  v.show();
  Table(v, 3, {2, 4}, {5});
  EXPECT_EQ(test_support::UnnamedControls(&v, {"rovelin::ui::SmartCheckBox"}),
            std::vector<std::string>{});
  EXPECT_EQ(v.Table()->OnesCells()[1]->accessibleName(), "Wiersz jedynkowy 1, kolumna X1: 1");
  EXPECT_EQ(v.Table()->ZerosCells()[0]->accessibleName(), "Wiersz zerowy 1, kolumna X2: 1");
  EXPECT_EQ(v.Table()->ZerosFields()[0]->accessibleName(), "Wartość wiersza zerowego 1");
  EXPECT_EQ(Button(v, "SlowDownButton")->accessibleName(), "Spowolnienie");
}

TEST(MainWindowView, EnteringAndLeavingTheLearningMode) {
  MainWindowView v;
  v.show();
  Table(v, 3, {0, 2, 3}, {1});
  Button(v, "EnterLearningButton")->click();
  EXPECT_FALSE(v.findChild<QToolBar*>("PresentationBar")->isVisibleTo(&v));
  EXPECT_TRUE(v.findChild<QToolBar*>("LearningBar")->isVisibleTo(&v));
  EXPECT_EQ(Lines(v).first(), "Zaznacz implikant prosty.");
  EXPECT_TRUE(Lines(v).last().startsWith("Teraz: w wierszu jedynkowym nr 1,"));
  EXPECT_TRUE(v.findChild<QLabel*>("RunStatus")->text().startsWith("Wiersz jedynkowy nr 1:"));
  EXPECT_FALSE(v.Table()->OnesFields()[0]->isEnabled());

  QTest::mouseClick(v.Table()->OnesCells()[2], Qt::LeftButton);
  EXPECT_EQ(v.Table()->OnesCells()[2]->Color(), QColor(68, 119, 255));
  Button(v, "ConfirmAnswerButton")->click();
  EXPECT_EQ(v.Implicants().size(), 1u);
  Button(v, "HintButton")->click();
  EXPECT_EQ(Lines(v).first(), "Szukaj kolejnego implikanta.");
  EXPECT_EQ(v.Table()->Notes()[1]->text(), "1");

  Button(v, "LeaveLearningButton")->click();
  EXPECT_TRUE(v.findChild<QToolBar*>("PresentationBar")->isVisibleTo(&v));
  EXPECT_FALSE(v.findChild<QToolBar*>("LearningBar")->isVisibleTo(&v));
  EXPECT_TRUE(v.Table()->OnesFields()[0]->isEnabled());
}

// The run hands the window its events every 10 ms; a clock that moves a millisecond at
// every reading makes it do so every few subsets however fast the build runs.
TEST(MainWindowView, DuringASlowedRunAtTempoZeroTheWindowRepaintsAndTakesClicks) {
  platform::testing::FakeClock clock;
  clock.stepPerReading = 1;
  MainWindowView v({}, &clock);
  v.show();
  v.Window().variablesField.Set(8);
  v.Window().onesRowsField.Set(20);
  v.Window().zerosRowsField.Set(20);
  v.Refresh();
  Button(v, "CreateTableButton")->click();
  v.Window().session.FillRandom(7);
  Button(v, "SlowDownButton")->click();
  v.Window().sliderPosition = 0;
  v.Refresh();

  struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++count;
      return false;
    }
  } paints;
  for (SmartCheckBox* cell : v.Table()->OnesCells()) cell->installEventFilter(&paints);

  int waits = 0;
  bool pressedDuringRun = false;
  std::function<void()> steer = [&] {
    MainWindow& window = v.Window();
    if (!window.presenter.Running()) return;
    if (!pressedDuringRun) {
      // The first events handled during the run: switch to "Następny implikant".
      Button(v, "NextImplicantButton")->click();
      pressedDuringRun = true;
    } else if (window.presenter.Waiting()) {
      ++waits;  // stopped at an implicant: let it run to the end
      Button(v, "RunAllButton")->click();
      return;
    }
    QTimer::singleShot(0, &v, steer);
  };
  const int before = paints.count;
  Button(v, "RunAllButton")->click();
  // The click has returned: the run goes on from the event loop.
  ASSERT_TRUE(v.Window().presenter.Running());
  QTimer::singleShot(0, &v, steer);
  ASSERT_TRUE(WaitForRunEnd(v));
  EXPECT_TRUE(pressedDuringRun);
  EXPECT_EQ(waits, 1);
  EXPECT_GT(paints.count, before);
  EXPECT_EQ(v.Window().session.state, ProgramState::Idle);
  EXPECT_TRUE(Lines(v).contains("Funkcja ma postać:"));
}

TEST(MainWindowView, ClosingTheWindowWhileARunWaitsEndsTheRun) {
  MainWindowView v;
  v.show();
  Table(v, 3, {2, 4, 0, 7}, {5});
  Button(v, "StepByStepButton")->click();
  ASSERT_TRUE(v.Window().presenter.Waiting());
  v.Window().session.modified = false;  // an unchanged table closes without a question
  v.close();
  EXPECT_FALSE(v.isVisible());
  EXPECT_FALSE(v.Window().presenter.Running());
  EXPECT_EQ(v.Window().session.state, ProgramState::Idle);
  EXPECT_EQ(v.Implicants().size(), 3u);
}

TEST(MainWindowView, APressAndClosingTheWindowDuringASlowedRunStopItsTimer) {
  MainWindowView v;
  v.show();
  Table(v, 3, {2, 4, 0, 7}, {5});
  Button(v, "SlowDownButton")->click();
  v.Window().sliderPosition = 1;  // pauses of 60 ms
  v.Refresh();
  Button(v, "RunAllButton")->click();
  // A pause is under way: the window is back in its event loop, waiting for the timer.
  ASSERT_TRUE(v.Window().presenter.Pausing());
  EXPECT_TRUE(v.Window().resume.pending);
  QTest::qWait(10);
  // "Redukcja implikantów" cuts the pause short; the run goes on once the press has
  // been handled and next stops at the end of the search.
  Button(v, "ReductionButton")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.Window().presenter.Waiting(); }, 10000));
  EXPECT_EQ(Lines(v)[0].left(11), "Znalezione ");
  v.Window().session.modified = false;  // an unchanged table closes without a question
  v.close();
  EXPECT_FALSE(v.Window().presenter.Running());
  EXPECT_FALSE(v.Window().resume.pending);
  EXPECT_EQ(v.Window().session.state, ProgramState::Idle);
  EXPECT_EQ(v.Implicants().size(), 3u);
  // Nothing is left to fire after the window has gone.
  QTest::qWait(100);
  EXPECT_FALSE(v.Window().presenter.Running());
}

TEST(SmartCheckBox, PropertiesStateWordAndClicks) {
  SmartCheckBox c;
  EXPECT_EQ(c.size(), QSize(120, 15));
  EXPECT_EQ(c.focusPolicy(), Qt::StrongFocus);  // reached with Tab as well as by a click
  EXPECT_EQ(c.Alignment(), SmartCheckBox::Justification::RightJustify);
  EXPECT_EQ(c.StateWord(), 0);
  c.SetChecked(true);
  EXPECT_EQ(c.StateWord(), 1024);
  c.SetEnabled(false);
  EXPECT_EQ(c.StateWord(), 1280);
  c.SetChecked(false);
  EXPECT_EQ(c.StateWord(), 256);

  int clicks = 0;
  QObject::connect(&c, &SmartCheckBox::OnClick, [&](int) { ++clicks; });
  c.show();
  QTest::mouseClick(&c, Qt::LeftButton);
  EXPECT_EQ(clicks, 0);  // disabled
  c.SetEnabled(true);
  c.SetShowHint(false);
  QTest::mouseClick(&c, Qt::LeftButton);
  EXPECT_EQ(clicks, 0);  // not clickable
  c.SetShowHint(true);
  QTest::mouseClick(&c, Qt::LeftButton);
  QTest::keyClick(&c, Qt::Key_Space);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(c.Checked());  // the value follows the model, not the click
}

TEST(CommentaryLines, AFunctionBreaksBetweenItsTermsAndALongTermBetweenItsLiterals) {
  const QFont font(QStringLiteral("Liberation Sans"), 11);
  const QFontMetrics metrics(font);
  const QString nbsp(QChar(0x00A0)), zwsp(QChar(0x200B));
  EXPECT_EQ(KeepTermsWhole("F = ~X2 X0 + X1~X0", metrics, 1000),
            "F" + nbsp + "=" + nbsp + "~X2" + nbsp + "X0 + X1~X0");
  // Only the term too wide for the line may break, before each of its literals.
  EXPECT_EQ(KeepTermsWhole("F = ~X2 X0 + X1", metrics, metrics.horizontalAdvance("~X2 X0") - 1),
            "F" + nbsp + "=" + nbsp + "~X2" + zwsp + nbsp + "X0 + X1");
  EXPECT_EQ(KeepTermsWhole("Funkcja ma postać:", metrics, 10), "Funkcja ma postać:");
}

// Where the memo breaks the lines of the function: none may fall inside a literal.
std::vector<QString> BreaksInsideLiterals(MainWindowView& v) {
  QApplication::processEvents();
  std::vector<QString> faults;
  for (QTextBlock block = v.Commentary()->document()->begin(); block.isValid();
       block = block.next()) {
    if (!block.text().startsWith(QLatin1Char('F'))) continue;
    const QString text = block.text();
    QTextLayout* layout = block.layout();
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
      const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
      if (text[end].isDigit() || text[end - 1] == QLatin1Char('~') ||
          text[end - 1] == QLatin1Char('X'))
        faults.push_back(text.mid(end - 4, 8));
    }
  }
  return faults;
}

TEST(MainWindowView, TheCommentaryKeepsItsHeightAndBreaksTheFunctionOnlyBetweenLiterals) {
  MainWindowView v;
  v.show();
  // Ones rows 0 and 2^20 - 1 with every neighbour of each as a zeros row: both
  // implicants need all twenty literals.
  std::vector<int> zeros;
  for (int bit = 0; bit < 20; ++bit) {
    zeros.push_back(1 << bit);
    zeros.push_back(((1 << 20) - 1) ^ (1 << bit));
  }
  Table(v, 20, {0, (1 << 20) - 1}, zeros);
  auto* implicantList = v.findChild<QScrollArea*>("ImplicantScroll");
  const int commentaryHeight = v.Commentary()->height();
  const int listHeight = implicantList->height();
  Button(v, "RunAllButton")->click();
  ASSERT_TRUE(WaitForRunEnd(v));
  ASSERT_TRUE(Lines(v)[Lines(v).size() - 2].startsWith("F = ~X19~X18"));
  EXPECT_EQ(Lines(v).last(), "To jedyny minimalny zbiór implikantów.");
  EXPECT_EQ(BreaksInsideLiterals(v), std::vector<QString>{});
  // The long text scrolls; the implicant list keeps its room.
  EXPECT_EQ(v.Commentary()->height(), commentaryHeight);
  EXPECT_EQ(implicantList->height(), listHeight);
  EXPECT_GT(v.Commentary()->verticalScrollBar()->maximum(), 0);

  Button(v, "EnterLearningButton")->click();
  for (int hint = 0; hint < 5 && v.Window().session.InLearningMode(); ++hint)
    Button(v, "HintButton")->click();
  ASSERT_EQ(Lines(v).last(), "Udzielonych podpowiedzi: 5");
  EXPECT_EQ(BreaksInsideLiterals(v), std::vector<QString>{});
  // The report can be saved or printed from the buttons under the commentary.
  EXPECT_TRUE(v.findChild<QWidget*>("ReportBar")->isVisibleTo(&v));
  EXPECT_EQ(v.findChild<QPushButton*>("SaveReportButton")->text(), "Zapisz raport…");

  // A taller window gives the commentary more room as well.
  const int before = v.Commentary()->height();
  v.resize(v.width(), v.height() + 200);
  QApplication::processEvents();
  EXPECT_GT(v.Commentary()->height(), before);
}

// Whether the widget lies wholly inside the part of the table the scroll box shows.
bool InSight(MainWindowView& v, QWidget* w) {
  auto* scroll = v.findChild<QScrollArea*>("TableScrollBox");
  const QRect shown(QPoint(0, 0), scroll->viewport()->size());
  return w->isVisible() &&
         shown.contains(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size()));
}

TEST(MainWindowView, HeadersAndRowNumbersStayInSightWhileALargeTableScrolls) {
  MainWindowView v;
  v.show();
  v.Window().variablesField.Set(20);
  v.Window().onesRowsField.Set(50);
  v.Window().zerosRowsField.Set(50);
  v.Refresh();
  Button(v, "CreateTableButton")->click();
  auto* scroll = v.findChild<QScrollArea*>("TableScrollBox");
  QApplication::processEvents();
  ASSERT_GT(scroll->verticalScrollBar()->maximum(), 1000);
  ASSERT_GT(scroll->horizontalScrollBar()->maximum(), 0);
  scroll->verticalScrollBar()->setValue(1700);
  scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
  QApplication::processEvents();
  TableView* k = v.Table();
  // The header of the last column and the number of a zeros row now in sight.
  EXPECT_TRUE(InSight(v, k->TopHeaders().back()));
  EXPECT_EQ(k->TopHeaders().back()->text(), "X0");
  QLabel* number = nullptr;
  for (QLabel* n : k->RowNumbers())
    if (InSight(v, n)) number = n;
  ASSERT_NE(number, nullptr);
  EXPECT_LT(number->mapTo(scroll->viewport(), QPoint(0, 0)).x(), 10);

  scroll->verticalScrollBar()->setValue(0);
  scroll->horizontalScrollBar()->setValue(0);
  QApplication::processEvents();
  EXPECT_EQ(k->TopHeaders()[0]->pos(), QPoint(50, 20));
  EXPECT_EQ(k->RowNumbers()[0]->pos(), QPoint(22, 43));
}

TEST(MainWindowView, AStepByStepRunKeepsTheCheckedRowInSight) {
  MainWindowView v;
  v.show();
  // The first term, ~X6, is checked against every zeros row down to the last, which it
  // covers.
  std::vector<int> zeros;
  for (int a = 0; a < 49; ++a) zeros.push_back(64 + a);
  zeros.push_back(1);
  Table(v, 7, {0}, zeros);
  Button(v, "StepByStepButton")->click();
  const TableModel& model = *v.Window().session.table;
  for (int presses = 0; presses < 60 && model.checkedRows.zerosRow < 49; ++presses) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.Window().presenter.Waiting(); }, 10000));
    Button(v, "StepByStepButton")->click();
    QApplication::processEvents();
  }
  ASSERT_EQ(model.checkedRows.zerosRow, 49);
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.Window().presenter.Waiting(); }, 10000));
  EXPECT_TRUE(InSight(v, v.Table()->ZerosFields()[49]));
  Button(v, "RunAllButton")->click();
  ASSERT_TRUE(WaitForRunEnd(v));
}

// The contrast ratio of two colours as accessibility guidelines define it (1 to 21).
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](int v) {
      const double x = v / 255.0;
      return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(MainWindowView, AWaitingRunSaysSoAndItsDisabledFieldsStayReadable) {
  MainWindowView v;
  v.show();
  Table(v, 3, {0, 2, 3}, {5});
  Button(v, "SlowDownButton")->click();
  auto* tempo = v.findChild<QLabel*>("TempoPause");
  ASSERT_NE(tempo, nullptr);
  // The tool bar lays out its new widgets once it handles its events; all of them fit.
  EXPECT_TRUE(QTest::qWaitFor([&] { return tempo->isVisibleTo(&v); }, 2000));
  EXPECT_TRUE(Button(v, "HelpButton")->isVisibleTo(&v));
  EXPECT_EQ(tempo->text(), "0,75 s");
  EXPECT_TRUE(v.findChild<QLabel*>("TempoFaster")->isVisibleTo(&v));
  v.findChild<QSlider*>("TempoSlider")->setValue(2);
  EXPECT_EQ(tempo->text(), "0,10 s");
  EXPECT_TRUE(v.findChild<QSlider*>("TempoSlider")->toolTip().contains("W lewo szybciej"));

  Button(v, "StepByStepButton")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.Window().presenter.Waiting(); }, 10000));
  auto* status = v.findChild<QLabel*>("RunStatus");
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->isVisibleTo(&v));
  EXPECT_EQ(status->text(),
            "Przebieg wstrzymany. Naciśnij jeden z przycisków przebiegu, aby kontynuować.");

  std::vector<QWidget*> disabled = {v.Table()->OnesFields()[1], v.Table()->ZerosFields()[0]};
  for (const char* spin : {"InputElementsSpin", "OnesRowsSpin", "ZerosRowsSpin"})
    disabled.push_back(v.findChild<QSpinBox*>(spin));
  // A disabled value field does not look as if it took typing.
  for (QWidget* field : {disabled[0], disabled[1]})
    EXPECT_EQ(field->palette().color(QPalette::Disabled, QPalette::Base), QColor(0xD4, 0xD0, 0xC8));
  for (QWidget* w : disabled) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_FALSE(w->isEnabled());
    const QPalette& colours = w->palette();
    EXPECT_GE(Contrast(colours.color(QPalette::Disabled, QPalette::Text),
                       colours.color(QPalette::Disabled, QPalette::Base)),
              4.5);
  }
  Button(v, "RunAllButton")->click();
  ASSERT_TRUE(WaitForRunEnd(v));
  EXPECT_EQ(status->text(),
            "Kliknij komórki albo wpisz wartości wierszy, potem uruchom algorytm albo przejdź do "
            "nauki („Wizualizacja/Test”).");
}

TEST(MainWindowView, NumbersTypedIntoTheSizeFieldsAreHeldToTheirRanges) {
  MainWindowView v;
  v.show();
  struct Typed {
    const char* spin;
    const char* text;
    int held;
  };
  for (const Typed& t : {Typed{"InputElementsSpin", "25", 20}, Typed{"ZerosRowsSpin", "99", 50},
                         Typed{"OnesRowsSpin", "0", 1}, Typed{"InputElementsSpin", "1", 2},
                         Typed{"OnesRowsSpin", "12", 12}}) {
    SCOPED_TRACE(t.text);
    auto* spin = v.findChild<QSpinBox*>(t.spin);
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    spin->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(t.text));
    EXPECT_EQ(edit->text(), QString::fromLatin1(t.text));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(spin->value(), t.held);
    EXPECT_EQ(edit->text(), QString::number(t.held));
  }
  EXPECT_EQ(v.Window().variablesField.value, 2);
  EXPECT_EQ(v.Window().zerosRowsField.value, 50);
  EXPECT_EQ(v.Window().onesRowsField.value, 12);
}

TEST(MainWindowView, SettingsComeBackAndABrokenFileGivesTheDefaults) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("rovelin.ini"));
  auto splitterSizes = [](MainWindowView& v, const char* name) {
    return v.findChild<QSplitter*>(QString::fromLatin1(name))->sizes();
  };
  QList<int> tableSplit;
  {
    MainWindowView v(file);
    v.show();
    v.resize(900, 640);
    v.move(37, 45);
    v.findChild<QSlider*>("TempoSlider")->setValue(4);
    v.findChild<QSpinBox*>("InputElementsSpin")->setValue(5);
    v.findChild<QSpinBox*>("ZerosRowsSpin")->setValue(9);
    v.findChild<QSplitter*>("TableSplitter")->setSizes({500, 400});
    tableSplit = splitterSizes(v, "TableSplitter");
    v.Window().recentFiles.Add("/tmp/dane.txt");
    v.Window().lastFolder = folder.path().toStdString();
    v.close();
  }
  {
    MainWindowView v(file);
    v.show();
    EXPECT_EQ(v.size(), QSize(900, 640));
    EXPECT_EQ(v.pos(), QPoint(37, 45));
    EXPECT_EQ(splitterSizes(v, "TableSplitter"), tableSplit);
    EXPECT_EQ(v.findChild<QSlider*>("TempoSlider")->value(), 4);
    EXPECT_EQ(v.Window().sliderPosition, 4);
    EXPECT_EQ(v.findChild<QSpinBox*>("InputElementsSpin")->value(), 5);
    EXPECT_EQ(v.Window().zerosRowsField.value, 9);
    EXPECT_EQ(v.Window().recentFiles.Paths(), (std::vector<std::string>{"/tmp/dane.txt"}));
    EXPECT_EQ(v.Window().lastFolder, folder.path().toStdString());
  }

  auto expectDefaults = [](MainWindowView& v) {
    EXPECT_EQ(v.size(), QSize(750, 484));
    EXPECT_EQ(v.Window().sliderPosition, 15);
    EXPECT_EQ(v.Window().variablesField.value, 8);
    EXPECT_EQ(v.Window().onesRowsField.value, 7);
    EXPECT_EQ(v.Window().zerosRowsField.value, 3);
    EXPECT_EQ(v.Window().lastFolder, ".");
    EXPECT_TRUE(v.Window().recentFiles.Paths().empty());
  };
  const std::pair<const char*, QByteArray> broken[] = {
      {"random bytes", QByteArray("\x00\xff\xfe[\x01=\x02\n\x80\x81", 10)},
      {"values out of range or of the wrong kind",
       "[window]\ngeometry=abc\n[run]\ntempo=99\n[table]\ncolumns=x\nonesRows=0\n"
       "zerosRows=51\n[files]\nlastFolder=/no/such/folder\nrecent=\n"},
  };
  for (const auto& [what, content] : broken) {
    SCOPED_TRACE(what);
    QFile corrupt(file);
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write(content);
    corrupt.close();
    MainWindowView v(file);
    expectDefaults(v);
  }
  MainWindowView missing(folder.filePath(QStringLiteral("brak/rovelin.ini")));
  expectDefaults(missing);
}

}  // namespace
}  // namespace rovelin::ui
