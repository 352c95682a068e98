#pragma once

#include <array>
#include <map>
#include <tuple>

#include "velkarn/diagram/font_metrics.h"

namespace velkarn::diagram::qt {

// Text extents from the bundled fonts, sized in pixels without hinting, as the
// painter canvas draws them. Advances are cached per font.
class QtFontMetrics : public FontMetrics {
 public:
  double Advance(const platform::Font& font, unsigned char c) override;
  int LineHeight(const platform::Font& font) override;

 private:
  struct Entry {
    std::array<double, 256> advance{};
    int lineHeight = 0;
  };
  const Entry& For(const platform::Font& font);

  std::map<std::tuple<std::string, int, unsigned>, Entry> cache_;
};

}  // namespace velkarn::diagram::qt
