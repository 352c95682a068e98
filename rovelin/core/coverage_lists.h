#pragma once

#include <vector>

namespace rovelin {

// Per ones row, the numbers (1-based) of the implicants that cover it, in the order added.
class CoverageLists {
 public:
  explicit CoverageLists(int onesRows) : lists_(static_cast<std::size_t>(onesRows)) {}

  void Add(int row, int number) { lists_[row].push_back(number); }
  void RemoveLast(int row) {
    if (!lists_[row].empty()) lists_[row].pop_back();
  }
  bool AtMostOne(int row) const { return lists_[row].size() <= 1; }
  int Number(int row, int j) const { return lists_[row][j]; }
  bool Contains(int row, int number) const;
  bool AllCovered() const;

  int RowCount() const { return static_cast<int>(lists_.size()); }
  const std::vector<int>& List(int row) const { return lists_[row]; }

 private:
  std::vector<std::vector<int>> lists_;
};

}  // namespace rovelin
