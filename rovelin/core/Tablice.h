#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "rovelin/core/zmienne.h"

namespace rovelin {

// The row's cells as decimal digits from column 0 on, nothing between.
std::string WierszJakoTekst(const Tablica& t, int wiersz);
// Fills the row with uniformly random 0 and 1 cells and returns its text.
std::string LosujWiersz(Tablica& t, int wiersz, std::mt19937& los);
// Fills both data tables at random, no row repeated; needs m1 + m0 <= 2^n.
void LosujDane(Zmienne& z, std::uint32_t ziarno);
// The row read as a binary number, column 0 most significant.
std::int32_t WartoscWiersza(const Tablica& t, int wiersz);
// Sets the row's cells from a value (column 0 most significant); a value past the
// row's range sets every cell to 1, a negative one every cell to 0.
void UstawWiersz(Tablica& t, int wiersz, std::int64_t wartosc);
// The first repeated row: a ones row i, or m1 + i for zeros row i; 0 when none repeats.
int ZnajdzPowtorzenie(const Zmienne& z);
// Prepares the selections of L + 1 columns in their order.
void GenerujKombinacje(int ostatni, TKombinacje& t);
// Sets every cell to 0.
void Wyzeruj(Tablica& t);

}  // namespace rovelin
