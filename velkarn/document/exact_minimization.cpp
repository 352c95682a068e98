#include "velkarn/document/exact_minimization.h"

#include <algorithm>

#include "velkarn/document/function_minimization.h"
#include "velkarn/engine/minimization.h"
#include "velkarn/engine/sum_of_products.h"

namespace velkarn {

ExactMinimum CountCover(const std::string& functionText) {
  ExactMinimum counts;
  counts.text = functionText;
  if (functionText.empty() || functionText == "0") return counts;
  counts.products = 1 + static_cast<int>(std::count(functionText.begin(), functionText.end(), '+'));
  // Every literal, canonical or named, starts with its x.
  counts.literals = static_cast<int>(std::count_if(functionText.begin(), functionText.end(),
                                                   [](char c) { return c == 'x' || c == 'X'; }));
  return counts;
}

ExactMinimum MinimizeExactly(FunctionDocument& document, engine::RunProgress& progress,
                             const std::function<void(int products, int lowerBound)>& report) {
  ExactMinimum result = CountCover(document.FunctionText);
  result.specifiedProducts = result.products;
  result.proven = true;
  result.lowerBound = result.products;
  if (result.products <= 1) return result;

  // The search needs only the ordinary cover's counts, and its products only when it keeps
  // them, which leaves FunctionText as it is. A literal text reads back over the variables'
  // own numbers, not the renumbered ones the search works on, so the cover is read for its
  // counts alone.
  const engine::ParsedSum ordinary = engine::ParseSumOfProducts(document.FunctionText);
  if (!ordinary.Ok()) {
    result.proven = false;
    result.lowerBound = 1;
    return result;
  }
  const engine::ExactResult exact = engine::MinimizeExactly(
      FunctionOf(document), engine::Cover{ordinary.Products}, &progress, report);
  result.proven = exact.proven;
  result.lowerBound = exact.lowerBound;
  if (!exact.replacedOrdinary) return result;
  document.FunctionText = CoverTextOf(document, exact.cover);
  result.text = document.FunctionText;
  result.products = static_cast<int>(exact.cover.products.size());
  result.literals = exact.cover.Literals();
  return result;
}

}  // namespace velkarn
