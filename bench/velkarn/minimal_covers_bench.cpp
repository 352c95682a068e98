// Every minimal cover of six-variable functions: random ones of several densities with and
// without Don't cares, and symmetric ones, whose rings of primes give many covers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "velkarn/engine/all_minimal_covers.h"

namespace {

using velkarn::engine::Function;

// Six-variable functions, seeded: `ones` and `dontCares` tenths of the terms.
std::vector<Function> RandomFunctions(int ones, int dontCares) {
  std::mt19937 random(6000 + ones * 10 + dontCares);
  std::vector<Function> functions;
  for (int i = 0; i < 50; ++i) {
    Function function{6, {}, {}};
    for (int term = 0; term < 64; ++term) {
      const int draw = static_cast<int>(random() % 10);
      if (draw < ones) {
        function.ones.push_back(term);
      } else if (draw < ones + dontCares) {
        function.dontCares.push_back(term);
      }
    }
    functions.push_back(function);
  }
  return functions;
}

// The terms with a count of ones in `counts`.
Function Symmetric(std::initializer_list<int> counts) {
  Function function{6, {}, {}};
  for (int term = 0; term < 64; ++term) {
    for (int count : counts) {
      if (__builtin_popcount(term) == count) function.ones.push_back(term);
    }
  }
  return function;
}

void Run(benchmark::State& state, const std::vector<Function>& functions) {
  std::size_t next = 0;
  std::size_t covers = 0;
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto all = velkarn::engine::FindAllMinimalCovers(functions[next]);
    slowest = std::max(
        slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    covers += all.covers.size();
    benchmark::DoNotOptimize(all);
    next = (next + 1) % functions.size();
  }
  // The target holds for every function, not on average.
  state.counters["slowest_ms"] = slowest;
  state.counters["covers"] =
      benchmark::Counter(static_cast<double>(covers), benchmark::Counter::kAvgIterations);
}

void BM_RandomFunctions(benchmark::State& state) {
  Run(state, RandomFunctions(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_RandomFunctions)
    ->ArgNames({"ones", "dc"})
    ->Args({3, 0})
    ->Args({5, 0})
    ->Args({7, 0})
    ->Args({3, 3})
    ->Args({5, 3})
    ->Args({4, 5})
    ->Unit(benchmark::kMillisecond);

void BM_SymmetricFunctions(benchmark::State& state) {
  Run(state, {Symmetric({1, 2}), Symmetric({2, 3}), Symmetric({1, 2, 3, 4}), Symmetric({2, 4}),
              Symmetric({1, 2, 4, 5}), Symmetric({0, 1, 2, 4, 5, 6})});
}
BENCHMARK(BM_SymmetricFunctions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
