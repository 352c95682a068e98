/*
 * Keeps the implicant panel's entries in the order found, with 1-based numbers. It answers which
 * entries are selected, how the function reads, and whether an implicant is essential according to
 * the program's coverage lists.
 */
#include "rovelin/core/implikanty.h"

#include <stdexcept>

#include "rovelin/core/Glowny.h"
#include "rovelin/core/term.h"

namespace rovelin {

void TImplikanty::Dodaj(int r, std::int64_t s, int k) {
  // Entries must arrive as k = 0, 1, 2, ... so that Numer k+1 matches the position; k=2 with term
  // "ab" gives Caption "3   ab".
  if (k != Liczba()) throw std::logic_error("implicant entries are added in order");
  TImplikant pozycja;
  pozycja.Numer = k + 1;
  pozycja.Wiersz = r;
  pozycja.Wybor = s;
  pozycja.Tekst = TekstImplikantu(g_, r, s);
  pozycja.Caption = std::to_string(k + 1) + "   " + pozycja.Tekst;
  pozycja.Visible = !g_.TrybCichy;
  pozycje_.push_back(std::move(pozycja));
}

bool TImplikanty::Zasadniczy(int k) const {
  // Essential when some ones row has a nonempty list holding at most one number and that number is
  // k.
  const TPokrywanie& pokrywanie = *g_.Pokrywanie;
  for (int w = 0; w < pokrywanie.Wiersze(); ++w)
    if (pokrywanie.CoNajwyzejJeden(w) && !pokrywanie.Lista(w).empty() &&
        pokrywanie.Numer(w, 0) == k)
      return true;
  return false;
}

bool TImplikanty::NieWszystkieWybrane() const {
  for (const auto& pozycja : pozycje_)
    if (!pozycja.Wybrany) return true;
  return false;
}

std::string TImplikanty::NumeryWybranych() const {
  std::string tekst;
  for (const auto& pozycja : pozycje_)
    if (pozycja.Wybrany) tekst += std::to_string(pozycja.Numer) + " ";
  return tekst;
}

std::string TImplikanty::PostacFunkcji() const {
  std::string tekst = "F = ";
  for (const auto& pozycja : pozycje_)
    if (pozycja.Wybrany) tekst += pozycja.Tekst + " + ";
  // Drop the two characters before the last one: "... + " ends as "... ".
  tekst.erase(tekst.size() - 3, 2);
  return tekst;
}

int TImplikanty::LiczbaWybranych() const {
  int liczba = 0;
  for (const auto& pozycja : pozycje_) liczba += pozycja.Wybrany ? 1 : 0;
  return liczba;
}

void TImplikanty::Koloruj(int k, Kolor kolor, bool ciemny) {
  // k is 1-based, and at throws std::out_of_range for 0 or for a number past the last entry.
  TImplikant& pozycja = pozycje_.at(k - 1);
  pozycja.Color = kolor;
  pozycja.Ciemny = ciemny;
}

void TImplikanty::Wybierz(int k, bool wybrany) { pozycje_.at(k - 1).Wybrany = wybrany; }

}  // namespace rovelin
