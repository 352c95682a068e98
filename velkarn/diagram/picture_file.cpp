#include "velkarn/diagram/picture_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "velkarn/diagram/bmp_writer.h"
#include "velkarn/diagram/emf_writer.h"
#include "velkarn/diagram/jpeg_writer.h"

namespace velkarn::diagram {

namespace {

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

bool WriteFile(const Picture& picture, PictureFormat format, const std::string& path,
               PictureBackend* backend, FontMetrics& metrics) {
  if (!backend && format != PictureFormat::Wmf) return false;
  switch (format) {
    case PictureFormat::Bmp: {
      std::ofstream out(path, std::ios::binary);
      return out && WriteBmp(picture, *backend, out) && (out.close(), !out.fail());
    }
    case PictureFormat::Wmf: {
      std::ofstream out(path, std::ios::binary);
      return out && WriteEmf(picture, metrics, out) && (out.close(), !out.fail());
    }
    case PictureFormat::Jpeg: {
      std::FILE* file = std::fopen(path.c_str(), "wb");
      if (!file) return false;
      const bool written = WriteJpeg(picture, *backend, file);
      return (std::fclose(file) == 0) && written;
    }
    case PictureFormat::Png:
    case PictureFormat::Svg:
    case PictureFormat::Pdf:
      return backend->WriteOther(picture, format, path);
    case PictureFormat::None:
      break;
  }
  return false;
}

}  // namespace

PictureFormat ChooseFormat(const std::string& fileName, const std::vector<PictureFormat>& order) {
  const std::size_t slash = fileName.find_last_of("/\\");
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return PictureFormat::None;
  std::string extension = fileName.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (PictureFormat format : order) {
    if (extension.find(Needle(format)) != std::string::npos) return format;
    // The metafile written under ".wmf" is an enhanced metafile, so ".emf" names it too.
    if (format == PictureFormat::Wmf && extension.find("emf") != std::string::npos) return format;
  }
  return PictureFormat::None;
}

const std::vector<PictureFormat>& DiagramExportOrder() {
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

bool SavePicture(const Picture& picture, PictureFormat format, const std::string& path,
                 PictureBackend* backend, FontMetrics& metrics) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  fs::path temporary = target;
  temporary += ".part";
  bool saved = false;
  try {
    saved = WriteFile(picture, format, temporary.string(), backend, metrics);
    if (saved) fs::rename(temporary, target);
  } catch (const std::exception&) {
    saved = false;
  }
  if (!saved) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  return saved;
}

}  // namespace velkarn::diagram
