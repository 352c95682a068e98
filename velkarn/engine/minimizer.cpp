/*
 * Finds prime implicants by merging cubes that differ in one variable, with level k holding the
 * cubes that have k eliminated variables, and then picks the primes some One needs. Each cube is
 * numbered in base 3, one digit per variable (0 eliminated, 1 positive, 2 negative). This lets
 * slotOf_ find a merge partner with one lookup and catch merges already produced. Calls must come
 * in this order: LoadLevelZero, SortLevelZero (which fills positionOf_, repeatedMinterms_ and
 * covers_), CombineLevels, then LeadingLevels, SelectCover, IsConstantOne and SelectedCubes. When
 * a minterm is listed twice, coverage is tracked through explicit position sets in covers_ instead
 * of by enumerating subsets.
 */
#include "velkarn/engine/minimizer.h"

#include <algorithm>
#include <stdexcept>

namespace velkarn::engine {

namespace {

// 3^0 to 3^10, enough for the cube numbers of up to 10 variables.
constexpr int kPow3[11] = {1, 3, 9, 27, 81, 243, 729, 2187, 6561, 19683, 59049};

// For each 10-bit mask: the sum of 3^k over its bits k, and the number of its bits.
struct MaskTables {
  std::array<std::int32_t, 1024> weight{};
  std::array<std::uint8_t, 1024> bits{};
  // kMasks is constexpr, so these tables are filled at compile time.
  constexpr MaskTables() {
    for (int mask = 0; mask < 1024; ++mask) {
      for (int k = 0; k < 10; ++k) {
        if (mask & (1 << k)) {
          weight[mask] += kPow3[k];
          ++bits[mask];
        }
      }
    }
  }
};

constexpr MaskTables kMasks;

// Example over two variables: x1 positive and x0 negative give posMask 2 and negMask 1, so 3 + 2 *
// 1 = 5. A width-n cube's number is always below 3^n.
inline std::int32_t CubeNumber(int posMask, int negMask) {
  return kMasks.weight[posMask] + 2 * kMasks.weight[negMask];
}

// Cubes merged between two polls of the progress; a few hundred microseconds of work.
constexpr int kPollEvery = 256;

}  // namespace

void Minimizer::LoadLevelZero(int width, const std::vector<int>& ones,
                              const std::vector<int>& dontCares) {
  const std::size_t count = ones.size() + dontCares.size();
  // The count is checked before the levels are cleared, so a load rejected here leaves them as
  // they were.
  if (count > static_cast<std::size_t>(kMaxEntries)) {
    throw std::invalid_argument("more than 1024 level-0 cubes");
  }
  for (auto& level : levels_) level.clear();
  std::vector<MergedCube>& level0 = levels_[0];
  level0.reserve(count);
  if (width < 0 || width > 10) throw std::invalid_argument("a width of 0 to 10 variables");
  fullMask_ = (1 << width) - 1;
  // Ones are loaded first, then Don't cares. Each minterm fixes every variable: term 5 at width 3
  // gives PosMask 101, NegMask 010 and PosCount 2.
  auto load = [&](int term, int isDontCare) {
    if (term < 0 || term > fullMask_) {
      throw std::invalid_argument("level-0 cubes must be minterms of one width");
    }
    MergedCube cube;
    cube.PosMask = static_cast<std::uint16_t>(term);
    cube.NegMask = static_cast<std::uint16_t>(~term & fullMask_);
    cube.PosCount = static_cast<std::uint16_t>(__builtin_popcount(term));
    cube.IsDontCare = static_cast<std::uint8_t>(isDontCare);
    level0.push_back(cube);
  };
  for (int term : ones) load(term, 0);
  for (int term : dontCares) load(term, 1);
}

void Minimizer::SortLevelZero() {
  std::vector<MergedCube>& level0 = levels_[0];
  // The sort is stable, so cubes with equal PosCount keep their load order, Ones before Don't
  // cares.
  std::stable_sort(level0.begin(), level0.end(), [](const MergedCube& a, const MergedCube& b) {
    return a.PosCount > b.PosCount;
  });
  positionOf_.fill(-1);
  repeatedMinterms_ = false;
  for (int m = 0; m < static_cast<int>(level0.size()); ++m) {
    std::int16_t& position = positionOf_[level0[m].PosMask];
    // A minterm given twice, as two Ones or as a One and a Don't care, switches coverage to
    // explicit sets; positionOf_ then keeps its last slot.
    if (position >= 0) repeatedMinterms_ = true;
    position = static_cast<std::int16_t>(m);
  }
  for (auto& level : covers_) level.clear();
  if (repeatedMinterms_) {
    covers_[0].resize(level0.size());
    // Each level-0 cube starts out covering only its own position.
    for (int m = 0; m < static_cast<int>(level0.size()); ++m) covers_[0][m].Set(m);
  }
}

template <typename F>
void Minimizer::ForEachCovered(int level, int slot, F&& f) const {
  if (repeatedMinterms_) {
    covers_[level][slot].ForEach(f);
    return;
  }
  const MergedCube& cube = levels_[level][slot];
  const int eliminated = fullMask_ & ~(cube.PosMask | cube.NegMask);
  // Every subset of the eliminated variables, added to the fixed ones.
  int subset = 0;
  do {
    f(positionOf_[cube.PosMask | subset]);
    // Steps through the subsets of the eliminated bits in increasing order and stops when the step
    // wraps to 0: eliminated 101 visits 0, 1, 4 and 5.
    subset = (subset - eliminated) & eliminated;
  } while (subset != 0);
}

bool Minimizer::CoversEveryCombination() const {
  // Without repeats, 2^width distinct minterms mean every combination is a One or a Don't care.
  return !repeatedMinterms_ && static_cast<int>(levels_[0].size()) == fullMask_ + 1;
}

void Minimizer::IndexLevelZero() {
  const int width = __builtin_popcount(fullMask_);
  slotOf_.assign(kPow3[width], -1);
  const std::vector<MergedCube>& level0 = levels_[0];
  nextSame_.assign(level0.size(), -1);
  // Walk backwards so that each chain lists the slots of one cube in ascending order.
  for (int slot = static_cast<int>(level0.size()) - 1; slot >= 0; --slot) {
    const std::int32_t number = CubeNumber(level0[slot].PosMask, level0[slot].NegMask);
    // Duplicate minterms share a number, so they are chained through nextSame_, with the head kept
    // in slotOf_.
    nextSame_[slot] = slotOf_[number];
    slotOf_[number] = static_cast<std::int16_t>(slot);
  }
}

bool Minimizer::CombineLevels(RunProgress& progress, bool levelsShown) {
  // Before a level the stop is asked for after every chance the user had to press Stop.
  auto levelStarting = [&] {
    return levelsShown ? progress.Step(RunStage::Merging) : !progress.StopRequested();
  };
  constantOne_ = CoversEveryCombination();
  // With every combination present the merging is skipped, but each level still asks whether to go
  // on, so a stop is honoured as in a full run.
  if (constantOne_) {
    for (int level = 0; level < kLevelCount - 1; ++level) {
      if (!levelStarting()) return false;
    }
    return true;
  }
  IndexLevelZero();
  std::vector<std::int32_t> partners;
  partners.reserve(16);
  for (int level = 0; level < kLevelCount - 1; ++level) {
    if (!levelStarting()) return false;
    const std::vector<MergedCube>& cubes = levels_[level];
    std::vector<MergedCube>& next = levels_[level + 1];
    const int count = static_cast<int>(cubes.size());
    // Each positive literal of a cube gives at most one merge.
    std::size_t merges = 0;
    for (const MergedCube& cube : cubes) merges += cube.PosCount;
    next.reserve(merges);
    for (int i = 0; i < count; ++i) {
      // Polled every 256 cubes; on a stop the half-built next level is dropped.
      if (i % kPollEvery == 0 && !progress.KeepGoing()) {
        next.clear();
        return false;
      }
      const int pos = cubes[i].PosMask;
      const std::int32_t number = CubeNumber(pos, cubes[i].NegMask);
      // A partner has one positive literal of i negated; the level is ordered by
      // PosCount, descending, so every partner lies after i.
      partners.clear();
      for (int bits = pos; bits != 0; bits &= bits - 1) {
        const int k = __builtin_ctz(bits);
        // Turning literal k from positive (digit 1) to negative (digit 2) adds 3^k. At level 0,
        // duplicates are followed through nextSame_; at higher levels each number has one slot,
        // because a merged cube is stored only once.
        for (std::int32_t j = slotOf_[number + kPow3[k]]; j >= 0;
             j = level == 0 ? nextSame_[j] : -1) {
          partners.push_back(j);
        }
      }
      if (partners.empty()) continue;
      // Merges are appended in ascending partner order. Each merged cube has one positive literal
      // fewer than cube i, and i walks its level in descending PosCount, so the next level stays
      // sorted the same way.
      std::sort(partners.begin(), partners.end());
      for (std::int32_t j : partners) {
        const MergedCube& a = cubes[i];
        const MergedCube& b = cubes[j];
        const int mergedPos = a.PosMask & b.PosMask;
        const int mergedNeg = a.NegMask & b.NegMask;
        const std::int32_t merged = CubeNumber(mergedPos, mergedNeg);
        // One slotOf_ serves all levels because a number also fixes how many variables are
        // eliminated. A cube already produced from another pair is skipped: over x1 x0, 1- with 0-
        // and -1 with -0 both give --, which is stored once.
        if (slotOf_[merged] < 0) {
          if (repeatedMinterms_) {
            // The merged cube covers the union of both sides' positions.
            CoverSet covers = covers_[level][i];
            covers |= covers_[level][j];
            covers_[level + 1].push_back(covers);
          }
          MergedCube cube;
          cube.PosMask = static_cast<std::uint16_t>(mergedPos);
          cube.NegMask = static_cast<std::uint16_t>(mergedNeg);
          cube.PosCount = kMasks.bits[mergedPos];
          slotOf_[merged] = static_cast<std::int16_t>(next.size());
          next.push_back(cube);
        }
      }
      // Both sides of every merge lose IsPrime, even when the merged cube was already present.
      levels_[level][i].IsPrime = 0;
      for (std::int32_t j : partners) levels_[level][j].IsPrime = 0;
    }
  }
  return true;
}

int Minimizer::LeadingLevels() const {
  for (int level = 0; level < kLevelCount; ++level) {
    // A level is built only from the one before it, so the first empty level ends the run of
    // nonempty ones.
    if (levels_[level].empty()) return level;
  }
  return kLevelCount;
}

void Minimizer::SelectCover(int v) {
  const std::vector<MergedCube>& level0 = levels_[0];
  // livePrimes[m]: how many cubes still prime cover position m. A visited cube
  // is needed when it is the only one left on some position that is not a
  // Don't care.
  std::vector<std::uint32_t> livePrimes(level0.size(), 0);
  for (int level = 0; level < v; ++level) {
    const int count = static_cast<int>(levels_[level].size());
    for (int slot = 0; slot < count; ++slot) {
      if (levels_[level][slot].IsPrime)
        ForEachCovered(level, slot, [&](int m) { ++livePrimes[m]; });
    }
  }
  for (int level = 0; level < v; ++level) {
    const int count = static_cast<int>(levels_[level].size());
    for (int slot = 0; slot < count; ++slot) {
      MergedCube& cube = levels_[level][slot];
      if (!cube.IsPrime) continue;
      // Greedy pass: a prime that is the last live cover of some One is kept. Otherwise it is
      // dropped and its positions each lose one cover, which can make a later prime needed. Levels
      // go from 0 upward, so smaller cubes are dropped first while larger ones still cover their
      // Ones.
      bool needed = false;
      ForEachCovered(level, slot, [&](int m) {
        // Don't care positions never force a prime.
        if (livePrimes[m] == 1 && !level0[m].IsDontCare) needed = true;
      });
      if (needed) {
        cube.IsSelected = 1;
      } else {
        cube.IsSelected = 0;
        cube.IsPrime = 0;
        ForEachCovered(level, slot, [&](int m) { --livePrimes[m]; });
      }
    }
  }
}

bool Minimizer::IsConstantOne(int v, int width) const {
  if (constantOne_) return true;
  // Without repeated minterms fewer than 2^n positions exist, so some is left out.
  if (!repeatedMinterms_ || v <= 0 || levels_[v - 1].empty()) return false;
  // Only the first cube of the highest nonempty level is checked against positions 0 to 2^width -
  // 1.
  const CoverSet& covers = covers_[v - 1].front();
  const int combinations = 1 << width;
  for (int m = 0; m < combinations; ++m) {
    if (!covers.Test(m)) return false;
  }
  return true;
}

std::vector<Cube> Minimizer::SelectedCubes(int v) const {
  std::vector<Cube> selected;
  // Highest level first, and each level from its last slot. The largest implicants come first, and
  // within a level those with fewer positive literals.
  for (int level = v - 1; level >= 0; --level) {
    const std::vector<MergedCube>& cubes = levels_[level];
    for (auto cube = cubes.rbegin(); cube != cubes.rend(); ++cube) {
      if (cube->IsSelected) selected.push_back({cube->PosMask, cube->NegMask});
    }
  }
  return selected;
}

}  // namespace velkarn::engine
