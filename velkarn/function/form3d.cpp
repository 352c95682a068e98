/*
 * Runs the canonical-entry dialog, where Ones, Zeros and Don't cares are typed as decimal terms
 * into three lists of the shared function definition; it also handles cancelling the same window's
 * literal panel. Selected holds one flag per list line, and SyncSelection realigns it whenever a
 * list may have changed elsewhere. ShowCanonical snapshots the three lists so that Cancel can
 * restore them. OK checks the term count, closes, minimizes and updates the main-window state.
 * Adding goes through a TermLookup over the three lists, which reports the group already holding a
 * term and the index at which to insert a new one by value.
 */
#include "velkarn/function/form3d.h"

#include <cctype>

#include "velkarn/engine/term_lookup.h"
#include "velkarn/engine/zero_generation.h"
#include "velkarn/function/minimization_run.h"
#include "velkarn/realization/form2d.h"
#include "velkarn/shell/form1d.h"

namespace velkarn {

using platform::Buttons;
using platform::Icon;
using platform::ModalResult;

// Indexed by group number, which is also what TermLookup::Holder returns: 0 Ones, 1 Zeros, 2 Don't
// cares.
const std::array<const char*, 3> TForm3::kGroupCaptions = {"Ones", "Zeros", "Don't cares"};

// Registers itself and its function definition in the shared Forms, so the other forms and the
// free functions can reach them.
TForm3::TForm3(Forms& forms) : forms_(forms) {
  forms_.Form3 = this;
  forms_.FunctionDef = &FunctionDef;
}

// Any group other than 1 or 2, including out-of-range values, gives the Ones list.
TextList& TForm3::GroupList(int group) {
  switch (group) {
    case 1:
      return FunctionDef.ListBox2;
    case 2:
      return FunctionDef.ListBox3;
    default:
      return FunctionDef.ListBox1;
  }
}

// resize keeps the existing flags, pads new lines as unselected and trims flags past the end. This
// is needed because the lists can change without their flags, for example on a Cancel restore.
void TForm3::SyncSelection(int group) { Selected[group].resize(GroupList(group).size(), false); }

const std::vector<bool>& TForm3::Selection(int group) {
  SyncSelection(group);
  return Selected[group];
}

// Decimal entry shows Panel1 with the lists; any other representation shows Panel2, the text
// entry, in a smaller window. FormKeyDown picks its cancel action from whichever panel is visible.
void TForm3::PrepareInputDialog(RepresentationKind representation) {
  FunctionDef.CheckBoxEnableMin = true;
  Panel3Visible = false;
  if (representation == RepDecimal) {
    Width = 420;
    Height = 330;
    Panel1Visible = true;
    Panel2Visible = false;
  } else {
    Width = 520;
    Height = 110;
    Panel1Visible = false;
    Panel2Visible = true;
  }
}

// The snapshots are taken before the modal run, so ButtonLBCancelClick can undo every add, delete
// and clear.
ModalResult TForm3::ShowCanonical() {
  PrepareInputDialog(RepDecimal);
  FunctionDef.ListBox4tmp1 = FunctionDef.ListBox1;
  FunctionDef.ListBox5tmp0 = FunctionDef.ListBox2;
  FunctionDef.ListBox6tmpDC = FunctionDef.ListBox3;
  for (int group = 0; group < 3; ++group) Selected[group].assign(GroupList(group).size(), false);
  return forms_.ui->ShowModal(kWindowName);
}

// Checks run in order: empty text fails silently, then any non-digit, then length, then value.
// Refusing 5 or more characters keeps stoi within range. Example: "12a" gets the digits warning,
// "10000" is too long, and a 4-digit value of kMaxTerms or more is out of range.
bool TForm3::CheckTermText(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') {
      forms_.ui->MessageBox("Only digits are allowed!", "Warning", Icon::Warning, Buttons::Ok);
      return false;
    }
  }
  if (text.size() >= 5) {
    forms_.ui->ShowMessage("The number you have entered is too long!");
    return false;
  }
  if (std::stoi(text) >= kMaxTerms) {
    forms_.ui->MessageBox("Number entered exceeds the range of allowed values! ", "Warning",
                          Icon::Warning, Buttons::Ok);
    return false;
  }
  return true;
}

