/*
 * Checks and stores canonical terms typed as decimal text. IsTermText refuses bad text with a
 * notice. AddTerm also refuses a term when Ones and Don't cares are full or when any group already
 * holds the text. Otherwise it inserts the text into its group's list at the place TermLookup
 * gives and tells the lookup, so that later terms of a batch see it. TermCountRefusal applies the
 * same count to a whole function.
 */
#include "velkarn/document/canonical_entry.h"

#include "velkarn/document/zero_generation.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn {

TextList& GroupTerms(FunctionDocument& function, int group) {
  switch (group) {
    case 1:
      return function.Zeros;
    case 2:
      return function.DontCares;
    default:
      return function.Ones;
  }
}

bool IsTermText(const std::string& text, engine::Notices& notices) {
  if (text.empty()) return false;
  for (char c : text) {
    // Checking digits first and keeping to four of them means stoi always sees a small number;
    // with kMaxTerms 1024, "1023" passes and "1024" is refused.
    if (c < '0' || c > '9') {
      notices.push_back({VELKARN_TEXT("velkarn::Notice", "Only digits are allowed!"), "Warning",
                         engine::NoticeIcon::Warning});
      return false;
    }
  }
  if (text.size() >= 5) {
    notices.push_back(engine::Notice::Plain(
        VELKARN_TEXT("velkarn::Notice", "The number you have entered is too long!")));
    return false;
  }
  if (std::stoi(text) >= kMaxTerms) {
    notices.push_back(
        {VELKARN_TEXT("velkarn::Notice", "Number entered exceeds the range of allowed values! "),
         "Warning", engine::NoticeIcon::Warning});
    return false;
  }
  // Checked after the range, so "0" alone is a valid term but "07" is not.
  if (text.size() > 1 && text[0] == '0') {
    notices.push_back({VELKARN_TEXT("velkarn::Notice", "Remove zero preciding the number! "),
                       "Warning", engine::NoticeIcon::Warning});
    return false;
  }
  return true;
}

TermLookup GroupLookup(const FunctionDocument& function) {
  return TermLookup({&function.Ones, &function.Zeros, &function.DontCares});
}

TermAddition AddTerm(FunctionDocument& function, TermLookup& lookup, int group,
                     const std::string& text) {
  TermAddition addition;
  if (!IsTermText(text, addition.notices)) return addition;
  // Only Ones and Don't cares are counted, yet the refusal holds for every group, Zeros included.
  if (function.Ones.size() + function.DontCares.size() + 1 > kMaxTerms) {
    addition.result = TermAdded::TooMany;
    addition.notices.push_back(engine::Notice::Plain(VELKARN_TEXT(
        "velkarn::Notice", "Too many terms entered! Delete one if you want to add another")));
    return addition;
  }
  const int holder = lookup.Holder(text);
  // A non-negative holder is the group that has the text and indexes kGroupCaptions for the
  // notice.
  if (holder >= 0) {
    addition.result = TermAdded::Duplicate;
    addition.notices.push_back(engine::Notice::Filled(
        VELKARN_TEXT("velkarn::Notice", "Entered value exists in the group of: %1!   "),
        {kGroupCaptions[holder]}, "Warning!", engine::NoticeIcon::Information));
    return addition;
  }
  // Any other group number goes to Ones, as in GroupTerms, and the lookup also gets a group within
  // 0 to 2.
  if (group < 0 || group > 2) group = 0;
  TextList& list = GroupTerms(function, group);
  const int value = TermValue(text);
  addition.result = TermAdded::Added;
  // The list and the lookup take the same index and value, keeping them in step for the next
  // AddTerm.
  addition.index = lookup.InsertionIndex(group, value);
  list.insert(list.begin() + addition.index, text);
  lookup.Inserted(group, addition.index, text, value);
  return addition;
}

std::optional<engine::Notice> TermCountRefusal(const FunctionDocument& function) {
  // Exactly kMaxTerms Ones and Don't cares together is allowed; one more is refused.
  if (function.Ones.size() + function.DontCares.size() <= kMaxTerms) return std::nullopt;
  return engine::Notice::Filled(
      VELKARN_TEXT("velkarn::Notice",
                   "There is too much of terms written!\nMaximal number of terms is %1"),
      {std::to_string(kMaxTerms)});
}

}  // namespace velkarn
