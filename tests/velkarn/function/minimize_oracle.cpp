/*
 * Computes a reference minimized text for the engine's output to be checked against, and tests
 * whether such a text covers a combination. OracleMinimize puts every One and Don't care in level
 * 0 and sorts them by their count of positive bits. It then merges pairs that differ in one
 * variable into the next level and marks each cube that merged as not prime. Next it walks the
 * remaining primes from level 0 upward, dropping any prime whose One positions the other live
 * primes already cover. Finally it prints the selected cubes from the top level down. TextCovers
 * reads such a text back literal by literal.
 */
#include "tests/velkarn/function/minimize_oracle.h"

#include <bit>

namespace velkarn::testing {

namespace {

// A product term. A variable bit set only in PosMask is a positive literal, one set only in
// NegMask is a negative literal, and one clear in both masks is eliminated. Covers has one slot
// per level-0 position: it holds position+1 where this cube covers that position and 0 elsewhere.
struct OracleCube {
  std::vector<int> Covers;
  int PosMask = 0;
  int NegMask = 0;
  int PosCount = 0;
  int IsDontCare = 0;
  int IsPrime = 1;
  int IsSelected = 0;
};

// Both masks must differ in the same single bit. ~x1x0 (pos 1, neg 2) and x1x0 (pos 3, neg 0)
// differ by 2 in each mask, so they merge. A cube with bit 1 eliminated never pairs with one that
// still has x1 as a literal.
bool Combinable(const OracleCube& a, const OracleCube& b) {
  int posDiff = a.PosMask ^ b.PosMask;
  int negDiff = a.NegMask ^ b.NegMask;
  return posDiff == negDiff && std::popcount(static_cast<unsigned>(posDiff & 1023)) == 1;
}

std::string TermText(int pos, int neg) {
  std::string text;
  // Prints from bit 9 down, so the highest variable comes first; a bit set in both masks or in
  // neither prints nothing.
  for (int bit = 9; bit >= 0; --bit) {
    bool p = (pos >> bit) & 1;
    bool q = (neg >> bit) & 1;
    if (p && !q) text += "x" + std::to_string(bit);
    if (q && !p) text += "~x" + std::to_string(bit);
  }
  return text;
}

}  // namespace

std::string OracleMinimize(const std::vector<int>& ones, const std::vector<int>& dontCares, int n) {
  const int entryCount = static_cast<int>(ones.size() + dontCares.size());
  std::vector<std::vector<OracleCube>> levels(11);
  auto blank = [&] {
    OracleCube cube;
    cube.Covers.assign(entryCount, 0);
    return cube;
  };
  for (int value : ones) {
    OracleCube cube = blank();
    cube.PosMask = value;
    cube.NegMask = ((1 << n) - 1) - value;
    cube.PosCount = std::popcount(static_cast<unsigned>(value));
    levels[0].push_back(cube);
  }
  for (int value : dontCares) {
    OracleCube cube = blank();
    cube.PosMask = value;
    cube.NegMask = ((1 << n) - 1) - value;
    cube.PosCount = std::popcount(static_cast<unsigned>(value));
    cube.IsDontCare = 1;
    levels[0].push_back(cube);
  }
  // Bubble sort, exchanging only when the first has the smaller PosCount.
  bool exchanged = true;
  // Swapping only on a strict inequality keeps equal counts in input order, so Ones stay ahead of
  // Don't cares of the same count; for example, {0, 1, 2} becomes 1, 2, 0.
  while (exchanged) {
    exchanged = false;
    for (int k = 0; k + 1 < entryCount; ++k) {
      if (levels[0][k].PosCount < levels[0][k + 1].PosCount) {
        std::swap(levels[0][k], levels[0][k + 1]);
        exchanged = true;
      }
    }
  }
  // Each level-0 cube marks its own sorted position, so Covers and IsDontCare below index the
  // sorted order, not the input order.
  for (int m = 0; m < entryCount; ++m) levels[0][m].Covers[m] = m + 1;

  for (int level = 0; level < 10; ++level) {
    std::vector<OracleCube>& cubes = levels[level];
    const int count = static_cast<int>(cubes.size());
    for (int i = 0; i < count; ++i) {
      for (int j = i + 1; j < count; ++j) {
        if (std::abs(cubes[i].PosCount - cubes[j].PosCount) != 1) continue;
        if (!Combinable(cubes[i], cubes[j])) continue;
        OracleCube merged = blank();
        merged.PosMask = cubes[i].PosMask & cubes[j].PosMask;
        merged.NegMask = cubes[i].NegMask & cubes[j].NegMask;
        for (int m = 0; m < entryCount; ++m) {
          merged.Covers[m] = cubes[i].Covers[m] != 0 ? cubes[i].Covers[m] : cubes[j].Covers[m];
        }
        cubes[i].IsPrime = 0;
        cubes[j].IsPrime = 0;
        // A cube already built by another pair is kept as it was first built; for distinct terms
        // both pairs span the same positions, so its Covers is already complete.
        bool present = false;
        for (const OracleCube& other : levels[level + 1]) {
          if (other.PosMask == merged.PosMask && other.NegMask == merged.NegMask) present = true;
        }
        if (!present) {
          merged.PosCount = std::popcount(static_cast<unsigned>(merged.PosMask));
          levels[level + 1].push_back(merged);
        }
      }
    }
  }

  int v = 11;
  for (int level = 0; level < 11; ++level) {
    if (levels[level].empty()) {
      v = level;
      break;
    }
  }

  // Cover order matters. Levels are visited smallest cube first, and a cube dropped here no longer
  // counts among the others for later cubes. So of two primes covering the same Ones, the one
  // visited first is dropped and the other is kept.
  for (int level = 0; level < v; ++level) {
    for (std::size_t slot = 0; slot < levels[level].size(); ++slot) {
      OracleCube& cube = levels[level][slot];
      if (!cube.IsPrime) continue;
      std::vector<int> others(entryCount, 0);
      for (int otherLevel = 0; otherLevel < v; ++otherLevel) {
        for (std::size_t otherSlot = 0; otherSlot < levels[otherLevel].size(); ++otherSlot) {
          if (otherLevel == level && otherSlot == slot) continue;
          const OracleCube& other = levels[otherLevel][otherSlot];
          if (!other.IsPrime) continue;
          for (int m = 0; m < entryCount; ++m) {
            if (other.Covers[m] != 0) others[m] = other.Covers[m];
          }
        }
      }
      int needed = 0;
      for (int m = 0; m < entryCount; ++m) {
        // Positions of Don't cares never keep a cube; only Ones that no other live prime covers
        // do.
        if (cube.Covers[m] != 0 && others[m] == 0 && !levels[0][m].IsDontCare) ++needed;
      }
      if (needed == 0) {
        cube.IsSelected = 0;
        cube.IsPrime = 0;
      } else {
        cube.IsSelected = 1;
      }
    }
  }

  bool constantOne = true;
  // The first cube of the top level counts as the constant when it covers each of positions 0 to
  // 2^n-1. For example, Ones {0, 1, 2, 3} with n = 2 merge into one level-2 cube covering all four
  // positions.
  const OracleCube& first = levels[v - 1][0];
  for (int m = 0; m < (1 << n); ++m) {
    if (m >= entryCount || first.Covers[m] == 0) constantOne = false;
  }
  if (constantOne) return "1";

  std::string text;
  // Largest cubes come first, and each level is read from its last slot, so the terms follow the
  // reverse of their build order.
  for (int level = v - 1; level >= 0; --level) {
    for (int slot = static_cast<int>(levels[level].size()) - 1; slot >= 0; --slot) {
      const OracleCube& cube = levels[level][slot];
      if (cube.IsSelected) text += "+" + TermText(cube.PosMask, cube.NegMask);
    }
  }
  return text.empty() ? text : text.substr(1);
}

bool TextCovers(const std::string& text, int combination) {
  if (text == "1") return true;
  std::size_t start = 0;
  // Each term runs to the next '+' or to the end of the text; a term is inside when every
  // literal's bit matches, where a '~' requires a 0.
  while (start <= text.size()) {
    std::size_t end = text.find('+', start);
    if (end == std::string::npos) end = text.size();
    bool inside = true;
    for (std::size_t k = start; k < end;) {
      bool negated = text[k] == '~';
      if (negated) ++k;
      int bit = text[k + 1] - '0';  // "x" and one digit
      k += 2;
      if (((combination >> bit) & 1) == (negated ? 1 : 0)) inside = false;
    }
    if (inside) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace velkarn::testing
