/*
 * Formats and orders the rows of a table that compares realized structures by their circuit cost.
 * CellText renders one cell, taking the structure and size from the row's design and the other
 * columns from its CircuitCost; cost cells stay blank for rows that cannot be realized. CostValue
 * reduces each cost column to one number. CheapestRows uses that number to find the least rows,
 * and SortedRows uses it to order rows, with unrealizable rows always last. RefusalLine folds a
 * multi-line message into one line.
 */
#include "velkarn/engine/comparison_table.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

#include "velkarn/engine/translatable_text.h"

namespace velkarn::engine {

namespace {

// Sums the counts over all sizes.
int Total(const std::map<int, int>& counts) {
  int total = 0;
  for (const auto& [size, count] : counts) total += count;
  return total;
}

template <typename Key, typename Name>
std::string CountsText(const std::map<Key, int>& counts, Name name) {
  std::string text;
  // Largest first: the big parts lead.
  for (auto it = counts.rbegin(); it != counts.rend(); ++it) {
    if (!text.empty()) text += ' ';
    // {2: 3, 4: 1} named as MUX gives "1×MUX4 3×MUX2"; an empty map gives "-".
    text += std::to_string(it->second) + "\u00d7" + name(it->first);
  }
  return text.empty() ? "-" : text;
}

// "NAND8" as ("NAND", 8).
std::pair<std::string, int> KindAndInputs(const std::string& gate) {
  // A name without digits gets 0 inputs; otherwise stoi reads from the first digit onward.
  const std::size_t digits = gate.find_first_of("0123456789");
  if (digits == std::string::npos) return {gate, 0};
  return {gate.substr(0, digits), std::stoi(gate.substr(digits))};
}

// Gates by kind, the widest of each kind first: "2×NAND16 5×NAND8 1×OR3".
std::string GatesText(const std::map<std::string, int>& gates) {
  std::vector<std::pair<std::string, int>> sorted(gates.begin(), gates.end());
  // Sorts kinds alphabetically and, within a kind, by falling input count, so NAND16 comes before
  // NAND8, which plain string order would not give.
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    const auto [kindA, inputsA] = KindAndInputs(a.first);
    const auto [kindB, inputsB] = KindAndInputs(b.first);
    return kindA != kindB ? kindA < kindB : inputsA > inputsB;
  });
  std::string text;
  for (const auto& [gate, count] : sorted) {
    if (!text.empty()) text += ' ';
    text += std::to_string(count) + "\u00d7" + gate;
  }
  return text.empty() ? "-" : text;
}

// The dialog's order of the structures, the plain multiplexer before its gate families.
std::tuple<int, int, int> StructureOrder(const Design& d) {
  // The second key is 0 without gates and 1 + the family with gates, so the plain multiplexer
  // sorts ahead of its gate variants. The third key is always 0.
  return {d.Structure, d.UseGates ? 1 + d.Gates : 0, 0};
}

}  // namespace

const char* ColumnTitle(CompareColumn column) {
  switch (column) {
    case CompareColumn::Structure:
      return VELKARN_TEXT("velkarn::CompareColumn", "Structure");
    case CompareColumn::Size:
      return VELKARN_TEXT("velkarn::CompareColumn", "Size");
    case CompareColumn::Multiplexers:
      return VELKARN_TEXT("velkarn::CompareColumn", "Multiplexers");
    case CompareColumn::Demultiplexers:
      return VELKARN_TEXT("velkarn::CompareColumn", "Demultiplexers");
    case CompareColumn::Gates:
      return VELKARN_TEXT("velkarn::CompareColumn", "Gates");
    case CompareColumn::Inverters:
      return VELKARN_TEXT("velkarn::CompareColumn", "Inverters");
    case CompareColumn::ElementInputs:
      return VELKARN_TEXT("velkarn::CompareColumn", "Inputs");
    case CompareColumn::Depth:
      return VELKARN_TEXT("velkarn::CompareColumn", "Depth");
    case CompareColumn::Packages:
      return VELKARN_TEXT("velkarn::CompareColumn", "Packages");
  }
  return "";
}

// Structure and Size describe the design; every other column is a cost.
bool IsCostColumn(CompareColumn column) {
  return column != CompareColumn::Structure && column != CompareColumn::Size;
}

