/*
 * Exercises the Qt view OknoView over its model. The tests find tool buttons by object name, click
 * them and type into line edits with QtTest, then check texts, geometry, palette colours and
 * toolbar visibility. Guzik, Linie and Tabela build tables the way a user would: set the model's
 * spin fields, refresh the view, click Wymiary and type each row value. Tests that act during a
 * run schedule zero-delay QTimer callbacks, which re-arm themselves until the run reaches the
 * state they wait for.
 */
#include "rovelin/ui/okno_view.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "rovelin/ui/kolory.h"
#include "rovelin/ui/kratka_view.h"
#include "rovelin/ui/smartcheckbox.h"

namespace rovelin::ui {
namespace {

// Throws with the name when no button has it, so a renamed button fails the test with that name
// instead of dereferencing null.
QToolButton* Guzik(OknoView& v, const char* nazwa) {
  auto* guzik = v.findChild<QToolButton*>(QString::fromLatin1(nazwa));
  if (!guzik) throw std::runtime_error(nazwa);
  return guzik;
}

// One list entry per memo line. A trailing newline would add an empty last entry.
QStringList Linie(OknoView& v) { return v.Komentarz()->toPlainText().split(QLatin1Char('\n')); }

// Creates a table through the tool bar and types its rows into the value fields.
void Tabela(OknoView& v, int n, const std::vector<int>& jedynki, const std::vector<int>& zera) {
  v.Okno().Spink.Ustaw(n);
  v.Okno().Spin1.Ustaw(static_cast<int>(jedynki.size()));
  v.Okno().Spin0.Ustaw(static_cast<int>(zera.size()));
  // The spins are changed on the model directly, so the view is refreshed before the Wymiary click
  // that reads them.
  v.Odswiez();
  Guzik(v, "Wymiary")->click();
  for (std::size_t a = 0; a < jedynki.size(); ++a) {
    QLineEdit* pole = v.Kratka()->PolaJedynek()[a];
    // Cleared first because a new field already holds "0", and typing would otherwise append to
    // it.
    pole->clear();
    QTest::keyClicks(pole, QString::number(jedynki[a]));
  }
  for (std::size_t a = 0; a < zera.size(); ++a) {
    QLineEdit* pole = v.Kratka()->PolaZer()[a];
    pole->clear();
    QTest::keyClicks(pole, QString::number(zera[a]));
  }
}

TEST(OknoView, WindowSettingsAndTheToolBars) {
  OknoView v;
  EXPECT_EQ(v.windowTitle(), "Rovelin");
  EXPECT_EQ(v.size(), QSize(750, 484));
  EXPECT_EQ(v.minimumWidth(), 750);
  EXPECT_EQ(Guzik(v, "SpeedButton3")->toolTip(), "Następny implikant");
  EXPECT_EQ(Guzik(v, "SaveButton")->toolTip(), "Zamknij plik");
  EXPECT_EQ(Guzik(v, "KrokNauki")->text(), "Zatwierdzenie odpowiedzi");
  EXPECT_EQ(Guzik(v, "KrokNauki")->width(), 273);
  EXPECT_EQ(Guzik(v, "Podpowiedz")->text(), "Nie znam odpowiedzi");
  EXPECT_TRUE(v.findChild<QToolBar*>("ControlBarPrezentacja")->isVisibleTo(&v));
  EXPECT_FALSE(v.findChild<QToolBar*>("ControlBarNauka")->isVisibleTo(&v));
  EXPECT_EQ(v.Kratka(), nullptr);
}

// Cells are 29x29 on a 30-pixel grid, and index = row * n + column. With n = 20, index 23 is row
// 1, column 3: x = 40 + 3 * 30 = 130, y = 40 + 30 = 70.
TEST(OknoView, TheTableIsLaidOutToThePixel) {
  OknoView v;
  v.Okno().Spink.Ustaw(20);
  v.Okno().Spin1.Ustaw(2);
  v.Okno().Spin0.Ustaw(2);
  v.Odswiez();
  Guzik(v, "Wymiary")->click();
  KratkaView* k = v.Kratka();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(v.windowTitle(), "Rovelin - beznazwy");
  EXPECT_EQ(k->Jedynki()[0]->geometry(), QRect(40, 40, 29, 29));
  EXPECT_EQ(k->Jedynki()[20 + 3]->geometry(), QRect(130, 70, 29, 29));
  EXPECT_EQ(k->Jedynki()[23]->Tag(), 23);
  EXPECT_EQ(k->Zera()[21]->geometry(), QRect(70, 30 + 100 + 30, 29, 29));
  // Row value fields sit at x 645. The second ones row is at y 71, and the zeros field at 131 lies
  // below the ones block.
  EXPECT_EQ(k->PolaJedynek()[1]->geometry(), QRect(645, 71, 82, 22));
  EXPECT_EQ(k->PolaZer()[0]->geometry(), QRect(645, 131, 82, 22));
  EXPECT_EQ(k->Uwagi()[1]->pos(), QPoint(732, 78));
  EXPECT_EQ(k->PolaJedynek()[0]->text(), "0");
}

// With n = 4 the first column is the highest bit. Clicking cell 0 therefore makes row 0 worth 8.
// Typing 5 (binary 0101) checks columns 1 and 3 of row 1.
TEST(OknoView, ClickingACellAndTypingAValueFollowTheModel) {
  OknoView v;
  v.show();
  v.Okno().Spink.Ustaw(4);
  v.Odswiez();
  Guzik(v, "Wymiary")->click();
  KratkaView* k = v.Kratka();
  QTest::mouseClick(k->Jedynki()[0], Qt::LeftButton);
  EXPECT_EQ(k->PolaJedynek()[0]->text(), "8");
  EXPECT_TRUE(k->Jedynki()[0]->Checked());
  EXPECT_EQ(k->Jedynki()[0]->StanSlowo(), 1024);

  QLineEdit* pole = k->PolaJedynek()[1];
  pole->clear();
  QTest::keyClicks(pole, "5");
  EXPECT_TRUE(k->Jedynki()[4 + 1]->Checked());
  EXPECT_TRUE(k->Jedynki()[4 + 3]->Checked());
  EXPECT_FALSE(k->Jedynki()[4 + 2]->Checked());
  pole->clear();
  QTest::keyClicks(pole, "20");
  EXPECT_EQ(pole->text(), "20");
  // Typing 20 is kept as text until Return, which limits it to 15, the largest value of 4
  // variables.
  QTest::keyClick(pole, Qt::Key_Return);  // leaving the field limits the value
  EXPECT_EQ(pole->text(), "15");
}

TEST(OknoView, ARunToTheEndShowsTheFunctionAndTheImplicants) {
  OknoView v;
  v.show();
  Tabela(v, 3, {2, 4, 0, 7}, {5});
  Guzik(v, "Dzialaj")->click();
  EXPECT_FALSE(Guzik(v, "Dzialaj")->isChecked());
  const QStringList linie = Linie(v);
  ASSERT_GE(linie.size(), 3);
  EXPECT_EQ(linie[linie.size() - 2], "Funkcja ma postać:");
  EXPECT_EQ(linie.back(), "F = ~X0 +  X1 ");
  ASSERT_EQ(v.Implikanty().size(), 3u);
  EXPECT_EQ(v.Implikanty()[0]->text(), "1   ~X2");
  EXPECT_EQ(v.Implikanty()[2]->text(), "3    X1");
  // Only the second implicant gets the highlight colour; the others keep the button face.
  EXPECT_EQ(v.Implikanty()[1]->palette().color(QPalette::Window), QColor(153, 119, 255));
  EXPECT_EQ(v.Implikanty()[0]->palette().color(QPalette::Window), KolorQt(paleta::clBtnFace));
  EXPECT_EQ(v.Kratka()->Uwagi()[0]->text(), "1,2,3");
  EXPECT_EQ(v.Kratka()->Jedynki()[0]->Color(), QColor(153, 119, 255));
}

// TrybP swaps the tool bars, prompts for an implicant and locks the value fields. KrokNauki
// submits the marked cell as one implicant, Podpowiedz gives the next hint, and TrybN restores
// presentation mode.
TEST(OknoView, EnteringAndLeavingTheLearningMode) {
  OknoView v;
  v.show();
  Tabela(v, 3, {0, 2, 3}, {1});
  Guzik(v, "TrybP")->click();
  EXPECT_FALSE(v.findChild<QToolBar*>("ControlBarPrezentacja")->isVisibleTo(&v));
  EXPECT_TRUE(v.findChild<QToolBar*>("ControlBarNauka")->isVisibleTo(&v));
  EXPECT_EQ(Linie(v), QStringList{"Zaznacz implikant prosty."});
  EXPECT_FALSE(v.Kratka()->PolaJedynek()[0]->isEnabled());

  QTest::mouseClick(v.Kratka()->Jedynki()[2], Qt::LeftButton);
  EXPECT_EQ(v.Kratka()->Jedynki()[2]->Color(), QColor(68, 119, 255));
  Guzik(v, "KrokNauki")->click();
  EXPECT_EQ(v.Implikanty().size(), 1u);
  Guzik(v, "Podpowiedz")->click();
  EXPECT_EQ(Linie(v), QStringList{"Szukaj kolejnego implikanta."});
  EXPECT_EQ(v.Kratka()->Uwagi()[1]->text(), "1");

  Guzik(v, "TrybN")->click();
  EXPECT_TRUE(v.findChild<QToolBar*>("ControlBarPrezentacja")->isVisibleTo(&v));
  EXPECT_FALSE(v.findChild<QToolBar*>("ControlBarNauka")->isVisibleTo(&v));
  EXPECT_TRUE(v.Kratka()->PolaJedynek()[0]->isEnabled());
}

// A 12-variable table with 50 rows each, in slowed mode at tempo 0, shows that the run still lets
// cells repaint and buttons be clicked.
TEST(OknoView, DuringASlowedRunAtTempoZeroTheWindowRepaintsAndTakesClicks) {
  OknoView v;
  v.show();
  v.Okno().Spink.Ustaw(12);
  v.Okno().Spin1.Ustaw(50);
  v.Okno().Spin0.Ustaw(50);
  v.Odswiez();
  Guzik(v, "Wymiary")->click();
  v.Okno().g.Losuj(7);
  Guzik(v, "Spowalniacz")->click();
  v.Okno().TrackBarPosition = 0;
  v.Odswiez();

  struct Malowania : QObject {
    int liczba = 0;
    // Returns false, so the paint still reaches the cell; the filter only counts it.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++liczba;
      return false;
    }
  } malowania;
  for (TSmartCheckBox* komorka : v.Kratka()->Jedynki()) komorka->installEventFilter(&malowania);

