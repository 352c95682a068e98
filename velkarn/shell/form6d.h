#pragma once

#include "velkarn/shell/forms.h"

namespace velkarn {

// The About box.
class TForm6 {
 public:
  explicit TForm6(Forms& forms) : forms_(forms) { forms_.Form6 = this; }

 private:
  Forms& forms_;
};

}  // namespace velkarn
