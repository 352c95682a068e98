#pragma once

#include "velkarn/shell/forms.h"

namespace velkarn {

// The design structure dialog.
class TForm2 {
 public:
  explicit TForm2(Forms& forms) : forms_(forms) { forms_.Form2 = this; }

 private:
  Forms& forms_;
};

}  // namespace velkarn
