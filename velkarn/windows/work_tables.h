#pragma once

#include "velkarn/engine/string_grid.h"
#include "velkarn/windows/forms.h"

namespace velkarn {

// The realization work form: never shown, it holds the tables the realizations
// work on (see term_table.h for the operations).
class WorkTables {
 public:
  explicit WorkTables(Forms& forms) : forms_(forms) { forms_.workTables = this; }

  StringGrid TermTable;      // the term table
  StringGrid FullTermTable;  // copy of the whole term table while TermTable holds a sub-table
  StringGrid ColumnScratch;  // scratch of DropEmptyColumns

 private:
  [[maybe_unused]] Forms& forms_;
};

}  // namespace velkarn
