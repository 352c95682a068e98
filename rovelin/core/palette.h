#pragma once

#include <cstdint>

namespace rovelin {

// A colour value: bytes from high to low 0, blue, green, red. The system colours keep
// the window platform's encoding (high byte 0xFF, low byte the system colour's number).
using Colour = std::uint32_t;

namespace palette {

constexpr Colour OnesBlue = 16742212;  // 68, 119, 255: ones cells at rest, a term's columns
constexpr Colour DimBlue = 12294519;   // 119, 153, 187: a ones row's cells outside the term
constexpr Colour Lime = 65280;         // 0, 255, 0: zeros cells at rest
constexpr Colour PaleGreen = 8965256;  // 136, 204, 136: a zeros row's cells outside the term
constexpr Colour Yellow = 65535;       // 255, 255, 0: a covered row's cells in the term
constexpr Colour Khaki = 8965324;      // 204, 204, 136: a covered row's other cells
constexpr Colour Violet = 16742297;    // 153, 119, 255: rows and entries of the choice
constexpr Colour Red = 255;            // 255, 0, 0: repeated rows, conflicts
constexpr Colour White = 16777215;
constexpr Colour ButtonFace = 0xFF00000F;        // system colour
constexpr Colour WindowBackground = 0xFF000005;  // system colour

}  // namespace palette

}  // namespace rovelin
