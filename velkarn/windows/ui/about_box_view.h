#pragma once

#include <QDialog>

namespace velkarn {
class AboutBox;
}

namespace velkarn::ui {

// The About box's widgets: a picture of a multiplexer, the program's name, its
// description and an OK button.
class AboutBoxView : public QDialog {
  Q_OBJECT

 public:
  AboutBoxView(AboutBox& box, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  AboutBox& box_;
};

}  // namespace velkarn::ui
