#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/ui.h"
#include "velkarn/document/canonical_entry.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/key.h"

namespace velkarn {

class DesignDialog;
class FunctionRuns;
class MainWindow;

// The input data dialog: the function's canonical entry panel (three
// term lists, the term edit, the group choice, Add, Clear All, Ok, Cancel).
class InputDialog {
 public:
  static constexpr platform::ModalWindow kWindow = platform::ModalWindow::InputDialog;

  InputDialog(platform::Ui& ui, FunctionDocument& document, MainWindow& mainWindow,
              DesignDialog& designDialog, FunctionRuns& runs);

  FunctionDocument& Document;

  std::string Caption = "Input data";
  bool CanonicalEntryVisible = true;  // canonical entry
  bool LiteralEntryVisible = false;   // literal entry
  bool StoresVisible = false;         // the hidden stores

  std::string TermText;  // the term being typed
  static constexpr int TermTextMaxLength = 4;
  int SelectedGroup = 0;  // 0 Ones, 1 Zeros, 2 Don't cares
  // "Exact minimum", on both entry panels and kept with the program's settings: the
  // minimization then looks for a cover with the fewest products.
  bool ExactMinimum = false;
  static constexpr const char* kExactMinimumCaption = "Exact minimum";
  static constexpr const char* kDiscardTermsQuestion = "Discard the terms entered?";
  // Selected lines of Ones..DontCares; kept as long as its list.
  std::array<std::vector<bool>, 3> Selected;
  // Where the keyboard focus is: the term edit, the list of SelectedGroup, or the
  // literal panel's function text.
  enum class Focus { TermText, GroupList, FunctionText };
  Focus Focused = Focus::TermText;
  // Where a refused literal text goes wrong (a byte of FunctionText, as the refusal
  // leaves it): the view puts the text cursor there once and clears it.
  std::optional<std::size_t> FunctionTextFault;

  // A line of one of the three lists.
  struct ListLine {
    int group = -1;  // -1: none
    int line = -1;
    bool operator==(const ListLine&) const = default;
  };
  // The line that the last Add put into its list, once: the view brings it into sight.
  ListLine TakeAddedLine();

  TextList& GroupList(int group);
  const std::vector<bool>& Selection(int group);

  void PrepareInputDialog(RepresentationKind representation);
  // Opens the canonical entry on the current function (the main window's
  // canonical-representation commands): backups, then the modal dialog.
  platform::ModalResult ShowCanonical();

  void AddTypedTerm();
  // Types each term into TermText and adds it as Add does, to the chosen group, until
  // one is refused; the lists are looked up once for the whole batch. Returns
  // whether every term was added.
  bool AddTerms(const std::vector<std::string>& terms);
  // A click on a group list: the clicked list's group becomes the chosen
  // one, and only that list keeps selected lines.
  void FocusGroupList(int group);
  // A click on a line: selects it alone, or toggles it with extend, then FocusGroupList.
  void ClickLine(int group, int line, bool extend = false);
  void SelectAllTerms();
  void DeleteSelectedTerms();
  void ClearAllTerms();
  void AcceptCanonicalEntry();
  void CancelCanonicalEntry();
  // Escape in the canonical entry: cancels, after asking when terms were entered or
  // removed since the dialog opened (No returns to the dialog).
  void EscapeCanonicalEntry();
  void CancelLiteralEntry();

  // Whether a character typed into the term edit goes in: digits only.
  static bool AcceptsTermCharacter(char typed);
  // Enter adds the term (TermText), Escape cancels the dialog.
  void TermTextKeyDown(Key key);
  // Delete removes the selected terms, Escape cancels, F1 opens the help.
  void GroupListKeyDown(Key key);
  void HandleKey(Key key);

 private:
  // Add on the text of TermText; true when the term went into a list.
  bool AddTerm(TermLookup& lookup);
  TermLookup Lookup() const;
  void SyncSelection(int group);
  void ProgramHelp();
  void CloseDialog(platform::ModalResult result);

  platform::Ui& ui_;
  MainWindow& mainWindow_;
  DesignDialog& designDialog_;
  FunctionRuns& runs_;
  ListLine addedLine_;
};

}  // namespace velkarn
