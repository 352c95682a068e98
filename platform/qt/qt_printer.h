#pragma once

#include <memory>

#include <QPainter>

#include "platform/ports/printer.h"
#include "platform/qt/painter_canvas.h"

class QPrinter;

namespace platform::qt {

// The Printer port on a QPrinter that the caller has set up (a print dialog, or a
// PDF file for tests and for machines without a printer).
class QtPrinter : public Printer {
 public:
  explicit QtPrinter(QPrinter& printer) : printer_(printer) {}

  bool BeginDoc(const std::string& title) override;
  void EndDoc() override;
  void Abort() override;
  int PageWidth() const override;
  int PageHeight() const override;
  Canvas& PageCanvas() override;

 private:
  QPrinter& printer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace platform::qt
