#pragma once

#include <string>
#include <vector>

namespace velkarn::engine {

enum class NoticeIcon { None, Warning, Information, Question, Error };

// A message for the user that the engine returns instead of showing it: the window
// logic shows it (a message box, or with an empty caption a plain message under the
// application's title), the command line prints it. A check returns its notices in
// the order they are to be shown.
struct Notice {
  std::string Text;
  std::string Caption;  // empty: a plain message
  NoticeIcon Icon = NoticeIcon::None;

  static Notice Plain(std::string text) { return {std::move(text), "", NoticeIcon::None}; }
  bool IsPlain() const { return Caption.empty(); }
  bool operator==(const Notice&) const = default;
};

using Notices = std::vector<Notice>;

}  // namespace velkarn::engine
