#pragma once

#include <QImage>
#include <QPageLayout>
#include <functional>

#include "velkarn/diagram/picture_file.h"

class QIODevice;
class QPainter;

namespace velkarn::diagram::qt {

// Paints the layers of a picture with a QPainter, only what meets `clip` (picture
// coordinates).
void PaintPicture(QPainter& painter, const Picture& picture, const Rect& clip);

// Rasterizes pictures with QPainter and writes PNG (through a grey raster), SVG
// (QSvgGenerator) and PDF (QPdfWriter): a picture on one page its size, a document of
// pages on the paper of the print setup.
class QtPictureBackend : public PictureBackend {
 public:
  void RenderRows(const Picture& picture, int y0, int rows,
                  std::vector<std::uint8_t>& gray) override;
  bool WriteOther(const Picture& picture, PictureFormat format, std::ostream& out) override;
  bool WritePages(const std::function<void(platform::Printer&)>& drawPages,
                  std::ostream& out) override;

  // The paper of a document of pages, asked for each document; A4 without margins
  // until it is set.
  void SetPaper(std::function<QPageLayout()> paper) { paper_ = std::move(paper); }

 private:
  bool WriteToDevice(const Picture& picture, PictureFormat format, QIODevice& device);

  QImage band_;  // reused from band to band
  std::function<QPageLayout()> paper_;
};

}  // namespace velkarn::diagram::qt
