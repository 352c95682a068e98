#pragma once

#include <cstdint>
#include <string>

#include "rovelin/core/zmienne.h"

namespace rovelin {

// True when the term of ones row r and selection s covers row w of table t: in every
// column the selection takes, the two rows agree.
bool Pochlania(const Zmienne& z, int r, std::int64_t s, const Tablica& t, int w);

// The term's text: for each selected column from the left, " X" or "~X" followed by
// the element number n-1-c. Row 1010 with selection 1001 gives " X3~X0".
std::string TekstImplikantu(const Zmienne& z, int r, std::int64_t s);

// A row as a mask in the layout of TKombinacje's masks (column 0 most significant).
std::uint64_t MaskaWiersza(const Tablica& t, int wiersz);

}  // namespace rovelin
