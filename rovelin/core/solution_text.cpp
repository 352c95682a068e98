/*
 * Formats implicant numbers, sets of them, terms and the function as the commentary and the
 * implicant list write them, with blanks placed by hand.
 */
#include "rovelin/core/solution_text.h"

namespace rovelin {

std::string NumbersText(const std::vector<int>& numbers) {
  std::string text;
  for (int k : numbers) text += std::to_string(k) + " ";
  return text;
}

std::string NumberList(const std::vector<int>& numbers) {
  std::string text = NumbersText(numbers);
  // Drops the blank NumbersText leaves after the last number; empty input stays empty.
  if (!text.empty()) text.pop_back();
  return text;
}

std::string ChoicesText(const std::vector<std::vector<int>>& sets) {
  std::string text;
  // The separator goes only between sets, never before the first.
  for (const std::vector<int>& set : sets) text += (text.empty() ? "" : "; ") + NumberList(set);
  return text;
}

std::string SpokenTerm(const std::string& term) {
  const std::size_t first = term.find_first_not_of(' ');
  // An empty or all-blank term gives an empty string.
  return first == std::string::npos ? "" : term.substr(first);
}

std::string FunctionText(const std::vector<std::string>& terms) {
  std::string text = "F = ";
  for (const std::string& term : terms) text += term + " + ";
  // For terms A and B, "F = A + B + " loses " +" and becomes "F = A + B ".
  text.erase(text.size() - 3, 2);
  return text;
}

std::string EntryCaption(int number, const std::string& term) {
  return std::to_string(number) + "   " + term;
}

}  // namespace rovelin
