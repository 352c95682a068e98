#pragma once

#include <cstddef>

namespace velkarn {

// The main window's menu items, tool-bar buttons and panels whose availability the window
// logic decides; the view gives each its action or widget and shows MainWindow::Control.
enum class MainControl {
  // Main menu.
  NewProject,
  OpenProject,
  SaveProject,
  SaveProjectAs,
  NewFunction,
  NewCanonicalRepresentation,
  NewLiteralRepresentation,
  OpenFunction,
  ChangeFunction,
  SaveFunction,
  SaveFunctionAs,
  ExportDiagram,
  ExportProject,
  // Files of other logic tools: a function from a PLA file; the minimized function as
  // a PLA file, the realized circuit as a Verilog or BLIF netlist.
  ImportPla,
  ExportPla,
  ExportVerilog,
  ExportBlif,
  Print,
  PrintSetup,
  Exit,
  Realization,
  CompareStructures,
  Help,
  About,
  // Tool bar; ButtonSimulate switches the diagram view's Simulate mode.
  ButtonNew,
  ButtonOpen,
  ButtonSave,
  ButtonCanonical,
  ButtonLiteral,
  ButtonRealize,
  ButtonZoomIn,
  ButtonZoomOut,
  ButtonPrint,
  ButtonSimulate,
  // The view of the function and its diagram, the zoom strip above it (never shown),
  // and the zoom level in the status bar while a diagram is shown.
  DiagramPanel,
  ZoomPanel,
  ZoomLevel,
};

inline constexpr std::size_t kMainControlCount =
    static_cast<std::size_t>(MainControl::ZoomLevel) + 1;

}  // namespace velkarn
