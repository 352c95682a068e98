#pragma once

#include <cstdint>
#include <vector>

namespace velkarn::engine {

// A set of small integers, 64 to a word.
using Bits = std::vector<std::uint64_t>;

inline bool TestBit(const std::uint64_t* bits, int i) { return (bits[i >> 6] >> (i & 63)) & 1u; }
inline void SetBit(Bits& bits, int i) { bits[i >> 6] |= std::uint64_t{1} << (i & 63); }
inline void ClearBit(Bits& bits, int i) { bits[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }
inline bool IsEmpty(const Bits& bits) {
  for (std::uint64_t word : bits) {
    if (word != 0) return false;
  }
  return true;
}
// Calls f(i) for every member, ascending.
template <typename F>
void ForEachBit(const Bits& bits, F&& f) {
  for (std::size_t w = 0; w < bits.size(); ++w) {
    for (std::uint64_t word = bits[w]; word != 0; word &= word - 1) {
      f(static_cast<int>(w * 64 + __builtin_ctzll(word)));
    }
  }
}

// The covering table of a problem: row r is a One, column c a prime, and bit r
// of column c's row set says that the prime contains that One. A column costs
// kProductCost plus its literals; a cover of at most 1024 primes has fewer than
// kProductCost literals in all, so the cheapest cover has the fewest products
// and, among those, the fewest literals.
struct CoverTable {
  static constexpr std::int64_t kProductCost = 1 << 14;

  int rows = 0;
  int columns = 0;
  int words = 0;                            // words of one row set
  std::vector<std::uint64_t> rowBits;       // column c's rows: words from c * words on
  std::vector<std::vector<int>> columnsOf;  // row -> the columns containing it, ascending
  std::vector<std::int64_t> cost;
  std::vector<int> origin;  // column -> its prime's index in the whole problem

  const std::uint64_t* RowsOf(int column) const { return rowBits.data() + column * words; }
  void Resize(int rowCount, int columnCount);
  void AddToColumn(int column, int row);
};

// What is left of a table: the rows not covered yet and the columns still allowed.
struct CoverState {
  Bits rows;
  Bits columns;
};

// All rows uncovered, all columns allowed.
CoverState FullState(const CoverTable& table);

// The part of `table` that `state` leaves, one table per block of rows linked by
// shared columns, with only the allowed columns; origins carry over.
std::vector<CoverTable> SplitIntoBlocks(const CoverTable& table, const CoverState& state);

}  // namespace velkarn::engine
