#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/engine/comparison_table.h"

namespace velkarn {

// The "Compare structures" dialog: every design of the design dialog realized for the
// current function, with its cost, sortable by any column, the cheapest rows by the
// chosen cost marked. Choosing a realizable row closes it with that row's design.
class CompareDialog {
 public:
  static constexpr platform::ModalWindow kWindow = platform::ModalWindow::CompareDialog;

  explicit CompareDialog(platform::Ui& ui);

  std::string Caption = platform::Translate("velkarn::CompareDialog", "Compare structures");
  std::string FunctionLabel;                // "Function: x2x1+x0"
  std::vector<engine::ComparisonRow> Rows;  // in the dialog's order of the designs
  std::vector<std::size_t> Order;           // the shown order: row k shows Rows[Order[k]]
  engine::CompareColumn SortColumn = engine::CompareColumn::Structure;
  bool SortAscending = true;
  engine::CompareColumn CheapestBy = engine::CompareColumn::Packages;
  std::optional<std::size_t> Selected;  // a shown row
  bool ChooseEnabled = false;           // the selected row can be realized

  // Compares the designs for the function and shows the dialog modally. Returns the
  // chosen row's design; nothing when the dialog was closed, or when there was nothing
  // to compare (after the message that says why).
  std::optional<engine::Design> ChooseStructure(const std::string& functionText);

  // Sorts by the column; the same column again reverses the order. The selection
  // stays on its row.
  void SortBy(engine::CompareColumn column);
  // The cost that marks the cheapest rows: any cost column.
  void ChooseCheapestBy(engine::CompareColumn column);
  void SelectRow(std::size_t shownRow);
  // Choose (the button, Enter, a double click): closes with the selected row when it
  // can be realized.
  void ChooseSelected();
  void CloseDialog();

  // What the view shows for a shown row.
  const engine::ComparisonRow& ShownRow(std::size_t shownRow) const {
    return Rows[Order[shownRow]];
  }
  std::string Cell(std::size_t shownRow, engine::CompareColumn column) const;
  // Why a refused row cannot be realized, translated, on one line.
  std::string Refusal(std::size_t shownRow) const;
  bool IsCheapest(std::size_t shownRow) const;
  // The cost columns the cheapest rows can be chosen by, in column order.
  static std::vector<engine::CompareColumn> CostColumns();

 private:
  void Sort();

  platform::Ui& ui_;
  std::vector<std::size_t> cheapest_;  // indices into Rows
  std::optional<engine::Design> chosen_;
};

}  // namespace velkarn
