/*
 * Drives the design structure dialog through ChosenDesign, the model its controls read and write.
 * ShowDesignDialog copies ChosenDesign into ShownDesign before the window opens, so that
 * CancelDesign can put it back. AcceptDesign checks the multiplexer-and-demultiplexer page first.
 * When that page passes, it closes with Ok and runs ConfirmDesign, which resets the zoom of the
 * main window and the diagram engine and marks the project modified. On that page the two size
 * groups are coupled: a size chosen in one sets the other to the remaining variables, and
 * ActiveSizeGroup stops the echoed handler from answering back.
 */
#include "velkarn/windows/design_dialog.h"

#include "platform/ports/translation.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/document/function_document.h"
#include "velkarn/engine/realization_messages.h"
#include "velkarn/engine/term_text.h"
#include "velkarn/windows/main_window.h"

namespace velkarn {

using platform::Buttons;
using platform::Icon;
using platform::ModalResult;

namespace {

// A size button stands for 1 to 4 address inputs. The check guards the array index addressInputs -
// 1 as well as the setters.
bool ValidSize(int addressInputs) { return addressInputs >= 1 && addressInputs <= 4; }

}  // namespace

DesignDialog::DesignDialog(platform::Ui& ui, FunctionDocument& document, MainWindow& mainWindow,
                           DiagramEngine& diagramEngine)
    : ui_(ui), document_(document), mainWindow_(mainWindow), diagramEngine_(diagramEngine) {}

// Counts the variables named in the document's function text. A result of 0 makes the fourth page
// unusable below.
int DesignDialog::FunctionVariables() const {
  return engine::CountVariables(document_.FunctionText);
}

ModalResult DesignDialog::ShowDesignDialog() {
  OnShow();
  return ui_.ShowModal(kWindow);
}

void DesignDialog::OnShow() {
  // This snapshot is the state that CancelDesign returns to, so edits made while the dialog is
  // open can be dropped.
  ShownDesign = ChosenDesign;
  GateFamiliesEnabled = ChosenDesign.UseGates;
  // Only the fourth page depends on the function, so its buttons are refreshed only when it is the
  // page being shown.
  if (ChosenDesign.Structure == engine::MultiplexerAndDemultiplexer) UpdateMdSizes();
}

void DesignDialog::ChangePage(engine::StructureKind page) {
  ChosenDesign.Structure = page;
  if (page == engine::MultiplexerAndDemultiplexer) UpdateMdSizes();
}

void DesignDialog::ChooseGates(bool checked) { SetUseGates(checked); }

void DesignDialog::SetUseGates(bool on) {
  ChosenDesign.UseGates = on;
  GateFamiliesEnabled = on;
}

void DesignDialog::UpdateMdSizes() {
  const int v = FunctionVariables();
  // No split into two sizes of 1..4 exists when there are no variables or more than eight. Every
  // size button is then disabled and both sizes drop to 0.
  if (v == 0 || v > 8) {
    MdMuxEnabled.fill(false);
    MdDmuxEnabled.fill(false);
    ClearMdSizes();
    return;
  }
  // The two halves must share all v variables, each with 1 to 4 address inputs.
  // A disabled button keeps its check.
  for (int i = 1; i <= 4; ++i) {
    // Example: v = 6 enables sizes 2, 3 and 4 (rests 4, 3 and 2) and disables size 1 (rest 5).
    // Both groups get the same flags because the split is symmetric.
    const bool possible = v - i <= 4 && v - i >= 1;
    MdMuxEnabled[i - 1] = possible;
    MdDmuxEnabled[i - 1] = possible;
  }
}

void DesignDialog::ClickMdMuxSize(int addressInputs) {
  // A size outside 1..4 or a disabled button is ignored. Otherwise this group is made active
  // before the size is stored, so that its own handler answers and the partner's does not.
  if (!ValidSize(addressInputs) || !MdMuxEnabled[addressInputs - 1]) return;
  EnterMuxSizes();
  ChosenDesign.MdMuxAddressInputs = addressInputs;
  MdMuxSizeChosen();
}

void DesignDialog::ClickMdDmuxSize(int addressInputs) {
  if (!ValidSize(addressInputs) || !MdDmuxEnabled[addressInputs - 1]) return;
  EnterDmuxSizes();
  ChosenDesign.MdDmuxAddressInputs = addressInputs;
  MdDmuxSizeChosen();
}

// Checking the partner raises the partner's click, as a click on it would;
// ActiveSizeGroup makes that click do nothing, so the pair does not bounce.
void DesignDialog::MdMuxSizeChosen() {
  if (ActiveSizeGroup != SizeGroup::Multiplexer) return;
  const int v = FunctionVariables();
  if (v == 0) return;
  // Example: v = 5 with a 2-input multiplexer leaves 3 for the demultiplexer. A rest of 0 or above
  // 4 leaves the partner unchanged.
  const int rest = v - ChosenDesign.MdMuxAddressInputs;
  if (rest > 0 && ValidSize(rest)) {
    SetMdDmuxSize(rest);
    MdDmuxSizeChosen();
  }
}

void DesignDialog::MdDmuxSizeChosen() {
  if (ActiveSizeGroup != SizeGroup::Demultiplexer) return;
  const int v = FunctionVariables();
  if (v == 0) return;
  const int rest = v - ChosenDesign.MdDmuxAddressInputs;
  if (rest > 0 && ValidSize(rest)) {
    SetMdMuxSize(rest);
    MdMuxSizeChosen();
  }
}

void DesignDialog::AcceptDesign() {
  if (ChosenDesign.Structure == engine::MultiplexerAndDemultiplexer) {
    const int v = FunctionVariables();
    // One variable cannot be shared between two halves that each need at least one address input,
    // so v == 1 is refused together with 0 and anything above 8.
    if (v == 0 || v == 1 || v > 8) {
      ui_.MessageBox(platform::Translate("velkarn::Notice", engine::kMdStructureImpossibleMessage),
                     platform::Translate("velkarn::DesignDialog", "Information!"),
                     Icon::Information, Buttons::Ok);
      return;
    }
    // Only both sizes at 0 counts as no choice; a single chosen size passes.
    if (ChosenDesign.MdMuxAddressInputs == 0 && ChosenDesign.MdDmuxAddressInputs == 0) {
      ui_.MessageBox(platform::Translate("velkarn::DesignDialog",
                                         "Select the size of multiplexer and demultiplexer.   "),
                     platform::Translate("velkarn::DesignDialog", "Warning!"), Icon::Warning,
                     Buttons::Ok);
      return;
    }
  }
  // Both refusals above return before this line, so the zoom reset and the modified flag happen
  // only for an accepted dialog.
  Close(ModalResult::Ok);
  ConfirmDesign();
}

void DesignDialog::ConfirmDesign() {
  // A new structure draws at the starting zoom, and the project now differs
  // from its file.
  mainWindow_.Zoom = kConfirmedZoom;
  diagramEngine_.Zoom = kConfirmedZoom;
  document_.ProjectModified = true;
}

void DesignDialog::CancelDesign() {
  // Restores the snapshot taken in OnShow and resyncs the gate families' enabled flag with it.
  ChosenDesign = ShownDesign;
  GateFamiliesEnabled = ChosenDesign.UseGates;
  Close(ModalResult::Cancel);
}

void DesignDialog::HandleKey(Key key) {
  if (key == Key::Enter) {
    AcceptDesign();
  } else if (key == Key::Escape) {
    CancelDesign();
  } else if (key == Key::F1) {
    mainWindow_.ShowHelp();
  }
}

void DesignDialog::ClearMdSizes() {
  ChosenDesign.MdMuxAddressInputs = 0;
  ChosenDesign.MdDmuxAddressInputs = 0;
}

void DesignDialog::SetMdMuxSize(int addressInputs) {
  if (ValidSize(addressInputs)) ChosenDesign.MdMuxAddressInputs = addressInputs;
}

void DesignDialog::SetMdDmuxSize(int addressInputs) {
  if (ValidSize(addressInputs)) ChosenDesign.MdDmuxAddressInputs = addressInputs;
}

void DesignDialog::Close(ModalResult result) { ui_.CloseWindow(kWindow, result); }

}  // namespace velkarn