// A lone "0" passes; "07" is refused.
bool TForm3::HasLeadingZero(const std::string& text) {
  if (text.size() > 1 && text[0] == '0') {
    forms_.ui->MessageBox("Remove zero preciding the number! ", "Warning", Icon::Warning,
                          Buttons::Ok);
    return true;
  }
  return false;
}

TermLookup TForm3::Lookup() const {
  return TermLookup({&FunctionDef.ListBox1, &FunctionDef.ListBox2, &FunctionDef.ListBox3});
}

void TForm3::Add1Click() {
  TermLookup lookup = Lookup();
  AddTerm(lookup);
}

// One lookup serves every term, so each insert is seen by the later duplicate checks. The loop
// stops at the first refused or duplicate term, and the terms added before it stay in the lists.
bool TForm3::AddTerms(const std::vector<std::string>& terms) {
  TermLookup lookup = Lookup();
  for (const std::string& term : terms) {
    Edit1 = term;
    if (!AddTerm(lookup)) return false;
  }
  return true;
}

bool TForm3::AddTerm(TermLookup& lookup) {
  const std::string text = Edit1;
  if (!CheckTermText(text) || HasLeadingZero(text)) {
    ActiveControl = "Edit1";
    return false;
  }
  // Only Ones and Don't cares count against kMaxTerms; Zeros are not capped here.
  if (FunctionDef.ListBox1.size() + FunctionDef.ListBox3.size() + 1 > kMaxTerms) {
    forms_.ui->ShowMessage("Too many terms entered! Delete one if you want to add another");
    return false;
  }
  const int holder = lookup.Holder(text);
  if (holder < 0) {
    // An out-of-range radio index puts the term into Ones.
    const int group =
        RadioGroup1ItemIndex >= 0 && RadioGroup1ItemIndex < 3 ? RadioGroup1ItemIndex : 0;
    TextList& list = GroupList(group);
    SyncSelection(group);
    const int value = TermValue(text);
    const int index = lookup.InsertionIndex(group, value);
    // The list, its flags and the lookup are all updated at the same index so they stay aligned.
    list.insert(list.begin() + index, text);
    Selected[group].insert(Selected[group].begin() + index, false);
    lookup.Inserted(group, index, text, value);
  } else {
    forms_.ui->MessageBox(
        std::string("Entered value exists in the group of: ") + kGroupCaptions[holder] + "!   ",
        "Warning!", Icon::Information, Buttons::Ok);
  }
  // The edit is cleared after an insert and after a duplicate, but not after invalid text, which
  // returned earlier.
  Edit1.clear();
  ActiveControl = "Edit1";
  return holder < 0;
}

// Makes the clicked list the current group and clears the other groups' flags, so Delete and
// Select All act on one list only.
void TForm3::ListBoxClick(int group) {
  RadioGroup1ItemIndex = group;
  ActiveControl = "ListBox" + std::to_string(group + 1);
  for (int other = 0; other < 3; ++other) {
    if (other != group) Selected[other].assign(GroupList(other).size(), false);
  }
}

// With `extend` the line's flag is toggled; otherwise only that line ends up selected. An
// out-of-range line still makes the group current.
void TForm3::ClickLine(int group, int line, bool extend) {
  SyncSelection(group);
  std::vector<bool>& selected = Selected[group];
  if (line >= 0 && line < static_cast<int>(selected.size())) {
    if (extend) {
      selected[line] = !selected[line];
    } else {
      selected.assign(selected.size(), false);
      selected[line] = true;
    }
  }
  ListBoxClick(group);
}

void TForm3::SelectAll1Click() {
  const int group = RadioGroup1ItemIndex;
  if (group < 0 || group > 2) return;
  Selected[group].assign(GroupList(group).size(), true);
}

