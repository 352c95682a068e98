/*
 * Picks a picture format from a file name and writes pictures and page documents to files.
 * ChooseFormat returns the first format in an order list whose text the extension contains.
 * SavePicture and SavePages both go through Save, which wraps the platform's file save and turns a
 * thrown exception into a failed result with a reason. WritePicture then dispatches by format: BMP
 * and JPEG get the backend, the metafile needs only the font metrics, and PNG, SVG and PDF go to
 * the backend's own writer. JPEG reaches the C++ stream through a stdio stream laid over it.
 */
#include "velkarn/diagram/picture_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <ostream>

#include "velkarn/diagram/bmp_writer.h"
#include "velkarn/diagram/emf_writer.h"
#include "velkarn/diagram/jpeg_writer.h"

namespace velkarn::diagram {

namespace {

// The text an extension must contain to name each format; None has no such text.
const char* Needle(PictureFormat format) {
  switch (format) {
    case PictureFormat::Bmp:
      return "bmp";
    case PictureFormat::Jpeg:
      return "jpg";
    case PictureFormat::Wmf:
      return "wmf";
    case PictureFormat::Png:
      return "png";
    case PictureFormat::Svg:
      return "svg";
    case PictureFormat::Pdf:
      return "pdf";
    case PictureFormat::None:
      break;
  }
  return nullptr;
}

// A stdio stream onto a C++ stream, for libjpeg's file destination.
std::FILE* StdioOnto(std::ostream& out) {
  // Only write is given, so the FILE cannot read or seek, closing it leaves `out` open, and `out`
  // must outlive it.
  cookie_io_functions_t io{};
  io.write = [](void* cookie, const char* data, std::size_t size) -> ssize_t {
    std::ostream& stream = *static_cast<std::ostream*>(cookie);
    stream.write(data, static_cast<std::streamsize>(size));
    // A failed stream is reported as -1, so stdio, and libjpeg writing through it, sees a write
    // error.
    return stream ? static_cast<ssize_t>(size) : -1;
  };
  return fopencookie(&out, "w", io);
}

bool WritePicture(const Picture& picture, PictureFormat format, std::ostream& out,
                  PictureBackend* backend, FontMetrics& metrics) {
  // Only the metafile writer works without a backend; every other format needs it.
  if (!backend && format != PictureFormat::Wmf) return false;
  switch (format) {
    case PictureFormat::Bmp:
      return WriteBmp(picture, *backend, out);
    case PictureFormat::Wmf:
      return WriteEmf(picture, metrics, out);
    case PictureFormat::Jpeg: {
      std::FILE* file = StdioOnto(out);
      if (!file) return false;
      const bool written = WriteJpeg(picture, *backend, file);
      // fclose is evaluated first and so always runs, flushing stdio's buffered bytes through the
      // cookie; a failed flush fails the write even when WriteJpeg succeeded.
      return (std::fclose(file) == 0) && written;
    }
    case PictureFormat::Png:
    case PictureFormat::Svg:
    case PictureFormat::Pdf:
      return backend->WriteOther(picture, format, out);
    case PictureFormat::None:
      break;
  }
  return false;
}

}  // namespace

PictureFormat ChooseFormat(const std::string& fileName, const std::vector<PictureFormat>& order) {
  const std::size_t slash = fileName.find_last_of("/\\");
  // A dot before the last slash or backslash belongs to a directory, so "out.v2/map" has no
  // extension and gives None.
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return PictureFormat::None;
  std::string extension = fileName.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // A match is containment, not equality, and the earliest format in `order` wins; "Map.JPG"
  // lowers to ".jpg" and gives Jpeg.
  for (PictureFormat format : order) {
    if (extension.find(Needle(format)) != std::string::npos) return format;
    // The metafile written under ".wmf" is an enhanced metafile, so ".emf" names it too.
    if (format == PictureFormat::Wmf && extension.find("emf") != std::string::npos) return format;
  }
  return PictureFormat::None;
}

const std::vector<PictureFormat>& DiagramExportOrder() {
  // Built on the first call; the returned reference stays valid for the rest of the program.
  static const std::vector<PictureFormat> order{PictureFormat::Jpeg, PictureFormat::Wmf,
                                                PictureFormat::Bmp,  PictureFormat::Png,
                                                PictureFormat::Svg,  PictureFormat::Pdf};
  return order;
}

const std::vector<PictureFormat>& ProjectExportOrder() {
  static const std::vector<PictureFormat> order{PictureFormat::Wmf,  PictureFormat::Bmp,
                                                PictureFormat::Jpeg, PictureFormat::Png,
                                                PictureFormat::Svg,  PictureFormat::Pdf};
  return order;
}

namespace {

platform::files::SaveResult Save(const std::string& path,
                                 const std::function<bool(std::ostream&)>& write) {
  try {
    return platform::files::SaveToFile(path, write);
  } catch (const std::exception& failure) {
    // A picture too large for the memory, and the like; never an empty reason, which
    // would read as success.
    const std::string reason = failure.what();
    return {reason.empty() ? "The picture could not be made" : reason};
  }
}

}  // namespace

platform::files::SaveResult SavePicture(const Picture& picture, PictureFormat format,
                                        const std::string& path, PictureBackend* backend,
                                        FontMetrics& metrics) {
  // The writer runs within this call, so the references the lambda captures are still alive when
  // it runs.
  return Save(path, [&](std::ostream& out) {
    return WritePicture(picture, format, out, backend, metrics);
  });
}

platform::files::SaveResult SavePages(const std::function<void(platform::Printer&)>& drawPages,
                                      const std::string& path, PictureBackend* backend) {
  return Save(path, [&](std::ostream& out) {
    // A missing backend returns false, so Save reports it like any other failed write.
    return backend != nullptr && backend->WritePages(drawPages, out);
  });
}

}  // namespace velkarn::diagram
