#include "velkarn/engine/prime_implicants.h"

#include "velkarn/engine/minimizer.h"
#include "velkarn/engine/run_progress.h"

namespace velkarn::engine {

namespace {

// A run that nobody watches, stopped when `stop` says so.
class StopWhen final : public RunProgress {
 public:
  explicit StopWhen(const std::function<bool()>& stop) : stop_(stop) {}
  void Resume() override {}
  void Begin(RunStage, int) override {}
  bool Step(RunStage) override { return KeepGoing(); }
  bool KeepGoing() override { return !StopRequested(); }
  bool StopRequested() override { return stop_ && stop_(); }
  void Stopped(RunStage) override {}
  void StageDone(RunStage) override {}

 private:
  const std::function<bool()>& stop_;
};

}  // namespace

std::optional<std::vector<Cube>> PrimeImplicants(int variableCount, const std::vector<int>& ones,
                                                 const std::vector<int>& dontCares,
                                                 const std::function<bool()>& stop) {
  if (ones.empty() && dontCares.empty()) return std::vector<Cube>{};
  Minimizer minimizer;
  minimizer.LoadLevelZero(variableCount, ones, dontCares);
  minimizer.SortLevelZero();
  StopWhen progress(stop);
  if (!minimizer.CombineLevels(progress, false)) return std::nullopt;
  if (minimizer.MergedNothingForOne()) return std::vector<Cube>{Cube{}};
  std::vector<Cube> primes;
  for (int level = 0; level < minimizer.LeadingLevels(); ++level) {
    for (const MergedCube& cube : minimizer.Level(level)) {
      if (cube.IsPrime) primes.push_back(Cube{cube.PosMask, cube.NegMask});
    }
  }
  return primes;
}

}  // namespace velkarn::engine
