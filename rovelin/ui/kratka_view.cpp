/*
 * Builds a grid view of check-box cells, value fields and note labels from the window's TKratka
 * model and keeps it in step with that model. The constructor lays out the ones rows, then the
 * zeros rows below them, each block with its own X column headers. Cell clicks and field edits go
 * to the window or the model and then emit Zmieniono. Odswiez copies the model's state back onto
 * the widgets by index, and Dopasuj sizes the view to fit its children.
 */
#include "rovelin/ui/kratka_view.h"

#include <QMouseEvent>

#include "platform/qt/qt_ui.h"
#include "rovelin/core/okno.h"
#include "rovelin/ui/kolory.h"

namespace rovelin::ui {

namespace {

// Point sizes of the form at 96 dots per inch.
int Piksele(int punkty) { return (punkty * 96 + 36) / 72; }

void UstawTlo(QWidget* w, const QColor& kolor, QPalette::ColorRole rola) {
  // Leaves the palette alone when the colour already matches, since Odswiez calls this for every
  // field on every refresh.
  if (w->palette().color(rola) == kolor) return;
  QPalette paleta = w->palette();
  paleta.setColor(rola, kolor);
  w->setPalette(paleta);
}

}  // namespace

KratkaView::KratkaView(TOkno& okno, QWidget* parent) : QWidget(parent), okno_(okno) {
  const TKratka& k = *okno.g.Kratka;
  // n_ has to be set before any Pole call, because Pole sizes each field from it.
  n_ = k.n();
  const int m1 = k.m1();
  const int m0 = k.m0();
  for (int a = 0; a < m1; ++a) {
    Etykieta(QString::number(a + 1), 22, 43 + 30 * a, 30, 24, 12);
    for (int c = 0; c < n_; ++c)
      jedynki_.push_back(Komorka(false, a * n_ + c, 40 + 30 * c, 40 + 30 * a));
    polaJedynek_.push_back(Pole(false, a, 30 * n_ + 45, 41 + 30 * a));
    // The note starts as a blank label sized to its text; Odswiez resizes it when the model's
    // caption changes.
    QLabel* uwaga = Etykieta(QStringLiteral(" "), 33 * n_ + 72, 48 + 30 * a, 0, 0, 8);
    uwaga->adjustSize();
    uwagi_.push_back(uwaga);
  }
  // Shifts the zeros block by the height of the ones rows: with 3 ones rows, gora is 60 and the
  // first zero cells sit at y=160.
  const int gora = 30 * (m1 - 1);
  for (int a = 0; a < m0; ++a) {
    Etykieta(QString::number(a + 1), 22, gora + 103 + 30 * a, 30, 30, 12);
    for (int c = 0; c < n_; ++c)
      zera_.push_back(Komorka(true, a * n_ + c, 40 + 30 * c, gora + 100 + 30 * a));
    polaZer_.push_back(Pole(true, a, 30 * n_ + 45, gora + 101 + 30 * a));
  }
  for (int c = 0; c < n_; ++c)
    Etykieta(QStringLiteral("X%1").arg(n_ - 1 - c), 50 + 30 * c, 20, 30, 30, 10);
  for (int c = 0; c < n_; ++c)
    Etykieta(QStringLiteral("X%1").arg(n_ - 1 - c), 50 + 30 * c, gora + 80, 30, 30, 10);
  // The view has no size yet, so this first refresh also runs Dopasuj.
  Odswiez();
}

QLabel* KratkaView::Etykieta(const QString& tekst, int x, int y, int w, int h, int rozmiar) {
  auto* etykieta = new QLabel(tekst, this);
  QFont czcionka = font();
  czcionka.setPixelSize(Piksele(rozmiar));
  etykieta->setFont(czcionka);
  etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A click on a label falls through to the view beneath it.
  etykieta->setAttribute(Qt::WA_TransparentForMouseEvents);
  etykieta->setGeometry(x, y, w, h);
  return etykieta;
}

TSmartCheckBox* KratkaView::Komorka(bool zerowy, int tag, int x, int y) {
  auto* komorka = new TSmartCheckBox(this);
  komorka->setObjectName(QStringLiteral("%1%2").arg(zerowy ? "Zero" : "Jedynka").arg(tag));
  komorka->SetTag(tag);
  komorka->SetCaption(komorka->objectName());
  komorka->setGeometry(x, y, 29, 29);
  // OnClick passes the cell's tag, which the window receives as the cell's index.
  connect(komorka, &TSmartCheckBox::OnClick, this, [this, zerowy](int t) {
    if (zerowy)
      okno_.ZeroClick(t);
    else
      okno_.JedynkaClick(t);
    emit Zmieniono();
  });
  return komorka;
}

QLineEdit* KratkaView::Pole(bool zerowy, int wiersz, int x, int y) {
  auto* pole = new QLineEdit(QStringLiteral("0"), this);
  pole->setObjectName(QStringLiteral("%1%2").arg(zerowy ? "PoleZera" : "PoleJedynki").arg(wiersz));
  QFont czcionka = font();
  czcionka.setPixelSize(Piksele(12));
  pole->setFont(czcionka);
  pole->setGeometry(x, y, 3 * n_ + 22, 22);
  pole->setTextMargins(0, 0, 0, 0);
  pole->setAutoFillBackground(true);
  connect(pole, &QLineEdit::textEdited, this, [this, zerowy, wiersz](const QString& tekst) {
    okno_.g.Kratka->UstawTekstPola(zerowy, wiersz, platform::qt::FromQString(tekst));
    emit Zmieniono();
  });
  connect(pole, &QLineEdit::editingFinished, this, [this, zerowy, wiersz] {
    // The model may be gone by the time the field loses focus, so a null Kratka is skipped.
    if (!okno_.g.Kratka) return;
    okno_.g.Kratka->PoWyjsciu(zerowy, wiersz);
    emit Zmieniono();
  });
  return pole;
}

void KratkaView::Odswiez() {
  const TKratka& k = *okno_.g.Kratka;
  auto komorki = [](const std::vector<TKomorka>& model, const std::vector<TSmartCheckBox*>& widok) {
    for (std::size_t i = 0; i < model.size(); ++i) {
      widok[i]->SetChecked(model[i].Checked);
      widok[i]->SetEnabled(model[i].Enabled);
      widok[i]->SetShowHint(model[i].ShowHint);
      widok[i]->SetColor(KolorQt(model[i].Color));
    }
  };
  komorki(k.Jedynki, jedynki_);
  komorki(k.Zera, zera_);
  auto pola = [](const std::vector<TPoleWartosci>& model, const std::vector<QLineEdit*>& widok) {
    for (std::size_t i = 0; i < model.size(); ++i) {
      const QString tekst = platform::qt::ToQString(model[i].Text);
      // Text is set only when it differs, because setText would move the cursor of a field that is
      // being typed in.
      if (widok[i]->text() != tekst) widok[i]->setText(tekst);
      if (widok[i]->isEnabled() != model[i].Enabled) widok[i]->setEnabled(model[i].Enabled);
      UstawTlo(widok[i], KolorQt(model[i].Color), QPalette::Base);
    }
  };
  pola(k.PolaJedynek, polaJedynek_);
  pola(k.PolaZer, polaZer_);
  bool zmiana = false;
  for (std::size_t a = 0; a < uwagi_.size(); ++a) {
    const QString tekst = platform::qt::ToQString(k.UwagiWierszy[a].Caption);
    if (uwagi_[a]->text() == tekst) continue;
    uwagi_[a]->setText(tekst);
    uwagi_[a]->adjustSize();
    zmiana = true;
  }
  // Labels whose text changed have already resized themselves, so the view is refitted after a
  // change or before it has ever been sized.
  if (zmiana || width() == 0) Dopasuj();
}

void KratkaView::Dopasuj() {
  const QRect zajete = childrenRect();
  // Adds a 20-pixel margin to the right of and below the lowest, rightmost child.
  const QSize rozmiar(zajete.right() + 20, zajete.bottom() + 20);
  if (rozmiar != size()) resize(rozmiar);
}

void KratkaView::mouseReleaseEvent(QMouseEvent* event) {
  // Left-button releases that reach the view itself, such as those over the click-through labels,
  // are reported as clicks on empty space.
  if (event->button() == Qt::LeftButton) emit PustyObszar();
}

}  // namespace rovelin::ui
