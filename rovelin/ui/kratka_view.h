#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <vector>

#include "rovelin/ui/smartcheckbox.h"

namespace rovelin {
class TOkno;
}

namespace rovelin::ui {

// The table view, TKratka on screen: check cells, value fields, row numbers, column
// headers and notes placed to the pixel inside the scroll box. It shows the model's
// state (Odswiez) and forwards clicks, typing and leaving a field to the window logic.
class KratkaView : public QWidget {
  Q_OBJECT

 public:
  KratkaView(TOkno& okno, QWidget* parent);

  // Copies the model's cells, fields and notes to the widgets; only what changed.
  void Odswiez();

  const std::vector<TSmartCheckBox*>& Jedynki() const { return jedynki_; }
  const std::vector<TSmartCheckBox*>& Zera() const { return zera_; }
  const std::vector<QLineEdit*>& PolaJedynek() const { return polaJedynek_; }
  const std::vector<QLineEdit*>& PolaZer() const { return polaZer_; }
  const std::vector<QLabel*>& Uwagi() const { return uwagi_; }

 signals:
  // Something in the model changed through this view.
  void Zmieniono();
  void PustyObszar();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QLabel* Etykieta(const QString& tekst, int x, int y, int w, int h, int rozmiar);
  TSmartCheckBox* Komorka(bool zerowy, int tag, int x, int y);
  QLineEdit* Pole(bool zerowy, int wiersz, int x, int y);
  void Dopasuj();

  TOkno& okno_;
  int n_;
  std::vector<TSmartCheckBox*> jedynki_;
  std::vector<TSmartCheckBox*> zera_;
  std::vector<QLineEdit*> polaJedynek_;
  std::vector<QLineEdit*> polaZer_;
  std::vector<QLabel*> uwagi_;
};

}  // namespace rovelin::ui
