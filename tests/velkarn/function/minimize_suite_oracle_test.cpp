#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/velkarn/function/function_fixture.h"
#include "tests/velkarn/function/minimize_oracle.h"
#include "velkarn/windows/function_runs.h"

namespace velkarn::testing {
namespace {

std::vector<int> Terms(const std::string& line) {
  std::vector<int> terms;
  std::istringstream in(line);
  int term = 0;
  while (in >> term) terms.push_back(term);
  return terms;
}

// The benchmark suite against the transcription. It takes minutes (the
// transcription compares every pair and unites all other primes for each one),
// so it runs only on request: --gtest_also_run_disabled_tests in a Release build.
TEST(MinimizationOracle, DISABLED_BenchmarkSuiteMatchesTheTranscription) {
  for (const auto& entry : std::filesystem::directory_iterator(VR_MINIMIZE_SUITE)) {
    if (entry.path().extension() != ".fn") continue;
    std::ifstream file(entry.path());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
      if (line.empty() || line[0] != '#') lines.push_back(line);
    }
    lines.resize(3);
    const std::vector<int> ones = Terms(lines[0]), zeros = Terms(lines[1]),
                           dontCares = Terms(lines[2]);
    int largest = 0;
    for (const auto* group : {&ones, &zeros, &dontCares}) {
      for (int term : *group) largest = std::max(largest, term);
    }
    FunctionWindows windows;
    const std::string text = windows.MinimizeCanonical(ones, zeros, dontCares);
    EXPECT_EQ(text, OracleMinimize(ones, dontCares, BitsNeeded(largest)))
        << entry.path().filename();
    std::printf("%s %zu\n", entry.path().filename().c_str(), text.size());
  }
}

}  // namespace
}  // namespace velkarn::testing
