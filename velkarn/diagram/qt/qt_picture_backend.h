#pragma once

#include <QImage>

#include "velkarn/diagram/picture_file.h"

class QIODevice;
class QPainter;

namespace velkarn::diagram::qt {

// Paints the layers of a picture with a QPainter, only what meets `clip` (picture
// coordinates).
void PaintPicture(QPainter& painter, const Picture& picture, const Rect& clip);

// Rasterizes pictures with QPainter and writes PNG (through a grey raster), SVG
// (QSvgGenerator) and PDF (QPdfWriter, one page the size of the picture).
class QtPictureBackend : public PictureBackend {
 public:
  void RenderRows(const Picture& picture, int y0, int rows,
                  std::vector<std::uint8_t>& gray) override;
  bool WriteOther(const Picture& picture, PictureFormat format, std::ostream& out) override;

 private:
  bool WriteToDevice(const Picture& picture, PictureFormat format, QIODevice& device);

  QImage band_;  // reused from band to band
};

}  // namespace velkarn::diagram::qt
