#pragma once

#include <string>
#include <vector>

namespace rovelin {

// Implicant numbers as the commentary writes them: each followed by one blank.
std::string NumbersText(const std::vector<int>& numbers);
// Implicant numbers as a sentence names them: "1 2 5".
std::string NumberList(const std::vector<int>& numbers);
// Sets of implicant numbers as a sentence lists them: "1 2; 1 3; 2 4".
std::string ChoicesText(const std::vector<std::vector<int>>& sets);
// A term as a sentence names it, without the blank that aligns " X1" with "~X1" in lists.
std::string SpokenTerm(const std::string& term);
// "F = " and the terms joined by " + ", ending with one blank: the two characters
// before the last one of "... + " are dropped.
std::string FunctionText(const std::vector<std::string>& terms);
// An implicant list entry: its number, three blanks, its term.
std::string EntryCaption(int number, const std::string& term);

}  // namespace rovelin
