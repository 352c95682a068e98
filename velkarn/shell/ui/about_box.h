#pragma once

#include <QDialog>

namespace velkarn {
class TForm6;
}

namespace velkarn::ui {

// The About box's widgets: a picture of a multiplexer, the program's name, its
// description and an OK button.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(TForm6& form, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TForm6& form_;
};

}  // namespace velkarn::ui
