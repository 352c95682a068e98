#pragma once

#include <cstdint>
#include <vector>

#include "platform/testing/fixed_font.h"
#include "velkarn/diagram/font_metrics.h"
#include "velkarn/diagram/picture_file.h"

namespace velkarn::diagram {

// The fixed test font as the diagram's font source.
class FixedFontMetrics : public FontMetrics {
 public:
  double Advance(const platform::Font& font, unsigned char) override {
    return platform::testing::FixedFont::CharWidth(font);
  }
  int LineHeight(const platform::Font& font) override {
    return platform::testing::FixedFont::LineHeight(font);
  }
};

// A rasterizer that draws the diagonal x == y black and records the bands asked for;
// PNG, SVG and PDF write a one-line file.
class DiagonalBackend : public PictureBackend {
 public:
  std::vector<std::pair<int, int>> bands;
  void RenderRows(const Picture& picture, int y0, int rows,
                  std::vector<std::uint8_t>& gray) override {
    bands.emplace_back(y0, rows);
    gray.assign(static_cast<std::size_t>(picture.width) * rows, 255);
    for (int r = 0; r < rows; ++r) {
      if (y0 + r < picture.width) gray[static_cast<std::size_t>(r) * picture.width + y0 + r] = 0;
    }
  }
  bool WriteOther(const Picture&, PictureFormat format, std::ostream& out) override;
  bool WritePages(const std::function<void(platform::Printer&)>&, std::ostream& out) override {
    out << "pages\n";
    return static_cast<bool>(out);
  }
};

}  // namespace velkarn::diagram
