#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rovelin/core/paleta.h"

namespace rovelin {

class Glowny;

// A check cell: its 0/1 value, colour, and whether it reacts to clicks. Enabled is the
// control's own enabling; ShowHint is the switch that the editing lock turns off.
struct TKomorka {
  int Tag = 0;  // row * n + column within its part
  bool Checked = false;
  Kolor Color = paleta::clBtnFace;
  bool Enabled = true;
  bool ShowHint = true;
};

// A row's decimal value field.
struct TPoleWartosci {
  int Tag = 0;  // the row within its part
  std::string Text = "0";
  Kolor Color = paleta::Bialy;
  bool Enabled = true;
};

// A ones row's note: the numbers of the implicants covering it, and its covered mark.
struct TUwaga {
  std::string Caption = " ";
  int Znacznik = 0;
};

// The table view's state without its widgets: the cells, value fields and notes of n
// columns, m1 ones rows and m0 zeros rows, kept in step with the tables of the program.
class TKratka {
 public:
  // Sets the program's last indices to n-1, m1-1 and m0-1.
  TKratka(Glowny& glowny, int n, int m0, int m1);

  int n() const { return n_; }
  int m1() const { return static_cast<int>(PolaJedynek.size()); }
  int m0() const { return static_cast<int>(PolaZer.size()); }

  TKomorka& Jedynka(int wiersz, int c) { return Jedynki[wiersz * n_ + c]; }
  TKomorka& Zero(int wiersz, int c) { return Zera[wiersz * n_ + c]; }
  const TKomorka& Jedynka(int wiersz, int c) const { return Jedynki[wiersz * n_ + c]; }
  const TKomorka& Zero(int wiersz, int c) const { return Zera[wiersz * n_ + c]; }

  // Colouring used by the runs and the learning mode. A selection mask has bit n-1-c
  // for column c, as TKombinacje gives it.
  void KolorujJedynki(Kolor kolor);
  void KolorujZera(Kolor kolor);
  void KolorujWierszJedynek(int wiersz, Kolor kolor);
  void KolorujWierszZer(int wiersz, Kolor kolor);
  void KolorujWierszJedynekWyborem(int wiersz, std::uint64_t wybor, Kolor tak, Kolor nie);
  void KolorujWierszZerWyborem(int wiersz, std::uint64_t wybor, Kolor tak, Kolor nie);
  void KolorujPola(Kolor kolor);
  void UstawZnacznik(int wiersz, int znacznik) { UwagiWierszy[wiersz].Znacznik = znacznik; }
  void WlaczZera(bool wlaczone);
  // Clickability of every cell and enabling of every value field.
  void Dostepnosc(bool wlaczone);

  // Shows the program's tables: cell values and value fields, then empties the notes.
  void Pokaz();

  // A click on a cell, as the check cell handles it: only when enabled and clickable;
  // outside the learning mode it toggles the value, then the table follows.
  void KliknijJedynke(int tag);
  void KliknijZero(int tag);
  // The handlers behind those clicks (the cell's value has already changed).
  void ZmienJedynke(int tag);
  void ZmienZero(int tag);
  // A value field's text changed (typed) or the field was left.
  void UstawTekstPola(bool zerowy, int wiersz, const std::string& tekst);
  void ZmienWartosc(bool zerowy, int wiersz);
  void PoWyjsciu(bool zerowy, int wiersz);

  std::vector<TKomorka> Jedynki;
  std::vector<TKomorka> Zera;
  std::vector<TPoleWartosci> PolaJedynek;
  std::vector<TPoleWartosci> PolaZer;
  std::vector<TUwaga> UwagiWierszy;
  // Set while a zeros row is shown in red as the reason why the learner's term fails.
  bool CzerwoneZera = false;

 private:
  void ZmienKomorke(bool zerowy, int tag);

  Glowny& g_;
  int n_;
};

// A text read as a whole number the way the value fields and data files read it:
// optional leading blanks, an optional sign and decimal digits within 32 bits; 0 otherwise.
std::int32_t LiczbaCalkowita(const std::string& tekst);

}  // namespace rovelin
