#include "velkarn/windows/literal_expansion_run.h"

#include "platform/ports/clock.h"
#include "platform/ports/event_pacer.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/engine/minterm_table.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn {

namespace {

constexpr int kRowsForProgress = 200;

}  // namespace

int LiteralToCanonical(Forms& forms, const std::string& text) {
  FunctionDocument& function = *forms.document;
  ProgressDialog* form7 = forms.progressDialog;
  StringGrid localTable, localScratch;
  StringGrid& table = forms.inputDialog != nullptr ? forms.inputDialog->MintermTable : localTable;
  StringGrid& scratch =
      forms.inputDialog != nullptr ? forms.inputDialog->ColumnScratch : localScratch;

  const std::vector<std::string> names = BuildMintermTable(text, table, scratch);
  function.ClearVariableNames();
  for (const std::string& name : names) function.AddVariableName(name);

  function.Ones.clear();
  function.Zeros.clear();
  function.DontCares.clear();
  function.OnesNegMasks.clear();
  function.DontCaresNegMasks.clear();

  const int rows = table.RowCount();
  const int cols = table.ColCount();
  const bool showProgress = rows > kRowsForProgress && form7 != nullptr;
  if (showProgress) {
    form7->Show();
    form7->SetBar(0, rows);
    forms.ui->ProcessEvents();
  }
  if (form7 != nullptr) form7->SetRunning(1);

  platform::SystemClock systemClock;
  platform::EventPacer pacer(*forms.ui, forms.clock != nullptr ? *forms.clock : systemClock);
  // Ones is built at the end from the values seen, which gives the same
  // ascending distinct list as inserting each new value in its place.
  std::vector<char> seen(std::size_t{1} << cols, 0);
  auto storeSeen = [&] {
    for (std::size_t value = 0; value < seen.size(); ++value) {
      if (seen[value] != 0) function.Ones.push_back(std::to_string(value));
    }
  };
  for (int row = 1; row < rows; ++row) {
    if (showProgress) form7->StepIt();
    pacer.Tick();
    if (form7 != nullptr && form7->IsRunning() == 0) {
      storeSeen();
      forms.ui->ShowMessage("Process stopped!");
      function.FunctionText = function.FunctionTextBackup;
      form7->Close();
      return 1;
    }
    const StringGrid::Row& cells = table.RowCells(row);
    std::size_t value = 0;
    for (int col = 0; col < cols; ++col) value = (value << 1) | (cells[col] == "1" ? 1 : 0);
    seen[value] = 1;
  }
  storeSeen();
  return 0;
}

}  // namespace velkarn
