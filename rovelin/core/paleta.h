#pragma once

#include <cstdint>

namespace rovelin {

// A colour value: bytes from high to low 0, blue, green, red. The system colours keep
// the window platform's encoding (high byte 0xFF, low byte the system colour's number).
using Kolor = std::uint32_t;

namespace paleta {

constexpr Kolor Jedynki = 16742212;       // ones blue 68, 119, 255
constexpr Kolor JedynkiBlade = 12294519;  // dim blue 119, 153, 187
constexpr Kolor Zera = 65280;             // lime 0, 255, 0
constexpr Kolor ZeraBlade = 8965256;      // pale green 136, 204, 136
constexpr Kolor Zolty = 65535;            // yellow 255, 255, 0
constexpr Kolor Khaki = 8965324;          // khaki 204, 204, 136
constexpr Kolor Fiolet = 16742297;        // violet 153, 119, 255
constexpr Kolor Czerwony = 255;           // red 255, 0, 0
constexpr Kolor Bialy = 16777215;         // white
constexpr Kolor clBtnFace = 0xFF00000F;   // button face (system colour)
constexpr Kolor clWindow = 0xFF000005;    // window background (system colour)

}  // namespace paleta

}  // namespace rovelin
