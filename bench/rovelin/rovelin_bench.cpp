// The teaching program's search and reduction on the fixed tables, in-process and as a
// whole rovelin-cli process, and the reduction's subset search on 50 candidates.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "platform/ports/clock.h"
#include "platform/testing/scripted_ui.h"
#include "rovelin/core/column_subsets.h"
#include "rovelin/core/cover_search.h"
#include "rovelin/core/data_file.h"
#include "rovelin/core/method_run.h"
#include "rovelin/windows/run_presenter.h"

extern char** environ;

namespace rovelin::bench {

namespace {

// "Wykonaj algorytm" held down, no slowing: the run neither pauses nor waits.
class RunAllControls : public RunControls {
 public:
  bool IsDown(RunButton b) const override { return b == RunButton::RunAll; }
  void SetDown(RunButton, bool) override {}
  void SetEnabled(RunButton, bool) override {}
  bool Slowed() const override { return false; }
  int Tempo() const override { return 0; }
  void SetToolsEnabled(bool) override {}
  void ClearCommentary() override {}
  void AddCommentaryLine(const std::string&) override {}
  void ScheduleResume(int) override {}
  void CancelResume() override {}
};

// The window's silent run: the table entered through its fields, the steps played by
// the presenter onto the table model and the implicant list.
void BM_Solve(benchmark::State& state, const std::string& path) {
  const DataFile file = *ReadDataFile(path);
  platform::testing::ScriptedUi ui;
  platform::SystemClock clock;
  RunAllControls controls;
  int implicants = 0, selected = 0;
  for (auto _ : state) {
    Session session(ui, clock, controls);
    RunPresenter presenter(session, controls, clock);
    session.LoadData(file);
    session.silent = true;
    presenter.RunButtonPressed(RunButton::RunAll);
    presenter.Finish();
    if (session.state != ProgramState::Idle) throw std::runtime_error("repeated row in " + path);
    implicants = session.implicantCount;
    selected = session.minimalCount;
  }
  state.counters["implicants"] = implicants;
  state.counters["selected"] = selected;
}

// The method alone, as rovelin-cli runs it.
void BM_Method(benchmark::State& state, const std::string& path) {
  const Problem problem = ProblemFromFile(*ReadDataFile(path));
  int implicants = 0;
  for (auto _ : state) {
    MethodRun run(problem);
    run.RunToEnd();
    implicants = static_cast<int>(run.Implicants().size());
  }
  state.counters["implicants"] = implicants;
}

// A whole process (rovelin-cli: start, read, search, reduce, print, exit), its output
// thrown away; the time is wall time, the CPU counter that of the child.
void BM_Process(benchmark::State& state, std::vector<std::string> arguments) {
  long peak = 0;
  double cpu = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
      throw std::runtime_error("cannot start " + arguments[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      throw std::runtime_error(arguments[0] + " failed");
    peak = std::max(peak, usage.ru_maxrss);
    cpu += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["child_cpu_ms"] = cpu / static_cast<double>(state.iterations());
}

std::vector<std::uint64_t> Chain(int p) {
  // Row i is covered by candidates i and i + 1.
  std::vector<std::uint64_t> covers(p, 0);
  for (int i = 0; i + 1 < p; ++i) {
    covers[i] |= std::uint64_t{1} << i;
    covers[i + 1] |= std::uint64_t{1} << i;
  }
  return covers;
}

std::uint64_t AllRows(int m) { return m == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m) - 1; }

// Each of m rows covered by `from` to `from` + 1 of p candidates chosen at random. With 2
// or 3 a row the smallest cover of 50 rows takes some 18 candidates, with 4 or 5 about 10.
std::vector<std::uint64_t> Sparse(int p, int m, std::uint32_t seed, int from = 2) {
  std::mt19937 random(seed);
  std::vector<std::uint64_t> covers(p, 0);
  for (int w = 0; w < m; ++w) {
    const int count = from + static_cast<int>(random() % 2);
    for (int i = 0; i < count; ++i) covers[random() % p] |= std::uint64_t{1} << w;
  }
  return covers;
}

std::int64_t ByEnumeration(const std::vector<std::uint64_t>& covers, std::uint64_t target) {
  ColumnSubsets k(static_cast<int>(covers.size()));
  for (std::int64_t s = 0; s < k.Count(); ++s) {
    std::uint64_t sum = 0;
    for (int j : k.Positions(s)) sum |= covers[j];
    if ((sum & target) == target) return s;
  }
  return -1;
}

void BM_Cover(benchmark::State& state, std::vector<std::uint64_t> covers, std::uint64_t target) {
  std::int64_t first = 0;
  int smallest = 0;
  for (auto _ : state) {
    CoverSearch search(covers, target);
    first = search.First();
    smallest = search.SmallestSize();
    benchmark::DoNotOptimize(first);
  }
  state.counters["cover_size"] = smallest;
}

// Where enumeration is feasible (22 candidates) the pruned search must agree with it.
void CheckAgainstEnumeration() {
  const std::vector<std::pair<std::string, std::vector<std::uint64_t>>> cases = {
      {"chain22", Chain(22)}, {"sparse22", Sparse(22, 22, 3)}, {"sparse22b", Sparse(22, 30, 4)}};
  for (const auto& [name, covers] : cases) {
    std::uint64_t target = 0;
    for (auto m : covers) target |= m;
    const std::int64_t a = FirstCover(covers, target);
    const std::int64_t b = ByEnumeration(covers, target);
    std::printf("%s: pruned search %lld, enumeration %lld%s\n", name.c_str(),
                static_cast<long long>(a), static_cast<long long>(b), a == b ? "" : "  MISMATCH");
    if (a != b) throw std::runtime_error("the pruned search disagrees with enumeration");
  }
}

}  // namespace

}  // namespace rovelin::bench

int main(int argc, char** argv) {
  using namespace rovelin::bench;
  namespace fs = std::filesystem;
  CheckAgainstEnumeration();
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(VR_ROVELIN_SUITE))
    files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  for (const auto& p : files) {
    const std::string name = fs::path(p).stem().string();
    benchmark::RegisterBenchmark(("solve/" + name).c_str(), BM_Solve, p)
        ->Unit(benchmark::kMillisecond);
  }
  for (const auto& p : files) {
    const std::string name = fs::path(p).stem().string();
    benchmark::RegisterBenchmark(("method/" + name).c_str(), BM_Method, p)
        ->Unit(benchmark::kMillisecond);
  }
  for (const auto& p : files) {
    const std::string name = fs::path(p).stem().string();
    benchmark::RegisterBenchmark(("cli_process/" + name).c_str(), BM_Process,
                                 std::vector<std::string>{ROVELIN_CLI, "solve", p})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  // The floor of any process on this machine, for comparison.
  benchmark::RegisterBenchmark("process_floor/true", BM_Process,
                               std::vector<std::string>{"/bin/true"})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  const auto chain = Chain(50);
  benchmark::RegisterBenchmark("cover/chain50", BM_Cover, chain, AllRows(49))
      ->Unit(benchmark::kMillisecond);
  for (int from : {2, 3, 4, 5, 6, 7}) {
    for (std::uint32_t seed : {1U, 2U, 3U}) {
      const auto sparse = Sparse(50, 50, seed, from);
      std::uint64_t target = 0;
      for (auto m : sparse) target |= m;
      benchmark::RegisterBenchmark(
          ("cover/sparse50_r" + std::to_string(from) + "_s" + std::to_string(seed)).c_str(),
          BM_Cover, sparse, target)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory of the benchmark process: %.1f MB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
