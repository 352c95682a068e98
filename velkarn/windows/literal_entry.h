#pragma once

#include "platform/ports/ui.h"
#include "velkarn/windows/forms.h"

namespace velkarn {

// The literal entry panel of the input dialog, driven on the
// function of forms.document.
struct LiteralPanelTexts {
  static constexpr const char* Label7 = "Enter the function in literal form:";
  static constexpr const char* ButtonEditOK = "OK";
  static constexpr const char* ButtonEditCancel = "Cancel";
  static constexpr const char* CheckBoxEnableMin = "Minimize";
  static constexpr const char* Label8 = "ex. x9~x7x3~x0 + x4~x7";
  static constexpr int FunctionTextWidth = 313;
};

// Checks and normalizes the function text (see the engine's CheckLiteralFunction),
// showing the reason of a refusal; the literal panel keeps the focus then.
int CheckLiteralFunction(Forms& forms);
// Opens the input data dialog on its literal panel, "Minimize" checked and
// FunctionTextBackup holding the text at opening.
platform::ModalResult OpenLiteralEntry(Forms& forms);
// Returns the character as it passes on to FunctionText, 0 when it is dropped. Enter
// runs OK and Escape runs Cancel, both swallowed.
char FunctionTextKeyPress(Forms& forms, char key);
// F1 opens the help; Escape cancels and closes the dialog.
void FunctionTextKeyDown(Forms& forms, int key);
// Validates and normalizes FunctionText; with "Minimize" checked and two or more
// product terms, expands and minimizes it. A refusal keeps the dialog open.
void AcceptLiteralEntry(Forms& forms);
void CancelLiteralEntry(Forms& forms);

}  // namespace velkarn
