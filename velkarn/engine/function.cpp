/*
 * Works with a Function given by its lists of One and Don't-care terms. ValueAt looks a term up
 * linearly, and Zeros derives the remaining terms. WidthFor picks a variable count for a largest
 * term, and FunctionFault checks the width and the lists, returning the first problem found.
 */
#include "velkarn/engine/function.h"

#include <algorithm>

#include "velkarn/engine/cube.h"

namespace velkarn::engine {

Function::Value Function::ValueAt(int term) const {
  // The Ones are searched first, so a term in both lists reads as a One.
  if (std::find(ones.begin(), ones.end(), term) != ones.end()) return Value::One;
  if (std::find(dontCares.begin(), dontCares.end(), term) != dontCares.end()) {
    return Value::DontCare;
  }
  return Value::Zero;
}

std::vector<int> Function::Zeros() const {
  std::vector<char> listed(static_cast<std::size_t>(TermCount()), 0);
  for (const std::vector<int>* group : {&ones, &dontCares}) {
    for (int term : *group) {
      // Out-of-range terms are skipped, so they neither index past listed nor remove any Zero.
      if (term >= 0 && term < TermCount()) listed[term] = 1;
    }
  }
  std::vector<int> zeros;
  for (int term = 0; term < TermCount(); ++term) {
    if (listed[term] == 0) zeros.push_back(term);
  }
  return zeros;
}

int WidthFor(int largest) {
  if (largest < 0) return 0;
  for (int width = 1; width <= kVariables; ++width) {
    // Example: largest 5 fails for widths 1 (below 2) and 2 (below 4), and fits width 3 (below 8).
    if (largest < (1 << width)) return width;
  }
  // A term past the largest supported width gives -1.
  return -1;
}

std::optional<std::string> FunctionFault(const Function& function) {
  if (function.width < 0 || function.width > kVariables) {
    return "a function has 0 to " + std::to_string(kVariables) + " variables, not " +
           std::to_string(function.width);
  }
  // 0: not listed, 1: a One, 2: a Don't care.
  std::vector<char> group(static_cast<std::size_t>(function.TermCount()), 0);
  const std::pair<const std::vector<int>*, char> groups[] = {{&function.ones, 1},
                                                             {&function.dontCares, 2}};
  for (const auto& [terms, mark] : groups) {
    for (int term : *terms) {
      if (term < 0 || term >= function.TermCount()) {
        return "term " + std::to_string(term) + " is outside 0.." +
               std::to_string(function.TermCount() - 1);
      }
      // The Ones are marked first, so a term that is in both lists is caught while walking the
      // Don't cares.
      if (group[term] == mark) return "term " + std::to_string(term) + " is listed twice";
      if (group[term] != 0) {
        return "term " + std::to_string(term) + " is both a One and a Don't care";
      }
      group[term] = mark;
    }
  }
  return std::nullopt;
}

}  // namespace velkarn::engine
