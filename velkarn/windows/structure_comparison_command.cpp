/*
 * Shows the structure comparison when one exists. If the user picks a design there, it is merged
 * into the design dialog's choice, confirmed, and the function is realized with it.
 */
#include "velkarn/document/function_document.h"
#include "velkarn/engine/structure_comparison.h"
#include "velkarn/windows/compare_dialog.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/main_window.h"

namespace velkarn {

void MainWindow::ShowStructureComparison() {
  if (Comparison == nullptr) return;
  if (const std::optional<engine::Design> choice =
          Comparison->ChooseStructure(document_.FunctionText)) {
    RealizeChosenDesign(*choice);
  }
}

void MainWindow::RealizeChosenDesign(const engine::Design& choice) {
  // The order matters: RunRealization reads ChosenDesign, so the merged choice is stored and
  // confirmed before it runs.
  designDialog_.ChosenDesign = engine::WithChosenDesign(designDialog_.ChosenDesign, choice);
  designDialog_.ConfirmDesign();
  RunRealization();
}

}  // namespace velkarn
