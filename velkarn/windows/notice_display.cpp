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

platform::Icon IconOf(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Warning:
      return platform::Icon::Warning;
    case NoticeIcon::Information:
      return platform::Icon::Information;
    case NoticeIcon::Question:
      return platform::Icon::Question;
    case NoticeIcon::Error:
      return platform::Icon::Error;
    case NoticeIcon::None:
      break;
  }
  return platform::Icon::None;
}

}  // namespace

// The engine's texts are marked in the context "velkarn::Notice"; a text composed with its
// values, or one the window logic has translated already, has no translation there and
// shows as it is.
void ShowNotice(platform::Ui& ui, const Notice& notice) {
  const std::string text = platform::Translate("velkarn::Notice", notice.Text.c_str());
  if (notice.IsPlain()) {
    ui.ShowMessage(text);
  } else {
    ui.MessageBox(text, platform::Translate("velkarn::Notice", notice.Caption.c_str()),
                  IconOf(notice.Icon), platform::Buttons::Ok);
  }
}

void ShowNotices(platform::Ui& ui, const Notices& notices) {
  for (const Notice& notice : notices) ShowNotice(ui, notice);
}

Notice Translated(Notice notice, const char* textTemplate, const std::vector<std::string>& values) {
  notice.Text = platform::Translate("velkarn::Notice", textTemplate);
  for (const std::string& value : values) notice.Text = platform::Arg(notice.Text, value);
  return notice;
}

}  // namespace velkarn