  int czekania = 0;
  bool nacisnietoPodczasBiegu = false;
  // Re-arms itself every turn. On its first call during the run it presses SpeedButton3; once the
  // run stops with no button down, it clicks Dzialaj and stops re-arming.
  std::function<void()> sterowanie = [&] {
    Glowny& g = v.Okno().g;
    if (g.Stan != 1) return;
    if (!nacisnietoPodczasBiegu) {
      // The first events handled during the run: switch to "Następny implikant".
      Guzik(v, "SpeedButton3")->click();
      nacisnietoPodczasBiegu = true;
    } else if (g.ZadenDown()) {
      ++czekania;  // stopped at an implicant: let it run to the end
      Guzik(v, "Dzialaj")->click();
      return;
    }
    QTimer::singleShot(0, sterowanie);
  };
  QTimer::singleShot(0, sterowanie);
  const int przed = malowania.liczba;
  Guzik(v, "Dzialaj")->click();
  EXPECT_TRUE(nacisnietoPodczasBiegu);
  // SpeedButton3 makes the run stop exactly once, at an implicant.
  EXPECT_EQ(czekania, 1);
  EXPECT_GT(malowania.liczba, przed);
  EXPECT_EQ(v.Okno().g.Stan, 0);
  EXPECT_EQ(Linie(v)[Linie(v).size() - 2], "Funkcja ma postać:");
}

TEST(OknoView, ClosingTheWindowWhileARunWaitsEndsTheRun) {
  OknoView v;
  v.show();
  Tabela(v, 3, {2, 4, 0, 7}, {5});
  int czekania = 0;
  // Polls through zero-delay timers until the run waits with no button down, then closes the
  // window once.
  std::function<void()> zamknij = [&] {
    if (v.Okno().g.Stan == 1 && v.Okno().g.ZadenDown()) {
      ++czekania;
      v.close();
      return;
    }
    QTimer::singleShot(0, zamknij);
  };
  QTimer::singleShot(0, zamknij);
  Guzik(v, "SpeedButton1")->click();
  EXPECT_EQ(czekania, 1);
  EXPECT_FALSE(v.isVisible());
  EXPECT_EQ(v.Okno().g.Stan, 0);
  EXPECT_EQ(v.Implikanty().size(), 3u);
}

// Checks a lone check box: its defaults, its state word, and which clicks reach OnClick.
TEST(SmartCheckBox, PropertiesStateWordAndClicks) {
  TSmartCheckBox c;
  EXPECT_EQ(c.size(), QSize(120, 15));
  EXPECT_EQ(c.focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(c.Alignment(), TSmartCheckBox::TAlignment::taRightJustify);
  EXPECT_EQ(c.StanSlowo(), 0);
  c.SetChecked(true);
  // Checking and disabling change the word separately: 0, then 1024 when checked, 1280 when also
  // disabled, and 256 when only disabled.
  EXPECT_EQ(c.StanSlowo(), 1024);
  c.SetEnabled(false);
  EXPECT_EQ(c.StanSlowo(), 1280);
  c.SetChecked(false);
  EXPECT_EQ(c.StanSlowo(), 256);

  int klikniecia = 0;
  QObject::connect(&c, &TSmartCheckBox::OnClick, [&](int) { ++klikniecia; });
  c.show();
  QTest::mouseClick(&c, Qt::LeftButton);
  EXPECT_EQ(klikniecia, 0);  // disabled
  c.SetEnabled(true);
  // With ShowHint off the box ignores clicks even though it is enabled.
  c.SetShowHint(false);
  QTest::mouseClick(&c, Qt::LeftButton);
  EXPECT_EQ(klikniecia, 0);  // not clickable
  c.SetShowHint(true);
  // A mouse click and the Space key each emit OnClick once.
  QTest::mouseClick(&c, Qt::LeftButton);
  QTest::keyClick(&c, Qt::Key_Space);
  EXPECT_EQ(klikniecia, 2);
  EXPECT_FALSE(c.Checked());  // the value follows the model, not the click
}

}  // namespace
}  // namespace rovelin::ui
