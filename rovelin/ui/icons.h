#pragma once

#include <QIcon>

namespace rovelin::ui {

// The pictures of the tool bar's buttons, drawn rather than loaded.
enum class ToolIcon {
  Open,
  Save,
  CreateTable,
  RandomData,
  RunAll,
  StepByStep,
  CheckImplicant,
  NextImplicant,
  Reduction,
  SlowDown,
  Mode,
  Help
};
QIcon DrawIcon(ToolIcon icon);

}  // namespace rovelin::ui
