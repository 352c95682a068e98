/*
 * PaintDevicePrinter opens a QPainter on the paged device in BeginDoc and closes it in EndDoc,
 * Abort or its destructor. PageCanvas and DrawStretched need an open document. The page canvas
 * scales font points so that text keeps its printed size at the device's resolution.
 */
#include "platform/qt/paint_device_printer.h"

#include <QPagedPaintDevice>
#include <algorithm>
#include <stdexcept>

namespace platform::qt {

namespace {

// A canvas font of so many points is drawn at the device's resolution: the canvas
// sizes fonts for 96 dpi, so the points are scaled by resolution / 96.
class PageCanvasOnDevice : public PainterCanvas {
 public:
  PageCanvasOnDevice(QPainter& painter, int resolution)
      : PainterCanvas(painter), resolution_(resolution) {
    SetFont(requested_);
  }
  void SetFont(const Font& font) override {
    requested_ = font;
    Font scaled = font;
    // 8 pt at 600 dpi becomes 8*600/96 = 50, which PainterCanvas turns into (50*96+36)/72 = 67
    // device pixels, about 8/72 of an inch. The minimum of 1 keeps 1 pt at 72 dpi from becoming 0.
    scaled.size = std::max(1, font.size * resolution_ / 96);
    PainterCanvas::SetFont(scaled);
  }
  // Returns the size as asked, so a caller that saves and restores the font does not scale it
  // twice.
  Font GetFont() const override { return requested_; }

 private:
  int resolution_;
  Font requested_{"MS Sans Serif", 8, FontRegular};
};

}  // namespace

PaintDevicePrinter::~PaintDevicePrinter() { EndPainting(); }

bool PaintDevicePrinter::BeginDoc(const std::string& title) {
  NameDocument(title);
  painter_ = std::make_unique<QPainter>();
  // When the device cannot be painted on, no painter is kept, so PageCanvas and DrawStretched
  // throw.
  if (!painter_->begin(&device_)) {
    painter_.reset();
    return false;
  }
  canvas_ = std::make_unique<PageCanvasOnDevice>(*painter_, Resolution());
  return true;
}

void PaintDevicePrinter::EndDoc() { EndPainting(); }

void PaintDevicePrinter::EndPainting() {
  canvas_.reset();
  // The canvas goes first because it refers to the painter; end() runs only on an active painter.
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
}

void PaintDevicePrinter::NewPage() {
  if (!device_.newPage()) throw std::runtime_error("the printer cannot start a page");
}

void PaintDevicePrinter::Abort() { EndPainting(); }

int PaintDevicePrinter::PageWidth() const {
  // The paint rectangle is the page less its margins, in pixels at the device's resolution.
  return device_.pageLayout().paintRectPixels(Resolution()).width();
}

int PaintDevicePrinter::PageHeight() const {
  return device_.pageLayout().paintRectPixels(Resolution()).height();
}

// The vertical logical resolution serves for both axes.
int PaintDevicePrinter::Resolution() const { return device_.logicalDpiY(); }

Canvas& PaintDevicePrinter::PageCanvas() {
  if (!canvas_) throw std::logic_error("the printer has no open document");
  return *canvas_;
}

void PaintDevicePrinter::DrawStretched(double left, double top, double scale, const PageArea& clip,
                                       const std::function<void(Canvas&)>& draw) {
  if (!painter_) throw std::logic_error("the printer has no open document");
  painter_->save();
  // The page area's exclusive right and bottom become a width and height: left 100, right 300
  // gives width 200.
  painter_->setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
  // Translating before scaling keeps (left, top) in page pixels; only the picture's own
  // coordinates are magnified.
  painter_->translate(left, top);
  painter_->scale(scale, scale);
  {
    // The canvas's constructor resets the painter's pen, brush and font; the restore below undoes
    // this. The inner scope ends the canvas before that.
    PainterCanvas canvas(*painter_);
    // A width of 1 in the magnified units draws each one-pixel line as wide as the scale.
    canvas.SetPenWidth(1);
    draw(canvas);
  }
  painter_->restore();  // the page canvas's pen, brush and font again
}

}  // namespace platform::qt
