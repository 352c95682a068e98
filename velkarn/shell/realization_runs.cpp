/*
 * Runs the realization chosen in the design dialog on the function text Edit2. RunRealization
 * checks and parses the text, then calls one Run method per structure. Each Run method prepares
 * the diagram model of Form5 and fills it through an engine routine that works on Form4's term
 * table. It then ends in FinishRealization or RefuseRealization, which set the main window state.
 * A RealizationRefused thrown by an engine routine ends the same way, with the model emptied.
 */
#include <algorithm>

#include "platform/ports/ui.h"
#include "velkarn/diagram/diagram_view_logic.h"
#include "velkarn/diagram/form5d.h"
#include "velkarn/engine/dmux_realization.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/engine/gate_realization.h"
#include "velkarn/engine/mux_dmux_realization.h"
#include "velkarn/engine/mux_realization.h"
#include "velkarn/engine/realization_records.h"
#include "velkarn/engine/sum_of_products.h"
#include "velkarn/engine/term_text.h"
#include "velkarn/realization/form2d.h"
#include "velkarn/realization/form4d.h"
#include "velkarn/shell/form1d.h"
#include "velkarn/shell/realization_messages.h"

namespace velkarn {

using platform::Buttons;
using platform::Icon;

namespace {

// A size larger than the function's variables is lowered, in Design too, so that the
// dialog shows it next time.
void Lower(int& addressInputs, int variables) {
  // Example: 6 address inputs for 4 variables become 4, while 3 for 4 stay 3.
  addressInputs = std::min(addressInputs, variables);
}

}  // namespace

void TForm1::RealizationClick() {
  if (forms_.Form2->ShowDesignDialog() == platform::ModalResult::Ok) RunRealization();
}

void TForm1::RunRealization() {
  const std::string& text = forms_.FunctionDef->Edit2;
  // An empty function is only reported, and the main state stays as it was.
  if (text.empty()) {
    forms_.ui->MessageBox(kNoTermsMessage, "Information", Icon::Warning, Buttons::Ok);
    return;
  }
  // Edit2 may come from a project file: whatever it holds must not reach the term
  // table unless it is a sum of products of at least one variable.
  const ParsedSum parsed = ParseSumOfProducts(text);
  if (!parsed.Ok()) {
    forms_.ui->MessageBox(CorruptFunctionMessage(parsed.Fault), "Error!", Icon::Error, Buttons::Ok);
    SetMainState(StateRealizationRefused);
    return;
  }
  // A function with no variable is a constant and gets no circuit.
  if (parsed.Variables == 0) {
    forms_.ui->MessageBox(kConstantFunctionMessage, "Information", Icon::Information, Buttons::Ok);
    SetMainState(StateConstantFunction);
    return;
  }
  const Design& design = forms_.Form2->ChosenDesign;
  try {
    // The structure picks exactly one Run method; a multiplexer uses gates only when UseGates is
    // set.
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
    forms_.Form5->ClearElements();
    forms_.Form5->ClearOutputGroups();
    RefuseRealization(refused.what());
  }
}

void TForm1::RunMultiplexer() {
  const std::string& text = forms_.FunctionDef->Edit2;
  Design& design = forms_.Form2->ChosenDesign;
  StringGrid& table = forms_.Form4->StringGrid1;
  TForm5& diagram = *forms_.Form5;
  diagram.ClearElements();
  Lower(design.MuxAddressInputs, CountVariables(text));
  // A single multiplexer must be able to take the whole function at this size; otherwise the run
  // is refused and the model stays cleared.
  if (!SingleMuxSuffices(table, text, design.MuxAddressInputs)) {
    RefuseRealization(kTooFewAddressInputsMessage);
    return;
  }
  Lower(design.MuxAddressInputs, CountVariables(text));
  diagram.ClearElements();
  RealizeMuxTree(table, diagram, text, design.MuxAddressInputs, 0);
  FinishRealization("Multiplexer");
}

void TForm1::RunMultiplexerAndGates() {
  const std::string& text = forms_.FunctionDef->Edit2;
  Design& design = forms_.Form2->ChosenDesign;
  forms_.Form5->ClearElements();
  Lower(design.MuxAddressInputs, CountVariables(text));
  RealizeMuxWithGates(forms_.Form4->StringGrid1, *forms_.Form5, text, design.MuxAddressInputs,
                      kGateInputs, design.Gates);
  FinishRealization("Multiplexer and Gates");
}

void TForm1::RunDemultiplexer() {
  const std::string& text = forms_.FunctionDef->Edit2;
  Design& design = forms_.Form2->ChosenDesign;
  const int variables = CountVariables(text);
  // Every variable needs an address input here: with 3 variables, 2 inputs are refused, while 4
  // are lowered to 3.
  if (design.DmuxAddressInputs < variables) {
    RefuseRealization(kTooFewAddressInputsMessage);
    return;
  }
  Lower(design.DmuxAddressInputs, variables);
  RealizeDemultiplexer(forms_.Form4->StringGrid1, *forms_.Form5, text, design.DmuxAddressInputs);
  FinishRealization("Demultiplexer");
}

void TForm1::RunMultiplexerTree() {
  const std::string& text = forms_.FunctionDef->Edit2;
  Design& design = forms_.Form2->ChosenDesign;
  // No size check is made here; the tree is built from whatever TreeAddressInputs holds after
  // lowering.
  Lower(design.TreeAddressInputs, CountVariables(text));
  forms_.Form5->ClearElements();
  RealizeMuxTree(forms_.Form4->StringGrid1, *forms_.Form5, text, design.TreeAddressInputs, 0);
  FinishRealization("Multiplexer Tree");
}

void TForm1::RunMultiplexerAndDemultiplexer() {
  const std::string& text = forms_.FunctionDef->Edit2;
  const Design& design = forms_.Form2->ChosenDesign;
  const int variables = CountVariables(text);
  // Returns with no message and no state change; RunRealization has already stopped constant
  // functions before this.
  if (variables == 0) return;
  // The dialog lets OK through with one size chosen, and a project file can carry
  // any pair: the table has exactly one column per variable to share.
  if (!MdSizesFit(design.MdMuxAddressInputs, design.MdDmuxAddressInputs, variables)) {
    RefuseRealization(MdSizesMessage(variables));
    return;
  }
  forms_.Form5->ClearOutputGroups();
  // StringGrid2 is passed too, as the copy of the whole term table that is kept while StringGrid1
  // holds a sub-table.
  RealizeMuxAndDmux(forms_.Form4->StringGrid1, forms_.Form4->StringGrid2, *forms_.Form5, text,
                    design.MdMuxAddressInputs, design.MdDmuxAddressInputs);
  FinishRealization("Multiplexer and Demultiplexer");
}

// Records the structure name, which printing also uses, clears the additional text, redraws the
// diagram view when one exists and turns on the save and print controls.
void TForm1::FinishRealization(const std::string& structureName) {
  StructureName = structureName;
  AdditionalText.clear();
  if (DiagramView != nullptr) DiagramView->RefreshDiagramView();
  SetMainState(StateRealized);
}

// The warning comes before the state change, so the controls switch only after the user closes it.
void TForm1::RefuseRealization(const std::string& message) {
  forms_.ui->MessageBox(message, "Warning!", Icon::Warning, Buttons::Ok);
  SetMainState(StateRealizationRefused);
}

}  // namespace velkarn
