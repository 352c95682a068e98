#include "platform/ports/ui.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/document/function_document.h"
#include "velkarn/engine/realization.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

void MainWindow::ChooseDesignAndRealize() {
  if (designDialog_.ShowDesignDialog() == platform::ModalResult::Ok) RunRealization();
}

void MainWindow::RunRealization() {
  engine::Realization result = engine::Realize(engine::ReadCoverToRealize(document_.FunctionText),
                                               designDialog_.ChosenDesign);
  // A size larger than the function's variables is lowered, so that the dialog shows it.
  designDialog_.ChosenDesign = result.design;
  // A circuit past the diagram's limits is drawn in part, after a warning.
  ShowNotices(ui_, result.messages);
  switch (result.outcome) {
    case engine::RealizationOutcome::Realized:
      diagramEngine_.SetCircuit(std::move(result.circuit));
      StructureName = std::move(result.structureName);
      AdditionalText.clear();
      if (DiagramView != nullptr) {
        DiagramView->Simulation.CircuitReplaced();
        DiagramView->RefreshDiagramView();
      }
      SetMainState(MainState::Realized);
      break;
    case engine::RealizationOutcome::Refused:
      SetMainState(MainState::RealizationRefused);
      break;
    case engine::RealizationOutcome::ConstantFunction:
      SetMainState(MainState::ConstantFunction);
      break;
    case engine::RealizationOutcome::NoFunction:
      break;
  }
}

}  // namespace velkarn
