#pragma once

#include <algorithm>
#include <string>
#include <vector>

// True when `expected` occurs as a consecutive run in `calls`.
inline bool HasRun(const std::vector<std::string>& calls,
                   const std::vector<std::string>& expected) {
  return std::search(calls.begin(), calls.end(), expected.begin(), expected.end()) != calls.end();
}

inline int CountOf(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// The calls whose text starts with `prefix`.
inline std::vector<std::string> Starting(const std::vector<std::string>& calls,
                                         const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}
