/*
 * Builds covering tables and splits what a search state leaves of one into independent blocks. A
 * table is filled by Resize, which zeroes it, and then AddToColumn once for each One a prime
 * contains. SplitIntoBlocks joins the uncovered rows of each allowed column in a union-find,
 * numbers the blocks by their lowest row, and copies each block into a fresh table so that it can
 * be covered on its own.
 */
#include "velkarn/engine/cover_table.h"

#include <numeric>

namespace velkarn::engine {

void CoverTable::Resize(int rowCount, int columnCount) {
  rows = rowCount;
  columns = columnCount;
  // Rounds up: 64 rows take one word, 65 take two.
  words = (rowCount + 63) / 64;
  rowBits.assign(static_cast<std::size_t>(columnCount) * words, 0);
  columnsOf.assign(rowCount, {});
  cost.assign(columnCount, 0);
  origin.assign(columnCount, 0);
}

// Add each row of a column only once, or columnsOf lists the column twice; columns must reach a
// row in ascending order for columnsOf to stay ascending.
void CoverTable::AddToColumn(int column, int row) {
  rowBits[column * words + (row >> 6)] |= std::uint64_t{1} << (row & 63);
  columnsOf[row].push_back(column);
}

CoverState FullState(const CoverTable& table) {
  CoverState state{Bits((table.rows + 63) / 64, 0), Bits((table.columns + 63) / 64, 0)};
  for (int r = 0; r < table.rows; ++r) SetBit(state.rows, r);
  for (int c = 0; c < table.columns; ++c) SetBit(state.columns, c);
  return state;
}

namespace {

// Path halving: each step points i at its grandparent before moving there, which shortens later
// searches.
int FindRoot(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

}  // namespace

std::vector<CoverTable> SplitIntoBlocks(const CoverTable& table, const CoverState& state) {
  std::vector<int> parent(table.rows);
  std::iota(parent.begin(), parent.end(), 0);
  // Join the rows of each allowed column.
  ForEachBit(state.columns, [&](int c) {
    const std::uint64_t* rows = table.RowsOf(c);
    int first = -1;
    for (int w = 0; w < table.words; ++w) {
      for (std::uint64_t word = rows[w] & state.rows[w]; word != 0; word &= word - 1) {
        const int r = w * 64 + __builtin_ctzll(word);
        if (first < 0) {
          // first is a root when taken and stays one, since every later root is hung under it.
          first = FindRoot(parent, r);
        } else {
          parent[FindRoot(parent, r)] = first;
        }
      }
    }
  });
  // Blocks in the order of their first row; rows and columns keep their order.
  std::vector<int> blockOf(table.rows, -1), localRow(table.rows, -1);
  std::vector<std::vector<int>> blockRows;
  ForEachBit(state.rows, [&](int r) {
    const int root = FindRoot(parent, r);
    // A row that no allowed column contains stays its own root and forms a block with no columns.
    if (blockOf[root] < 0) {
      blockOf[root] = static_cast<int>(blockRows.size());
      blockRows.emplace_back();
    }
    blockOf[r] = blockOf[root];
    localRow[r] = static_cast<int>(blockRows[blockOf[r]].size());
    blockRows[blockOf[r]].push_back(r);
  });
  std::vector<std::vector<int>> blockColumns(blockRows.size());
  ForEachBit(state.columns, [&](int c) {
    const std::uint64_t* rows = table.RowsOf(c);
    for (int w = 0; w < table.words; ++w) {
      // All of a column's uncovered rows were joined above, so its first one names its block; a
      // column with no uncovered row joins no block.
      if (std::uint64_t word = rows[w] & state.rows[w]; word != 0) {
        blockColumns[blockOf[w * 64 + __builtin_ctzll(word)]].push_back(c);
        return;
      }
    }
  });
  std::vector<CoverTable> blocks(blockRows.size());
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    CoverTable& block = blocks[b];
    block.Resize(static_cast<int>(blockRows[b].size()), static_cast<int>(blockColumns[b].size()));
    // Local columns and rows ascend, so AddToColumn keeps each columnsOf list ascending.
    for (int local = 0; local < block.columns; ++local) {
      const int c = blockColumns[b][local];
      block.cost[local] = table.cost[c];
      block.origin[local] = table.origin[c];
      for (int r : blockRows[b]) {
        if (TestBit(table.RowsOf(c), r)) block.AddToColumn(local, localRow[r]);
      }
    }
  }
  return blocks;
}

}  // namespace velkarn::engine
