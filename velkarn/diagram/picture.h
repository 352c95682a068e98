#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "velkarn/diagram/display_list.h"

namespace velkarn::diagram {

// One recorded drawing placed on a picture: x' = dx + sx·x, y' = dy + sy·y.
struct PictureLayer {
  const DisplayList* list = nullptr;
  double sx = 1, sy = 1;
  double dx = 0, dy = 0;
};

// A picture to be written to a file: its size and the drawings on it, in order.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<PictureLayer> layers;
  bool colour = false;  // a simulation's: raster files keep its colours where they can
};

// Renders horizontal bands of a picture, so that a raster file of a huge picture never
// needs the whole raster in memory. Implemented where a rasterizer exists (Qt).
class PictureRasterizer {
 public:
  virtual ~PictureRasterizer() = default;
  // Fills `gray` with rows y0 .. y0 + rows - 1 of the picture, `width` bytes a row,
  // 0 black to 255 white.
  virtual void RenderRows(const Picture& picture, int y0, int rows,
                          std::vector<std::uint8_t>& gray) = 0;
};

}  // namespace velkarn::diagram
