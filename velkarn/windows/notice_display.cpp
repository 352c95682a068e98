#include "velkarn/windows/notice_display.h"

#include "platform/ports/translation.h"

namespace velkarn {

namespace {

// For the translation tools: the captions that the engine's notices carry, and the names
// of the three groups of terms (kGroupCaptions), which the input dialog shows.
[[maybe_unused]] constexpr const char* kEngineWords[] = {
    VR_TEXT("velkarn::Notice", "Warning"),     VR_TEXT("velkarn::Notice", "Warning!"),
    VR_TEXT("velkarn::Notice", "Error"),       VR_TEXT("velkarn::Notice", "Error!"),
    VR_TEXT("velkarn::Notice", "Information"), VR_TEXT("velkarn::Notice", "Information!"),
    VR_TEXT("velkarn::Notice", "Ones"),        VR_TEXT("velkarn::Notice", "Zeros"),
    VR_TEXT("velkarn::Notice", "Don't cares")};

// For the translation tools: the reasons the file writer gives for a failed save, which a
// save failure shows after its message (the C library's texts, as it writes them under the
// C locale; under a locale it has translated, its own translation shows).
[[maybe_unused]] constexpr const char* kSaveFailureReasons[] = {
    VR_TEXT("velkarn::Notice", "Permission denied"),
    VR_TEXT("velkarn::Notice", "Operation not permitted"),
    VR_TEXT("velkarn::Notice", "No such file or directory"),
    VR_TEXT("velkarn::Notice", "Not a directory"),
    VR_TEXT("velkarn::Notice", "Is a directory"),
    VR_TEXT("velkarn::Notice", "Read-only file system"),
    VR_TEXT("velkarn::Notice", "No space left on device"),
    VR_TEXT("velkarn::Notice", "Disk quota exceeded"),
    VR_TEXT("velkarn::Notice", "Input/output error"),
    VR_TEXT("velkarn::Notice", "File name too long"),
    VR_TEXT("velkarn::Notice", "Too many levels of symbolic links"),
    VR_TEXT("velkarn::Notice", "File too large"),
    VR_TEXT("velkarn::Notice", "Too many open files"),
    VR_TEXT("velkarn::Notice", "Too many open files in system"),
    VR_TEXT("velkarn::Notice", "Text file busy"),
    VR_TEXT("velkarn::Notice", "No such device or address"),
    VR_TEXT("velkarn::Notice", "Broken pipe"),
    VR_TEXT("velkarn::Notice", "Device or resource busy"),
    VR_TEXT("velkarn::Notice", "Invalid argument"),
    VR_TEXT("velkarn::Notice", "The content could not be made"),
    VR_TEXT("velkarn::Notice", "Not a file, a character device or a FIFO")};

platform::Icon IconOf(engine::NoticeIcon icon) {
  switch (icon) {
    case engine::NoticeIcon::Warning:
      return platform::Icon::Warning;
    case engine::NoticeIcon::Information:
      return platform::Icon::Information;
    case engine::NoticeIcon::Question:
      return platform::Icon::Question;
    case engine::NoticeIcon::Error:
      return platform::Icon::Error;
    case engine::NoticeIcon::None:
      break;
  }
  return platform::Icon::None;
}

}  // namespace

// The engine's texts are marked in the context "velkarn::Notice"; one that the window logic
// has translated already has no translation there and shows as it is. A text built with
// values is shown from its translated template, a value that is a fixed text (a group's
// name) translated as well.
std::string ShownText(const engine::Notice& notice) {
  if (notice.Template.empty()) return platform::Translate("velkarn::Notice", notice.Text.c_str());
  std::vector<std::string> values;
  for (const std::string& value : notice.Arguments)
    values.push_back(platform::Translate("velkarn::Notice", value.c_str()));
  return engine::FilledText(platform::Translate("velkarn::Notice", notice.Template.c_str()),
                            values);
}

void ShowNotice(platform::Ui& ui, const engine::Notice& notice) {
  const std::string text = ShownText(notice);
  if (notice.IsPlain()) {
    ui.ShowMessage(text);
  } else {
    ui.MessageBox(text, platform::Translate("velkarn::Notice", notice.Caption.c_str()),
                  IconOf(notice.Icon), platform::Buttons::Ok);
  }
}

void ShowNotices(platform::Ui& ui, const engine::Notices& notices) {
  for (const engine::Notice& notice : notices) ShowNotice(ui, notice);
}

}  // namespace velkarn
