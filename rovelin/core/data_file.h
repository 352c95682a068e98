#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rovelin/core/problem.h"

namespace rovelin {

// A data file as read: the header's three dimensions, held to the fields' ranges
// (n 2..20, m1 and m0 1..50), and the row lines that follow, as they stand. Rows are
// taken by position, not by their "1:" or "0:" prefixes.
//
//   n-4      1-2      0-1      1:5      1:12      0:15
struct DataFile {
  int columns = 2;
  int onesRows = 1;
  int zerosRows = 1;
  std::vector<std::string> rowLines;
};

// Reads LF or CRLF text; never fails (missing or unreadable numbers count as 0).
DataFile ParseDataFile(const std::string& text);
// Nothing when the file cannot be opened.
std::optional<DataFile> ReadDataFile(const std::string& path);
// The value of row line i for a table of n columns: the number after the line's
// two-character prefix, 0 when the line is missing, unreadable or out of 0..2^n-1.
std::int64_t FileRowValue(const DataFile& file, std::size_t i, int columns);
// The table that the file describes, its dimensions held so that rows can differ.
Problem ProblemFromFile(const DataFile& file);

// The file text of a table, lines ended by CRLF. The header holds the dimensions of
// the table and each row the value of its cells, so that the file always reads back
// as the table that was saved.
std::string DataFileText(const Problem& problem);
// Writes the text beside the target and renames it over the target, so that a failed
// save leaves the old file whole. Returns an error text, empty on success.
std::string SaveFileAtomically(const std::string& path, const std::string& text);

}  // namespace rovelin
