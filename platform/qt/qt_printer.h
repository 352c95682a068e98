#pragma once

#include "platform/qt/paint_device_printer.h"

class QPrinter;

namespace platform::qt {

// The Printer port on a QPrinter, behind the print dialog. Without the dialog
// (showDialog false) it prints to the QPrinter as the caller set it up, e.g. to a PDF
// file.
class QtPrinter : public PaintDevicePrinter {
 public:
  explicit QtPrinter(QPrinter& printer, bool showDialog = true);

  bool PrintDialog() override;
  void Abort() override;

 protected:
  void NameDocument(const std::string& title) override;

 private:
  QPrinter& printer_;
  bool showDialog_;
};

}  // namespace platform::qt
