/*
 * Builds and drives the program's main window. The constructor sets OknoUi's hooks so a run
 * refreshes the window before each event pass, builds the two tool bars and the split client area,
 * then shows the first state. Widget signals mostly go through Obsluz, which calls a TOkno handler
 * and then Odswiez. Odswiez copies TOkno's fields into the widgets, touching only what differs,
 * and rebuilds the table view only when TOkno's table version changes. Implicant labels are added
 * and removed on each refresh to match the logic's list.
 */
#include "rovelin/ui/okno_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_ui.h"
#include "rovelin/ui/ikony.h"
#include "rovelin/ui/kolory.h"
#include "rovelin/ui/kratka_view.h"

// Outside any namespace, as the resource macro requires.
static void ZaladujPomoc() { Q_INIT_RESOURCE(rovelin_help); }

namespace rovelin::ui {

namespace {

// Changes one palette role only when the colour differs, so the frequent refreshes leave an
// unchanged widget's palette alone.
void UstawKolor(QWidget* w, QPalette::ColorRole rola, const QColor& kolor) {
  if (w->palette().color(rola) == kolor) return;
  QPalette paleta = w->palette();
  paleta.setColor(rola, kolor);
  w->setPalette(paleta);
}

// A bold copy of the given font at the given pixel size; the spin fields use 19 and the learning
// bar's captions 16.
QFont Pogrubiona(const QFont& podstawa, int piksele) {
  QFont czcionka = podstawa;
  czcionka.setPixelSize(piksele);
  czcionka.setBold(true);
  return czcionka;
}

}  // namespace

// The number counts from 1 and is the label's position in the implicant list; it names the widget
// and is what Klik sends back.
EtykietaImplikantu::EtykietaImplikantu(int numer, QWidget* parent) : QLabel(parent), numer_(numer) {
  setObjectName(QStringLiteral("Implikant%1").arg(numer));
  QFont czcionka(QStringLiteral("MS Sans Serif"));
  czcionka.setPixelSize(13);
  czcionka.setBold(true);
  setFont(czcionka);
  // Auto-fill is needed for the background colour that OdswiezImplikanty sets to show.
  setAutoFillBackground(true);
}

// A release of any mouse button over the label counts as a click; the event is not passed to
// QLabel.
void EtykietaImplikantu::mouseReleaseEvent(QMouseEvent*) { emit Klik(numer_); }

// okno_ takes ui_ and zegar_, which are declared before it, so both are built by the time TOkno
// receives them.
OknoView::OknoView() : okno_(ui_, zegar_) {
  setObjectName(QStringLiteral("Okno"));
  setWindowTitle(QStringLiteral("Rovelin"));
  QFont czcionka(QStringLiteral("MS Sans Serif"));
  czcionka.setPixelSize(11);
  setFont(czcionka);
  // The window starts 750 by 484 and can't get narrower than 750, the width the client area's
  // split is laid out for.
  resize(750, 484);
  setMinimumWidth(750);
  UstawKolor(this, QPalette::Window, kSrebrny);
  setAutoFillBackground(true);

  ui_.przedZdarzeniami = [this] { Odswiez(); };
  // While Stan is 1 and ZadenDown holds, OknoUi's event passes block in waits of up to 20 ms
  // instead of returning at once.
  ui_.czekaNaPrzycisk = [this] { return okno_.g.Stan == 1 && okno_.g.ZadenDown(); };
  ZaladujPomoc();
  // Every help request opens the same index page; the topic passed in is not used.
  ui_.SetHelpHandler([](const std::string&) {
    platform::qt::ShowHelpPage(QStringLiteral("qrc:/help/rovelin/index.html"),
                               QStringLiteral("Rovelin - Pomoc"));
  });

  ZbudujPasekPrezentacji();
  // The break puts the learning bar on its own row under the presentation bar.
  addToolBarBreak();
  ZbudujPasekNauki();
  ZbudujObszar();
  // wersjaTabeli_ starts at -1, so this first refresh builds the table view unless the logic's
  // version is also -1.
  Odswiez();
  // Centres the window on the primary screen's free area; with no screen it keeps the place the
  // system gives it.
  if (QScreen* ekran = QGuiApplication::primaryScreen())
    move(ekran->availableGeometry().center() - rect().center());
}

OknoView::~OknoView() = default;

// Adds a 36-pixel square, auto-raised tool button with a 28-pixel icon to the bar; the caller
// connects its click.
QToolButton* OknoView::Przycisk(QToolBar* pasek, const char* nazwa, const QString& podpowiedz,
                                const QIcon& ikona) {
  auto* przycisk = new QToolButton(pasek);
  przycisk->setObjectName(QString::fromLatin1(nazwa));
  przycisk->setToolTip(podpowiedz);
  przycisk->setIcon(ikona);
  przycisk->setIconSize(QSize(28, 28));
  przycisk->setFixedSize(36, 36);
  przycisk->setAutoRaise(true);
  pasek->addWidget(przycisk);
  return przycisk;
}

// Adds a spin field bound to a TPoleLiczby: range and starting value come from the field, and each
// change calls the field's Ustaw through Obsluz, so the window refreshes after it.
QSpinBox* OknoView::Pole(QToolBar* pasek, const char* nazwa, const QString& podpowiedz,
                         TPoleLiczby& pole) {
  auto* spin = new QSpinBox(pasek);
  spin->setObjectName(QString::fromLatin1(nazwa));
  spin->setToolTip(podpowiedz);
  spin->setRange(pole.MinValue, pole.MaxValue);
  spin->setValue(pole.Value);
  spin->setFixedSize(48, 36);
  spin->setFont(Pogrubiona(font(), 19));
  spin->setAutoFillBackground(true);
  // The lambda holds a reference to the field, so the field must outlive the spin box; the fields
  // passed in are members of okno_.
  connect(spin, &QSpinBox::valueChanged, this,
          [this, &pole](int v) { Obsluz([&] { pole.Ustaw(v); }); });
  pasek->addWidget(spin);
  return spin;
}

// The top bar: file buttons, the three size fields with the table and random-data buttons, the
// five run buttons, the slow-down button and tempo slider, a spacer, the mode switch and help.
void OknoView::ZbudujPasekPrezentacji() {
  prezentacja_ = new QToolBar(QStringLiteral("ToolBarPrezentacja"), this);
  prezentacja_->setObjectName(QStringLiteral("ControlBarPrezentacja"));
  prezentacja_->setMovable(false);
  prezentacja_->setFloatable(false);
  addToolBar(Qt::TopToolBarArea, prezentacja_);
  QToolBar* p = prezentacja_;

  QToolButton* otworz =
      Przycisk(p, "OpenButton", QStringLiteral("Otwórz plik"), RysujIkone(Ikona::Otworz));
  connect(otworz, &QToolButton::clicked, this,
          [this] { Obsluz([this] { okno_.OpenButtonClick(); }); });
  QToolButton* zapisz =
      Przycisk(p, "SaveButton", QStringLiteral("Zamknij plik"), RysujIkone(Ikona::Zapisz));
  connect(zapisz, &QToolButton::clicked, this,
          [this] { Obsluz([this] { okno_.SaveButtonClick(); }); });
  p->addSeparator();
  spink_ = Pole(p, "Spink", QStringLiteral("Liczba elementów wejściowych"), okno_.Spink);
  spin1_ = Pole(p, "Spin1", QStringLiteral("Liczba wierszy jedynkowych"), okno_.Spin1);
  spin0_ = Pole(p, "Spin0", QStringLiteral("Liczba wierszy zerowych"), okno_.Spin0);
  QToolButton* wymiary =
      Przycisk(p, "Wymiary", QStringLiteral("Tworzenie tabeli"), RysujIkone(Ikona::Wymiary));
  connect(wymiary, &QToolButton::clicked, this,
          [this] { Obsluz([this] { okno_.WymiaryClick(); }); });
  QToolButton* losuj =
      Przycisk(p, "Losuj", QStringLiteral("Losowanie danych"), RysujIkone(Ikona::Losuj));
  connect(losuj, &QToolButton::clicked, this, [this] { Obsluz([this] { okno_.LosujClick(); }); });
  p->addSeparator();

  struct Opis {
    rovelin::Przycisk b;
    const char* nazwa;
    const char* podpowiedz;
    Ikona ikona;
  };
  const Opis opisy[] = {
      {rovelin::Przycisk::Dzialaj, "Dzialaj", "Wykonaj algorytm", Ikona::Dzialaj},
      {rovelin::Przycisk::SpeedButton1, "SpeedButton1", "Krok po kroku", Ikona::Krok},
      {rovelin::Przycisk::SpeedButton2, "SpeedButton2", "Sprawdzanie czy jest implikantem",
       Ikona::CzyImplikant},
      {rovelin::Przycisk::SpeedButton3, "SpeedButton3", "Następny implikant", Ikona::Nastepny},
      {rovelin::Przycisk::SpeedButton4, "SpeedButton4", "Redukcja implikantów", Ikona::Redukcja},
  };
  for (const Opis& opis : opisy) {
    QToolButton* przycisk =
        Przycisk(p, opis.nazwa, QString::fromUtf8(opis.podpowiedz), RysujIkone(opis.ikona));
    // Checkable, so Odswiez can show which run step is down from okno_.Down.
    przycisk->setCheckable(true);
    const rovelin::Przycisk b = opis.b;
    connect(przycisk, &QToolButton::clicked, this,
            [this, b] { Obsluz([this, b] { okno_.PrzyciskClick(b); }); });
    // Odswiez reads these back by index 0 to 4, so every Przycisk value used here must fall in
    // that range.
    przyciski_[static_cast<int>(b)] = przycisk;
  }
  p->addSeparator();
  QToolButton* spowalniacz =
      Przycisk(p, "Spowalniacz", QStringLiteral("Spowolnienie"), RysujIkone(Ikona::Spowolnienie));
  connect(spowalniacz, &QToolButton::clicked, this,
          [this] { Obsluz([this] { okno_.SpowalniaczClick(); }); });
  trackBar_ = new QSlider(Qt::Horizontal, p);
  trackBar_->setObjectName(QStringLiteral("TrackBar"));
  trackBar_->setToolTip(QStringLiteral("Tempo"));
  // Tempo runs from 0 to 30 in single steps, one tick per step.
  trackBar_->setRange(0, 30);
  trackBar_->setValue(okno_.TrackBarPosition);
  trackBar_->setTickPosition(QSlider::TicksBelow);
  trackBar_->setTickInterval(1);
  trackBar_->setPageStep(1);
  trackBar_->setFixedWidth(80);
  // The slider writes TrackBarPosition straight into the logic, without Obsluz, so moving it
  // causes no refresh.
  connect(trackBar_, &QSlider::valueChanged, this, [this](int v) { okno_.TrackBarPosition = v; });
  // A widget on a tool bar is shown and hidden through the action addWidget returns; Odswiez
  // toggles this action by TrackBarVisible.
  trackBarAkcja_ = p->addWidget(trackBar_);
  p->addSeparator();
  // An empty widget as wide as ToolButton4Width spaces the bar; Odswiez resizes it when that width
  // changes.
  toolButton4_ = new QWidget(p);
  toolButton4_->setObjectName(QStringLiteral("ToolButton4"));
  toolButton4_->setFixedWidth(okno_.ToolButton4Width);
  p->addWidget(toolButton4_);
  QToolButton* trybP =
      Przycisk(p, "TrybP", QStringLiteral("Wizualizacja/Test"), RysujIkone(Ikona::Tryb));
  connect(trybP, &QToolButton::clicked, this, [this] { Obsluz([this] { okno_.TrybPClick(); }); });
  QToolButton* pomoc = Przycisk(p, "Help", QStringLiteral("Pomoc"), RysujIkone(Ikona::Pomoc));
  // Help calls the logic directly, with no refresh after it.
  connect(pomoc, &QToolButton::clicked, this, [this] { okno_.HelpClick(); });

  // The tools enabled and disabled together by NarzedziaEnabled; the save, run, slow-down, slider
  // and help controls are not among them.
  narzedzia_ = {otworz, spink_, spin1_, spin0_, wymiary, losuj, trybP};
}

// The learning bar: two wide text buttons for confirming an answer and asking for a hint, plus its
// own mode and help buttons, which call the same handlers as the top bar's.
void OknoView::ZbudujPasekNauki() {
  nauka_ = new QToolBar(QStringLiteral("ToolBarNauka"), this);
  nauka_->setObjectName(QStringLiteral("ControlBarNauka"));
  nauka_->setMovable(false);
  nauka_->setFloatable(false);
  addToolBar(Qt::TopToolBarArea, nauka_);
  // Makes a text button with a bold 16-pixel caption and a fixed width given per button.
  auto napis = [this](const char* nazwa, const QString& tekst, int szerokosc) {
    auto* przycisk = new QToolButton(nauka_);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    przycisk->setText(tekst);
    przycisk->setFont(Pogrubiona(font(), 16));
    przycisk->setFixedSize(szerokosc, 36);
    nauka_->addWidget(przycisk);
    return przycisk;
  };
  QToolButton* krok = napis("KrokNauki", QStringLiteral("Zatwierdzenie odpowiedzi"), 273);
  connect(krok, &QToolButton::clicked, this,
          [this] { Obsluz([this] { okno_.KrokNaukiClick(); }); });
  nauka_->addSeparator();
  QToolButton* podpowiedz = napis("Podpowiedz", QStringLiteral("Nie znam odpowiedzi"), 235);
  connect(podpowiedz, &QToolButton::clicked, this,
          [this] { Obsluz([this] { okno_.PodpowiedzClick(); }); });
  nauka_->addSeparator();
  QToolButton* trybN =
      Przycisk(nauka_, "TrybN", QStringLiteral("Wizualizacja/Test"), RysujIkone(Ikona::Tryb));
  connect(trybN, &QToolButton::clicked, this, [this] { Obsluz([this] { okno_.TrybPClick(); }); });
  QToolButton* pomoc = Przycisk(nauka_, "Help2", QStringLiteral("Pomoc"), RysujIkone(Ikona::Pomoc));
  connect(pomoc, &QToolButton::clicked, this, [this] { okno_.HelpClick(); });
}

// Splits the client area: the table's scroll box on the left, and on the right a panel split
// vertically into the read-only commentary and a scrolled column of implicant labels.
void OknoView::ZbudujObszar() {
  auto* splitter1 = new QSplitter(Qt::Horizontal, this);
  splitter1->setObjectName(QStringLiteral("Splitter1"));
  scrollBox_ = new QScrollArea(splitter1);
  scrollBox_->setObjectName(QStringLiteral("ScrollBox"));
  scrollBox_->setFrameShape(QFrame::NoFrame);
  // The table view keeps its own size; a larger table gets scroll bars rather than being squeezed.
  scrollBox_->setWidgetResizable(false);
  UstawKolor(scrollBox_->viewport(), QPalette::Window, KolorQt(paleta::clBtnFace));
  scrollBox_->viewport()->setAutoFillBackground(true);
  // Clicks on the scroll box's empty viewport reach the logic through eventFilter.
  scrollBox_->viewport()->installEventFilter(this);

  auto* panel = new QWidget(splitter1);
  panel->setObjectName(QStringLiteral("Panel"));
  auto* ukladPanelu = new QVBoxLayout(panel);
  ukladPanelu->setContentsMargins(0, 0, 0, 0);
  auto* splitter2 = new QSplitter(Qt::Vertical, panel);
  splitter2->setObjectName(QStringLiteral("Splitter2"));
  ukladPanelu->addWidget(splitter2);
  komentarz_ = new QPlainTextEdit(splitter2);
  komentarz_->setObjectName(QStringLiteral("Komentarz"));
  komentarz_->setReadOnly(true);
  QFont pogrubiona = font();
  pogrubiona.setBold(true);
  komentarz_->setFont(pogrubiona);
  auto* panelScroll = new QScrollArea(splitter2);
  panelScroll->setObjectName(QStringLiteral("PanelScroll"));
  panelScroll->setWidgetResizable(true);
  panelImplikantow_ = new QWidget;
  UstawKolor(panelImplikantow_, QPalette::Window, KolorQt(paleta::clBtnFace));
  panelImplikantow_->setAutoFillBackground(true);
  ukladImplikantow_ = new QVBoxLayout(panelImplikantow_);
  ukladImplikantow_->setContentsMargins(0, 0, 0, 0);
  ukladImplikantow_->setSpacing(0);
  // The stretch stays last, so labels inserted ahead of it pack at the top of the column.
  ukladImplikantow_->addStretch(1);
  panelScroll->setWidget(panelImplikantow_);
  // The commentary starts 144 pixels high, and extra height goes to the implicant list.
  splitter2->setSizes({144, 300});
  splitter2->setStretchFactor(1, 1);

  splitter1->addWidget(scrollBox_);
  splitter1->addWidget(panel);
  // Extra width goes to the table; the panel starts 229 pixels wide out of the initial 750.
  splitter1->setStretchFactor(0, 1);
  splitter1->setSizes({750 - 229, 229});
  setCentralWidget(splitter1);
}

// Only releases on the viewport itself become ScrollBoxClick; the event still goes on to the base
// filter, so it is not consumed.
bool OknoView::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == scrollBox_->viewport() && zdarzenie->type() == QEvent::MouseButtonRelease)
    Obsluz([this] { okno_.ScrollBoxClick(); });
  return QMainWindow::eventFilter(obiekt, zdarzenie);
}

