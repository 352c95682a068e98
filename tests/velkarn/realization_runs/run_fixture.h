#pragma once

#include <string>
#include <vector>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "velkarn/diagram/diagram_view_logic.h"
#include "velkarn/diagram/form5d.h"
#include "velkarn/function/form3d.h"
#include "velkarn/function/form7d.h"
#include "velkarn/realization/form2d.h"
#include "velkarn/realization/form4d.h"
#include "velkarn/shell/form1d.h"
#include "velkarn/shell/forms.h"

namespace velkarn::testing {

// The windows a realization run talks to, over a scripted Ui, with the main
// window's diagram view attached.
struct RealizationWindows {
  RealizationWindows() {
    forms.ui = &ui;
    forms.clock = &clock;
    forms.FunctionDef = &function;
    form1.DiagramView = &view;
  }

  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock clock;
  Forms forms;
  TForm1 form1{forms};
  TForm2 form2{forms};
  TForm3 form3{forms};
  TForm4 form4{forms};
  TForm5 form5{forms};
  TForm7 form7{forms};
  SFunctionDef& function = form3.FunctionDef;
  DiagramViewLogic view{
      forms,
      [this] {
        return diagram::DiagramStructure{form2.ChosenDesign.Structure, form2.ChosenDesign.UseGates};
      },
      nullptr};

  // Realizes the text in the design as given.
  void Realize(const std::string& text, const Design& design) {
    function.Edit2 = text;
    form2.ChosenDesign = design;
    form1.RunRealization();
  }
  // The realized state: the diagram shown and the project commands enabled.
  bool Realized() const { return form1.Panel1.Visible && form1.SaveProject.Enabled; }
  // The refused state: the view hidden, the project commands off, Realization still on.
  bool Refused() const {
    return !form1.Panel1.Visible && !form1.SaveProject.Enabled && form1.Realization.Enabled;
  }
};

inline Design MakeDesign(StructureKind structure, int size, bool gates = false,
                         GateFamily family = NandOnly) {
  Design design;
  design.Structure = structure;
  design.UseGates = gates;
  design.Gates = family;
  design.MuxAddressInputs = design.DmuxAddressInputs = design.TreeAddressInputs = size;
  return design;
}

inline Design MdDesign(int muxInputs, int dmuxInputs) {
  Design design;
  design.Structure = MultiplexerAndDemultiplexer;
  design.MdMuxAddressInputs = muxInputs;
  design.MdDmuxAddressInputs = dmuxInputs;
  return design;
}

}  // namespace velkarn::testing
