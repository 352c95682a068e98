#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace platform::qt {
class QtUi;
}

namespace velkarn {
class CompareDialog;
}

namespace velkarn::ui {

// The "Compare structures" dialog's widgets over CompareDialog: the function, the
// choice of the cost that marks the cheapest rows, the table (a header click sorts)
// and the Realize and Close buttons. Every event goes to the logic, then Sync().
class CompareDialogView : public QDialog {
  Q_OBJECT

 public:
  CompareDialogView(CompareDialog& dialog, QWidget* mainWindow);

  // Makes the window that the logic shows modally and closes.
  void Register(platform::qt::QtUi& ui);
  void Sync();

  QTableWidget* Table() const { return table_; }
  QComboBox* CheapestBy() const { return cheapestBy_; }
  QPushButton* RealizeButton() const { return realize_; }

  // The table's first column marks the cheapest rows; the logic's columns follow.
  static constexpr int kMarkColumn = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void Run(const std::function<void()>& handler);

  CompareDialog& dialog_;
  QLabel* function_ = nullptr;
  QComboBox* cheapestBy_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* realize_ = nullptr;
  bool syncing_ = false;
};

}  // namespace velkarn::ui
