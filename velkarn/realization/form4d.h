#pragma once

#include "velkarn/shell/forms.h"

namespace velkarn {

// The realization work tables.
class TForm4 {
 public:
  explicit TForm4(Forms& forms) : forms_(forms) { forms_.Form4 = this; }

 private:
  Forms& forms_;
};

}  // namespace velkarn
