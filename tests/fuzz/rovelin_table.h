#pragma once

#include <string>

namespace fuzzing {

// A data file's text as rovelin's Open takes it: refused with a reason, or read into the
// table it describes.
struct LoadedTable {
  std::string refusal;        // why the text is no data file; empty when it is one
  int n = 0, m1 = 0, m0 = 0;  // the dimensions of the table created
  bool rowsDistinct = false;  // the check before a run finds no repeated row
  std::string saved;          // the table's file text, as Save writes it
};

LoadedTable LoadDataText(const std::string& text);

// Saves the text to the path with the atomic save and opens that file; false when
// either fails.
bool SaveAndOpen(const std::string& text, const std::string& path, LoadedTable& opened);

}  // namespace fuzzing
