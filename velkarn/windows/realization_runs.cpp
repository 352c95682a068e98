#include <algorithm>

#include "platform/ports/ui.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/engine/dmux_realization.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/engine/gate_realization.h"
#include "velkarn/engine/mux_dmux_realization.h"
#include "velkarn/engine/mux_realization.h"
#include "velkarn/engine/realization_records.h"
#include "velkarn/engine/sum_of_products.h"
#include "velkarn/engine/term_text.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/realization_messages.h"

namespace velkarn {

using platform::Buttons;
using platform::Icon;

namespace {

// A size larger than the function's variables is lowered, in Design too, so that the
// dialog shows it next time.
void Lower(int& addressInputs, int variables) {
  addressInputs = std::min(addressInputs, variables);
}

}  // namespace

void MainWindow::ChooseDesignAndRealize() {
  if (forms_.designDialog->ShowDesignDialog() == platform::ModalResult::Ok) RunRealization();
}

void MainWindow::RunRealization() {
  const std::string& text = forms_.document->FunctionText;
  if (text.empty()) {
    forms_.ui->MessageBox(kNoTermsMessage, "Information", Icon::Warning, Buttons::Ok);
    return;
  }
  // FunctionText may come from a project file: whatever it holds must not reach the term
  // table unless it is a sum of products of at least one variable.
  const ParsedSum parsed = ParseSumOfProducts(text);
  if (!parsed.Ok()) {
    forms_.ui->MessageBox(CorruptFunctionMessage(parsed.Fault), "Error!", Icon::Error, Buttons::Ok);
    SetMainState(MainState::RealizationRefused);
    return;
  }
  if (parsed.Variables == 0) {
    forms_.ui->MessageBox(kConstantFunctionMessage, "Information", Icon::Information, Buttons::Ok);
    SetMainState(MainState::ConstantFunction);
    return;
  }
  const Design& design = forms_.designDialog->ChosenDesign;
  // A circuit past the diagram's limits is drawn in part, after a warning.
  forms_.diagramEngine->ReportLimit = [this](const std::string& message) {
    forms_.ui->MessageBox(message, "Warning!", Icon::Warning, Buttons::Ok);
  };
  try {
    switch (design.Structure) {
      case Multiplexer:
        if (design.UseGates) {
          RunMultiplexerAndGates();
        } else {
          RunMultiplexer();
        }
        break;
      case Demultiplexer:
        RunDemultiplexer();
        break;
      case MultiplexerTree:
        RunMultiplexerTree();
        break;
      case MultiplexerAndDemultiplexer:
        RunMultiplexerAndDemultiplexer();
        break;
    }
  } catch (const RealizationRefused& refused) {
    // The model is left empty rather than holding part of a circuit.
    forms_.diagramEngine->ClearElements();
    forms_.diagramEngine->ClearOutputGroups();
    RefuseRealization(refused.what());
  }
}

void MainWindow::RunMultiplexer() {
  const std::string& text = forms_.document->FunctionText;
  Design& design = forms_.designDialog->ChosenDesign;
  StringGrid& table = termTable_;
  DiagramEngine& diagram = *forms_.diagramEngine;
  diagram.ClearElements();
  Lower(design.MuxAddressInputs, CountVariables(text));
  if (!SingleMuxSuffices(table, text, design.MuxAddressInputs)) {
    RefuseRealization(kTooFewAddressInputsMessage);
    return;
  }
  Lower(design.MuxAddressInputs, CountVariables(text));
  diagram.ClearElements();
  RealizeMuxTree(table, diagram, text, design.MuxAddressInputs, 0);
  FinishRealization("Multiplexer");
}

void MainWindow::RunMultiplexerAndGates() {
  const std::string& text = forms_.document->FunctionText;
  Design& design = forms_.designDialog->ChosenDesign;
  forms_.diagramEngine->ClearElements();
  Lower(design.MuxAddressInputs, CountVariables(text));
  RealizeMuxWithGates(termTable_, *forms_.diagramEngine, text, design.MuxAddressInputs, kGateInputs,
                      design.Gates);
  FinishRealization("Multiplexer and Gates");
}

void MainWindow::RunDemultiplexer() {
  const std::string& text = forms_.document->FunctionText;
  Design& design = forms_.designDialog->ChosenDesign;
  const int variables = CountVariables(text);
  if (design.DmuxAddressInputs < variables) {
    RefuseRealization(kTooFewAddressInputsMessage);
    return;
  }
  Lower(design.DmuxAddressInputs, variables);
  RealizeDemultiplexer(termTable_, *forms_.diagramEngine, text, design.DmuxAddressInputs);
  FinishRealization("Demultiplexer");
}

void MainWindow::RunMultiplexerTree() {
  const std::string& text = forms_.document->FunctionText;
  Design& design = forms_.designDialog->ChosenDesign;
  Lower(design.TreeAddressInputs, CountVariables(text));
  forms_.diagramEngine->ClearElements();
  RealizeMuxTree(termTable_, *forms_.diagramEngine, text, design.TreeAddressInputs, 0);
  FinishRealization("Multiplexer Tree");
}

void MainWindow::RunMultiplexerAndDemultiplexer() {
  const std::string& text = forms_.document->FunctionText;
  const Design& design = forms_.designDialog->ChosenDesign;
  const int variables = CountVariables(text);
  if (variables == 0) return;
  // The dialog lets OK through with one size chosen, and a project file can carry
  // any pair: the table has exactly one column per variable to share.
  if (!MdSizesFit(design.MdMuxAddressInputs, design.MdDmuxAddressInputs, variables)) {
    RefuseRealization(MdSizesMessage(variables));
    return;
  }
  forms_.diagramEngine->ClearOutputGroups();
  RealizeMuxAndDmux(termTable_, fullTermTable_, *forms_.diagramEngine, text,
                    design.MdMuxAddressInputs, design.MdDmuxAddressInputs);
  FinishRealization("Multiplexer and Demultiplexer");
}

void MainWindow::FinishRealization(const std::string& structureName) {
  StructureName = structureName;
  AdditionalText.clear();
  if (DiagramView != nullptr) DiagramView->RefreshDiagramView();
  SetMainState(MainState::Realized);
}

void MainWindow::RefuseRealization(const std::string& message) {
  forms_.ui->MessageBox(message, "Warning!", Icon::Warning, Buttons::Ok);
  SetMainState(MainState::RealizationRefused);
}

}  // namespace velkarn
