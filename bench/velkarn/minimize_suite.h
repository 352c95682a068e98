#pragma once

#include <string>
#include <vector>

namespace velkarn::bench {

// One case of the minimization suite: "#" comment lines, then the Ones, the Zeros
// and the Don't cares, one line each, terms separated by blanks.
struct MinimizeCase {
  std::string name;
  std::vector<std::string> ones, zeros, dontCares;
};

// The cases of the *.fn files of a folder, by file name.
std::vector<MinimizeCase> LoadMinimizeSuite(const std::string& folder);

}  // namespace velkarn::bench
