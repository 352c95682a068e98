#include "velkarn/engine/prime_implicants.h"

#include "velkarn/engine/minimizer.h"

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
  if (ones.empty() && dontCares.empty()) return std::vector<Cube>{};
  StopHost host(stop);
  return velkarn::PrimeImplicants(minterms(ones), minterms(dontCares), host);
}

}  // namespace velkarn::engine
