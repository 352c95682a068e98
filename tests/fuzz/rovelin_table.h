#pragma once

#include <string>

namespace fuzzing {

// A data file's text loaded into a new table, as rovelin's Open does.
struct LoadedTable {
  int n = 0, m1 = 0, m0 = 0;  // the dimensions of the table created
  bool dataAccepted = false;  // the check before a run
  std::string saved;          // the table's file text, as Save writes it
};

// Reads the text, creates and fills the table, checks it and writes it back.
LoadedTable LoadDataText(const std::string& text);

// Saves the text to the path with the atomic save and opens that file; false when
// either fails.
bool SaveAndOpen(const std::string& text, const std::string& path, LoadedTable& opened);

}  // namespace fuzzing
