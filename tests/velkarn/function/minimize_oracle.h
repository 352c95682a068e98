#pragma once

#include <string>
#include <vector>

namespace velkarn::testing {

// The minimization written down step by step, with nothing made fast: membership
// as one integer per level-0 position, every pair compared, duplicates found by
// scanning, each cover decision by the union of all other live primes. Returns
// the text the engine must write: "1", or the selected terms joined by "+".
// The Ones and Don't cares are distinct terms of width n, and there is a One.
std::string OracleMinimize(const std::vector<int>& ones, const std::vector<int>& dontCares, int n);

// Whether the term texts of `text` ("1", or terms like x2~x0 joined by "+")
// cover the combination.
bool TextCovers(const std::string& text, int combination);

}  // namespace velkarn::testing
