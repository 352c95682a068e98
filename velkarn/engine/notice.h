#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace velkarn::engine {

enum class NoticeIcon { None, Warning, Information, Question, Error };

// A message for the user that the engine returns instead of showing it: the window
// logic shows it (a message box, or with an empty caption a plain message under the
// application's title), the command line prints it. A check returns its notices in
// the order they are to be shown.
struct Notice {
  Notice() = default;
  Notice(std::string text, std::string caption, NoticeIcon icon = NoticeIcon::None)
      : Text(std::move(text)), Caption(std::move(caption)), Icon(icon) {}

  std::string Text;
  std::string Caption;  // empty: a plain message
  NoticeIcon Icon = NoticeIcon::None;
  // A text built with values keeps its marked template ("%1", "%2" ... for the values in
  // order) and the values, so that the windows show the template translated; Text is it
  // filled as written, which the command line prints.
  std::string Template;
  std::vector<std::string> Arguments;

  static Notice Plain(std::string text) { return {std::move(text), "", NoticeIcon::None}; }
  static Notice Filled(const char* textTemplate, std::vector<std::string> arguments,
                       std::string caption = "", NoticeIcon icon = NoticeIcon::None);
  bool IsPlain() const { return Caption.empty(); }
  // Alike when they show the same: how a text was built does not matter.
  bool operator==(const Notice& other) const {
    return Text == other.Text && Caption == other.Caption && Icon == other.Icon;
  }
};

// The template with every "%1" ... "%9" replaced by its value (a marker without a value is
// left as it stands); a value is not read again for markers.
std::string FilledText(const std::string& textTemplate, const std::vector<std::string>& values);

inline Notice Notice::Filled(const char* textTemplate, std::vector<std::string> arguments,
                             std::string caption, NoticeIcon icon) {
  Notice notice(FilledText(textTemplate, arguments), std::move(caption), icon);
  notice.Template = textTemplate;
  notice.Arguments = std::move(arguments);
  return notice;
}

inline std::string FilledText(const std::string& textTemplate,
                              const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t at = 0; at < textTemplate.size(); ++at) {
    const char digit = at + 1 < textTemplate.size() ? textTemplate[at + 1] : 0;
    const std::size_t index = static_cast<std::size_t>(digit - '1');
    if (textTemplate[at] == '%' && digit >= '1' && digit <= '9' && index < values.size()) {
      text += values[index];
      ++at;
    } else {
      text += textTemplate[at];
    }
  }
  return text;
}

using Notices = std::vector<Notice>;

}  // namespace velkarn::engine
