#include "velkarn/engine/comparison_table.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace velkarn {

namespace {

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
    text += std::to_string(it->second) + "\u00d7" + name(it->first);
  }
  return text.empty() ? "-" : text;
}

// The dialog's order of the structures, the plain multiplexer before its gate families.
std::tuple<int, int, int> StructureOrder(const Design& d) {
  return {d.Structure, d.UseGates ? 1 + d.Gates : 0, 0};
}

}  // namespace

const char* ColumnTitle(CompareColumn column) {
  switch (column) {
    case CompareColumn::Structure:
      return "Structure";
    case CompareColumn::Size:
      return "Size";
    case CompareColumn::Multiplexers:
      return "Multiplexers";
    case CompareColumn::Demultiplexers:
      return "Demultiplexers";
    case CompareColumn::Gates:
      return "Gates";
    case CompareColumn::Inverters:
      return "Inverters";
    case CompareColumn::ElementInputs:
      return "Inputs";
    case CompareColumn::Depth:
      return "Depth";
    case CompareColumn::Packages:
      return "Packages";
  }
  return "";
}

bool IsCostColumn(CompareColumn column) {
  return column != CompareColumn::Structure && column != CompareColumn::Size;
}

std::string CellText(const ComparisonRow& row, CompareColumn column) {
  const Design& d = row.Choice;
  switch (column) {
    case CompareColumn::Structure: {
      std::string name = StructureNameOf(d);
      if (d.Structure == Multiplexer && d.UseGates)
        name += std::string(" (") + GateFamilyName(d.Gates) + ")";
      return name;
    }
    case CompareColumn::Size: {
      const int size = StructureSize(d);
      if (size == 0) return "";
      const int dmux = PairedDmuxSize(d);
      return std::to_string(size) + (dmux != 0 ? " + " + std::to_string(dmux) : "");
    }
    default:
      break;
  }
  if (!row.Realizable) return "";
  const CircuitCost& c = row.Cost;
  switch (column) {
    case CompareColumn::Multiplexers:
      return CountsText(c.Multiplexers, [](int size) { return "MUX" + std::to_string(size); });
    case CompareColumn::Demultiplexers:
      return CountsText(c.Demultiplexers, [](int size) { return "DMUX" + std::to_string(size); });
    case CompareColumn::Gates:
      return CountsText(c.Gates, [](const std::string& name) { return name; });
    default:
      return std::to_string(*CostValue(row, column));
  }
}

std::optional<int> CostValue(const ComparisonRow& row, CompareColumn column) {
  if (!row.Realizable) return std::nullopt;
  const CircuitCost& c = row.Cost;
  switch (column) {
    case CompareColumn::Multiplexers:
      return Total(c.Multiplexers);
    case CompareColumn::Demultiplexers:
      return Total(c.Demultiplexers);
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
    if (rows[a].Realizable != rows[b].Realizable) return rows[a].Realizable;
    return ascending ? key(rows[a]) < key(rows[b]) : key(rows[b]) < key(rows[a]);
  });
  return order;
}

}  // namespace velkarn
