#pragma once

#include <QIcon>

namespace velkarn::ui {

// The images of the tool bar and of the menu: small line drawings made at start,
// so they look the same on every desktop.
enum class ToolIcon {
  New,
  Open,
  Save,
  SaveAs,
  Canonical,
  Literal,
  Realize,
  ZoomIn,
  ZoomOut,
  Print
};

QIcon MakeToolIcon(ToolIcon icon);

}  // namespace velkarn::ui
