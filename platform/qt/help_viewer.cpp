#include "platform/qt/help_viewer.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform::qt {

void ShowHelpPage(const QString& url, const QString& title) {
  static QPointer<QDialog> window;
  static QTextBrowser* browser = nullptr;
  if (!window) {
    window = new QDialog(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(640, 560);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    browser = new QTextBrowser(window);
    browser->setOpenExternalLinks(false);
    layout->addWidget(browser);
  }
  // A modal dialog blocks every window but its own: opened from one, the help becomes
  // that dialog's window, so that it shows in front of it and can be read beside it.
  QWidget* owner = QApplication::activeModalWidget();
  if (window->parentWidget() != owner) {
    const bool shown = window->isVisible();
    const QRect placed = window->geometry();
    window->setParent(owner, Qt::Window);
    if (shown) window->setGeometry(placed);
  }
  window->setWindowTitle(title);
  browser->setSource(QUrl(url));
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace platform::qt
