#pragma once

#include "velkarn/engine/string_grid.h"
#include "velkarn/shell/forms.h"

namespace velkarn {

// The realization work form: never shown, it holds the tables the realizations
// work on (see term_table.h for the operations).
class TForm4 {
 public:
  explicit TForm4(Forms& forms) : forms_(forms) { forms_.Form4 = this; }

  StringGrid StringGrid1;  // the term table
  StringGrid StringGrid2;  // copy of the whole term table while StringGrid1 holds a sub-table
  StringGrid StringGrid3;  // scratch of DropEmptyColumns

 private:
  [[maybe_unused]] Forms& forms_;
};

}  // namespace velkarn
