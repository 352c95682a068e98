#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rovelin/core/palette.h"

namespace rovelin {

// One entry of the implicant list, a label on the implicant panel.
struct ImplicantEntry {
  int number = 0;  // 1-based
  int onesRow = 0;
  std::int64_t subset = 0;
  std::string term;       // the term's text
  std::string caption;    // number, three blanks, term
  bool selected = false;  // part of the chosen solution
  Colour colour = palette::ButtonFace;
  bool dark = true;  // window-text font; grey text otherwise
  bool visible = true;
};

// The implicants found, in the order found. Numbers are 1-based.
class ImplicantList {
 public:
  // Adds entry k+1 for the term of ones row r and subset s.
  void Add(int r, std::int64_t s, int k, const std::string& term, bool visible);
  // The selected numbers, each followed by one blank.
  std::string SelectedNumbers() const;
  // "F = " and the selected terms joined by " + ", ending with one blank.
  std::string FunctionText() const;
  int SelectedCount() const;
  void SetColour(int k, Colour colour, bool dark);
  void Select(int k, bool selected);
  // The learner's click on an entry in the learning mode's last phase.
  void Toggle(int k) { Select(k, !Entry(k).selected); }

  int Count() const { return static_cast<int>(entries_.size()); }
  const ImplicantEntry& Entry(int k) const { return entries_.at(k - 1); }
  const std::vector<ImplicantEntry>& Entries() const { return entries_; }

 private:
  std::vector<ImplicantEntry> entries_;
};

}  // namespace rovelin
