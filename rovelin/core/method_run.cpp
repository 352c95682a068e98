/*
 * Runs the method as a state machine that each Next call resumes; the call advances one step and
 * describes it for the caller to show. The search walks the ones rows in order. For each row not
 * yet covered it tries column subsets until one gives a term that matches no zeros row, records it
 * as the next implicant and marks every ones row it covers. The reduction then takes the essential
 * implicants, sets aside those covering no row still open, and tries subsets of the remaining
 * candidates until the cover is complete. The phase and stage fields hold where the run stopped
 * between calls.
 */
#include "rovelin/core/method_run.h"

#include <algorithm>

#include "rovelin/core/cover_search.h"
#include "rovelin/core/tables.h"

namespace rovelin {

namespace {

std::uint64_t Bit(int i) { return std::uint64_t{1} << i; }

MethodStep StepOf(StepKind kind) {
  MethodStep step;
  step.kind = kind;
  return step;
}

}  // namespace

MethodRun::MethodRun(const Problem& problem)
    : n_(problem.columnCount),
      onesCount_(problem.onesRowCount),
      zerosCount_(problem.zerosRowCount),
      subsets_(problem.columnCount),
      coverage_(problem.onesRowCount) {
  for (int i = 0; i < onesCount_; ++i) ones_.push_back(RowMask(problem.onesRows, i));
  for (int k = 0; k < zerosCount_; ++k) zeros_.push_back(RowMask(problem.zerosRows, k));
  if (onesCount_ == 0) phase_ = Phase::Reduction;
}

// n_ and zerosCount_ stay 0. The implicants are default entries with status 0 that only supply the
// count and the status.
MethodRun::MethodRun(const CoverageLists& coverage, int count)
    : onesCount_(coverage.RowCount()), phase_(Phase::Reduction), coverage_(coverage) {
  implicants_.resize(static_cast<std::size_t>(count));
}

MethodStep MethodRun::TermStep(StepKind kind) const {
  MethodStep step = StepOf(kind);
  step.onesRow = row_;
  step.subset = subset_;
  step.columns = columns_;
  return step;
}

bool MethodRun::AtSubsetStart() const {
  return phase_ == Phase::Search && stage_ == SearchStage::SubsetStart && row_ < onesCount_;
}

std::optional<MethodStep> MethodRun::Next(const StepDetail& detail) {
  switch (phase_) {
    case Phase::Search:
      if (stage_ == SearchStage::Checking) return Check();
      if (stage_ == SearchStage::Found) {
        stage_ = SearchStage::Recording;
        return TermStep(StepKind::ImplicantFound);
      }
      if (stage_ == SearchStage::Recording) return Record();
      if (row_ >= onesCount_) {
        phase_ = Phase::Reduction;
        return StepOf(StepKind::SearchDone);
      }
      if (detail.everyCheck) {
        stage_ = SearchStage::Checking;
        zerosRow_ = 0;
        columns_ = subsets_.Mask(subset_);
        return Check();
      }
      subset_ = FirstImplicantSubset(subset_);
      if (subset_ < 0) {
        // Only a repeated row has no term of its own; the data check refuses it.
        ++row_;
        subset_ = 0;
        AdvanceToUncoveredRow();
        // The recursion skips rows with no term until one has a term or the rows run out.
        return Next(detail);
      }
      stage_ = SearchStage::Recording;
      columns_ = subsets_.Mask(subset_);
      return TermStep(StepKind::ImplicantFound);
    case Phase::Reduction:
      return ReduceEssential();
    case Phase::Subsets:
      if (covered_) return Finish(Ending::SubsetFound);
      return NextSubset(detail);
    case Phase::Done:
      break;
  }
  return std::nullopt;
}

void MethodRun::RunToEnd() {
  while (Next(StepDetail{false, false})) {
  }
}

MethodStep MethodRun::Check() {
  MethodStep step = TermStep(StepKind::TermChecked);
  step.zerosRow = zerosRow_;
  // The term matches the zeros row when both agree on every chosen column. Ones 101, zeros 100 and
  // columns 110 give (001 & 110) = 0, so this subset fails.
  step.coversZerosRow = ((ones_[row_] ^ zeros_[zerosRow_]) & columns_) == 0;
  ++zerosRow_;
  if (step.coversZerosRow) {
    stage_ = SearchStage::SubsetStart;
    if (++subset_ == subsets_.Count()) {
      ++row_;
      subset_ = 0;
      AdvanceToUncoveredRow();
    }
  } else if (zerosRow_ == zerosCount_) {
    stage_ = SearchStage::Found;
  }
  return step;
}

MethodStep MethodRun::Record() {
  stage_ = SearchStage::SubsetStart;
  const int number = static_cast<int>(implicants_.size()) + 1;
  implicants_.push_back({row_, subset_, 0});
  MethodStep step = TermStep(StepKind::ImplicantRecorded);
  step.implicant = number;
  for (int w = 0; w < onesCount_; ++w) {
    // Row w is covered when it agrees with row_ on the chosen columns, which row_ itself always
    // does.
    if (((ones_[row_] ^ ones_[w]) & columns_) != 0) continue;
    step.rows |= Bit(w);
    coverage_.Add(w, number);
  }
  coveredRows_ |= step.rows;
  // Covered rows are skipped, so each row yields at most one implicant.
  ++row_;
  subset_ = 0;
  AdvanceToUncoveredRow();
  return step;
}

void MethodRun::AdvanceToUncoveredRow() {
  while (row_ < onesCount_ && ((coveredRows_ >> row_) & 1U)) ++row_;
}

// The first subset at or after `from` whose term of the current row covers no zeros
// row: column c excludes the zeros rows that differ from the ones row in c, and a
// subset is a term that misses every zeros row when its columns exclude them all.
std::int64_t MethodRun::FirstImplicantSubset(std::int64_t from) const {
  std::vector<std::uint64_t> excludes(static_cast<std::size_t>(n_), 0);
  for (int c = 0; c < n_; ++c)
    for (int k = 0; k < zerosCount_; ++k)
      if (((ones_[row_] ^ zeros_[k]) >> (n_ - 1 - c)) & 1U) excludes[c] |= Bit(k);
  // A shift by 64 is undefined, so 64 zeros rows take the all-ones mask directly.
  const std::uint64_t all = zerosCount_ == 64 ? ~std::uint64_t{0} : Bit(zerosCount_) - 1;
  return FirstCover(excludes, all, from);
}

// An implicant is essential when some row is covered by it alone.
MethodStep MethodRun::ReduceEssential() {
  const int count = static_cast<int>(implicants_.size());
  MethodStep step = StepOf(StepKind::EssentialChosen);
  for (int k = 1; k <= count; ++k) {
    bool essential = false;
    // Essentials get status -1 so that MarkEssentialRows leaves them out of the candidates.
    for (int w = 0; w < onesCount_ && !essential; ++w)
      essential =
          coverage_.AtMostOne(w) && !coverage_.List(w).empty() && coverage_.Number(w, 0) == k;
    if (!essential) continue;
    essential_.push_back(k);
    implicants_[k - 1].status = -1;
  }
  for (int w = 0; w < onesCount_; ++w)
    if (coverage_.AtMostOne(w)) step.rows |= Bit(w);
  selected_ = essential_;
  step.numbers = essential_;
  phase_ = Phase::Subsets;
  covered_ = false;
  candidateSubset_ = -1;  // the essential rows are marked first
  return step;
}

// Marks the rows the essential implicants cover and sets aside every implicant that
// covers none of the rows still uncovered (none when every row is covered).
MethodStep MethodRun::MarkEssentialRows() {
  const int count = static_cast<int>(implicants_.size());
  MethodStep step = StepOf(StepKind::EssentialRowsMarked);
  step.rows = RowsCoveredBy(essential_);
  step.numbers = essential_;
  const std::uint64_t all = onesCount_ == 64 ? ~std::uint64_t{0} : Bit(onesCount_) - 1;
  uncovered_ = all & ~step.rows;
  for (int k = 1; k <= count; ++k) {
    FoundImplicant& implicant = implicants_[k - 1];
    // The status ends -1 unless some uncovered row lists k. With no uncovered row, nothing in the
    // inner loop changes it and it stays 0.
    if (implicant.status != 0) continue;
    for (int w = 0; w < onesCount_; ++w) {
      if (!((uncovered_ >> w) & 1U)) continue;
      if (coverage_.Contains(w, k)) {
        implicant.status = 0;
        break;
      }
      implicant.status = -1;
    }
    if (implicant.status == -1) step.setAside.push_back(k);
  }
  // Candidates are the implicants that are neither essential nor set aside, each with the rows it
  // covers for FirstCover.
  for (int k = 1; k <= count; ++k) {
    if (implicants_[k - 1].status == -1) continue;
    candidates_.push_back(k);
    candidateRows_.push_back(RowsCoveredBy({k}));
  }
  return step;
}

MethodStep MethodRun::NextSubset(const StepDetail& detail) {
  if (candidateSubset_ < 0) {
    candidateSubset_ = 0;
    return MarkEssentialRows();
  }
  // Applies only before any subset is tried: when the essentials already cover every row, no
  // candidate is needed.
  if (candidateSubset_ == 0 && uncovered_ == 0) {
    const bool allEssential = essential_.size() == implicants_.size();
    return Finish(allEssential ? Ending::AllEssential : Ending::EssentialSuffice);
  }
  if (candidateSubset_ == 0) candidateSubsets_.SetColumns(static_cast<int>(candidates_.size()));
  if (candidateSubset_ >= candidateSubsets_.Count()) return Finish(Ending::SubsetFound);
  if (!detail.everySubset)
    candidateSubset_ = FirstCover(candidateRows_, uncovered_, candidateSubset_);
  // Coverage lists that no subset completes leave the last choice as it stands.
  if (candidateSubset_ < 0) return Finish(Ending::SubsetFound);
  MethodStep step = StepOf(StepKind::SubsetTried);
  std::vector<int> chosen = essential_;
  // Positions index candidates_, and every choice keeps the essentials. Say the essentials cover
  // rows 0 and 1 of four, and the candidates are 3 (row 2), 4 (row 3) and 5 (rows 2 and 3).
  // Choosing 3 alone leaves row 3 open. Choosing 5 alone covers all, and the next call finishes
  // with the essentials and 5.
  for (int j : candidateSubsets_.Positions(candidateSubset_)) chosen.push_back(candidates_[j]);
  std::sort(chosen.begin(), chosen.end());
  selected_ = chosen;
  step.numbers = chosen;
  step.rows = RowsCoveredBy(chosen);
  const std::uint64_t all = onesCount_ == 64 ? ~std::uint64_t{0} : Bit(onesCount_) - 1;
  step.coversAll = step.rows == all;
  // covered_ makes the next call finish with SubsetFound instead of trying another subset.
  covered_ = step.coversAll;
  ++candidateSubset_;
  return step;
}

MethodStep MethodRun::Finish(Ending ending) {
  phase_ = Phase::Done;
  MethodStep step = StepOf(StepKind::Finished);
  step.ending = ending;
  step.numbers = selected_;
  return step;
}

std::uint64_t MethodRun::RowsCoveredBy(const std::vector<int>& numbers) const {
  std::uint64_t rows = 0;
  for (int w = 0; w < onesCount_; ++w)
    for (int k : numbers)
      if (coverage_.Contains(w, k)) rows |= Bit(w);
  return rows;
}

}  // namespace rovelin
