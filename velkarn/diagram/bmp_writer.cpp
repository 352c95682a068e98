/*
 * Writes a 1-bit bitmap: a 62-byte header made of the file header, the info header and a two-entry
 * palette. The rows follow, rendered through the rasterizer in bands of at most kBandRows, so the
 * whole gray image is never held at once. Bands are taken from the picture's bottom upward, and
 * each band's rows are emitted bottom-up as the positive height requires. Gray values of 128 or
 * more become white bits; the rest stay black.
 */
#include "velkarn/diagram/bmp_writer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velkarn::diagram {

namespace {

constexpr int kBandRows = 256;

void Put16(std::vector<char>& b, std::uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8));
}
void Put32(std::vector<char>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteBmp(const Picture& picture, PictureRasterizer& rasterizer, std::ostream& out) {
  const int width = std::max(picture.width, 1), height = std::max(picture.height, 1);
  // Each row holds one bit per pixel, padded to a multiple of 4 bytes. For example, width 100
  // gives (131 / 32) * 4 = 16 bytes.
  const std::uint32_t stride = ((static_cast<std::uint32_t>(width) + 31) / 32) * 4;
  const std::uint32_t offset = 14 + 40 + 8;
  const std::uint64_t imageSize = static_cast<std::uint64_t>(stride) * height;
  // Refuses before writing anything when the file size would not fit the header's 32-bit field.
  if (offset + imageSize > 0xFFFFFFFFull) return false;

  std::vector<char> header;
  header.push_back('B');
  header.push_back('M');
  Put32(header, static_cast<std::uint32_t>(offset + imageSize));
  Put32(header, 0);
  Put32(header, offset);
  Put32(header, 40);  // BITMAPINFOHEADER
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));  // positive: bottom-up rows
  Put16(header, 1);
  Put16(header, 1);  // bits per pixel
  Put32(header, 0);  // BI_RGB
  Put32(header, static_cast<std::uint32_t>(imageSize));
  Put32(header, 3780);  // 96 dpi in pixels per metre
  Put32(header, 3780);
  // Both palette colours are counted as used and as important.
  Put32(header, 2);
  Put32(header, 2);
  Put32(header, 0x00000000);  // palette: 0 black, 1 white
  Put32(header, 0x00FFFFFF);
  out.write(header.data(), static_cast<std::streamsize>(header.size()));

  // The copy carries the clamped size, so the rasterizer renders exactly what the header declares
  // even for a zero or negative size.
  Picture sized = picture;
  sized.width = width;
  sized.height = height;
  std::vector<std::uint8_t> gray;
  std::vector<char> row(stride);
  // For example, height 600 renders rows 344 to 599, then 88 to 343, then 0 to 87. The loop stops
  // early once the stream fails.
  for (int bottom = height; bottom > 0 && out; bottom -= kBandRows) {
    const int y0 = std::max(0, bottom - kBandRows);
    const int rows = bottom - y0;
    rasterizer.RenderRows(sized, y0, rows, gray);
    // gray holds the band top-down, width bytes per row, so it is walked backwards.
    for (int r = rows - 1; r >= 0; --r) {
      // Zeroing clears the padding and the previous row's bits, since only white bits are set.
      std::fill(row.begin(), row.end(), 0);
      const std::uint8_t* pixels = gray.data() + static_cast<std::size_t>(r) * width;
      for (int x = 0; x < width; ++x) {
        if (pixels[x] >= 128) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
      }
      out.write(row.data(), stride);
    }
  }
  return static_cast<bool>(out);
}

}  // namespace velkarn::diagram
