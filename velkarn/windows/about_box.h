#pragma once

#include <functional>
#include <string>

namespace platform {
class Ui;
}

namespace velkarn {

// The About box.
class AboutBox {
 public:
  static constexpr const char* kWindowName = "AboutBox";

  // `showHelp` is the main window's help, which F1 opens here too.
  AboutBox(platform::Ui& ui, std::function<void()> showHelp);

  std::string Caption = "About Velkarn program";
  std::string Label2 = "Velkarn";
  std::string Label1;
  std::string Label3;
  static constexpr int Label1Top = 40;

  void FormCreate();
  // Label3 sits 10 pixels below the description, whatever its height.
  static int Label3Top(int label1Height) { return Label1Top + label1Height + 10; }

  void CloseAboutBox();
  void FormKeyDown(int key);

 private:
  platform::Ui& ui_;
  std::function<void()> showHelp_;
};

}  // namespace velkarn
