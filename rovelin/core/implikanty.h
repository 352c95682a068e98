#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rovelin/core/paleta.h"

namespace rovelin {

class Glowny;

// One entry of the implicant list, a label on the implicant panel.
struct TImplikant {
  int Numer = 0;  // 1-based
  int Wiersz = 0;
  std::int64_t Wybor = 0;
  std::string Tekst;     // the term's text
  std::string Caption;   // number, three blanks, term
  bool Wybrany = false;  // part of the chosen solution
  Kolor Color = paleta::clBtnFace;
  bool Ciemny = true;  // window-text font; grey text otherwise
  bool Visible = true;
};

// The implicants found, in the order found. Numbers are 1-based.
class TImplikanty {
 public:
  explicit TImplikanty(const Glowny& glowny) : g_(glowny) {}

  // Adds entry k+1 for the term of ones row r and selection s; hidden in a silent run.
  void Dodaj(int r, std::int64_t s, int k);
  // True when some ones row is covered by implicant k alone.
  bool Zasadniczy(int k) const;
  bool NieWszystkieWybrane() const;
  // The selected numbers, each followed by one blank.
  std::string NumeryWybranych() const;
  // "F = " and the selected terms joined by " + ", ending with one blank.
  std::string PostacFunkcji() const;
  int LiczbaWybranych() const;
  void Koloruj(int k, Kolor kolor, bool ciemny);
  void Wybierz(int k, bool wybrany);
  // Toggles the selected flag; the window calls it on a click in the learning mode's
  // last phase.
  void Przelacz(int k) { Wybierz(k, !Pozycja(k).Wybrany); }

  int Liczba() const { return static_cast<int>(pozycje_.size()); }
  const TImplikant& Pozycja(int k) const { return pozycje_.at(k - 1); }
  const std::vector<TImplikant>& Pozycje() const { return pozycje_; }

 private:
  const Glowny& g_;
  std::vector<TImplikant> pozycje_;
};

}  // namespace rovelin
