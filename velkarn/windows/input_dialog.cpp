/*
 * Holds the logic of the canonical entry panel, working on the term lists stored in the shared
 * FunctionDocument: group 0 is Ones, 1 Zeros, 2 DontCares. Selected keeps one flag vector per
 * list, and SyncSelection resizes it before use, since the lists can change outside this class.
 * ShowCanonical takes backups of the three lists; cancelling restores them, while accepting checks
 * the term count, closes the dialog and runs the canonical minimization. The key handlers only
 * route keys to these commands.
 */
#include "velkarn/windows/input_dialog.h"

#include <cctype>
#include <utility>

#include "platform/ports/translation.h"
#include "velkarn/document/canonical_entry.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/function_runs.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

using platform::ModalResult;

InputDialog::InputDialog(platform::Ui& ui, FunctionDocument& document, MainWindow& mainWindow,
                         DesignDialog& designDialog, FunctionRuns& runs)
    : Document(document),
      ui_(ui),
      mainWindow_(mainWindow),
      designDialog_(designDialog),
      runs_(runs) {}

TextList& InputDialog::GroupList(int group) { return GroupTerms(Document, group); }

void InputDialog::SyncSelection(int group) {
  // Existing flags are kept. When a list grows from 3 to 5 lines, two unselected flags are
  // appended.
  Selected[group].resize(GroupList(group).size(), false);
}

const std::vector<bool>& InputDialog::Selection(int group) {
  SyncSelection(group);
  return Selected[group];
}

void InputDialog::PrepareInputDialog(RepresentationKind representation) {
  Document.CheckBoxEnableMin = true;
  StoresVisible = false;
  if (representation == RepDecimal) {
    CanonicalEntryVisible = true;
    LiteralEntryVisible = false;
  } else {
    CanonicalEntryVisible = false;
    LiteralEntryVisible = true;
  }
}

ModalResult InputDialog::ShowCanonical() {
  PrepareInputDialog(RepDecimal);
  Focused = Focus::TermText;  // the user starts by typing a term
  Document.OnesBackup = Document.Ones;
  Document.ZerosBackup = Document.Zeros;
  Document.DontCaresBackup = Document.DontCares;
  // Each opening starts with nothing selected.
  for (int group = 0; group < 3; ++group) Selected[group].assign(GroupList(group).size(), false);
  return ui_.ShowModal(kWindow);
}

TermLookup InputDialog::Lookup() const { return GroupLookup(Document); }

void InputDialog::AddTypedTerm() {
  TermLookup lookup = Lookup();
  AddTerm(lookup);
}

bool InputDialog::AddTerms(const std::vector<std::string>& terms) {
  TermLookup lookup = Lookup();
  for (const std::string& term : terms) {
    // AddTerm reads TermText, so each term passes through it. A refused term stays in TermText,
    // because the refusing cases return before the text is cleared.
    TermText = term;
    if (!AddTerm(lookup)) return false;
  }
  return true;
}

bool InputDialog::AddTerm(TermLookup& lookup) {
  // A chosen group outside 0..2 falls back to Ones.
  const int group = SelectedGroup >= 0 && SelectedGroup < 3 ? SelectedGroup : 0;
  SyncSelection(group);
  const TermAddition addition = velkarn::AddTerm(Document, lookup, group, TermText);
  ShowNotices(ui_, addition.notices);
  switch (addition.result) {
    case TermAdded::Added:
      // The flag is inserted at the term's index so the flags stay aligned with the list.
      Selected[group].insert(Selected[group].begin() + addition.index, false);
      addedLine_ = {group, addition.index};
      break;
    case TermAdded::BadText:
      Focused = Focus::TermText;
      return false;
    case TermAdded::TooMany:
      return false;
    // A duplicate clears the text just as Added does, but AddTerm still returns false, so AddTerms
    // also stops at a duplicate.
    case TermAdded::Duplicate:
      break;
  }
  TermText.clear();
  Focused = Focus::TermText;
  return addition.result == TermAdded::Added;
}

// Returns the line once and resets it to {-1, -1}, so a second call reports no line.
InputDialog::ListLine InputDialog::TakeAddedLine() { return std::exchange(addedLine_, {}); }

void InputDialog::FocusGroupList(int group) {
  SelectedGroup = group;
  Focused = Focus::GroupList;
  for (int other = 0; other < 3; ++other) {
    if (other != group) Selected[other].assign(GroupList(other).size(), false);
  }
}

void InputDialog::ClickLine(int group, int line, bool extend) {
  SyncSelection(group);
  std::vector<bool>& selected = Selected[group];
  // A line outside the list changes no selection, but the list still takes the focus.
  if (line >= 0 && line < static_cast<int>(selected.size())) {
    if (extend) {
      selected[line] = !selected[line];
    } else {
      selected.assign(selected.size(), false);
      selected[line] = true;
    }
  }
  FocusGroupList(group);
}

