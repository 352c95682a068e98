#pragma once

#include <string>

#include "platform/ports/canvas.h"

namespace platform {

// A printer: a page of PageWidth x PageHeight device pixels drawn through a canvas.
class Printer {
 public:
  virtual ~Printer() = default;

  // False when no printer can be used (the print dialog was cancelled or failed).
  virtual bool BeginDoc(const std::string& title) = 0;
  virtual void EndDoc() = 0;
  virtual void Abort() = 0;
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual Canvas& PageCanvas() = 0;
};

}  // namespace platform
