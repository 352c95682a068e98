/*
 * Prints the circuit for the design chosen in the design dialog. A multiplexer network with a wide
 * level first gets an information note. A missing printer gets a warning, and otherwise any
 * refusal from the diagram engine is shown.
 */
#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/printing.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

void MainWindow::PrintDiagram() {
  const engine::Design& design = designDialog_.ChosenDesign;
  // A multiplexer design counts as a network only when it uses gates; a multiplexer tree always
  // does.
  const bool network = (design.Structure == engine::Multiplexer && design.UseGates) ||
                       design.Structure == engine::MultiplexerTree;
  if (network && HasWideLevel(diagramEngine_.Circuit)) {
    ui_.MessageBox(platform::Translate("velkarn::Notice", kWideStructurePrintNotice),
                   platform::Translate("velkarn::MainWindow", "Information"), platform::Icon::None,
                   platform::Buttons::Ok);
  }
  MainWindowPicture main;
  if (DiagramView != nullptr) {
    // With a diagram view its export picture is printed; without one only the function text and
    // structure name are filled in.
    main = DiagramView->PictureForExport();
  } else {
    main.FunctionText = document_.FunctionText;
    main.StructureName = StructureName;
  }
  // The printer is checked after the wide-level note, so one command can show both messages.
  if (ActivePrinter == nullptr) {
    ui_.MessageBox(platform::Translate("velkarn::Notice", kNoPrinterMessage),
                   platform::Translate("velkarn::MainWindow", "Warning!"), platform::Icon::Warning,
                   platform::Buttons::Ok);
    return;
  }
  // An empty result shows nothing; a returned notice is shown as the engine gave it.
  if (auto refusal = diagramEngine_.PrintDiagram(*ActivePrinter, main, DiagramOnPaper))
    ShowNotice(ui_, *refusal);
}

}  // namespace velkarn
