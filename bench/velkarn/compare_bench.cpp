#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "bench/velkarn/minimize_suite.h"
#include "velkarn/cli/compare_command.h"
#include "velkarn/cli/minimize_command.h"

namespace velkarn::bench {

namespace {

std::string Joined(const std::vector<std::string>& terms) {
  std::string list;
  for (const std::string& term : terms) list += (list.empty() ? "" : ",") + term;
  return list;
}

// `velkarn-cli compare` of one function of the suite, in-process: the function is
// minimized once, then its text is realized in every design of the dialog and costed.
void BM_Compare(benchmark::State& state, const MinimizeCase& c) {
  cli::MinimizeOptions minimize{Joined(c.ones), Joined(c.zeros), Joined(c.dontCares)};
  std::ostringstream out, err;
  cli::RunMinimize(minimize, out, err);
  cli::CompareOptions options;
  options.function.function = out.str().substr(0, out.str().find('\n'));
  for (auto _ : state) {
    out.str("");
    benchmark::DoNotOptimize(cli::RunCompare(options, out, err));
  }
  if (!err.str().empty() && out.str().empty()) state.SkipWithError(err.str().c_str());
}

}  // namespace

}  // namespace velkarn::bench

int main(int argc, char** argv) {
  using namespace velkarn::bench;
  static const auto cases = LoadMinimizeSuite(VR_MINIMIZE_SUITE);
  for (const MinimizeCase& c : cases) {
    // const1_n10 minimizes to the constant 1, which has nothing to compare.
    if (c.name.rfind("const", 0) == 0) continue;
    benchmark::RegisterBenchmark(("compare/" + c.name).c_str(), BM_Compare, c)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
