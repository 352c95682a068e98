/*
 * Holds the implicant entries in a vector in the order added, with 1-based number k stored at
 * index k - 1. Selection flags on the entries feed the selected numbers, the function text and the
 * selected count.
 */
#include "rovelin/windows/implicant_list.h"

#include <stdexcept>

#include "rovelin/core/solution_text.h"

namespace rovelin {

void ImplicantList::Add(int r, std::int64_t s, int k, const std::string& term, bool visible) {
  // k must equal the current count, so each entry's number stays its index plus one: the third Add
  // needs k = 2.
  if (k != Count()) throw std::logic_error("implicant entries are added in order");
  ImplicantEntry entry;
  entry.number = k + 1;
  entry.onesRow = r;
  entry.subset = s;
  entry.term = term;
  entry.caption = EntryCaption(k + 1, term);
  entry.visible = visible;
  entries_.push_back(std::move(entry));
}

std::string ImplicantList::SelectedNumbers() const {
  std::vector<int> numbers;
  for (const auto& entry : entries_)
    if (entry.selected) numbers.push_back(entry.number);
  return NumberList(numbers);
}

std::string ImplicantList::FunctionText() const {
  std::vector<std::string> terms;
  for (const auto& entry : entries_)
    if (entry.selected) terms.push_back(entry.term);
  // Selected terms are passed in list order, not in the order they were selected.
  return rovelin::FunctionText(terms);
}

int ImplicantList::SelectedCount() const {
  int count = 0;
  for (const auto& entry : entries_) count += entry.selected ? 1 : 0;
  return count;
}

void ImplicantList::SetColour(int k, Colour colour, bool dark) {
  // at() throws std::out_of_range for any k outside 1 to Count, including 0.
  ImplicantEntry& entry = entries_.at(k - 1);
  entry.colour = colour;
  entry.dark = dark;
}

void ImplicantList::Select(int k, bool selected) { entries_.at(k - 1).selected = selected; }

}  // namespace rovelin
