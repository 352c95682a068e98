#pragma once

#include <QPainter>
#include <memory>

#include "platform/ports/printer.h"
#include "platform/qt/painter_canvas.h"

class QPrinter;

namespace platform::qt {

// The Printer port on a QPrinter: the print dialog, and a page canvas whose fonts are
// sized for the printer's resolution. Without the dialog (showDialog false) it prints
// to the QPrinter as the caller set it up, e.g. to a PDF file.
class QtPrinter : public Printer {
 public:
  explicit QtPrinter(QPrinter& printer, bool showDialog = true)
      : printer_(printer), showDialog_(showDialog) {}
  ~QtPrinter() override;

  bool PrintDialog() override;
  bool BeginDoc(const std::string& title) override;
  void EndDoc() override;
  void NewPage() override;
  void Abort() override;
  int PageWidth() const override;
  int PageHeight() const override;
  Canvas& PageCanvas() override;
  void DrawStretched(double left, double top, double scale,
                     const std::function<void(Canvas&)>& draw) override;

 private:
  QPrinter& printer_;
  bool showDialog_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace platform::qt
