/*
 * Lets the user pick a realization structure from a table that compares structures for one
 * function. ChooseStructure fills the rows, marks the cheapest and shows the window modally.
 * Sorting, selecting and choosing then run while the window is open, and the design in chosen_
 * when it closes is the result. Order maps each shown row to its index in Rows, so the selection
 * and the cheapest marks survive a new sort.
 */
#include "velkarn/windows/compare_dialog.h"

#include <algorithm>

#include "platform/ports/translation.h"
#include "velkarn/engine/realization.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

using platform::ModalResult;

CompareDialog::CompareDialog(platform::Ui& ui) : ui_(ui) {}

std::optional<engine::Design> CompareDialog::ChooseStructure(const std::string& functionText) {
  const engine::CoverReading reading = engine::ReadCoverToRealize(functionText);
  // A function that cannot be read, or one that yields no comparison rows, shows the engine's
  // messages and returns nothing.
  if (!reading.cover) {
    ShowNotices(ui_, reading.messages);
    return std::nullopt;
  }
  engine::StructureComparison comparison = engine::CompareStructures(*reading.cover);
  if (comparison.Rows.empty()) {
    ShowNotices(ui_, comparison.Messages);
    return std::nullopt;
  }
  FunctionLabel =
      platform::Arg(platform::Translate("velkarn::CompareDialog", "Function: %1"), functionText);
  Rows = std::move(comparison.Rows);
  Selected.reset();
  ChooseEnabled = false;
  // chosen_ is cleared before showing, so closing without choosing yields nothing.
  chosen_.reset();
  cheapest_ = engine::CheapestRows(Rows, CheapestBy);
  Sort();
  ui_.ShowModal(kWindow);
  return chosen_;
}

void CompareDialog::SortBy(engine::CompareColumn column) {
  // Clicking the sorted column again flips the direction, and a new column starts ascending.
  SortAscending = column == SortColumn ? !SortAscending : true;
  SortColumn = column;
  const std::optional<std::size_t> row =
      Selected ? std::optional<std::size_t>(Order[*Selected]) : std::nullopt;
  Sort();
  // Keeps the same data row selected: if shown row 0 was Rows[3] and row 3 now sorts third,
  // Selected becomes 2.
  if (row) Selected = std::find(Order.begin(), Order.end(), *row) - Order.begin();
}

void CompareDialog::ChooseCheapestBy(engine::CompareColumn column) {
  if (!engine::IsCostColumn(column)) return;
  CheapestBy = column;
  cheapest_ = engine::CheapestRows(Rows, CheapestBy);
}

void CompareDialog::SelectRow(std::size_t shownRow) {
  // An index past the shown rows is ignored; Choose is enabled only for a realizable row.
  if (shownRow >= Order.size()) return;
  Selected = shownRow;
  ChooseEnabled = ShownRow(shownRow).Realizable;
}

void CompareDialog::ChooseSelected() {
  if (!Selected || !ChooseEnabled) return;
  chosen_ = ShownRow(*Selected).Choice;
  ui_.CloseWindow(kWindow, ModalResult::Ok);
}

void CompareDialog::CloseDialog() {
  chosen_.reset();
  ui_.CloseWindow(kWindow, ModalResult::Cancel);
}

std::string CompareDialog::Cell(std::size_t shownRow, engine::CompareColumn column) const {
  return engine::CellText(ShownRow(shownRow), column, [](const char* name) {
    return platform::Translate("velkarn::Structure", name);
  });
}

std::string CompareDialog::Refusal(std::size_t shownRow) const {
  return engine::RefusalLine(ShownText(ShownRow(shownRow).Refusal));
}

bool CompareDialog::IsCheapest(std::size_t shownRow) const {
  // cheapest_ holds indices into Rows, so the shown row is mapped through Order first.
  return std::find(cheapest_.begin(), cheapest_.end(), Order[shownRow]) != cheapest_.end();
}

std::vector<engine::CompareColumn> CompareDialog::CostColumns() {
  std::vector<engine::CompareColumn> columns;
  for (int k = 0; k < engine::kCompareColumnCount; ++k) {
    if (engine::IsCostColumn(static_cast<engine::CompareColumn>(k)))
      columns.push_back(static_cast<engine::CompareColumn>(k));
  }
  return columns;
}

void CompareDialog::Sort() { Order = engine::SortedRows(Rows, SortColumn, SortAscending); }

}  // namespace velkarn
