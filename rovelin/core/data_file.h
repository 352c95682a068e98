#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rovelin/core/Glowny.h"

namespace rovelin {

// A data file as read: the header's three dimensions, held to the fields' ranges
// (n 2..20, m1 and m0 1..50), and the row lines that follow, as they stand. Rows are
// taken by position, not by their "1:" or "0:" prefixes.
//
//   n-4      1-2      0-1      1:5      1:12      0:15
struct PlikDanych {
  int n = 2;
  int m1 = 1;
  int m0 = 1;
  std::vector<std::string> wiersze;
};

// Reads LF or CRLF text; never fails (missing or unreadable numbers count as 0).
PlikDanych CzytajTekstDanych(const std::string& tekst);
// Nothing when the file cannot be opened.
std::optional<PlikDanych> CzytajPlikDanych(const std::string& sciezka);

// Creates the table as "Tworzenie tabeli" does (which may shrink m1 and m0) and fills
// its rows through their value fields; a value outside 0..2^n-1 reads as 0.
Glowny::Wymiary WczytajDane(Glowny& g, const PlikDanych& plik);

// The file text of the table on screen, lines ended by CRLF. The header holds the
// dimensions of that table and each row the value of its cells, so that the file
// always reads back as the table that was saved.
std::string TekstDanych(const Zmienne& z);
// Writes the text beside the target and renames it over the target, so that a failed
// save leaves the old file whole. Returns an error text, empty on success.
std::string ZapiszPlik(const std::string& sciezka, const std::string& tekst);

}  // namespace rovelin
