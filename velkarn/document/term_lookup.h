#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "velkarn/document/function_document.h"

namespace velkarn {

// What adding a term asks of the three group lists, answered without scanning
// them again for every term of a batch: which group holds a text (the last of
// the lists that hold it), and at which index a value goes in a list (after the
// leading lines whose value is smaller). Valid while the lists change only
// through Inserted.
class TermLookup {
 public:
  explicit TermLookup(const std::array<const TextList*, 3>& groups);

  // The group whose list holds this line, or -1.
  int Holder(const std::string& text) const;
  int InsertionIndex(int group, int value);
  void Inserted(int group, int index, const std::string& text, int value);

 private:
  struct Values {
    bool parsed = false;
    bool ascending = true;  // every line a number, none smaller than the one before
    std::vector<int> values;
  };
  void Parse(int group);

  std::array<const TextList*, 3> groups_;
  std::unordered_map<std::string, int> holders_;
  std::array<Values, 3> values_;
};

}  // namespace velkarn
