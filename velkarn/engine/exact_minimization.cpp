/*
 * Tries to replace the ordinary minimized text in FunctionText with an exact cover. CountCover
 * counts the products and literals of that text. MinimizeExactly builds the prime implicants of
 * the Ones and Don't cares, then runs FindExactCover under the run's stop question. The function
 * text is rewritten only when the search result beats the ordinary cover. An exception or a search
 * that finds nothing better leaves the ordinary text, with only the proven flag and the lower
 * bound updated.
 */
#include "velkarn/engine/exact_minimization.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "velkarn/engine/exact_cover.h"
#include "velkarn/engine/function_minimization.h"
#include "velkarn/engine/prime_implicants.h"
#include "velkarn/engine/zero_generation.h"

namespace velkarn {

namespace {

// Each line becomes its TermValue, in list order.
std::vector<int> Values(const TextList& lines) {
  std::vector<int> values;
  values.reserve(lines.size());
  for (const std::string& line : lines) values.push_back(TermValue(line));
  return values;
}

}  // namespace

ExactMinimum CountCover(const std::string& functionText) {
  ExactMinimum counts;
  counts.text = functionText;
  // Empty text or "0" counts as zero products and zero literals.
  if (functionText.empty() || functionText == "0") return counts;
  // Example: "x1~x0+x2" counts 2 products, and its three x characters give 3 literals.
  counts.products = 1 + static_cast<int>(std::count(functionText.begin(), functionText.end(), '+'));
  // Every literal, canonical or named, starts with its x.
  counts.literals = static_cast<int>(std::count_if(functionText.begin(), functionText.end(),
                                                   [](char c) { return c == 'x' || c == 'X'; }));
  return counts;
}

ExactMinimum MinimizeExactly(FunctionDocument& function, RunProgress& progress,
                             const std::function<void(int products, int lowerBound)>& report) {
  ExactMinimum result = CountCover(function.FunctionText);
  result.specifiedProducts = result.products;
  result.proven = true;
  result.lowerBound = result.products;
  // With one product or none there is nothing smaller to find, so the ordinary count stands as
  // proven.
  if (result.products <= 1) return result;

  const int width = VariableWidth(function);
  const engine::StopRequest stop = [&progress] { return !progress.KeepGoing(); };
  engine::CoverProblem problem{width, Values(function.Ones), Values(function.DontCares), {}};
  engine::ExactCover cover;
  try {
    std::optional<std::vector<Cube>> primes =
        engine::PrimeImplicants(width, problem.ones, problem.dontCares, stop);
    if (primes) {
      problem.primes = std::move(*primes);
      // The ordinary cover stays when the search finds nothing smaller: the
      // report counts it as found too.
      const int ordinary = result.products;
      engine::CoverReport heard;
      if (report) {
        // Example: with an ordinary count of 4, a search currently at 5 products is reported as 4.
        heard = [&report, ordinary](int products, int lowerBound) {
          report(std::min(products, ordinary), lowerBound);
        };
      }
      cover = engine::FindExactCover(problem, stop, heard);
    }
  } catch (const std::exception&) {
    cover = {};
  }
  // Stopped early, the search may hold nothing better than the ordinary cover.
  if (cover.products == 0 || cover.products > result.products ||
      (cover.products == result.products && !cover.proven && cover.literals >= result.literals)) {
    // The ordinary cover counts as proven only when the search proved that same product count. The
    // lower bound is at least 1, since the function has at least two products here.
    result.proven = cover.proven && cover.products == result.products;
    result.lowerBound = std::max(1, cover.lowerBound);
    return result;
  }

  Notices unreadable;  // names come from the same expansion: nothing to report
  std::string text;
  for (const Cube& term : cover.terms) {
    if (!text.empty()) text += '+';
    // The products are joined with '+' in the cover's printing order, each written the same way as
    // in the ordinary minimization.
    text += FunctionProductText(function, term, unreadable);
  }
  function.FunctionText = text;
  result.text = text;
  result.products = cover.products;
  result.literals = cover.literals;
  result.proven = cover.proven;
  result.lowerBound = cover.lowerBound;
  return result;
}

}  // namespace velkarn
