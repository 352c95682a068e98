#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <vector>

#include "platform/ports/clock.h"
#include "rovelin/core/okno.h"
#include "rovelin/ui/kratka_view.h"
#include "rovelin/ui/okno_ui.h"

class QAction;
class QPlainTextEdit;
class QScrollArea;
class QSlider;
class QSpinBox;
class QSplitter;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace rovelin::ui {

class KratkaView;

// One entry of the implicant list on the right panel; a click reaches the logic.
class EtykietaImplikantu : public QLabel {
  Q_OBJECT

 public:
  EtykietaImplikantu(int numer, QWidget* parent);

 signals:
  void Klik(int numer);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int numer_;
};

// The program's only window, TOkno on screen: the presentation and learning tool bars,
// the table view in its scroll box, the commentary memo and the implicant panel. It
// holds no rule: every event goes to the window logic, and Odswiez shows its state.
class OknoView : public QMainWindow {
  Q_OBJECT

 public:
  OknoView();
  ~OknoView() override;

  TOkno& Okno() { return okno_; }
  OknoUi& Ui() { return ui_; }
  // Shows the logic's state in the widgets.
  void Odswiez();

  KratkaView* Kratka() const { return kratka_; }
  QToolButton* Przycisk(rovelin::Przycisk b) const { return przyciski_[static_cast<int>(b)]; }
  QPlainTextEdit* Komentarz() const { return komentarz_; }
  const std::vector<EtykietaImplikantu*>& Implikanty() const { return implikanty_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  QToolButton* Przycisk(QToolBar* pasek, const char* nazwa, const QString& podpowiedz,
                        const QIcon& ikona);
  QSpinBox* Pole(QToolBar* pasek, const char* nazwa, const QString& podpowiedz, TPoleLiczby& pole);
  void ZbudujPasekPrezentacji();
  void ZbudujPasekNauki();
  void ZbudujObszar();
  // Runs a handler of the logic, then shows the result.
  template <typename F>
  void Obsluz(F&& obsluga) {
    obsluga();
    Odswiez();
  }
  void OdswiezImplikanty();

  OknoUi ui_;
  platform::SystemClock zegar_;
  TOkno okno_;

  QToolBar* prezentacja_ = nullptr;
  QToolBar* nauka_ = nullptr;
  std::array<QToolButton*, 5> przyciski_{};
  QSpinBox* spink_ = nullptr;
  QSpinBox* spin1_ = nullptr;
  QSpinBox* spin0_ = nullptr;
  std::vector<QWidget*> narzedzia_;
  QSlider* trackBar_ = nullptr;
  QAction* trackBarAkcja_ = nullptr;
  QWidget* toolButton4_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  QPointer<KratkaView> kratka_;
  int wersjaTabeli_ = -1;
  QPlainTextEdit* komentarz_ = nullptr;
  std::vector<std::string> pokazanyKomentarz_;
  QWidget* panelImplikantow_ = nullptr;
  QVBoxLayout* ukladImplikantow_ = nullptr;
  std::vector<EtykietaImplikantu*> implikanty_;
};

}  // namespace rovelin::ui
