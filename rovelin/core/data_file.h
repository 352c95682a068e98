#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rovelin/core/problem.h"

namespace rovelin {

// A data file as read: the header's three dimensions and the values of the rows that
// the table created from them holds (its dimensions held so that rows can differ),
// taken by position: the first for the ones rows, the rest for the zeros rows.
//
//   n-4      1-2      0-1      1:5      1:12      0:15
struct DataFile {
  int columns = 2;
  int onesRows = 1;
  int zerosRows = 1;
  std::vector<std::int64_t> rowValues;
};

// How the messages below put their texts (from rovelin/core/texts.h) into words: as
// written, in Polish (the command line), or in the window's language.
using Wording = std::string (*)(const char* text);
inline std::string AsWritten(const char* text) { return text; }

// Reads LF or CRLF text. A text that is no data file gives the reason, in the user's
// words: the line and what it should hold. Lines after the table's rows are ignored.
std::variant<DataFile, std::string> ParseDataFile(const std::string& text,
                                                  Wording words = AsWritten);
// No data file comes near this size: 3 header lines and 100 rows take some 1200 bytes.
inline constexpr std::size_t kMaxDataFileBytes = 1 << 16;
// The text of a file as far as a data file can reach, or the message why there is none.
struct TextRead {
  std::optional<std::string> text;
  std::string refusal;  // BadFileName, or the file is far larger than a data file
};
// Reads a file, stopping at once where it cannot be a data file: after a first line
// that does not begin with "n-" (ParseDataFile then says why), or past
// kMaxDataFileBytes (refused), so that a huge or endless file ends quickly.
TextRead ReadTextFile(const std::string& path, Wording words = AsWritten);
// The same on a stream that is open already (standard input).
TextRead ReadText(std::istream& input, Wording words = AsWritten);
// Why a file named by the user (not chosen in a dialog) cannot be read, naming it: it
// does not exist, or it is a folder; nothing when it may be read.
std::optional<std::string> NamedFileRefusal(const std::string& path, Wording words = AsWritten);
// Nothing when the file cannot be opened or holds no data file.
std::optional<DataFile> ReadDataFile(const std::string& path);
// The table that the file describes, its dimensions held so that rows can differ; a
// row the file gives no value for is 0.
Problem ProblemFromFile(const DataFile& file);

// The file text of a table, lines ended by CRLF. The header holds the dimensions of
// the table and each row the value of its cells, so that the file always reads back
// as the table that was saved.
std::string DataFileText(const Problem& problem);

}  // namespace rovelin
