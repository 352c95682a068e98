#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <vector>

#include "rovelin/ui/smart_check_box.h"

namespace rovelin {
class MainWindow;
}

namespace rovelin::ui {

// The table view on screen: check cells, value fields, row numbers, column
// headers and notes placed to the pixel inside the scroll box. It shows the model's
// state (Refresh) and forwards clicks, typing and leaving a field to the window logic.
class TableView : public QWidget {
  Q_OBJECT

 public:
  TableView(MainWindow& window, QWidget* parent);

  // Copies the model's cells, fields and notes to the widgets; only what changed.
  void Refresh();
  // The part of the view the scroll box shows starts here: the column headers over the
  // ones rows stay at its top and the row numbers at its left, over the cells that
  // scroll beneath them.
  void KeepHeadersInView(QPoint visibleTopLeft);
  const std::vector<QLabel*>& TopHeaders() const { return topHeaders_; }
  const std::vector<QLabel*>& RowNumbers() const { return rowNumbers_; }

  const std::vector<SmartCheckBox*>& OnesCells() const { return onesCells_; }
  const std::vector<SmartCheckBox*>& ZerosCells() const { return zerosCells_; }
  const std::vector<QLineEdit*>& OnesFields() const { return onesFields_; }
  const std::vector<QLineEdit*>& ZerosFields() const { return zerosFields_; }
  const std::vector<QLabel*>& Notes() const { return notes_; }

 signals:
  // Something in the model changed through this view.
  void Changed();
  void EmptyAreaClicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QLabel* AddLabel(const QString& text, int x, int y, int w, int h, int size);
  SmartCheckBox* AddCell(bool zeros, int tag, int x, int y);
  QLineEdit* AddField(bool zeros, int row, int x, int y);
  void FitSize();
  // The accessible names of the cells and fields, with the cells' values.
  void NameCells();
  // The arrow keys move the focus between cells: along a row, and up and down through
  // the ones rows and on into the zeros rows.
  void MoveFocus(bool zeros, int tag, int key);

  MainWindow& window_;
  int n_;
  std::vector<SmartCheckBox*> onesCells_;
  std::vector<SmartCheckBox*> zerosCells_;
  std::vector<QLineEdit*> onesFields_;
  std::vector<QLineEdit*> zerosFields_;
  std::vector<QLabel*> notes_;
  std::vector<QLabel*> topHeaders_;
  std::vector<QLabel*> rowNumbers_;
  QWidget* topBand_ = nullptr;
  QWidget* leftBand_ = nullptr;
};

}  // namespace rovelin::ui
