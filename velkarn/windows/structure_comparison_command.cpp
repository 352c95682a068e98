#include "velkarn/engine/function_document.h"
#include "velkarn/engine/structure_comparison.h"
#include "velkarn/windows/compare_dialog.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/main_window.h"

namespace velkarn {

void MainWindow::ShowStructureComparison() {
  if (Comparison == nullptr || forms_.document == nullptr) return;
  if (const std::optional<Design> choice =
          Comparison->ChooseStructure(forms_.document->FunctionText)) {
    RealizeChosenDesign(*choice);
  }
}

void MainWindow::RealizeChosenDesign(const Design& choice) {
  DesignDialog& dialog = *forms_.designDialog;
  dialog.ChosenDesign = WithChosenDesign(dialog.ChosenDesign, choice);
  dialog.ConfirmDesign();
  RunRealization();
}

}  // namespace velkarn
