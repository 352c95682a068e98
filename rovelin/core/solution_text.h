#pragma once

#include <string>
#include <vector>

namespace rovelin {

// Implicant numbers as the commentary writes them: each followed by one blank.
std::string NumbersText(const std::vector<int>& numbers);
// "F = " and the terms joined by " + ", ending with one blank: the two characters
// before the last one of "... + " are dropped.
std::string FunctionText(const std::vector<std::string>& terms);
// An implicant list entry: its number, three blanks, its term.
std::string EntryCaption(int number, const std::string& term);

}  // namespace rovelin
