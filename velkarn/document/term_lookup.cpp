/*
 * Answers two questions for a batch of insertions: which group list holds a text, and where a
 * value goes in a list. The text-to-group map is built once, and each group's values are parsed
 * only when first asked for. Inserted keeps both in step with each insertion the caller makes.
 */
#include "velkarn/document/term_lookup.h"

#include <algorithm>

#include "velkarn/document/zero_generation.h"

namespace velkarn {

TermLookup::TermLookup(const std::array<const TextList*, 3>& groups) : groups_(groups) {
  for (int group = 0; group < 3; ++group) {
    // A text found in more than one list ends up mapped to the last such group, because later
    // groups overwrite the entry.
    for (const std::string& line : *groups_[group]) holders_[line] = group;
  }
}

int TermLookup::Holder(const std::string& text) const {
  auto found = holders_.find(text);
  return found == holders_.end() ? -1 : found->second;
}

void TermLookup::Parse(int group) {
  Values& parsed = values_[group];
  parsed.parsed = true;
  parsed.values.clear();
  for (const std::string& line : *groups_[group]) {
    const int value = TermValue(line);
    // A single line that is no number (-1), or that is smaller than the one before it, turns off
    // the binary search for the whole group.
    if (value < 0 || (!parsed.values.empty() && value < parsed.values.back())) {
      parsed.ascending = false;
    }
    parsed.values.push_back(value);
  }
}

int TermLookup::InsertionIndex(int group, int value) {
  if (!values_[group].parsed) Parse(group);
  const Values& parsed = values_[group];
  if (parsed.ascending) {
    return static_cast<int>(std::lower_bound(parsed.values.begin(), parsed.values.end(), value) -
                            parsed.values.begin());
  }
  // A line that is no number ends the scan, as one that is not smaller does.
  int index = 0;
  const int count = static_cast<int>(parsed.values.size());
  while (index < count && parsed.values[index] >= 0 && parsed.values[index] < value) ++index;
  return index;
}

void TermLookup::Inserted(int group, int index, const std::string& text, int value) {
  holders_[text] = group;
  // A group not yet parsed needs no update, since Parse will read the list as it stands then.
  if (!values_[group].parsed) return;
  std::vector<int>& values = values_[group].values;
  values.insert(values.begin() + index, value);
}

}  // namespace velkarn
