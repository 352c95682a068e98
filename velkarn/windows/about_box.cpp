/*
 * About box logic: Prepare fills the translated description and version, closing ends the modal
 * window with Ok, and F1 calls the help given at construction.
 */
#include "velkarn/windows/about_box.h"

#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/windows/main_window.h"

namespace velkarn {

AboutBox::AboutBox(platform::Ui& ui, std::function<void()> showHelp)
    : ui_(ui), showHelp_(std::move(showHelp)) {}

void AboutBox::Prepare() {
  Description = platform::Translate("velkarn::AboutBox",
                                    "Interactive educational program \n\rfor computer assisted "
                                    "design \n\rof switching circuits with \n\rMultiplexers and "
                                    "Demultiplexers");
  // The version that --version prints.
  Version = platform::Arg(platform::Translate("velkarn::AboutBox", "Version %1"), VR_VERSION);
}

void AboutBox::CloseAboutBox() { ui_.CloseWindow(kWindow, platform::ModalResult::Ok); }

void AboutBox::HandleKey(Key key) {
  // With no help function given, F1 does nothing.
  if (key == Key::F1 && showHelp_) showHelp_();
}

}  // namespace velkarn
