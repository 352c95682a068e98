/*
 * Shrinks a set-cover instance in place: a CoverState holds bitsets of the rows still to cover and
 * the columns still allowed. Each rule clears bits from these sets or appends forced columns to
 * `taken`, and ReduceCover repeats the rules until a pass changes nothing. Each dominance check
 * starts from one row or column that any dominating candidate must share.
 */
#include "velkarn/engine/cover_reduction.h"

namespace velkarn::engine {

namespace {

// The first row of `column` that is still to be covered, or -1.
int FirstRow(const CoverTable& table, const CoverState& state, int column) {
  const std::uint64_t* rows = table.RowsOf(column);
  for (int w = 0; w < table.words; ++w) {
    if (std::uint64_t word = rows[w] & state.rows[w]; word != 0) {
      return w * 64 + __builtin_ctzll(word);
    }
  }
  return -1;
}

void Take(const CoverTable& table, CoverState& state, std::vector<int>& taken, int column) {
  taken.push_back(column);
  ClearBit(state.columns, column);
  const std::uint64_t* rows = table.RowsOf(column);
  for (int w = 0; w < table.words; ++w) state.rows[w] &= ~rows[w];
}

// 1 when some row was left without a column, else whether a column was taken.
int TakeEssentialColumns(const CoverTable& table, CoverState& state, std::vector<int>& taken) {
  bool tookAny = false;
  for (int r = 0; r < table.rows; ++r) {
    // Rows already covered are skipped, including those covered by a column taken earlier in this
    // same pass.
    if (!TestBit(state.rows.data(), r)) continue;
    int only = -1, count = 0;
    for (int c : table.columnsOf[r]) {
      if (TestBit(state.columns.data(), c)) {
        only = c;
        if (++count > 1) break;
      }
    }
    // A row with no allowed column left gives -1, which ReduceCover returns as false.
    if (count == 0) return -1;
    if (count == 1) {
      Take(table, state, taken, only);
      tookAny = true;
    }
  }
  return tookAny ? 1 : 0;
}

bool DropDominatedRows(const CoverTable& table, CoverState& state) {
  const int columnWords = static_cast<int>(state.columns.size());
  // For each row left: its allowed columns as a set, their count, and the first.
  std::vector<int> rows;
  ForEachBit(state.rows, [&](int r) { rows.push_back(r); });
  std::vector<std::uint64_t> columnSets(rows.size() * columnWords, 0);
  std::vector<std::vector<int>> allowed(rows.size());
  std::vector<std::vector<int>> byFirstColumn(table.columns);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (int c : table.columnsOf[rows[i]]) {
      if (!TestBit(state.columns.data(), c)) continue;
      allowed[i].push_back(c);
      columnSets[i * columnWords + (c >> 6)] |= std::uint64_t{1} << (c & 63);
    }
    // Each row is filed under its first allowed column. A row whose set lies inside row i's set
    // has its first column in that set, so scanning these lists over row i's columns finds every
    // candidate.
    if (!allowed[i].empty()) byFirstColumn[allowed[i].front()].push_back(static_cast<int>(i));
  }
  std::vector<char> dropped(rows.size(), 0);
  bool droppedAny = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::uint64_t* mine = columnSets.data() + i * columnWords;
    for (int c : allowed[i]) {
      for (int j : byFirstColumn[c]) {
        // Only a row with no more columns than row i can lie inside it. Of two rows with equal
        // sets the later one is dropped, and a row already dropped is not used.
        if (j == static_cast<int>(i) || dropped[j] || allowed[j].size() > allowed[i].size())
          continue;
        if (allowed[j].size() == allowed[i].size() && j > static_cast<int>(i)) continue;
        bool inside = true;
        for (int d : allowed[j]) {
          if (!TestBit(mine, d)) {
            inside = false;
            break;
          }
        }
        if (inside) {
          dropped[i] = 1;
          break;
        }
      }
      if (dropped[i]) break;
    }
    if (dropped[i]) {
      ClearBit(state.rows, rows[i]);
      droppedAny = true;
    }
  }
  return droppedAny;
}

bool DropDominatedColumns(const CoverTable& table, CoverState& state) {
  bool droppedAny = false;
  ForEachBit(state.columns, [&](int c) {
    const int first = FirstRow(table, state, c);
    // A column with no rows left to cover is dropped at once.
    bool dominated = first < 0;
    if (!dominated) {
      const std::uint64_t* mine = table.RowsOf(c);
      // A column holding all of c's remaining rows must hold `first`, so only that row's columns
      // are tried, and none dearer than c.
      for (int d : table.columnsOf[first]) {
        if (d == c || !TestBit(state.columns.data(), d) || table.cost[d] > table.cost[c]) continue;
        const std::uint64_t* theirs = table.RowsOf(d);
        bool inside = true, equal = true;
        for (int w = 0; w < table.words && inside; ++w) {
          const std::uint64_t left = mine[w] & state.rows[w];
          const std::uint64_t right = theirs[w] & state.rows[w];
          inside = (left & ~right) == 0;
          equal = equal && left == right;
        }
        // For equal row sets at equal cost the higher-indexed column is dropped, so one of each
        // identical pair stays.
        if (inside && (!equal || table.cost[d] < table.cost[c] || d < c)) {
          dominated = true;
          break;
        }
      }
    }
    if (dominated) {
      ClearBit(state.columns, c);
      droppedAny = true;
    }
  });
  return droppedAny;
}

}  // namespace

bool ReduceCover(const CoverTable& table, CoverState& state, std::vector<int>& taken,
                 bool rowDominance) {
  // A pass that takes or drops anything can enable further reductions, so the loop repeats until a
  // pass changes nothing.
  for (;;) {
    const int essential = TakeEssentialColumns(table, state, taken);
    if (essential < 0) return false;
    const bool rowsDropped = rowDominance && DropDominatedRows(table, state);
    const bool columnsDropped = DropDominatedColumns(table, state);
    if (essential == 0 && !rowsDropped && !columnsDropped) return true;
  }
}

}  // namespace velkarn::engine
