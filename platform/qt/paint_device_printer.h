#pragma once

#include <QPainter>
#include <memory>

#include "platform/ports/printer.h"
#include "platform/qt/painter_canvas.h"

class QPagedPaintDevice;

namespace platform::qt {

// The Printer port on any paged device (a QPrinter, a QPdfWriter): a page canvas whose
// fonts are sized for the device's resolution, the pages of its page layout less their
// margins, and the stretched pictures clipped as asked.
class PaintDevicePrinter : public Printer {
 public:
  explicit PaintDevicePrinter(QPagedPaintDevice& device) : device_(device) {}
  ~PaintDevicePrinter() override;

  // No dialog of its own: the device prints as its owner set it up.
  bool PrintDialog() override { return true; }
  bool BeginDoc(const std::string& title) override;
  void EndDoc() override;
  void NewPage() override;
  void Abort() override;
  int PageWidth() const override;
  int PageHeight() const override;
  int Resolution() const override;
  Canvas& PageCanvas() override;
  void DrawStretched(double left, double top, double scale, const PageArea& clip,
                     const std::function<void(Canvas&)>& draw) override;

 protected:
  // Gives the document its title before it begins.
  virtual void NameDocument(const std::string& title) = 0;
  // Ends the painting of an unfinished document.
  void EndPainting();

 private:
  QPagedPaintDevice& device_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace platform::qt
