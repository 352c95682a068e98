#include "velkarn/document/zero_generation.h"

#include <algorithm>
#include <charconv>

namespace velkarn {

int TermValue(const std::string& line) {
  int value = -1;
  const char* end = line.data() + line.size();
  auto [ptr, error] = std::from_chars(line.data(), end, value);
  if (error != std::errc() || ptr != end || line.empty()) return -1;
  return value;
}

int VariableWidth(const FunctionDocument& function) {
  if (function.Representation == RepLiteral) return function.VariableNameCount;
  int width = 0;
  for (const TextList* group : {&function.Ones, &function.Zeros, &function.DontCares}) {
    // The lists are sorted, so this is the last line; a list loaded from a file
    // may not be, and its largest term must still fit the width.
    int largest = -1;
    for (const std::string& line : *group) largest = std::max(largest, TermValue(line));
    if (largest >= 0) width = std::max(width, BitsNeeded(largest));
  }
  return width;
}

void AddMissingZeros(TextList& zeros, const std::vector<char>& marked,
                     const std::function<bool()>& step) {
  // Every p is larger than the ones inserted before it, so the insertion point
  // only moves forward: a single merge of the old lines with the new values.
  TextList old = std::move(zeros);
  zeros.clear();
  zeros.reserve(old.size() + marked.size());
  std::size_t next = 0;
  auto smaller = [&](int p) {
    const int value = TermValue(old[next]);
    return value >= 0 && value < p;
  };
  const int count = static_cast<int>(marked.size());
  for (int p = 0; p < count; ++p) {
    if (!step()) break;
    if (marked[p]) continue;
    while (next < old.size() && smaller(p)) zeros.push_back(std::move(old[next++]));
    zeros.push_back(std::to_string(p));
  }
  while (next < old.size()) zeros.push_back(std::move(old[next++]));
}

}  // namespace velkarn