// The logic's FormClose runs, then the close is always accepted.
void OknoView::closeEvent(QCloseEvent* event) {
  okno_.FormClose();
  event->accept();
}

// Each widget is set only where it differs from the logic, so the many refreshes of a run stay
// cheap and send no needless change signals.
void OknoView::Odswiez() {
  const QString tytul = platform::qt::ToQString(okno_.Caption);
  if (windowTitle() != tytul) setWindowTitle(tytul);

  auto pole = [this](QSpinBox* spin, const TPoleLiczby& model) {
    if (spin->value() != model.Value) {
      // Blocking signals keeps valueChanged from calling Ustaw back with the value just taken from
      // the logic.
      const QSignalBlocker blokada(spin);
      spin->setValue(model.Value);
    }
    UstawKolor(spin, QPalette::Base, KolorQt(model.Color));
  };
  pole(spink_, okno_.Spink);
  pole(spin1_, okno_.Spin1);
  pole(spin0_, okno_.Spin0);
  for (QWidget* w : narzedzia_)
    if (w->isEnabled() != okno_.NarzedziaEnabled) w->setEnabled(okno_.NarzedziaEnabled);
  // Down marks a checked run button and RunEnabled an enabled one, indexed 0 to 4 like przyciski_.
  for (int i = 0; i < 5; ++i) {
    if (przyciski_[i]->isChecked() != okno_.Down[i]) przyciski_[i]->setChecked(okno_.Down[i]);
    if (przyciski_[i]->isEnabled() != okno_.RunEnabled[i])
      przyciski_[i]->setEnabled(okno_.RunEnabled[i]);
  }
  if (trackBarAkcja_->isVisible() != okno_.TrackBarVisible)
    trackBarAkcja_->setVisible(okno_.TrackBarVisible);
  if (trackBar_->value() != okno_.TrackBarPosition) trackBar_->setValue(okno_.TrackBarPosition);
  if (toolButton4_->width() != okno_.ToolButton4Width)
    toolButton4_->setFixedWidth(okno_.ToolButton4Width);
  // isVisibleTo(this) reads the bar's own setting, so a window not yet shown doesn't make a bar
  // look hidden.
  if (prezentacja_->isVisibleTo(this) != okno_.ControlBarPrezentacjaVisible)
    prezentacja_->setVisible(okno_.ControlBarPrezentacjaVisible);
  if (nauka_->isVisibleTo(this) != okno_.ControlBarNaukaVisible)
    nauka_->setVisible(okno_.ControlBarNaukaVisible);

  // The memo is rewritten only when its lines change, since setPlainText would reset its cursor
  // and scroll position.
  if (pokazanyKomentarz_ != okno_.Komentarz) {
    pokazanyKomentarz_ = okno_.Komentarz;
    QStringList linie;
    for (const std::string& linia : pokazanyKomentarz_) linie << platform::qt::ToQString(linia);
    komentarz_->setPlainText(linie.join(QLatin1Char('\n')));
  }

  // A new table version means a new table: the old view is replaced, and a new KratkaView is built
  // when the logic has a Kratka.
  if (wersjaTabeli_ != okno_.WersjaTabeli) {
    wersjaTabeli_ = okno_.WersjaTabeli;
    // The scroll box is hidden while the view is replaced.
    scrollBox_->setUpdatesEnabled(false);
    // Deleted later, as the old view may be the sender of the signal being handled.
    if (QWidget* stary = scrollBox_->takeWidget()) stary->deleteLater();
    // With no Kratka the scroll box stays empty and kratka_ null.
    kratka_ = okno_.g.Kratka ? new KratkaView(okno_, nullptr) : nullptr;
    if (kratka_) {
      UstawKolor(kratka_, QPalette::Window, KolorQt(paleta::clBtnFace));
      // Zmieniono only refreshes the window; PustyObszar acts as a click on the empty scroll box.
      connect(kratka_, &KratkaView::Zmieniono, this, [this] { Odswiez(); });
      connect(kratka_, &KratkaView::PustyObszar, this,
              [this] { Obsluz([this] { okno_.ScrollBoxClick(); }); });
      scrollBox_->setWidget(kratka_);
    }
    scrollBox_->setUpdatesEnabled(true);
  } else if (kratka_ && okno_.g.Kratka) {
    kratka_->Odswiez();
  }
  OdswiezImplikanty();
}

