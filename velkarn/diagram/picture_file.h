#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/files/file_writer.h"
#include "platform/ports/printer.h"
#include "velkarn/diagram/font_metrics.h"
#include "velkarn/diagram/picture.h"

namespace velkarn::diagram {

enum class PictureFormat { None, Bmp, Jpeg, Wmf, Png, Svg, Pdf };

// What the platform adds to the pure writers: a rasterizer for BMP and JPEG, the
// formats that only it writes (PNG, SVG, PDF), and documents of pages.
class PictureBackend : public PictureRasterizer {
 public:
  virtual bool WriteOther(const Picture& picture, PictureFormat format, std::ostream& out) = 0;
  // Writes a PDF document of the pages that `drawPages` draws on a printer whose pages
  // are the paper of the print setup; false when it could not be written.
  virtual bool WritePages(const std::function<void(platform::Printer&)>& drawPages,
                          std::ostream& out) = 0;
};

// The format of a file name, from its extension (the text from the last "." on,
// lower-cased): the first of `order` that the extension contains; None without a match.
PictureFormat ChooseFormat(const std::string& fileName, const std::vector<PictureFormat>& order);
// The order of Export diagram: jpg, wmf, bmp, then png, svg, pdf.
const std::vector<PictureFormat>& DiagramExportOrder();
// The order of Export project: wmf, bmp, jpg, then png, svg, pdf.
const std::vector<PictureFormat>& ProjectExportOrder();

// Writes the picture to `path` as every save does (platform/files/file_writer.h): a
// failed write leaves nothing behind and the old file intact. Only the metafile is
// written without a backend.
platform::files::SaveResult SavePicture(const Picture& picture, PictureFormat format,
                                        const std::string& path, PictureBackend* backend,
                                        FontMetrics& metrics);
// Writes the pages that `drawPages` draws to `path` as a PDF document, as every save
// does; a document that cannot be begun is a failed write.
platform::files::SaveResult SavePages(const std::function<void(platform::Printer&)>& drawPages,
                                      const std::string& path, PictureBackend* backend);

}  // namespace velkarn::diagram
