#include <gtest/gtest.h>

#include <algorithm>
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

struct SuiteCase {
  std::string name;
  std::vector<int> ones, zeros, dontCares;
};

// The cases of the benchmark suite: "#" comment lines, then Ones, Zeros and Don't cares.
std::vector<SuiteCase> SuiteCases() {
  std::vector<SuiteCase> cases;
  for (const auto& entry : std::filesystem::directory_iterator(VR_MINIMIZE_SUITE)) {
    if (entry.path().extension() != ".fn") continue;
    std::ifstream file(entry.path());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
      if (line.empty() || line[0] != '#') lines.push_back(line);
    }
    lines.resize(3);
    cases.push_back(
        {entry.path().filename().string(), Terms(lines[0]), Terms(lines[1]), Terms(lines[2])});
  }
  std::sort(cases.begin(), cases.end(),
            [](const SuiteCase& a, const SuiteCase& b) { return a.name < b.name; });
  return cases;
}

// The value of a minimized text ("x3~x1+x0", "1", "0") for a term whose bit k is xk,
// read here character by character rather than through the program's parser.
bool ValueOf(const std::string& text, int term) {
  if (text == "1") return true;
  if (text == "0") return false;
  std::istringstream products(text);
  std::string product;
  while (std::getline(products, product, '+')) {
    bool value = true;
    for (std::size_t i = 0; i < product.size(); i += 2) {
      const bool negated = product[i] == '~';
      if (negated) ++i;
      const int bit = (term >> (product.at(i + 1) - '0')) & 1;
      value = value && bit == (negated ? 0 : 1);
    }
    if (value) return true;
  }
  return false;
}

TEST(MinimizationSuite, EveryFunctionMinimizesToATextThatIsOneOnItsOnesAndZeroOnItsZeros) {
  if (!std::filesystem::is_directory(VR_MINIMIZE_SUITE)) {
    FAIL() << "the benchmark suite is missing: " << VR_MINIMIZE_SUITE;
  }
  const std::vector<SuiteCase> cases = SuiteCases();
  ASSERT_EQ(cases.size(), 69u) << VR_MINIMIZE_SUITE;
  for (const SuiteCase& c : cases) {
    SCOPED_TRACE(c.name);
    FunctionWindows windows;
    const std::string text = windows.MinimizeCanonical(c.ones, c.zeros, c.dontCares);
    ASSERT_FALSE(text.empty());
    int wrong = 0;
    for (int term : c.ones) wrong += !ValueOf(text, term);
    for (int term : c.zeros) wrong += ValueOf(text, term);
    EXPECT_EQ(wrong, 0) << text;
  }
}

// The benchmark suite against the transcription. It takes minutes (the
// transcription compares every pair and unites all other primes for each one),
// so it runs only on request: --gtest_also_run_disabled_tests in a Release build.
TEST(MinimizationOracle, DISABLED_BenchmarkSuiteMatchesTheTranscription) {
  for (const SuiteCase& c : SuiteCases()) {
    int largest = 0;
    for (const auto* group : {&c.ones, &c.zeros, &c.dontCares}) {
      for (int term : *group) largest = std::max(largest, term);
    }
    FunctionWindows windows;
    const std::string text = windows.MinimizeCanonical(c.ones, c.zeros, c.dontCares);
    EXPECT_EQ(text, OracleMinimize(c.ones, c.dontCares, BitsNeeded(largest))) << c.name;
    std::printf("%s %zu\n", c.name.c_str(), text.size());
  }
}

}  // namespace
}  // namespace velkarn::testing
