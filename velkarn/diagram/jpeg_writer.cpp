/*
 * Encodes a picture as a colour JPEG through libjpeg, rasterizing it in bands of rows so that only
 * one band of gray pixels is held at a time. Each gray byte is copied into all three channels of
 * one RGB scanline. When libjpeg reports an error, control jumps back through setjmp, the
 * compressor is destroyed and false is returned.
 */
#include "velkarn/diagram/jpeg_writer.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace velkarn::diagram {

namespace {

constexpr int kBandRows = 256;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// libjpeg's default handler ends the process; return to WriteJpeg instead.
[[noreturn]] void OnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void Silent(j_common_ptr) {}

}  // namespace

bool WriteJpeg(const Picture& picture, PictureRasterizer& rasterizer, std::FILE* file) {
  const int width = std::max(picture.width, 1), height = std::max(picture.height, 1);
  Picture sized = picture;
  sized.width = width;
  sized.height = height;

  jpeg_compress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.output_message = Silent;
  // Everything the jump may skip is set up before it, so no destructor is bypassed.
  std::vector<std::uint8_t> gray;
  std::vector<JSAMPLE> rgb(static_cast<std::size_t>(width) * 3);
  // setjmp returns 0 on the first pass and 1 when OnError jumps back from any libjpeg call below.
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  for (int y0 = 0; y0 < height; y0 += kBandRows) {
    // The last band may be short: a height of 600 gives bands of 256, 256 and 88 rows.
    const int rows = std::min(kBandRows, height - y0);
    rasterizer.RenderRows(sized, y0, rows, gray);
    for (int r = 0; r < rows; ++r) {
      const std::uint8_t* pixels = gray.data() + static_cast<std::size_t>(r) * width;
      for (int x = 0; x < width; ++x) rgb[3 * x] = rgb[3 * x + 1] = rgb[3 * x + 2] = pixels[x];
      JSAMPROW line = rgb.data();
      jpeg_write_scanlines(&info, &line, 1);
    }
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Write errors on the FILE show only through its error flag.
  return std::ferror(file) == 0;
}

}  // namespace velkarn::diagram
