#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rovelin {

// One step of the ones-and-zeros table method, as MethodRun produces it. Rows are
// 0-based, implicant numbers 1-based; a row set is a mask with bit w for ones row w.
//
// The search, for every ones row that no implicant covers yet, tries the column subsets
// in their order: each term is checked against the zeros rows one by one until one of
// them agrees with it (TermChecked with coversZerosRow, the term is rejected) or none
// does (ImplicantFound, then ImplicantRecorded). The reduction then takes the essential
// implicants, sets aside those that cover only rows the essential ones cover, and
// tries subsets of the others, smallest first, until the cover is complete.
enum class StepKind {
  TermChecked,          // onesRow, subset, zerosRow, coversZerosRow
  ImplicantFound,       // onesRow, subset
  ImplicantRecorded,    // implicant, onesRow, subset, rows: the ones rows it covers
  SearchDone,           //
  EssentialChosen,      // numbers: the essential implicants; rows: those with at most one
  EssentialRowsMarked,  // numbers: essential; rows: covered by them; setAside
  SubsetTried,          // numbers: selected (essential and subset); rows: covered; coversAll
  Finished,             // ending; numbers: the selected implicants, the solution
};

enum class Ending {
  AllEssential,      // every implicant is essential: nothing to reduce
  EssentialSuffice,  // the essential implicants cover every row, others are left out
  SubsetFound,       // the essential implicants with the first covering subset
};

struct MethodStep {
  StepKind kind = StepKind::SearchDone;
  int onesRow = -1;
  std::int64_t subset = -1;
  std::uint64_t columns = 0;  // the subset as a mask, bit n-1-c for column c
  int zerosRow = -1;
  bool coversZerosRow = false;
  int implicant = 0;
  std::uint64_t rows = 0;
  std::vector<int> numbers;
  std::vector<int> setAside;
  bool coversAll = false;
  Ending ending = Ending::SubsetFound;
};

// The step as one line of text, for reading and for golden files, e.g.
// "check row 0 subset 10 zeros row 0: covers" or "record 1: row 0 subset 01, rows 0 1".
std::string StepText(const MethodStep& step, int columns);

}  // namespace rovelin
