/*
 * Expands a literal text into canonical terms through ExpandLiteral. It takes the tables, clock
 * and progress dialog from Forms, shows the resulting notices, and returns 1 when the user stopped
 * the run or 0 when it ran to the end.
 */
#include "velkarn/windows/literal_expansion_run.h"

#include "platform/ports/clock.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/engine/function_minimization.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/notice_display.h"
#include "velkarn/windows/progress_display.h"

namespace velkarn {

int LiteralToCanonical(Forms& forms, const std::string& text) {
  StringGrid localTable, localScratch;
  // Without an input dialog, the run writes into local grids that are discarded when the function
  // returns.
  StringGrid& table = forms.inputDialog != nullptr ? forms.inputDialog->MintermTable : localTable;
  StringGrid& scratch =
      forms.inputDialog != nullptr ? forms.inputDialog->ColumnScratch : localScratch;
  // The system clock is used only when Forms supplies no clock.
  platform::SystemClock systemClock;
  ProgressDisplay progress(forms.progressDialog, *forms.ui,
                           forms.clock != nullptr ? *forms.clock : systemClock);
  Notices notices;
  const bool stopped = ExpandLiteral(*forms.document, text, table, scratch, progress, notices);
  ShowNotices(*forms.ui, notices);
  return stopped ? 1 : 0;
}

}  // namespace velkarn
