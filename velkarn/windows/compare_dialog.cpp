#include "velkarn/windows/compare_dialog.h"

#include <algorithm>

#include "platform/ports/translation.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

using platform::ModalResult;

CompareDialog::CompareDialog(platform::Ui& ui) : ui_(ui) {}

std::optional<Design> CompareDialog::ChooseStructure(const std::string& functionText) {
  StructureComparison comparison = CompareStructures(functionText);
  if (comparison.Rows.empty()) {
    ShowNotices(ui_, comparison.Messages);
    return std::nullopt;
  }
  FunctionLabel =
      platform::Arg(platform::Translate("velkarn::CompareDialog", "Function: %1"), functionText);
  Rows = std::move(comparison.Rows);
  Selected.reset();
  ChooseEnabled = false;
  chosen_.reset();
  cheapest_ = CheapestRows(Rows, CheapestBy);
  Sort();
  ui_.ShowModal(kWindow);
  return chosen_;
}

void CompareDialog::SortBy(CompareColumn column) {
  SortAscending = column == SortColumn ? !SortAscending : true;
  SortColumn = column;
  const std::optional<std::size_t> row =
      Selected ? std::optional<std::size_t>(Order[*Selected]) : std::nullopt;
  Sort();
  if (row) Selected = std::find(Order.begin(), Order.end(), *row) - Order.begin();
}

void CompareDialog::ChooseCheapestBy(CompareColumn column) {
  if (!IsCostColumn(column)) return;
  CheapestBy = column;
  cheapest_ = CheapestRows(Rows, CheapestBy);
}

void CompareDialog::SelectRow(std::size_t shownRow) {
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

std::string CompareDialog::Cell(std::size_t shownRow, CompareColumn column) const {
  return CellText(ShownRow(shownRow), column,
                  [](const char* name) { return platform::Translate("velkarn::Structure", name); });
}

bool CompareDialog::IsCheapest(std::size_t shownRow) const {
  return std::find(cheapest_.begin(), cheapest_.end(), Order[shownRow]) != cheapest_.end();
}

std::vector<CompareColumn> CompareDialog::CostColumns() {
  std::vector<CompareColumn> columns;
  for (int k = 0; k < kCompareColumnCount; ++k) {
    if (IsCostColumn(static_cast<CompareColumn>(k)))
      columns.push_back(static_cast<CompareColumn>(k));
  }
  return columns;
}

void CompareDialog::Sort() { Order = SortedRows(Rows, SortColumn, SortAscending); }

}  // namespace velkarn
