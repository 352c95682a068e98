/*
 * Runs the Minimizer only as far as the merging and collects every cube still marked prime, level
 * by level; the cover step is never run.
 */
#include "velkarn/engine/prime_implicants.h"

#include "velkarn/engine/minimizer.h"

namespace velkarn::engine {

std::optional<std::vector<Cube>> PrimeImplicants(int variableCount, const std::vector<int>& ones,
                                                 const std::vector<int>& dontCares,
                                                 RunProgress* progress) {
  if (ones.empty() && dontCares.empty()) return std::vector<Cube>{};
  Minimizer minimizer;
  minimizer.LoadLevelZero(variableCount, ones, dontCares);
  minimizer.SortLevelZero();
  // Used when the caller passes no progress, so CombineLevels always has an object to ask.
  UnwatchedRun unwatched;
  if (!minimizer.CombineLevels(progress != nullptr ? *progress : unwatched, false)) {
    return std::nullopt;
  }
  // Level 0 held every combination, so the single prime is the cube without literals.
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
