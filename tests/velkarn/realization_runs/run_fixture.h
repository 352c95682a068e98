#pragma once

#include <string>
#include <vector>

#include "tests/support/velkarn_program_fixture.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn::testing {

// The windows a realization run talks to, over a scripted Ui, with the main
// window's diagram view attached.
struct RealizationWindows : ProgramFixture {
  RealizationWindows() { mainWindow.DiagramView = &view; }

  DiagramViewLogic view{ui,
                        function,
                        mainWindow,
                        diagram,
                        [this] {
                          return diagram::DiagramStructure{designDialog.ChosenDesign.Structure,
                                                           designDialog.ChosenDesign.UseGates};
                        },
                        nullptr};

  // Realizes the text in the design as given.
  void Realize(const std::string& text, const engine::Design& design) {
    function.FunctionText = text;
    designDialog.ChosenDesign = design;
    mainWindow.RunRealization();
  }
  // The realized state: the diagram shown and the project commands enabled.
  bool Realized() const {
    return mainWindow.Control(MainControl::DiagramPanel).Visible && view.DiagramShown &&
           mainWindow.Control(MainControl::SaveProject).Enabled;
  }
  // The refused state: the function shown without a diagram, the project commands off,
  // Realization still on.
  bool Refused() const {
    return mainWindow.Control(MainControl::DiagramPanel).Visible && !view.DiagramShown &&
           !mainWindow.Control(MainControl::SaveProject).Enabled &&
           mainWindow.Control(MainControl::Realization).Enabled;
  }
};

inline engine::Design MakeDesign(engine::StructureKind structure, int size, bool gates = false,
                                 engine::GateFamily family = engine::NandOnly) {
  engine::Design design;
  design.Structure = structure;
  design.UseGates = gates;
  design.Gates = family;
  design.MuxAddressInputs = design.DmuxAddressInputs = design.TreeAddressInputs = size;
  return design;
}

inline engine::Design MdDesign(int muxInputs, int dmuxInputs) {
  engine::Design design;
  design.Structure = engine::MultiplexerAndDemultiplexer;
  design.MdMuxAddressInputs = muxInputs;
  design.MdDmuxAddressInputs = dmuxInputs;
  return design;
}

}  // namespace velkarn::testing