void InputDialog::SelectAllTerms() {
  const int group = SelectedGroup;
  if (group < 0 || group > 2) return;
  Selected[group].assign(GroupList(group).size(), true);
}

void InputDialog::DeleteSelectedTerms() {
  const int group = SelectedGroup;
  if (group < 0 || group > 2) return;
  SyncSelection(group);
  TextList& list = GroupList(group);
  TextList kept;
  // The unselected lines are moved into a new list, and the flags are reset to that list's length.
  for (std::size_t line = 0; line < list.size(); ++line) {
    if (!Selected[group][line]) kept.push_back(std::move(list[line]));
  }
  list = std::move(kept);
  Selected[group].assign(list.size(), false);
}

void InputDialog::ClearAllTerms() {
  Document.FunctionModified = true;
  for (int group = 0; group < 3; ++group) {
    GroupList(group).clear();
    Selected[group].clear();
  }
}

void InputDialog::CloseDialog(ModalResult result) { ui_.CloseWindow(kWindow, result); }

void InputDialog::AcceptCanonicalEntry() {
  Document.FunctionModified = true;
  // These are cleared before the refusal check, so a refused Ok leaves them empty while the dialog
  // stays open.
  Document.FunctionText.clear();
  Document.ConstantRead.clear();
  if (const std::optional<engine::Notice> refusal = TermCountRefusal(Document)) {
    ShowNotice(ui_, *refusal);
    return;
  }
  Document.Representation = RepDecimal;
  CloseDialog(ModalResult::Ok);
  mainWindow_.SetMainState(MainState::FunctionReady);
  // The "Exact minimum" box decides whether the exact search follows. The constant check below
  // reads the text that the minimization produced.
  runs_.MinimizeCanonical(ExactMinimum);
  if (Document.FunctionText == "1" || Document.FunctionText == "0") {
    mainWindow_.SetMainState(MainState::ConstantFunction);
  }
  // The multiplexer-and-demultiplexer sizes depend on the number of variables.
  designDialog_.ClearMdSizes();
}

void InputDialog::CancelCanonicalEntry() {
  // Restores the backups taken in ShowCanonical, which undoes every Add, Delete and Clear All made
  // since the dialog opened.
  Document.Ones = Document.OnesBackup;
  Document.Zeros = Document.ZerosBackup;
  Document.DontCares = Document.DontCaresBackup;
  for (int group = 0; group < 3; ++group) Selected[group].assign(GroupList(group).size(), false);
  CloseDialog(ModalResult::Cancel);
}

void InputDialog::EscapeCanonicalEntry() {
  const bool changed = Document.Ones != Document.OnesBackup ||
                       Document.Zeros != Document.ZerosBackup ||
                       Document.DontCares != Document.DontCaresBackup;
  // With no changes it cancels without asking; otherwise anything but Yes keeps the dialog open.
  if (changed &&
      ui_.MessageBox(platform::Translate("velkarn::InputDialog", kDiscardTermsQuestion),
                     platform::Translate("velkarn::InputDialog", "Cancel"),
                     platform::Icon::Question, platform::Buttons::YesNo) != platform::Answer::Yes)
    return;
  CancelCanonicalEntry();
}

void InputDialog::CancelLiteralEntry() {
  Document.FunctionText = Document.FunctionTextBackup;
  CloseDialog(ModalResult::Cancel);
}

void InputDialog::ProgramHelp() { mainWindow_.ShowHelp(); }

// Only the ASCII digits '0' to '9' are accepted.
bool InputDialog::AcceptsTermCharacter(char typed) { return typed >= '0' && typed <= '9'; }

void InputDialog::TermTextKeyDown(Key key) {
  if (key == Key::Enter) {
    AddTypedTerm();
  } else if (key == Key::Escape) {
    EscapeCanonicalEntry();
  }
}

void InputDialog::GroupListKeyDown(Key key) {
  if (key == Key::Delete) {
    DeleteSelectedTerms();
  } else if (key == Key::Escape) {
    EscapeCanonicalEntry();
  } else if (key == Key::F1) {
    ProgramHelp();
  }
}

void InputDialog::HandleKey(Key key) {
  if (key == Key::F1) {
    ProgramHelp();
  } else if (key == Key::Escape) {
    // The visible panel decides: the canonical panel may ask before cancelling, while the literal
    // panel restores FunctionText without asking.
    if (CanonicalEntryVisible) {
      EscapeCanonicalEntry();
    } else if (LiteralEntryVisible) {
      CancelLiteralEntry();
    }
  }
}

}  // namespace velkarn
