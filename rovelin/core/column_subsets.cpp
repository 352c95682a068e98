/*
 * Numbers the non-empty subsets of p_ columns. All 1-subsets come first, then 2-subsets, and so
 * on, each size in lexicographic order of positions. An index converts to positions, a bit mask or
 * a 0/1 text, and back again. Counting uses binomials from one Pascal triangle built on first use.
 * Masks put column 0 in the highest of p_ bits.
 */
#include "rovelin/core/column_subsets.h"

#include <array>
#include <stdexcept>

namespace rovelin {

namespace {

// Pascal's triangle up to 64; every value used here stays below 2^62.
const std::array<std::array<std::int64_t, 65>, 65>& PascalTriangle() {
  // A function-local static, built once on first call.
  static const auto triangle = [] {
    std::array<std::array<std::int64_t, 65>, 65> t{};
    for (int m = 0; m <= 64; ++m) {
      t[m][0] = 1;
      // For m = 0 the inner loop does not run, so row m - 1 is never read.
      for (int k = 1; k <= m; ++k) t[m][k] = t[m - 1][k - 1] + (k < m ? t[m - 1][k] : 0);
    }
    return t;
  }();
  return triangle;
}

}  // namespace

std::int64_t ColumnSubsets::Binomial(int m, int k) {
  // Out-of-range arguments give 0, which the loops below meet at their edges, e.g. Binomial(0, -1)
  // after the last column.
  if (k < 0 || m < 0 || k > m) return 0;
  return PascalTriangle()[m][k];
}

void ColumnSubsets::SetColumns(int columns) {
  if (columns < 0 || columns > kMaxColumns) throw std::out_of_range("column count out of range");
  p_ = columns;
}

// p_ = 3 gives 7 subsets: the indices 0..6.
std::int64_t ColumnSubsets::Count() const { return p_ == 0 ? 0 : (std::int64_t{1} << p_) - 1; }

std::vector<int> ColumnSubsets::Positions(std::int64_t s) const {
  if (s < 0 || s >= Count()) throw std::out_of_range("selection index out of range");
  int k = 1;
  // This skips the whole blocks of smaller sizes: p_ = 3 and s = 4 skip the three 1-subsets,
  // leaving s = 1 and k = 2.
  while (s >= Binomial(p_, k)) {
    s -= Binomial(p_, k);
    ++k;
  }
  // s is now the rank of the k-subset among those of its size, in lexicographic order.
  std::vector<int> positions;
  int c = 0;
  for (int left = k; left > 0; ++c) {
    // withIt counts the remaining subsets that take column c next. Tracing s = 1, k = 2: c = 0 has
    // 2, so 0 is taken; c = 1 has 1, so s becomes 0; c = 2 has 1, so 2 is taken, giving {0,2}.
    std::int64_t withIt = Binomial(p_ - 1 - c, left - 1);
    if (s < withIt) {
      positions.push_back(c);
      --left;
    } else {
      s -= withIt;
    }
  }
  return positions;
}

std::int64_t ColumnSubsets::IndexOfPositions(const std::vector<int>& positions) const {
  int k = static_cast<int>(positions.size());
  if (k == 0 || k > p_) throw std::out_of_range("selection size out of range");
  std::int64_t s = 0;
  // Counts every subset smaller than k: for k = 2 and p_ = 3 this adds 3.
  for (int i = 1; i < k; ++i) s += Binomial(p_, i);
  int c = 0;
  for (int i = 0; i < k; ++i) {
    // Positions must rise strictly and stay below p_.
    if (positions[i] < c || positions[i] >= p_)
      throw std::out_of_range("selection positions out of order");
    // Adds the subsets that put each skipped column here: {0,2} adds C(1,0) = 1 for column 1,
    // reaching 4 again.
    for (; c < positions[i]; ++c) s += Binomial(p_ - 1 - c, k - 1 - i);
    c = positions[i] + 1;
  }
  return s;
}

std::uint64_t ColumnSubsets::Mask(std::int64_t s) const {
  std::uint64_t mask = 0;
  // Column c becomes bit p_ - 1 - c, so {0,2} with p_ = 3 gives 0b101.
  for (int c : Positions(s)) mask |= std::uint64_t{1} << (p_ - 1 - c);
  return mask;
}

std::int64_t ColumnSubsets::IndexOfMask(std::uint64_t mask) const {
  std::vector<int> positions;
  for (int c = 0; c < p_; ++c)
    if ((mask >> (p_ - 1 - c)) & 1U) positions.push_back(c);
  return IndexOfPositions(positions);
}

std::string ColumnSubsets::Text(std::int64_t s) const {
  std::string text(p_, '0');
  for (int c : Positions(s)) text[c] = '1';
  return text;
}

std::int64_t ColumnSubsets::IndexOfText(const std::string& text) const {
  // A wrong length, a character other than 0 or 1, or an all-zero text gives -1 instead of an
  // exception.
  if (static_cast<int>(text.size()) != p_) return -1;
  std::vector<int> positions;
  for (int c = 0; c < p_; ++c) {
    if (text[c] == '1')
      positions.push_back(c);
    else if (text[c] != '0')
      return -1;
  }
  if (positions.empty()) return -1;
  return IndexOfPositions(positions);
}

}  // namespace rovelin
