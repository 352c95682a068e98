#include "platform/qt/qt_printer.h"

#include <QPrinter>
#include <stdexcept>

#include "platform/qt/qt_ui.h"

namespace platform::qt {

bool QtPrinter::BeginDoc(const std::string& title) {
  printer_.setDocName(ToQString(title));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&printer_)) {
    painter_.reset();
    return false;
  }
  canvas_ = std::make_unique<PainterCanvas>(*painter_);
  return true;
}

void QtPrinter::EndDoc() {
  canvas_.reset();
  if (painter_) painter_->end();
  painter_.reset();
}

void QtPrinter::Abort() {
  canvas_.reset();
  if (painter_) painter_->end();
  painter_.reset();
  printer_.abort();
}

int QtPrinter::PageWidth() const { return printer_.pageLayout().paintRectPixels(printer_.resolution()).width(); }

int QtPrinter::PageHeight() const { return printer_.pageLayout().paintRectPixels(printer_.resolution()).height(); }

Canvas& QtPrinter::PageCanvas() {
  if (!canvas_) throw std::logic_error("the printer has no open document");
  return *canvas_;
}

}  // namespace platform::qt
