#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/engine/design_realization.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

void MainWindow::ChooseDesignAndRealize() {
  if (designDialog_.ShowDesignDialog() == platform::ModalResult::Ok) RunRealization();
}

void MainWindow::RunRealization() {
  // A circuit past the diagram's limits is drawn in part, after a warning.
  diagramEngine_.ReportLimit = [this](const std::string& message) {
    ui_.MessageBox(platform::Translate("velkarn::Notice", message.c_str()),
                   platform::Translate("velkarn::MainWindow", "Warning!"), platform::Icon::Warning,
                   platform::Buttons::Ok);
  };
  const RealizationResult result = RealizeDesign(document_.FunctionText, designDialog_.ChosenDesign,
                                                 diagramEngine_, termTable_, fullTermTable_);
  ShowNotices(ui_, result.Messages);
  switch (result.Outcome) {
    case RealizationOutcome::Realized:
      StructureName = result.StructureName;
      AdditionalText.clear();
      if (DiagramView != nullptr) {
        DiagramView->Simulation.CircuitReplaced();
        DiagramView->RefreshDiagramView();
      }
      SetMainState(MainState::Realized);
      break;
    case RealizationOutcome::Refused:
      SetMainState(MainState::RealizationRefused);
      break;
    case RealizationOutcome::ConstantFunction:
      SetMainState(MainState::ConstantFunction);
      break;
    case RealizationOutcome::NoFunction:
      break;
  }
}

}  // namespace velkarn
