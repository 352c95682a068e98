#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/velkarn/minimize_suite.h"
#include "velkarn/engine/exact_cover.h"
#include "velkarn/engine/prime_implicants.h"

namespace velkarn::bench {

namespace {

std::vector<int> Numbers(const std::vector<std::string>& terms) {
  std::vector<int> numbers;
  for (const std::string& term : terms) numbers.push_back(std::stoi(term));
  return numbers;
}

// The groups together name every combination of the width once.
int Width(const MinimizeCase& c) {
  const std::size_t combinations = c.ones.size() + c.zeros.size() + c.dontCares.size();
  int width = 0;
  while ((std::size_t{1} << width) < combinations) ++width;
  return width;
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Summary {
  int products = 0;
  int literals = 0;
  int primes = 0;
  bool proven = false;
  double seconds = 0;  // processor time of one run
};
std::map<std::string, Summary> summaries;
// Processor seconds a case may take before its search is stopped.
double timeLimit = 1.0;

// The whole exact minimization: the primes, then the minimum cover.
void BM_ExactCover(benchmark::State& state, const MinimizeCase& c) {
  engine::CoverProblem problem;
  problem.variableCount = Width(c);
  problem.ones = Numbers(c.ones);
  problem.dontCares = Numbers(c.dontCares);
  engine::ExactCover cover;
  const double start = ThreadSeconds();
  for (auto _ : state) {
    // A search still going after the time limit (processor time, since other work may
    // share the machine) is stopped and counts as unproven.
    const double deadline = ThreadSeconds() + timeLimit;
    engine::StopWhen pastDeadline([&] { return ThreadSeconds() > deadline; });
    problem.primes = engine::PrimeImplicants(problem.variableCount, problem.ones, problem.dontCares,
                                             &pastDeadline)
                         .value();
    cover = engine::FindExactCover(problem, &pastDeadline);
    benchmark::DoNotOptimize(cover.chosen.data());
  }
  state.counters["primes"] = static_cast<double>(problem.primes.size());
  state.counters["products"] = cover.products;
  state.counters["literals"] = cover.literals;
  state.counters["proven"] = cover.proven;
  state.counters["lower_bound"] = cover.lowerBound;
  const double seconds = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
  summaries[c.name] = {cover.products, cover.literals, static_cast<int>(problem.primes.size()),
                       cover.proven, seconds};
}

}  // namespace

}  // namespace velkarn::bench

int main(int argc, char** argv) {
  // The suite lies beside the project's checkout, or where VR_MINIMIZE_SUITE says.
  const char* folder = std::getenv("VR_MINIMIZE_SUITE");
  // A longer limit (VR_EXACT_SECONDS) shows how long a proof takes past the target.
  if (const char* limit = std::getenv("VR_EXACT_SECONDS"))
    velkarn::bench::timeLimit = std::atof(limit);
  static const auto cases = velkarn::bench::LoadMinimizeSuite(folder ? folder : VR_MINIMIZE_SUITE);
  for (const auto& c : cases) {
    benchmark::RegisterBenchmark(("exact/" + c.name).c_str(), velkarn::bench::BM_ExactCover, c)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  int products = 0, literals = 0, proven = 0;
  std::vector<double> seconds;
  for (const auto& [name, summary] : velkarn::bench::summaries) {
    products += summary.products;
    literals += summary.literals;
    proven += summary.proven;
    seconds.push_back(summary.seconds);
  }
  std::printf("cases %zu, proven %d, products %d, literals %d\n", velkarn::bench::summaries.size(),
              proven, products, literals);
  if (!seconds.empty()) {
    std::sort(seconds.begin(), seconds.end());
    std::printf("processor time per case: median %.3f ms, longest %.1f ms\n",
                1e3 * seconds[seconds.size() / 2], 1e3 * seconds.back());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
