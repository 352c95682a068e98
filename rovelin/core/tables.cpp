/*
 * Reads, writes, fills and checks the rows of the data tables. RowText, RowMask and RowValue read
 * a row with column 0 first or most significant, and SetRowValue writes it back the same way.
 * FillRandomRows draws rows until none repeats. FindRepetition and FindRepeatedRow locate the
 * first repeated row.
 */
#include "rovelin/core/tables.h"

namespace rovelin {

std::string RowText(const Table& table, int row) {
  std::string text;
  for (std::int32_t cell : table[row]) text += std::to_string(cell);
  return text;
}

std::string RandomRow(Table& table, int row, std::mt19937& random) {
  std::uniform_int_distribution<int> bit(0, 1);
  for (std::int32_t& cell : table[row]) cell = bit(random);
  return RowText(table, row);
}

// Each row is redrawn until it differs from the rows before it, so fewer possible rows than m1 +
// m0 keeps the loop drawing.
void FillRandomRows(Problem& problem, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (int i = 0; i < problem.onesRowCount; ++i) {
    for (;;) {
      const std::string text = RandomRow(problem.onesRows, i, random);
      bool fresh = true;
      for (int j = 0; j < i && fresh; ++j) fresh = text != RowText(problem.onesRows, j);
      if (fresh) break;
    }
  }
  // Zeros rows are checked against earlier zeros rows and against every ones row, so no row is
  // both a one and a zero.
  for (int i = 0; i < problem.zerosRowCount; ++i) {
    for (;;) {
      const std::string text = RandomRow(problem.zerosRows, i, random);
      bool fresh = true;
      for (int j = 0; j < i && fresh; ++j) fresh = text != RowText(problem.zerosRows, j);
      for (int j = 0; j < problem.onesRowCount && fresh; ++j)
        fresh = text != RowText(problem.onesRows, j);
      if (fresh) break;
    }
  }
}

std::int32_t RowValue(const Table& table, int row) {
  std::int32_t value = 0;
  // Only cells equal to 1 count; for example, cells 1,0,1,1 give 11.
  for (std::int32_t cell : table[row]) value = value * 2 + (cell == 1 ? 1 : 0);
  return value;
}

std::uint64_t RowMask(const Table& table, int row) {
  std::uint64_t mask = 0;
  for (std::int32_t cell : table[row]) mask = (mask << 1) | (cell == 1 ? 1U : 0U);
  return mask;
}

void SetRowValue(Table& table, int row, std::int64_t value) {
  auto& cells = table[row];
  const int n = static_cast<int>(cells.size());
  // The weights are taken greedily from the most significant column down. With n = 3 and value 5:
  // weight 4 sets 1 and leaves 1, weight 2 sets 0, weight 1 sets 1, giving 101.
  for (int c = 0; c < n; ++c) {
    const std::int64_t weight = std::int64_t{1} << (n - 1 - c);
    if (value < weight) {
      cells[c] = 0;
    } else {
      cells[c] = 1;
      value -= weight;
    }
  }
}

// Within one kind, j < i, so the earlier row always has the lower index.
std::optional<RepeatedRow> FindRepetition(const Problem& problem) {
  const int m1 = problem.onesRowCount;
  for (int i = 0; i < m1; ++i)
    for (int j = 0; j < i; ++j)
      if (problem.onesRows[i] == problem.onesRows[j]) return RepeatedRow{false, i, false, j};
  for (int i = 0; i < problem.zerosRowCount; ++i) {
    for (int j = 0; j < i; ++j)
      if (problem.zerosRows[i] == problem.zerosRows[j]) return RepeatedRow{true, i, true, j};
    for (int k = 0; k < m1; ++k)
      if (problem.zerosRows[i] == problem.onesRows[k]) return RepeatedRow{true, i, false, k};
  }
  return std::nullopt;
}

int FindRepeatedRow(const Problem& problem) {
  const std::optional<RepeatedRow> repeated = FindRepetition(problem);
  if (!repeated) return 0;
  // A ones row counts only when an earlier row exists, so ones row 0 never repeats and 0 can mean
  // "none". With m1 = 3, zeros row 0 gives 3.
  return repeated->zeros ? problem.onesRowCount + repeated->row : repeated->row;
}

void ClearTable(Table& table) {
  for (auto& row : table)
    for (std::int32_t& cell : row) cell = 0;
}

}  // namespace rovelin
