#pragma once

#include <functional>
#include <string>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/run_progress.h"

namespace velkarn {

// What an exact minimization found, beside the text it put into FunctionText.
struct ExactMinimum {
  std::string text;  // the cover as written into FunctionText
  int products = 0;
  int literals = 0;
  // True when no cover by prime implicants has fewer products, nor as many with
  // fewer literals; false after a stop, with the best cover found until then.
  bool proven = false;
  // No cover has fewer products than this.
  int lowerBound = 0;
  // The products of the cover that the ordinary minimization chose.
  int specifiedProducts = 0;
};

// The products and literals of a sum of products written as FunctionText ("0" has no
// product, "1" one without literals).
ExactMinimum CountCover(const std::string& functionText);

// Replaces the cover in FunctionText, just chosen by MinimizeCompleted, by one with the
// fewest products and among those the fewest literals, over the same variables (the
// Don't cares lie in a term or not, as the search likes). Its terms are printed fewest
// literals first; among equal counts, the term over the higher variables first, then
// the one with more positive literals. A constant or single-product text stays as it
// is. `progress.KeepGoing()` is polled: false ends the search with the best cover so far.
// `report`, when given, hears the best product count (the ordinary cover's, until
// the search finds fewer) and the lower bound as they change (see FindExactCover).
ExactMinimum MinimizeExactly(FunctionDocument& function, engine::RunProgress& progress,
                             const std::function<void(int products, int lowerBound)>& report = {});

}  // namespace velkarn
