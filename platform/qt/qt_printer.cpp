/*
 * Adapts a QPrinter to the PaintDevicePrinter base: an optional print dialog sets it up before
 * printing, the title becomes its document name, and Abort ends painting before aborting.
 */
#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/qt_ui.h"

namespace platform::qt {

QtPrinter::QtPrinter(QPrinter& printer, bool showDialog)
    : PaintDevicePrinter(printer), printer_(printer), showDialog_(showDialog) {}

bool QtPrinter::PrintDialog() {
  // Without the dialog, printing goes on with the settings the caller gave.
  if (!showDialog_) return true;
  QPrintDialog dialog(&printer_, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}

void QtPrinter::Abort() {
  EndPainting();
  printer_.abort();
}

void QtPrinter::NameDocument(const std::string& title) { printer_.setDocName(ToQString(title)); }

}  // namespace platform::qt
