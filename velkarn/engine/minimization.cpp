/*
 * Runs the ordinary and exact minimizations and turns their outcomes into a cover, an end state
 * and notices. Minimize drives a Minimizer through a fixed order of calls: load and sort the
 * terms, merge level by level, then select the needed primes from the nonempty leading levels.
 * MinimizeExactly takes that cover as its starting answer, computes the prime implicants and runs
 * the exact cover search. It keeps the ordinary cover unless the search does better.
 */
#include "velkarn/engine/minimization.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>

#include "velkarn/engine/exact_cover.h"
#include "velkarn/engine/minimizer.h"
#include "velkarn/engine/prime_implicants.h"

namespace velkarn::engine {

namespace {

// Above this many level-0 cubes the merging stage is shown on the progress.
constexpr int kCubesForProgress = 100;

}  // namespace

Minimized Minimize(const Function& function, RunProgress* watcher) {
  UnwatchedRun unwatched;
  RunProgress& progress = watcher != nullptr ? *watcher : unwatched;
  Minimized result;
  // With no Ones the result is Zero when Don't cares exist; with neither, it stays
  // NothingToMinimize, with an empty cover and no notice.
  if (function.ones.empty()) {
    if (!function.dontCares.empty()) {
      result.notices.push_back(Notice::Plain("Function minimizes to '0'!\n\rF=0"));
      result.end = MinimizationEnd::Zero;
    }
    return result;
  }

  // Set before loading so that every early return reports Failed.
  result.end = MinimizationEnd::Failed;
  Minimizer minimizer;
  try {
    // Throws for more than 1024 cubes, for a width outside 0 to 10, or for a term outside the
    // width; the last two land in the second handler.
    minimizer.LoadLevelZero(function.width, function.ones, function.dontCares);
  } catch (const std::bad_alloc&) {
    result.notices.push_back(Notice::Plain("Not enought memmory to run the program!"));
    return result;
  } catch (const std::exception&) {
    result.notices.push_back(Notice::Plain("Error with minimization!"));
    return result;
  }
  try {
    minimizer.SortLevelZero();
    const bool shown = minimizer.EntryCount() > kCubesForProgress;
    if (shown) progress.Begin(RunStage::Merging, 10);
    progress.Resume();
    if (!minimizer.CombineLevels(progress, shown)) {
      result.notices.push_back(Notice::Plain("Process stopped!"));
      progress.Stopped(RunStage::Merging);
      result.end = MinimizationEnd::Stopped;
      return result;
    }
    progress.StageDone(RunStage::Merging);
    // The count of nonempty levels from level 0 on, used as the bound by the three calls that
    // follow.
    const int v = minimizer.LeadingLevels();
    minimizer.SelectCover(v);
    if (minimizer.IsConstantOne(v, function.width)) {
      result.notices.push_back(Notice::Plain("Function minimizes to '1'!\n\rF=1"));
      // The constant 1 is a cover of a single default Cube.
      result.cover.products = {Cube{}};
      result.end = MinimizationEnd::One;
    } else {
      result.cover.products = minimizer.SelectedCubes(v);
      result.end = MinimizationEnd::Minimized;
    }
  } catch (const std::exception&) {
    result.notices.push_back(Notice::Plain("Error with minimization!"));
    result.end = MinimizationEnd::Failed;
  }
  return result;
}

ExactResult MinimizeExactly(const Function& function, const Cover& ordinary, RunProgress* watcher,
                            const ExactReport& report) {
  UnwatchedRun unwatched;
  RunProgress& progress = watcher != nullptr ? *watcher : unwatched;
  ExactResult result;
  result.cover = ordinary;
  result.ordinaryProducts = static_cast<int>(ordinary.products.size());
  result.proven = true;
  result.lowerBound = result.ordinaryProducts;
  // Zero or one product cannot be bettered, so the ordinary cover comes back proven, with its own
  // size as the bound.
  if (result.ordinaryProducts <= 1) return result;

  CoverProblem problem{function.width, function.ones, function.dontCares, {}};
  ExactCover cover;
  try {
    std::optional<std::vector<Cube>> primes =
        PrimeImplicants(function.width, problem.ones, problem.dontCares, &progress);
    if (primes) {
      problem.primes = std::move(*primes);
      // The ordinary cover stays when the search finds nothing smaller: the report
      // counts it as found too.
      const int ordinaryProducts = result.ordinaryProducts;
      CoverReport heard;
      if (report) {
        // Clamps the reported count so the listener never hears more products than the ordinary
        // cover already has.
        heard = [&report, ordinaryProducts](int products, int lowerBound) {
          report(std::min(products, ordinaryProducts), lowerBound);
        };
      }
      cover = FindExactCover(problem, &progress, heard);
    }
  } catch (const std::exception&) {
    // A search that throws is reset to a default ExactCover before the comparison below.
    cover = {};
  }
  // Stopped early, the search may hold nothing better than the ordinary cover.
  if (cover.products == 0 || cover.products > result.ordinaryProducts ||
      (cover.products == result.ordinaryProducts && !cover.proven &&
       cover.literals >= ordinary.Literals())) {
    result.proven = cover.proven && cover.products == result.ordinaryProducts;
    // The reported bound is at least 1, even when the search set none.
    result.lowerBound = std::max(1, cover.lowerBound);
    return result;
  }
  // Otherwise the search's cover replaces the ordinary one, along with its proof state and bound.
  result.cover.products = std::move(cover.terms);
  result.replacedOrdinary = true;
  result.proven = cover.proven;
  result.lowerBound = cover.lowerBound;
  return result;
}

}  // namespace velkarn::engine
