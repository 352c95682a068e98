#include "velkarn/engine/product_text.h"

#include <array>

namespace velkarn {

std::string TermTextByIndex(int posMask, int negMask) {
  static constexpr std::array<std::string_view, kVariables> kNames = {"x0", "x1", "x2", "x3", "x4",
                                                                      "x5", "x6", "x7", "x8", "x9"};
  const Cube cube{static_cast<unsigned>(posMask), static_cast<unsigned>(negMask)};
  return WriteProduct(cube, kVariables,
                      [](int bit) -> std::optional<std::string_view> { return kNames[bit]; });
}

}  // namespace velkarn