// The list is rebuilt from its unselected lines, and then every flag is reset.
void TForm3::Delete1Click() {
  const int group = RadioGroup1ItemIndex;
  if (group < 0 || group > 2) return;
  SyncSelection(group);
  TextList& list = GroupList(group);
  TextList kept;
  for (std::size_t line = 0; line < list.size(); ++line) {
    if (!Selected[group][line]) kept.push_back(std::move(list[line]));
  }
  list = std::move(kept);
  Selected[group].assign(list.size(), false);
}

// The snapshots are left untouched, so Cancel still brings the cleared lists back.
void TForm3::ClearAll1Click() {
  FunctionDef.FunctionModified = 1;
  for (int group = 0; group < 3; ++group) {
    GroupList(group).clear();
    Selected[group].clear();
  }
}

void TForm3::CloseDialog(ModalResult result) { forms_.ui->CloseWindow(kWindowName, result); }

// Edit2 is cleared so that the result of MinimizeLB can be read from it afterwards. If the count
// is over the limit, the dialog stays open.
void TForm3::ButtonLBOKClick() {
  FunctionDef.FunctionModified = 1;
  FunctionDef.Edit2.clear();
  if (FunctionDef.ListBox1.size() + FunctionDef.ListBox3.size() > kMaxTerms) {
    forms_.ui->ShowMessage("There is too much of terms written!\nMaximal number of terms is " +
                           std::to_string(kMaxTerms));
    return;
  }
  FunctionDef.Representation = RepDecimal;
  CloseDialog(ModalResult::Ok);
  if (forms_.Form1 != nullptr) forms_.Form1->SetMainState(StateFunctionReady);
  MinimizeLB();
  // Minimization writing just "1" or "0" marks a constant function.
  if (FunctionDef.Edit2 == "1" || FunctionDef.Edit2 == "0") {
    if (forms_.Form1 != nullptr) forms_.Form1->SetMainState(StateConstantFunction);
  }
  // The multiplexer-and-demultiplexer sizes depend on the number of variables.
  if (forms_.Form2 != nullptr) forms_.Form2->ClearMdSizes();
}

void TForm3::ButtonLBCancelClick() {
  FunctionDef.ListBox1 = FunctionDef.ListBox4tmp1;
  FunctionDef.ListBox2 = FunctionDef.ListBox5tmp0;
  FunctionDef.ListBox3 = FunctionDef.ListBox6tmpDC;
  for (int group = 0; group < 3; ++group) Selected[group].assign(GroupList(group).size(), false);
  CloseDialog(ModalResult::Cancel);
}

void TForm3::ButtonEditCancelClick() {
  FunctionDef.Edit2 = FunctionDef.Edit3tmp;
  CloseDialog(ModalResult::Cancel);
}

void TForm3::MinimizeLB() { velkarn::MinimizeLB(forms_); }

void TForm3::ProgramHelp() {
  if (forms_.Form1 != nullptr) forms_.Form1->ProgramHelp1Click();
}

// Returning 0 swallows the key. Enter adds the term instead of reaching the edit.
char TForm3::Edit1KeyPress(char key) {
  const bool digit = key >= '0' && key <= '9';
  if (!digit && key != VK_BACK && key != VK_RETURN) return 0;
  if (key == VK_RETURN) {
    Add1Click();
    return 0;
  }
  return key;
}

void TForm3::Edit1KeyDown(int key) {
  if (key == VK_ESCAPE) ButtonLBCancelClick();
}

// The group is ignored because Delete1Click acts on RadioGroup1ItemIndex, which the list click has
// already set.
void TForm3::ListBoxKeyDown(int group, int key) {
  (void)group;
  if (key == VK_DELETE) {
    Delete1Click();
  } else if (key == VK_ESCAPE) {
    ButtonLBCancelClick();
  } else if (key == VK_F1) {
    ProgramHelp();
  }
}

void TForm3::FormKeyDown(int key) {
  if (key == VK_F1) {
    ProgramHelp();
  } else if (key == VK_ESCAPE) {
    if (Panel1Visible) {
      ButtonLBCancelClick();
    } else if (Panel2Visible) {
      ButtonEditCancelClick();
    }
  }
}

}  // namespace velkarn
