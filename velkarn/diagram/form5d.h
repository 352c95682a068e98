#pragma once

#include "velkarn/shell/forms.h"

namespace velkarn {

// The diagram engine.
class TForm5 {
 public:
  explicit TForm5(Forms& forms) : forms_(forms) { forms_.Form5 = this; }

 private:
  Forms& forms_;
};

}  // namespace velkarn
