/*
 * Holds the behavior of the design-structure dialog. ChosenDesign is the choice being edited;
 * FormShow copies it to ShownDesign so Cancel can restore it. On the multiplexer-and-demultiplexer
 * page, the two size groups are kept so their address inputs add up to the function's variable
 * count. Clicking one size sets the other, and ActiveSizeGroup stops the partner's handler from
 * echoing back. OK validates that page, closes the window, resets the zoom of the other forms and
 * marks the project modified.
 */
#include "velkarn/realization/form2d.h"

#include "velkarn/diagram/form5d.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/engine/term_text.h"
#include "velkarn/shell/form1d.h"

namespace velkarn {

using platform::Buttons;
using platform::Icon;
using platform::ModalResult;

namespace {

constexpr int kVK_RETURN = 13;
constexpr int kVK_ESCAPE = 27;

// Allows 1 to 4 address inputs, that is, 2 to 16 data lines.
bool ValidSize(int addressInputs) { return addressInputs >= 1 && addressInputs <= 4; }

}  // namespace

TForm2::TForm2(Forms& forms) : forms_(forms) { forms_.Form2 = this; }

int TForm2::FunctionVariables() const {
  // The variable count comes from the function form's text, and is 0 while that form does not
  // exist.
  return forms_.FunctionDef != nullptr ? CountVariables(forms_.FunctionDef->Edit2) : 0;
}

ModalResult TForm2::ShowDesignDialog() {
  FormShow();
  return forms_.ui->ShowModal(kWindowName);
}

void TForm2::FormShow() {
  // Takes the snapshot that ButtonCANCELClick restores.
  ShownDesign = ChosenDesign;
  RadioGatesEnabled = ChosenDesign.UseGates;
  if (ChosenDesign.Structure == MultiplexerAndDemultiplexer) UpdateMdSizes();
}

void TForm2::PageControl1Change(StructureKind page) {
  ChosenDesign.Structure = page;
  if (page == MultiplexerAndDemultiplexer) UpdateMdSizes();
}

void TForm2::CheckBoxGatesClick(bool checked) { SetUseGates(checked); }

void TForm2::SetUseGates(bool on) {
  ChosenDesign.UseGates = on;
  RadioGatesEnabled = on;
}

void TForm2::UpdateMdSizes() {
  const int v = FunctionVariables();
  // With no variables or more than 8, no split into two halves of at most 4 exists, so every size
  // is disabled and cleared.
  if (v == 0 || v > 8) {
    MdMuxEnabled.fill(false);
    MdDmuxEnabled.fill(false);
    ClearMdSizes();
    return;
  }
  // The two halves must share all v variables, each with 1 to 4 address inputs.
  // A disabled button keeps its check.
  for (int i = 1; i <= 4; ++i) {
    // Size i is possible when the other half, v - i, is also 1..4. For v = 6, i = 2, 3 and 4 are
    // enabled; for v = 2, only i = 1 is.
    const bool possible = v - i <= 4 && v - i >= 1;
    MdMuxEnabled[i - 1] = possible;
    MdDmuxEnabled[i - 1] = possible;
  }
}

void TForm2::ClickMdMuxSize(int addressInputs) {
  // Ignores sizes outside 1..4 and disabled buttons. Entering the group first makes the group's
  // own handler the active one.
  if (!ValidSize(addressInputs) || !MdMuxEnabled[addressInputs - 1]) return;
  GroupBoxMuxMDEnter();
  ChosenDesign.MdMuxAddressInputs = addressInputs;
  RadioMDMuxClick();
}

void TForm2::ClickMdDmuxSize(int addressInputs) {
  if (!ValidSize(addressInputs) || !MdDmuxEnabled[addressInputs - 1]) return;
  GroupBoxDmuxMDEnter();
  ChosenDesign.MdDmuxAddressInputs = addressInputs;
  RadioMDDmuxClick();
}

// Checking the partner raises the partner's click, as a click on it would;
// ActiveSizeGroup makes that click do nothing, so the pair does not bounce.
void TForm2::RadioMDMuxClick() {
  if (ActiveSizeGroup != SizeGroup::Multiplexer) return;
  const int v = FunctionVariables();
  if (v == 0) return;
  // For v = 6 and a multiplexer size of 2, this sets the demultiplexer to 4. The chained
  // RadioMDDmuxClick then returns at once, because the multiplexer group is active.
  const int rest = v - ChosenDesign.MdMuxAddressInputs;
  if (rest > 0 && ValidSize(rest)) {
    SetMdDmuxSize(rest);
    RadioMDDmuxClick();
  }
}

void TForm2::RadioMDDmuxClick() {
  if (ActiveSizeGroup != SizeGroup::Demultiplexer) return;
  const int v = FunctionVariables();
  if (v == 0) return;
  const int rest = v - ChosenDesign.MdDmuxAddressInputs;
  if (rest > 0 && ValidSize(rest)) {
    SetMdMuxSize(rest);
    RadioMDMuxClick();
  }
}

void TForm2::ButtonOKClick() {
  if (ChosenDesign.Structure == MultiplexerAndDemultiplexer) {
    const int v = FunctionVariables();
    // One variable cannot be split into two halves of at least one address input each.
    if (v == 0 || v == 1 || v > 8) {
      forms_.ui->MessageBox(
          "Realization impossible in the multiplexer and demultiplexer structure.   ",
          "Information!", Icon::Information, Buttons::Ok);
      return;
    }
    // The check only fails while neither size has been chosen.
    if (ChosenDesign.MdMuxAddressInputs == 0 && ChosenDesign.MdDmuxAddressInputs == 0) {
      forms_.ui->MessageBox("Select the size of multiplexer and demultiplexer.   ", "Warning!",
                            Icon::Warning, Buttons::Ok);
      return;
    }
  }
  Close(ModalResult::Ok);
  // A new structure draws at the starting zoom, and the project now differs
  // from its file.
  if (forms_.Form1 != nullptr) forms_.Form1->TrackBar1Position = kConfirmedZoom;
  // Both the track bar and the diagram form's zoom are set to the same value, and each is skipped
  // when its form does not exist.
  if (forms_.Form5 != nullptr) forms_.Form5->Zoom = kConfirmedZoom;
  if (forms_.FunctionDef != nullptr) forms_.FunctionDef->ProjectModified = 1;
}

void TForm2::ButtonCANCELClick() {
  // Cancel discards edits by restoring the snapshot taken in FormShow.
  ChosenDesign = ShownDesign;
  RadioGatesEnabled = ChosenDesign.UseGates;
  Close(ModalResult::Cancel);
}

void TForm2::FormKeyDown(int key) {
  if (key == kVK_RETURN) {
    ButtonOKClick();
  } else if (key == kVK_ESCAPE) {
    ButtonCANCELClick();
  } else if (key == VK_F1) {
    if (forms_.Form1 != nullptr) forms_.Form1->ProgramHelp1Click();
  }
}

void TForm2::ClearMdSizes() {
  ChosenDesign.MdMuxAddressInputs = 0;
  ChosenDesign.MdDmuxAddressInputs = 0;
}

void TForm2::SetMdMuxSize(int addressInputs) {
  // A size outside 1..4 is ignored, and the current size stays.
  if (ValidSize(addressInputs)) ChosenDesign.MdMuxAddressInputs = addressInputs;
}

void TForm2::SetMdDmuxSize(int addressInputs) {
  if (ValidSize(addressInputs)) ChosenDesign.MdDmuxAddressInputs = addressInputs;
}

void TForm2::Close(ModalResult result) { forms_.ui->CloseWindow(kWindowName, result); }

}  // namespace velkarn
