#pragma once

#include <ostream>

#include "velkarn/diagram/font_metrics.h"
#include "velkarn/diagram/picture.h"

namespace velkarn::diagram {

// Writes the picture as an Enhanced Metafile. Bounds and frame are the whole picture
// on an exact 96-dpi reference device; the background mode is transparent and a clear
// brush selects the null brush, so that readers fill nothing that the picture leaves
// open; texts are Unicode records with a width per character from `metrics`.
// False when the stream fails.
bool WriteEmf(const Picture& picture, FontMetrics& metrics, std::ostream& out);

// Record types written.
enum EmfRecord : unsigned {
  EMR_HEADER = 1,
  EMR_EOF = 14,
  EMR_SETMAPMODE = 17,
  EMR_SETBKMODE = 18,
  EMR_SETTEXTALIGN = 22,
  EMR_SETTEXTCOLOR = 24,
  EMR_MOVETOEX = 27,
  EMR_SELECTOBJECT = 37,
  EMR_CREATEPEN = 38,
  EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40,
  EMR_ELLIPSE = 42,
  EMR_RECTANGLE = 43,
  EMR_ARC = 45,
  EMR_PIE = 47,
  EMR_LINETO = 54,
  EMR_EXTCREATEFONTINDIRECTW = 82,
  EMR_EXTTEXTOUTW = 84,
};

}  // namespace velkarn::diagram
