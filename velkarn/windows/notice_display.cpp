#include "velkarn/windows/notice_display.h"

namespace velkarn {

namespace {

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

void ShowNotice(platform::Ui& ui, const Notice& notice) {
  if (notice.IsPlain()) {
    ui.ShowMessage(notice.Text);
  } else {
    ui.MessageBox(notice.Text, notice.Caption, IconOf(notice.Icon), platform::Buttons::Ok);
  }
}

void ShowNotices(platform::Ui& ui, const Notices& notices) {
  for (const Notice& notice : notices) ShowNotice(ui, notice);
}

}  // namespace velkarn
