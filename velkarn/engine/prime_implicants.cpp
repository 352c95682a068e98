#include "velkarn/engine/prime_implicants.h"

// The one place where the exact minimization reaches the tabular minimizer.
#include "velkarn/function/minimizer.h"

namespace velkarn::engine {

namespace {

class StopHost : public MinimizerHost {
 public:
  explicit StopHost(const std::function<bool()>& stop) : stop_(stop) {}
  bool LevelStarting(int) override { return KeepGoing(); }
  bool KeepGoing() override { return !stop_ || !stop_(); }

 private:
  const std::function<bool()>& stop_;
};

}  // namespace

std::optional<std::vector<Cube>> PrimeImplicants(int variableCount, const std::vector<int>& ones,
                                                 const std::vector<int>& dontCares,
                                                 const std::function<bool()>& stop) {
  const int full = (1 << variableCount) - 1;
  auto minterms = [full](const std::vector<int>& terms) {
    std::vector<Minimizer::Minterm> result;
    result.reserve(terms.size());
    for (int term : terms) result.push_back({term, ~term & full});
    return result;
  };
  std::vector<Cube> primes;
  if (ones.empty() && dontCares.empty()) return primes;
  Minimizer minimizer;
  minimizer.LoadLevelZero(minterms(ones), minterms(dontCares));
  minimizer.SortLevelZero();
  StopHost host(stop);
  if (!minimizer.CombineLevels(host)) return std::nullopt;
  if (minimizer.IsConstantOne(minimizer.LeadingLevels(), variableCount)) {
    primes.push_back(Cube{});
    return primes;
  }
  for (int level = 0; level < Minimizer::kLevelCount; ++level) {
    for (const SCube& cube : minimizer.Level(level)) {
      if (cube.IsPrime) {
        primes.push_back({cube.PosMask, static_cast<std::uint16_t>(cube.PosMask | cube.NegMask)});
      }
    }
  }
  return primes;
}

}  // namespace velkarn::engine
