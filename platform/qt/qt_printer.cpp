#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>

#include "platform/qt/qt_ui.h"

namespace platform::qt {

namespace {

// A canvas font of so many points is drawn at the printer's resolution: the canvas
// sizes fonts for 96 dpi, so the points are scaled by resolution / 96.
class PageCanvasOnPrinter : public PainterCanvas {
 public:
  PageCanvasOnPrinter(QPainter& painter, int resolution)
      : PainterCanvas(painter), resolution_(resolution) {
    SetFont(requested_);
  }
  void SetFont(const Font& font) override {
    requested_ = font;
    Font scaled = font;
    scaled.size = std::max(1, font.size * resolution_ / 96);
    PainterCanvas::SetFont(scaled);
  }
  Font GetFont() const override { return requested_; }

 private:
  int resolution_;
  Font requested_{"MS Sans Serif", 8, FontRegular};
};

}  // namespace

QtPrinter::~QtPrinter() {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
}

bool QtPrinter::PrintDialog() {
  if (!showDialog_) return true;
  QPrintDialog dialog(&printer_, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}

bool QtPrinter::BeginDoc(const std::string& title) {
  printer_.setDocName(ToQString(title));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&printer_)) {
    painter_.reset();
    return false;
  }
  canvas_ = std::make_unique<PageCanvasOnPrinter>(*painter_, printer_.resolution());
  return true;
}

void QtPrinter::EndDoc() {
  canvas_.reset();
  if (painter_) painter_->end();
  painter_.reset();
}

void QtPrinter::NewPage() {
  if (!printer_.newPage()) throw std::runtime_error("the printer cannot start a page");
}

void QtPrinter::Abort() {
  canvas_.reset();
  if (painter_) painter_->end();
  painter_.reset();
  printer_.abort();
}

int QtPrinter::PageWidth() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

int QtPrinter::PageHeight() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

Canvas& QtPrinter::PageCanvas() {
  if (!canvas_) throw std::logic_error("the printer has no open document");
  return *canvas_;
}

void QtPrinter::DrawStretched(double left, double top, double scale,
                              const std::function<void(Canvas&)>& draw) {
  if (!painter_) throw std::logic_error("the printer has no open document");
  painter_->save();
  painter_->translate(left, top);
  painter_->scale(scale, scale);
  {
    PainterCanvas canvas(*painter_);
    canvas.SetPenWidth(1);
    draw(canvas);
  }
  painter_->restore();  // the page canvas's pen, brush and font again
}

}  // namespace platform::qt
