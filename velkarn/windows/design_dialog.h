#pragma once

#include <array>
#include <string>

#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/engine/design.h"
#include "velkarn/windows/key.h"

namespace velkarn {

class DiagramEngine;
class MainWindow;
struct FunctionDocument;

// The size group of the fourth page that the keyboard focus entered last.
enum class SizeGroup { None, Multiplexer, Demultiplexer };

// The design structure dialog. Design is the model behind its controls and
// lives as long as the dialog, so it always opens with the last choice.
class DesignDialog {
 public:
  static constexpr platform::ModalWindow kWindow = platform::ModalWindow::DesignDialog;
  static constexpr int kConfirmedZoom = 17;

  DesignDialog(platform::Ui& ui, FunctionDocument& document, MainWindow& mainWindow,
               DiagramEngine& diagramEngine);

  std::string Caption = platform::Translate("velkarn::DesignDialog", "Design structure");
  engine::Design ChosenDesign;
  engine::Design ShownDesign;
  SizeGroup ActiveSizeGroup = SizeGroup::None;

  bool GateFamiliesEnabled = false;
  // Enabled flags of the size buttons of the fourth page, index = address inputs - 1.
  std::array<bool, 4> MdMuxEnabled{true, true, true, true};
  std::array<bool, 4> MdDmuxEnabled{true, true, true, true};

  // Shows the dialog modally: OnShow, then the window.
  platform::ModalResult ShowDesignDialog();
  void OnShow();
  void ChangePage(engine::StructureKind page);
  void ChooseGates(bool checked);
  void UpdateMdSizes();
  // A size button of the fourth page clicked: it becomes checked, then the
  // group's shared handler runs.
  void ClickMdMuxSize(int addressInputs);
  void ClickMdDmuxSize(int addressInputs);
  void MdMuxSizeChosen();
  void MdDmuxSizeChosen();
  void EnterMuxSizes() { ActiveSizeGroup = SizeGroup::Multiplexer; }
  void EnterDmuxSizes() { ActiveSizeGroup = SizeGroup::Demultiplexer; }
  void AcceptDesign();
  // What confirming a design does besides closing the dialog: the diagram starts at
  // its first zoom, and the project differs from its file.
  void ConfirmDesign();
  void CancelDesign();
  // Enter confirms, Escape cancels, F1 opens the help.
  void HandleKey(Key key);

  void ClearMdSizes();

  // Setters for the main window and the project file. An MD size outside 1..4
  // checks nothing and leaves the group as it is.
  void SetPage(engine::StructureKind page) { ChosenDesign.Structure = page; }
  void SetMuxSizeItem(int item) { ChosenDesign.MuxAddressInputs = item + 1; }
  void SetDmuxSizeItem(int item) { ChosenDesign.DmuxAddressInputs = item + 1; }
  void SetTreeSizeItem(int item) { ChosenDesign.TreeAddressInputs = item + 1; }
  void SetUseGates(bool on);
  void SetGates(engine::GateFamily family) { ChosenDesign.Gates = family; }
  void SetMdMuxSize(int addressInputs);
  void SetMdDmuxSize(int addressInputs);

  engine::StructureKind Page() const { return ChosenDesign.Structure; }
  int MuxSizeItem() const { return ChosenDesign.MuxAddressInputs - 1; }
  int DmuxSizeItem() const { return ChosenDesign.DmuxAddressInputs - 1; }
  int TreeSizeItem() const { return ChosenDesign.TreeAddressInputs - 1; }
  bool UseGates() const { return ChosenDesign.UseGates; }
  engine::GateFamily Gates() const { return ChosenDesign.Gates; }
  int MdMuxSize() const { return ChosenDesign.MdMuxAddressInputs; }
  int MdDmuxSize() const { return ChosenDesign.MdDmuxAddressInputs; }

 private:
  int FunctionVariables() const;
  void Close(platform::ModalResult result);

  platform::Ui& ui_;
  FunctionDocument& document_;
  MainWindow& mainWindow_;
  DiagramEngine& diagramEngine_;
};

}  // namespace velkarn
