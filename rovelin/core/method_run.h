#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rovelin/core/column_subsets.h"
#include "rovelin/core/coverage_lists.h"
#include "rovelin/core/method_step.h"
#include "rovelin/core/problem.h"

namespace rovelin {

// How much of the method the caller is going to show. Steps that nobody looks at may be
// skipped: without everyCheck the search goes straight from the start of a column
// subset to the first subset whose term covers no zeros row; without everySubset the
// reduction goes straight to the first subset of candidates that completes the cover.
// Either way the implicants and the solution are the same.
struct StepDetail {
  bool everyCheck = true;
  bool everySubset = true;
};

// An implicant as the method found it.
struct FoundImplicant {
  int onesRow = 0;
  std::int64_t subset = 0;
  int status = 0;  // -1 once essential or set aside
};

// The ones-and-zeros table method as a sequence of steps, produced one at a time by
// Next(): the implicant search followed by the reduction, or the reduction alone over
// given coverage lists. It holds no pacing and shows nothing; running it to the end is
// the whole method.
class MethodRun {
 public:
  // The search and the reduction on the rows of `problem`, which must not repeat.
  explicit MethodRun(const Problem& problem);
  // The reduction alone, over `count` implicants covering the rows as `coverage` says
  // (every row covered by at least one).
  MethodRun(const CoverageLists& coverage, int count);

  // The next step, nothing after the last one. The detail is read at each subset the
  // search or the reduction starts.
  std::optional<MethodStep> Next(const StepDetail& detail);
  // True when the next step starts trying a new column subset of the search.
  bool AtSubsetStart() const;
  bool Done() const { return phase_ == Phase::Done; }
  // Runs the remaining steps, skipping what no one shows.
  void RunToEnd();

  const std::vector<FoundImplicant>& Implicants() const { return implicants_; }
  const CoverageLists& Coverage() const { return coverage_; }
  // The numbers of the implicants selected so far, in increasing order.
  const std::vector<int>& Selected() const { return selected_; }

 private:
  enum class Phase { Search, Reduction, Subsets, Done };

  MethodStep TermStep(StepKind kind) const;
  MethodStep Check();
  MethodStep Record();
  void AdvanceToUncoveredRow();
  std::int64_t FirstImplicantSubset(std::int64_t from) const;
  MethodStep ReduceEssential();
  MethodStep MarkEssentialRows();
  MethodStep NextSubset(const StepDetail& detail);
  MethodStep Finish(Ending ending);
  std::uint64_t RowsCoveredBy(const std::vector<int>& numbers) const;

  int n_ = 0;
  int onesCount_ = 0;
  int zerosCount_ = 0;
  ColumnSubsets subsets_;
  std::vector<std::uint64_t> ones_;
  std::vector<std::uint64_t> zeros_;
  Phase phase_ = Phase::Search;

  // The search: the row and subset being tried, the zeros row checked next.
  int row_ = 0;
  std::int64_t subset_ = 0;
  std::uint64_t columns_ = 0;  // the mask of subset_ while it is checked
  int zerosRow_ = 0;
  // What the search produces next: the start of a subset, a check, ImplicantFound or
  // ImplicantRecorded.
  enum class SearchStage {
    SubsetStart,
    Checking,
    Found,
    Recording
  } stage_ = SearchStage::SubsetStart;
  std::uint64_t coveredRows_ = 0;
  std::vector<FoundImplicant> implicants_;
  CoverageLists coverage_;

  // The reduction.
  std::vector<int> essential_;
  std::vector<int> selected_;
  std::vector<int> candidates_;
  std::vector<std::uint64_t> candidateRows_;
  std::uint64_t uncovered_ = 0;
  ColumnSubsets candidateSubsets_;
  std::int64_t candidateSubset_ = 0;
  bool covered_ = false;  // the last subset tried completes the cover
};

}  // namespace rovelin