std::string CellText(const ComparisonRow& row, CompareColumn column,
                     const std::function<std::string(const char*)>& name) {
  const Design& d = row.Choice;
  switch (column) {
    case CompareColumn::Structure: {
      std::string shown = name(StructureNameOf(d));
      // Only a multiplexer shows its gate family.
      if (d.Structure == Multiplexer && d.UseGates)
        shown += " (" + name(GateFamilyName(d.Gates)) + ")";
      return shown;
    }
    case CompareColumn::Size: {
      const int size = StructureSize(d);
      // Size 0 leaves the cell blank. A paired demultiplexer's size is appended, as in "8 + 4".
      if (size == 0) return "";
      const int dmux = PairedDmuxSize(d);
      return std::to_string(size) + (dmux != 0 ? " + " + std::to_string(dmux) : "");
    }
    default:
      break;
  }
  // Every column below is a cost column, blank when the row cannot be realized.
  if (!row.Realizable) return "";
  const CircuitCost& c = row.Cost;
  switch (column) {
    case CompareColumn::Multiplexers:
      return CountsText(c.Multiplexers, [](int size) { return "MUX" + std::to_string(size); });
    case CompareColumn::Demultiplexers:
      return CountsText(c.Demultiplexers, [](int size) { return "DMUX" + std::to_string(size); });
    case CompareColumn::Gates:
      return GatesText(c.Gates);
    default:
      // The row is realizable and the remaining columns are all counted ones, so CostValue has a
      // value here.
      return std::to_string(*CostValue(row, column));
  }
}

// Spaces, newlines and carriage returns become one space; leading and repeated ones are dropped
// and a trailing one is removed, while tabs pass through. " a\n\n b " gives "a b".
std::string RefusalLine(const std::string& message) {
  std::string line;
  for (const char c : message) {
    const bool blank = c == ' ' || c == '\n' || c == '\r';
    if (blank && (line.empty() || line.back() == ' ')) continue;
    line += blank ? ' ' : c;
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::optional<int> CostValue(const ComparisonRow& row, CompareColumn column) {
  if (!row.Realizable) return std::nullopt;
  const CircuitCost& c = row.Cost;
  switch (column) {
    case CompareColumn::Multiplexers:
      return Total(c.Multiplexers);
    case CompareColumn::Demultiplexers:
      return Total(c.Demultiplexers);
    // Counts every gate of every kind and width.
    case CompareColumn::Gates: {
      int total = 0;
      for (const auto& [name, count] : c.Gates) total += count;
      return total;
    }
    case CompareColumn::Inverters:
      return c.Inverters;
    case CompareColumn::ElementInputs:
      return c.ElementInputs;
    case CompareColumn::Depth:
      return c.Depth;
    case CompareColumn::Packages:
      return c.Packages;
    default:
      return std::nullopt;
  }
}

// Finds the least value among rows that have one, then collects every row equal to it, so all ties
// are returned. When no row has a value the list is empty.
std::vector<std::size_t> CheapestRows(const std::vector<ComparisonRow>& rows,
                                      CompareColumn column) {
  std::optional<int> least;
  for (const ComparisonRow& row : rows) {
    const std::optional<int> value = CostValue(row, column);
    if (value && (!least || *value < *least)) least = value;
  }
  std::vector<std::size_t> cheapest;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (least && CostValue(rows[r], column) == least) cheapest.push_back(r);
  }
  return cheapest;
}

std::vector<std::size_t> SortedRows(const std::vector<ComparisonRow>& rows, CompareColumn column,
                                    bool ascending) {
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  // Tuple keys let structure and size sort on several fields. An unrealizable row's cost falls
  // back to 0, but it never competes with realizable rows because the comparator separates the two
  // groups first.
  auto key = [&](const ComparisonRow& row) -> std::tuple<int, int, int> {
    switch (column) {
      case CompareColumn::Structure:
        return StructureOrder(row.Choice);
      case CompareColumn::Size:
        return {StructureSize(row.Choice), PairedDmuxSize(row.Choice), 0};
      default:
        return {CostValue(row, column).value_or(0), 0, 0};
    }
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Realizable rows lead in either direction, and stable_sort keeps equal rows in their given
    // order.
    if (rows[a].Realizable != rows[b].Realizable) return rows[a].Realizable;
    return ascending ? key(rows[a]) < key(rows[b]) : key(rows[b]) < key(rows[a]);
  });
  return order;
}

}  // namespace velkarn::engine
