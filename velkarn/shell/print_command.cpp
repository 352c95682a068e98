/*
 * Printing from the main window: picks the picture to print and hands it, with the printer, to the
 * diagram engine.
 */
#include "platform/ports/ui.h"
#include "velkarn/diagram/diagram_view_logic.h"
#include "velkarn/diagram/form5d.h"
#include "velkarn/diagram/printing.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/realization/form2d.h"
#include "velkarn/shell/form1d.h"

namespace velkarn {

void TForm1::PrintClick() {
  const Design& design = forms_.Form2->ChosenDesign;
  const bool network =
      (design.Structure == Multiplexer && design.UseGates) || design.Structure == MultiplexerTree;
  // For gate networks and multiplexer trees with a wide level, an information notice comes first,
  // and printing still goes on.
  if (network && HasWideLevel(*forms_.Form5)) {
    forms_.ui->MessageBox(kWideStructurePrintNotice, "Information", platform::Icon::None,
                          platform::Buttons::Ok);
  }
  MainWindowPicture main;
  if (DiagramView != nullptr) {
    main = DiagramView->PictureForExport();
  } else {
    main.FunctionText = forms_.FunctionDef->Edit2;
    main.StructureName = StructureName;
  }
  // The notice and the picture come before this check, so without a printer the user may see both
  // messages.
  if (Printer1 == nullptr) {
    forms_.ui->MessageBox(kNoPrinterMessage, "Warning!", platform::Icon::Warning,
                          platform::Buttons::Ok);
    return;
  }
  forms_.Form5->PrintClick(*Printer1, main);
}

}  // namespace velkarn