// Keeps one label per implicant of the logic: extra labels are removed from the end, missing ones
// added, then each label's caption, colours and visibility are copied.
void OknoView::OdswiezImplikanty() {
  // No implicant list counts as zero, which removes every label.
  const int liczba = okno_.g.Implikanty ? okno_.g.Implikanty->Liczba() : 0;
  while (static_cast<int>(implikanty_.size()) > liczba) {
    // An entry may be the sender of the event being handled: remove it afterwards.
    implikanty_.back()->hide();
    implikanty_.back()->deleteLater();
    implikanty_.pop_back();
  }
  while (static_cast<int>(implikanty_.size()) < liczba) {
    auto* etykieta =
        new EtykietaImplikantu(static_cast<int>(implikanty_.size()) + 1, panelImplikantow_);
    connect(etykieta, &EtykietaImplikantu::Klik, this,
            [this](int k) { Obsluz([this, k] { okno_.ImplikantClick(k); }); });
    // Inserted at its own index, ahead of the layout's closing stretch.
    ukladImplikantow_->insertWidget(static_cast<int>(implikanty_.size()), etykieta);
    implikanty_.push_back(etykieta);
  }
  for (int k = 1; k <= liczba; ++k) {
    // Pozycja counts from 1, as the label numbers do, so label k-1 shows implicant k.
    const TImplikant& pozycja = okno_.g.Implikanty->Pozycja(k);
    EtykietaImplikantu* etykieta = implikanty_[k - 1];
    const QString tekst = platform::qt::ToQString(pozycja.Caption);
    if (etykieta->text() != tekst) etykieta->setText(tekst);
    UstawKolor(etykieta, QPalette::Window, KolorQt(pozycja.Color));
    // Ciemny gives black text; otherwise the text is grey.
    UstawKolor(etykieta, QPalette::WindowText,
               pozycja.Ciemny ? QColor(Qt::black) : QColor(128, 128, 128));
    // isVisibleTo the panel compares the label's own setting, independent of whether the panel is
    // on screen.
    if (etykieta->isVisibleTo(panelImplikantow_) != pozycja.Visible)
      etykieta->setVisible(pozycja.Visible);
  }
}

}  // namespace rovelin::ui
