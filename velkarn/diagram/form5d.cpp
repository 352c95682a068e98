/*
 * Registers the engine as Form5, turns limit reports into warning boxes when a UI exists, and sets
 * the default diagram font.
 */
#include "velkarn/diagram/form5d.h"

#include "platform/ports/ui.h"

namespace velkarn {

TForm5::TForm5(Forms& forms) : forms_(forms) {
  forms_.Form5 = this;
  ReportLimit = [this](const std::string& message) {
    if (forms_.ui) forms_.ui->MessageBox(message, "Warning!", platform::Icon::Warning, platform::Buttons::Ok);
  };
  FormCreate();
}

void TForm5::FormCreate() { DiagramFont = SFont{"Arial Narrow", 9}; }

}  // namespace velkarn
