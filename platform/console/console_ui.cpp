/*
 * Writes every message of the command-line programs to the given stream as one line and counts
 * them in messageCount. Each question gets its answer without waiting, and dialogs and modal
 * windows return nothing or Cancel.
 */
#include "platform/console/console_ui.h"

#include <ostream>

namespace platform::console {

std::string OneLine(const std::string& text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      // A break of two different characters counts once: "a\r\nb" gives "a b", while "a\n\nb"
      // gives two blanks.
      if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c)
        ++i;
      line += ' ';
    } else {
      line += c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

ConsoleUi::ConsoleUi(std::ostream& err) : err_(err) {}

Answer ConsoleUi::MessageBox(const std::string& text, const std::string& caption, Icon,
                             Buttons buttons) {
  ++messageCount;
  err_ << (caption.empty() ? "" : caption + ": ") << OneLine(text) << '\n';
  // OkCancel and YesNoCancel give Cancel, and YesNo gives No; a Buttons value outside these cases
  // falls through to the Cancel below.
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
      return Answer::Cancel;
    case Buttons::YesNo:
      return Answer::No;
  }
  return Answer::Cancel;
}

void ConsoleUi::ShowMessage(const std::string& text) {
  ++messageCount;
  err_ << OneLine(text) << '\n';
}

std::optional<std::string> ConsoleUi::OpenDialog(const FileDialogOptions&) { return std::nullopt; }
std::optional<std::string> ConsoleUi::SaveDialog(const FileDialogOptions&) { return std::nullopt; }
std::optional<std::string> ConsoleUi::SavePictureDialog(const FileDialogOptions&) {
  return std::nullopt;
}
ModalResult ConsoleUi::ShowModal(const std::string&) { return ModalResult::Cancel; }
void ConsoleUi::CloseWindow(const std::string&, ModalResult) {}

}  // namespace platform::console
