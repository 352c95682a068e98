#pragma once

#include <functional>
#include <string>

#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/windows/key.h"

namespace velkarn {

// The About box.
class AboutBox {
 public:
  static constexpr platform::ModalWindow kWindow = platform::ModalWindow::AboutBox;

  // `showHelp` is the main window's help, which F1 opens here too.
  AboutBox(platform::Ui& ui, std::function<void()> showHelp);

  std::string Caption = platform::Translate("velkarn::AboutBox", "About Velkarn program");
  std::string ProgramName = "Velkarn";
  std::string Description;
  std::string Version;
  static constexpr int DescriptionTop = 40;

  void Prepare();
  // Version sits 10 pixels below the description, whatever its height.
  static int VersionTop(int descriptionHeight) { return DescriptionTop + descriptionHeight + 10; }

  void CloseAboutBox();
  // F1 opens the help.
  void HandleKey(Key key);

 private:
  platform::Ui& ui_;
  std::function<void()> showHelp_;
};

}  // namespace velkarn
