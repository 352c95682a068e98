#pragma once

namespace platform {
class Ui;
class Clock;
}  // namespace platform

namespace velkarn {

struct FunctionDocument;
class FileCommands;
class MainWindow;
class DesignDialog;
class InputDialog;
class DiagramEngine;
class ProgressDialog;

// The program's windows, created at start in this order and alive until it ends.
// Windows reach each other through this registry; a window that a build does not
// have yet is null.
struct Forms {
  platform::Ui* ui = nullptr;
  platform::Clock* clock = nullptr;

  FunctionDocument* document = nullptr;  // owned by the input dialog
  FileCommands* files = nullptr;

  MainWindow* mainWindow = nullptr;
  DesignDialog* designDialog = nullptr;
  InputDialog* inputDialog = nullptr;  // owns the function document
  DiagramEngine* diagramEngine = nullptr;
  ProgressDialog* progressDialog = nullptr;
};

}  // namespace velkarn
