#pragma once

#include <QMainWindow>

namespace rovelin::ui {

// The program's only window, TOkno: caption "Rovelin", 750 x 484, silver.
class OknoView : public QMainWindow {
  Q_OBJECT

 public:
  OknoView();
};

}  // namespace rovelin::ui
