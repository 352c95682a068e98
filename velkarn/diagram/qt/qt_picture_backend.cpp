/*
 * Turns recorded pictures into Qt drawing and files. PaintPicture replays each layer of a picture
 * under its own offset and scale. The grey PNG path calls it through RenderRows, 256 rows at a
 * time, into one reused image; colour PNG, SVG and the single-page PDF paint the whole picture at
 * once. WriteOther and WritePages write into a memory buffer and copy it to the stream only after
 * writing has finished.
 */
#include "velkarn/diagram/qt/qt_picture_backend.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>

#include "platform/qt/paint_device_printer.h"
#include "platform/qt/painter_canvas.h"

namespace velkarn::diagram::qt {

namespace {

// Rows per band for a grey PNG: the band image stays the picture's width by 256 rows however tall
// the picture is.
constexpr int kBandRows = 256;

// The printer port on a PDF writer.
class PdfPrinter : public platform::qt::PaintDevicePrinter {
 public:
  explicit PdfPrinter(QPdfWriter& writer) : PaintDevicePrinter(writer), writer_(writer) {}

 protected:
  // The document's title goes into the PDF's title field.
  void NameDocument(const std::string& title) override {
    writer_.setTitle(QString::fromStdString(title));
  }

 private:
  QPdfWriter& writer_;
};

}  // namespace

void PaintPicture(QPainter& painter, const Picture& picture, const Rect& clip) {
  for (const PictureLayer& layer : picture.layers) {
    // A layer with no list, or with a scale of zero or less, draws nothing; the clip conversion
    // below would otherwise divide by that scale.
    if (!layer.list || layer.sx <= 0 || layer.sy <= 0) continue;
    painter.save();
    painter.translate(layer.dx, layer.dy);
    painter.scale(layer.sx, layer.sy);
    // The clip in the layer's own coordinates, a pixel wider for rounding.
    const Rect local{static_cast<int>(std::floor((clip.left - layer.dx) / layer.sx)) - 1,
                     static_cast<int>(std::floor((clip.top - layer.dy) / layer.sy)) - 1,
                     static_cast<int>(std::ceil((clip.right - layer.dx) / layer.sx)) + 1,
                     static_cast<int>(std::ceil((clip.bottom - layer.dy) / layer.sy)) + 1};
    // Example: a layer at dx 10 with scale 2, under a clip from x 30, gets a local left of
    // floor(20 / 2) - 1 = 9.
    platform::qt::PainterCanvas canvas(painter);
    layer.list->Replay(canvas, local);
    painter.restore();
  }
}

void QtPictureBackend::RenderRows(const Picture& picture, int y0, int rows,
                                  std::vector<std::uint8_t>& gray) {
  const int width = std::max(picture.width, 1);
  // A new band is made only when the width changes or more rows are wanted than it has; a taller
  // band is kept and only its first rows are read.
  if (band_.width() != width || band_.height() < rows)
    band_ = QImage(width, rows, QImage::Format_RGB32);
  band_.fill(Qt::white);
  {
    QPainter painter(&band_);
    // Shifting up by y0 puts picture row y0 on the band's first row; the second band of a PNG, for
    // example, paints rows 256 to 511.
    painter.translate(0, -y0);
    PaintPicture(painter, picture, Rect{0, y0, width, y0 + rows});
  }
  // A black-and-white picture has its grey value in any channel; a coloured one is
  // converted to grey.
  gray.resize(static_cast<std::size_t>(width) * rows);
  for (int r = 0; r < rows; ++r) {
    const QRgb* line = reinterpret_cast<const QRgb*>(band_.constScanLine(r));
    std::uint8_t* out = gray.data() + static_cast<std::size_t>(r) * width;
    for (int x = 0; x < width; ++x) {
      out[x] = static_cast<std::uint8_t>(picture.colour ? qGray(line[x]) : line[x] & 0xFF);
    }
  }
}

bool QtPictureBackend::WriteOther(const Picture& picture, PictureFormat format, std::ostream& out) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!WriteToDevice(picture, format, buffer)) return false;
  out.write(buffer.data().constData(), buffer.data().size());
  return static_cast<bool>(out);
}

bool QtPictureBackend::WritePages(const std::function<void(platform::Printer&)>& drawPages,
                                  std::ostream& out) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);  // a printer's: the heading's characters placed finely
    writer.setCreator(QStringLiteral("velkarn"));
    writer.setPageLayout(paper_ ? paper_()
                                : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(0, 0, 0, 0)));
    PdfPrinter printer(writer);
    // A document that cannot begin leaves out untouched.
    if (!printer.BeginDoc("velkarn")) return false;
    drawPages(printer);
    printer.EndDoc();
  }
  // The printer and writer are gone by here, so the buffer holds the whole document before it is
  // copied.
  out.write(buffer.data().constData(), buffer.data().size());
  return static_cast<bool>(out);
}

bool QtPictureBackend::WriteToDevice(const Picture& picture, PictureFormat format,
                                     QIODevice& device) {
  // Sizes of zero or less count as 1, so Qt gets no empty image or page.
  const int width = std::max(picture.width, 1), height = std::max(picture.height, 1);
  const Rect all{0, 0, width, height};
  switch (format) {
    case PictureFormat::Png: {
      QImageWriter writer(&device, "png");
      if (picture.colour) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintPicture(painter, picture, all);
        painter.end();
        return writer.write(image);
      }
      // Black-and-white: grey bands from RenderRows are copied row by row; a height of 600 is done
      // in bands of 256, 256 and 88.
      QImage image(width, height, QImage::Format_Grayscale8);
      std::vector<std::uint8_t> gray;
      for (int y0 = 0; y0 < height; y0 += kBandRows) {
        const int rows = std::min(kBandRows, height - y0);
        RenderRows(picture, y0, rows, gray);
        for (int r = 0; r < rows; ++r)
          std::memcpy(image.scanLine(y0 + r), gray.data() + std::size_t(r) * width, width);
      }
      return writer.write(image);
    }
    case PictureFormat::Svg: {
      QSvgGenerator generator;
      generator.setOutputDevice(&device);
      generator.setSize(QSize(width, height));
      generator.setViewBox(QRect(0, 0, width, height));
      generator.setResolution(96);
      generator.setTitle(QStringLiteral("velkarn diagram"));
      QPainter painter;
      if (!painter.begin(&generator)) return false;
      PaintPicture(painter, picture, all);
      return painter.end();
    }
    case PictureFormat::Pdf: {
      // One page the size of the picture at 96 dpi; a page larger than PDF's 200 inches
      // is drawn at a lower resolution.
      QPdfWriter writer(&device);
      // 19200 pixels at 96 dpi make 200 inches: a picture 38400 pixels wide gets scale 0.5 and a
      // page 14400 points wide.
      const double scale = std::min(1.0, 19200.0 / std::max(width, height));
      writer.setResolution(96);
      writer.setPageSize(
          QPageSize(QSizeF(width * scale * 72 / 96, height * scale * 72 / 96), QPageSize::Point));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter painter;
      if (!painter.begin(&writer)) return false;
      painter.scale(scale, scale);
      PaintPicture(painter, picture, all);
      return painter.end();
    }
    default:
      // Any other format writes nothing and fails.
      return false;
  }
}

}  // namespace velkarn::diagram::qt
