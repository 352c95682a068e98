#pragma once

#include <array>
#include <optional>
#include <string>

#include "velkarn/document/function_document.h"
#include "velkarn/document/term_lookup.h"
#include "velkarn/engine/notice.h"

namespace velkarn {

// The rules of the canonical entry, for the input dialog and the command line alike:
// decimal terms typed one by one into Ones, Zeros or Don't cares (groups 0, 1, 2).

inline constexpr int kMaxTerms = 1024;  // terms below it, and at most this many Ones
                                        // and Don't cares together
inline constexpr std::array<const char*, 3> kGroupCaptions = {"Ones", "Zeros", "Don't cares"};

// The list of a group; any other number is Ones.
TextList& GroupTerms(FunctionDocument& function, int group);

// Whether a typed text can be a term: digits only, fewer than five, below kMaxTerms,
// no zero before the number. False with the reason appended to `notices`; an empty
// text is refused without one.
bool IsTermText(const std::string& text, engine::Notices& notices);

enum class TermAdded {
  Added,      // the text went into its group's list, in ascending place
  BadText,    // IsTermText refused it
  TooMany,    // Ones and Don't cares are full
  Duplicate,  // a group holds it already
};

struct TermAddition {
  TermAdded result = TermAdded::BadText;
  int index = -1;  // Added: the line it went to
  engine::Notices notices;
};

// Add on one typed term: checks it, then inserts it into the group's list unless the
// lists are full or hold it. `lookup` looks at the function's three lists and is kept
// up to date, so that a batch of terms reads the lists once.
TermAddition AddTerm(FunctionDocument& function, TermLookup& lookup, int group,
                     const std::string& text);

// The lookup for AddTerm over the function's three lists.
TermLookup GroupLookup(const FunctionDocument& function);

// OK refuses a function with more Ones and Don't cares than kMaxTerms (a file can hold
// them).
std::optional<engine::Notice> TermCountRefusal(const FunctionDocument& function);

}  // namespace velkarn
