#pragma once

#include <vector>

namespace rovelin {

// Per ones row, the numbers (1-based) of the implicants that cover it, in the order added.
class TPokrywanie {
 public:
  explicit TPokrywanie(int ostatniJedynkowy)
      : listy_(static_cast<std::size_t>(ostatniJedynkowy + 1)) {}

  void Dodaj(int wiersz, int numer) { listy_[wiersz].push_back(numer); }
  void UsunOstatni(int wiersz) {
    if (!listy_[wiersz].empty()) listy_[wiersz].pop_back();
  }
  bool CoNajwyzejJeden(int wiersz) const { return listy_[wiersz].size() <= 1; }
  int Numer(int wiersz, int j) const { return listy_[wiersz][j]; }
  bool Zawiera(int wiersz, int numer) const;
  bool WszystkiePokryte() const;

  int Wiersze() const { return static_cast<int>(listy_.size()); }
  const std::vector<int>& Lista(int wiersz) const { return listy_[wiersz]; }

 private:
  std::vector<std::vector<int>> listy_;
};

}  // namespace rovelin
