#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rovelin {

// The non-empty selections of p columns in their fixed order: all selections of one
// column, then of two, and so on; within one size lexicographically by column
// position, leftmost first. For p = 3: 100, 010, 001, 110, 101, 011, 111.
//
// The selections are produced on demand instead of being stored (2^20 - 1 rows of 20
// cells would be some 80 MB). A selection is a mask whose bit p-1-c stands for column
// c, so the mask reads like the row's text as a binary number: 101 is 5.
class ColumnSubsets {
 public:
  static constexpr int kMaxColumns = 62;

  ColumnSubsets() = default;
  explicit ColumnSubsets(int columns) { SetColumns(columns); }

  // Sets the number of columns (0 gives an empty table).
  void SetColumns(int columns);
  int Columns() const { return p_; }
  // Number of selections, 2^p - 1.
  std::int64_t Count() const;

  // The selection at index s (0 <= s < Count()).
  std::uint64_t Mask(std::int64_t s) const;
  // The index of a non-empty selection mask.
  std::int64_t IndexOfMask(std::uint64_t mask) const;
  // Column positions of selection s in increasing order.
  std::vector<int> Positions(std::int64_t s) const;
  std::int64_t IndexOfPositions(const std::vector<int>& positions) const;

  // Cell c of selection s: 1 when the selection takes column c.
  int Cell(std::int64_t s, int c) const { return static_cast<int>((Mask(s) >> (p_ - 1 - c)) & 1U); }
  // The selection as a text of 0 and 1 digits, column 0 first.
  std::string Text(std::int64_t s) const;
  // The index of the selection with this text, -1 when the text is no selection.
  std::int64_t IndexOfText(const std::string& text) const;

  // Number of k-subsets of m elements.
  static std::int64_t Binomial(int m, int k);

 private:
  int p_ = 0;
};

}  // namespace rovelin
