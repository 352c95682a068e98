#pragma once

#include <cstdio>

#include "velkarn/diagram/picture.h"

namespace velkarn::diagram {

// Compresses the picture into a JPEG file with the encoder's defaults: quality 90,
// baseline, colour. False when libjpeg or the file fails.
bool WriteJpeg(const Picture& picture, PictureRasterizer& rasterizer, std::FILE* file);

}  // namespace velkarn::diagram
