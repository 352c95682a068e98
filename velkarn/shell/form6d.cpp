/*
 * About box logic: FormCreate fills the description and version labels, OK ends the modal window
 * with Ok, and F1 opens the main window's help when the main window is registered.
 */
#include "velkarn/shell/form6d.h"

#include "platform/ports/ui.h"
#include "velkarn/shell/form1d.h"

namespace velkarn {

TForm6::TForm6(Forms& forms) : forms_(forms) { forms_.Form6 = this; }

void TForm6::FormCreate() {
  Label1 = std::string("Interactive educational program \n\r") +
           "for computer assisted design \n\r" + "of switching circuits with \n\r" +
           "Multiplexers and Demultiplexers";
  Label3 = "Version 1.0";
}

void TForm6::OKClick() { forms_.ui->CloseWindow(kWindowName, platform::ModalResult::Ok); }

void TForm6::FormKeyDown(int key) {
  if (key == VK_F1 && forms_.Form1 != nullptr) forms_.Form1->ProgramHelp1Click();
}

}  // namespace velkarn
