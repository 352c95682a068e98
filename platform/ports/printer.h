#pragma once

#include <functional>
#include <string>

#include "platform/ports/canvas.h"

namespace platform {

// How a picture too large for the room on a page is printed: scaled down into that
// room, or at its own size (a screen pixel a 96th of an inch) in tiles over as many
// pages as it needs.
enum class PictureOnPaper { Scaled, Tiled };

// A rectangle of a page in device pixels; right and bottom exclusive.
struct PageArea {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// A printer: a page of PageWidth x PageHeight device pixels drawn through a canvas.
// Fonts on the page canvas are in points at the printer's own resolution.
class Printer {
 public:
  virtual ~Printer() = default;

  // Shows the print dialog for this printer; false when the user cancels it.
  virtual bool PrintDialog() = 0;
  // False when no printer can be used (the print dialog was cancelled or failed).
  virtual bool BeginDoc(const std::string& title) = 0;
  virtual void EndDoc() = 0;
  // Ends the page and starts the next one of the document; the page canvas draws on it.
  virtual void NewPage() = 0;
  virtual void Abort() = 0;
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // Device pixels per inch.
  virtual int Resolution() const = 0;
  virtual Canvas& PageCanvas() = 0;
  // Runs `draw` on a canvas placed at (left, top) of the page and magnified by `scale`:
  // a picture drawn there in screen pixels is stretched onto the page as lines and
  // text, sharp at any scale, its one-pixel lines as wide as the scale. Nothing of it
  // shows outside `clip`.
  virtual void DrawStretched(double left, double top, double scale, const PageArea& clip,
                             const std::function<void(Canvas&)>& draw) = 0;
};

}  // namespace platform
