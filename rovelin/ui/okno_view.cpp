#include "rovelin/ui/okno_view.h"

#include <QGuiApplication>
#include <QScreen>

namespace rovelin::ui {

OknoView::OknoView() {
  setObjectName(QStringLiteral("Okno"));
  setWindowTitle(QStringLiteral("Rovelin"));
  resize(750, 484);
  setMinimumWidth(750);
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(silver);
  setAutoFillBackground(true);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

}  // namespace rovelin::ui
