#include "velkarn/windows/about_box.h"

#include "platform/ports/ui.h"
#include "velkarn/windows/main_window.h"

namespace velkarn {

AboutBox::AboutBox(platform::Ui& ui, std::function<void()> showHelp)
    : ui_(ui), showHelp_(std::move(showHelp)) {}

void AboutBox::Prepare() {
  Description = std::string("Interactive educational program \n\r") +
                "for computer assisted design \n\r" + "of switching circuits with \n\r" +
                "Multiplexers and Demultiplexers";
  Version = "Version 1.0";
}

void AboutBox::CloseAboutBox() { ui_.CloseWindow(kWindow, platform::ModalResult::Ok); }

void AboutBox::HandleKey(Key key) {
  if (key == Key::F1 && showHelp_) showHelp_();
}

}  // namespace velkarn
