#pragma once

#include <ostream>

#include "velkarn/diagram/picture.h"

namespace velkarn::diagram {

// Writes the picture as a Windows bitmap of 1 bit per pixel (black and white only),
// rendered band by band from the bottom row up. False when the stream fails.
bool WriteBmp(const Picture& picture, PictureRasterizer& rasterizer, std::ostream& out);

}  // namespace velkarn::diagram
