#pragma once

#include "velkarn/diagram/diagram_model.h"
#include "velkarn/shell/forms.h"

namespace velkarn {

// The diagram engine: the diagram model that the realizations fill, the drawing
// settings, and the recorded picture of the last drawing.
class TForm5 : public DiagramModel {
 public:
  explicit TForm5(Forms& forms);

  void FormCreate();

 private:
  Forms& forms_;
};

}  // namespace velkarn
