#pragma once

#include "platform/ports/ui.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/key.h"

namespace velkarn {

class DesignDialog;
class FunctionRuns;
class InputDialog;
class MainWindow;
class ProgressDialog;

// The texts of the literal entry panel of the input dialog.
struct LiteralPanelTexts {
  static constexpr const char* Prompt = "Enter the function in literal form:";
  static constexpr const char* LiteralOk = "OK";
  static constexpr const char* LiteralCancel = "Cancel";
  static constexpr const char* CheckBoxEnableMin = "Minimize";
  static constexpr const char* Example = "ex. x9~x7x3~x0 + x4~x7";
  static constexpr int FunctionTextWidth = 313;
};

// The literal entry panel of the input dialog, on the function's FunctionText and its
// "Minimize" check box.
class LiteralEntry {
 public:
  LiteralEntry(platform::Ui& ui, FunctionDocument& document, InputDialog& inputDialog,
               MainWindow& mainWindow, DesignDialog& designDialog, ProgressDialog& progressDialog,
               FunctionRuns& runs);

  // Checks and normalizes the function text (see the engine's CheckLiteralFunction),
  // showing the reason of a refusal; the literal panel keeps the focus then, with the
  // text cursor where the fault begins.
  int CheckText();
  // Opens the input data dialog on its literal panel, "Minimize" checked and
  // FunctionTextBackup holding the text at opening.
  platform::ModalResult Open();
  // Whether a character typed into FunctionText goes in: x, X, +, ~ and digits.
  static bool AcceptsFunctionCharacter(char typed);
  // Enter runs OK, Escape cancels and closes the dialog, F1 opens the help.
  void FunctionTextKeyDown(Key key);
  // Validates and normalizes FunctionText; with "Minimize" checked and two or more
  // product terms, expands and minimizes it. A refusal keeps the dialog open.
  void Accept();
  void Cancel();

 private:
  platform::Ui& ui_;
  FunctionDocument& document_;
  InputDialog& inputDialog_;
  MainWindow& mainWindow_;
  DesignDialog& designDialog_;
  ProgressDialog& progressDialog_;
  FunctionRuns& runs_;
};

}  // namespace velkarn
