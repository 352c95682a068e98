#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "velkarn/engine/cube.h"
#include "velkarn/engine/run_progress.h"

namespace velkarn::engine {

// Membership of a cube over the level-0 positions: bit m is set when the cube
// contains the level-0 cube at position m.
struct CoverSet {
  std::array<std::uint64_t, 16> words{};

  bool Test(int m) const { return (words[m >> 6] >> (m & 63)) & 1u; }
  void Set(int m) { words[m >> 6] |= std::uint64_t{1} << (m & 63); }
  CoverSet& operator|=(const CoverSet& other) {
    for (int w = 0; w < 16; ++w) words[w] |= other.words[w];
    return *this;
  }
  // Calls f(m) for every member, in ascending order.
  template <typename F>
  void ForEach(F&& f) const {
    for (int w = 0; w < 16; ++w) {
      for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
        f(w * 64 + __builtin_ctzll(bits));
      }
    }
  }
};

// One cube of the merging as two masks over x0..x9, with its marks. Over three
// variables the cube x2~x0 has PosMask 100b and NegMask 001b; x1, in neither mask, is
// eliminated.
//
// Its membership over the level-0 positions (Covers) is kept beside it, and only
// when level 0 holds a minterm twice: otherwise merging two cubes unites their
// minterms, so a cube covers exactly the level-0 positions of the minterms inside
// it, and that set is enumerated when the cover step needs it.
struct MergedCube {
  std::uint16_t PosMask = 0;
  std::uint16_t NegMask = 0;
  std::uint16_t PosCount = 0;
  std::uint8_t IsDontCare = 0;
  std::uint8_t IsPrime = 1;
  std::uint8_t IsSelected = 0;
};

// The tabular prime-implicant method over at most 1024 level-0 cubes: merges
// cubes differing in one variable level by level, then keeps a greedy cover of
// the primes, smallest implicants first. One object is one run; its storage goes
// with it.
class Minimizer {
 public:
  static constexpr int kMaxEntries = 1024;
  static constexpr int kLevelCount = 11;

  // The terms of `width` variables: Ones first, then Don't cares. Throws
  // std::invalid_argument for more than 1024 terms or a term outside the width.
  void LoadLevelZero(int width, const std::vector<int>& ones, const std::vector<int>& dontCares);
  // Stable order by PosCount, descending; then position m gets membership {m}.
  void SortLevelZero();
  // False when the run was stopped: `progress` is asked before each level (a step of
  // the bar when `levelsShown`) and polled now and then while cubes are merged.
  bool CombineLevels(RunProgress& progress, bool levelsShown);
  // The number of leading non-empty levels.
  int LeadingLevels() const;
  void SelectCover(int v);
  bool IsConstantOne(int v, int width) const;
  // The selected cubes, largest first.
  std::vector<Cube> SelectedCubes(int v) const;

  int EntryCount() const { return static_cast<int>(levels_[0].size()); }
  // After CombineLevels: level 0 held every combination once, so the function is 1 and
  // nothing was merged (the primes of the levels are not computed then).
  bool MergedNothingForOne() const { return constantOne_; }
  const std::vector<MergedCube>& Level(int level) const { return levels_[level]; }

 private:
  // Every combination of the width occurs exactly once: the function is 1, and
  // the merging, which would build all 3^n cubes, is left out.
  bool CoversEveryCombination() const;
  void IndexLevelZero();
  // Calls f(m) for each level-0 position m the cube covers.
  template <typename F>
  void ForEachCovered(int level, int slot, F&& f) const;

  std::array<std::vector<MergedCube>, kLevelCount> levels_;
  int fullMask_ = 0;
  bool constantOne_ = false;
  // Set when level 0 holds some minterm twice; then covers_ holds the Covers of
  // every cube, level by level, slot by slot.
  bool repeatedMinterms_ = false;
  std::array<std::vector<CoverSet>, kLevelCount> covers_;
  // Without repeated minterms: the level-0 position of each minterm, -1 if absent.
  std::array<std::int16_t, 1024> positionOf_{};
  // Cube number in base 3 (digit 0 eliminated, 1 positive, 2 negative) -> its slot
  // in the level its number of eliminated variables gives it; -1 when absent.
  // (A level holds at most 15360 cubes, C(10,3) * 2^7, so a slot fits 16 bits.)
  std::vector<std::int16_t> slotOf_;
  // Level 0 may hold one minterm twice: the further slots of the same cube.
  std::vector<std::int16_t> nextSame_;
};

}  // namespace velkarn::engine
