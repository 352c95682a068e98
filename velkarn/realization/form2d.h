#pragma once

#include <array>
#include <string>

#include "platform/ports/ui.h"
#include "velkarn/shell/forms.h"

namespace velkarn {

enum DesignKind {
  Multiplexer = 0,
  Demultiplexer = 1,
  MultiplexerTree = 2,
  MultiplexerAndDemultiplexer = 3
};

enum GateFamily { NandOnly = 0, NorOnly = 1, AndOrNot = 2 };

// The chosen design structure. Sizes are numbers of address inputs (size 2^n);
// each structure keeps its own. The two sizes of the multiplexer-and-demultiplexer
// structure are 0 while not chosen.
struct SDesign {
  DesignKind Structure = Multiplexer;
  int MuxAddressInputs = 1;
  bool UseGates = false;
  GateFamily Gates = NandOnly;
  int DmuxAddressInputs = 1;
  int TreeAddressInputs = 1;
  int MdMuxAddressInputs = 0;
  int MdDmuxAddressInputs = 0;

  bool operator==(const SDesign&) const = default;
};

// The size group of the fourth page that the keyboard focus entered last.
enum class SizeGroup { None, Multiplexer, Demultiplexer };

// The design structure dialog. SDesign is the model behind its controls and
// lives as long as the dialog, so it always opens with the last choice.
class TForm2 {
 public:
  static constexpr const char* kWindowName = "TForm2";
  static constexpr int kConfirmedZoom = 17;

  explicit TForm2(Forms& forms);

  std::string Caption = "Design structure";
  SDesign Design;
  SDesign ShownDesign;
  SizeGroup ActiveSizeGroup = SizeGroup::None;

  bool RadioGatesEnabled = false;
  // Enabled flags of the size buttons of the fourth page, index = address inputs - 1.
  std::array<bool, 4> MdMuxEnabled{true, true, true, true};
  std::array<bool, 4> MdDmuxEnabled{true, true, true, true};

  // Shows the dialog modally: FormShow, then the window.
  platform::ModalResult ShowDesignDialog();
  void FormShow();
  void PageControl1Change(DesignKind page);
  void CheckBoxGatesClick(bool checked);
  void UpdateMdSizes();
  // A size button of the fourth page clicked: it becomes checked, then the
  // group's shared handler runs.
  void ClickMdMuxSize(int addressInputs);
  void ClickMdDmuxSize(int addressInputs);
  void RadioMDMuxClick();
  void RadioMDDmuxClick();
  void GroupBoxMuxMDEnter() { ActiveSizeGroup = SizeGroup::Multiplexer; }
  void GroupBoxDmuxMDEnter() { ActiveSizeGroup = SizeGroup::Demultiplexer; }
  void ButtonOKClick();
  void ButtonCANCELClick();
  // Enter confirms, Escape cancels, F1 opens the help.
  void FormKeyDown(int key);

  void ClearMdSizes();

  // Setters for the main window and the project file. An MD size outside 1..4
  // checks nothing and leaves the group as it is.
  void SetPage(DesignKind page) { Design.Structure = page; }
  void SetMuxSizeItem(int item) { Design.MuxAddressInputs = item + 1; }
  void SetDmuxSizeItem(int item) { Design.DmuxAddressInputs = item + 1; }
  void SetTreeSizeItem(int item) { Design.TreeAddressInputs = item + 1; }
  void SetUseGates(bool on);
  void SetGates(GateFamily family) { Design.Gates = family; }
  void SetMdMuxSize(int addressInputs);
  void SetMdDmuxSize(int addressInputs);

  DesignKind Page() const { return Design.Structure; }
  int MuxSizeItem() const { return Design.MuxAddressInputs - 1; }
  int DmuxSizeItem() const { return Design.DmuxAddressInputs - 1; }
  int TreeSizeItem() const { return Design.TreeAddressInputs - 1; }
  bool UseGates() const { return Design.UseGates; }
  GateFamily Gates() const { return Design.Gates; }
  int MdMuxSize() const { return Design.MdMuxAddressInputs; }
  int MdDmuxSize() const { return Design.MdDmuxAddressInputs; }

 private:
  int FunctionVariables() const;
  void Close(platform::ModalResult result);

  Forms& forms_;
};

}  // namespace velkarn
