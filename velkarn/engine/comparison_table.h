#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "velkarn/engine/structure_comparison.h"

namespace velkarn::engine {

// The columns of the comparison table, in their order.
enum class CompareColumn {
  Structure,
  Size,
  Multiplexers,
  Demultiplexers,
  Gates,
  Inverters,
  ElementInputs,
  Depth,
  Packages,
};
inline constexpr int kCompareColumnCount = 9;

const char* ColumnTitle(CompareColumn column);

// The columns that can say which row is cheapest: every cost column.
bool IsCostColumn(CompareColumn column);

// "Multiplexer and Gates (NANDs only)"; "4", "2 + 8" for the pair, "" when not chosen;
// "2×MUX4 1×MUX2"; a number. The cost cells of a refused row are empty. `name` gives the
// structure's and the gate family's names as shown (translated in the window).
std::string CellText(
    const ComparisonRow& row, CompareColumn column,
    const std::function<std::string(const char*)>& name = [](const char* text) { return text; });

// A refused row's reason as the table shows it, on one line: the line breaks and padding
// of its message become single blanks.
std::string RefusalLine(const std::string& message);

// A cost column's value: elements are counted over all sizes. Empty for a refused row
// or a column that is no cost.
std::optional<int> CostValue(const ComparisonRow& row, CompareColumn column);

// The realizable rows whose value in the cost column is the smallest (all of them when
// several tie), in increasing order.
std::vector<std::size_t> CheapestRows(const std::vector<ComparisonRow>& rows, CompareColumn column);

// The rows' order sorted by the column: costs as numbers, sizes by the multiplexer's
// and then the demultiplexer's, the structure in the dialog's order. Refused rows
// always come last; equal rows keep their order.
std::vector<std::size_t> SortedRows(const std::vector<ComparisonRow>& rows, CompareColumn column,
                                    bool ascending);

}  // namespace velkarn::engine
