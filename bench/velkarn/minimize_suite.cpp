/*
 * Reads the suite's *.fn files into cases named after each file's stem, each holding three
 * blank-separated term lists, and returns them in name order.
 */
#include "bench/velkarn/minimize_suite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velkarn::bench {

namespace {

std::vector<std::string> Terms(const std::string& line) {
  std::vector<std::string> terms;
  std::istringstream in(line);
  std::string term;
  while (in >> term) terms.push_back(term);
  return terms;
}

}  // namespace

std::vector<MinimizeCase> LoadMinimizeSuite(const std::string& folder) {
  std::vector<MinimizeCase> cases;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".fn") continue;
    std::ifstream file(entry.path());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '#') continue;
      lines.push_back(line);
    }
    // Comment lines are skipped wherever they stand, but blank lines are kept; resizing to three
    // gives empty lists for missing lines and drops any beyond the third.
    lines.resize(3);
    cases.push_back(
        {entry.path().stem().string(), Terms(lines[0]), Terms(lines[1]), Terms(lines[2])});
  }
  // directory_iterator order is unspecified, so sorting fixes the run order.
  std::sort(cases.begin(), cases.end(),
            [](const MinimizeCase& a, const MinimizeCase& b) { return a.name < b.name; });
  return cases;
}

}  // namespace velkarn::bench
