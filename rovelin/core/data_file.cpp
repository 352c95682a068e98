/*
 * Converts between the data-file text and a Problem table, and reads that text from a file or
 * stream. ReadTextFile or ReadText gather the bytes and stop early when the text cannot be a data
 * file. ParseDataFile then splits the text into lines, checks the three header counts and each row
 * value through Field, and builds a DataFile. ProblemFromFile turns a DataFile into a table, and
 * DataFileText writes a table back in the same format. Every message is worded through the Wording
 * function passed in.
 */
#include "rovelin/core/data_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "rovelin/core/tables.h"
#include "rovelin/core/texts.h"
#include "rovelin/core/whole_number.h"

namespace rovelin {

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final newline adds no empty line, so "n-2\r\n" gives one line; blank lines inside the text
  // are kept as empty strings.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// A line as the message quotes it: printable ASCII, at most 24 characters.
std::string Quoted(const std::string& line) {
  std::string shown;
  // Each byte outside printable ASCII shows as '?', and so does each byte of a multibyte
  // character.
  for (char c : line.substr(0, 24)) shown += c >= ' ' && c <= '~' ? c : '?';
  if (line.size() > 24) shown += "\u2026";
  return shown;
}

// The number after a line's two-character prefix when the prefix is the expected one
// and the number lies in [low, high]; otherwise the reason, as the message gives it.
std::variant<std::int64_t, std::string> Field(const std::vector<std::string>& lines, std::size_t i,
                                              const char* prefix, const std::string& expected,
                                              std::int64_t low, std::int64_t high, Wording words) {
  const std::string where =
      words(texts::InLine) + std::to_string(i + 1) + words(texts::Expected) + expected;
  if (i >= lines.size()) return where + words(texts::FileEnds);
  const std::string& line = lines[i];
  // A line shorter than the prefix fails this compare and falls through to the message below.
  if (line.compare(0, 2, prefix) == 0) {
    const std::optional<std::int32_t> value = ParseWholeNumber(line.substr(2));
    if (value && *value >= low && *value <= high) return std::int64_t{*value};
  }
  return where + words(texts::ButFound) + Quoted(line) + words(texts::QuoteEnd);
}

}  // namespace

std::variant<DataFile, std::string> ParseDataFile(const std::string& text, Wording words) {
  // A byte order mark, as some editors write it, is no part of the first line.
  const std::string_view bom = "\xEF\xBB\xBF";
  const bool marked = text.compare(0, bom.size(), bom) == 0;
  const std::vector<std::string> lines = SplitLines(marked ? text.substr(bom.size()) : text);
  // Only an empty text, or one holding just the mark, has no lines; a lone newline gives one empty
  // line, which the header check refuses.
  if (lines.empty()) return words(texts::EmptyDataFile);
  auto refused = [words](const std::string& reason) {
    return words(texts::NotADataFile) + "\r\n" + reason;
  };
  // The header, each count within what the lines before it leave: n elements give 2^n
  // different rows, all of which the ones and zeros rows must fit.
  std::int64_t header[3];
  const char* prefixes[3] = {"n-", "1-", "0-"};
  const char* expected[3] = {texts::ExpectColumns, texts::ExpectOnesRows, texts::ExpectZerosRows};
  for (std::size_t i = 0; i < 3; ++i) {
    std::int64_t high = 20;
    if (i > 0) {
      // The ones rows must leave at least one row for the zeros rows, and the zeros rows must fit
      // what the ones rows leave. For n = 2 that allows at most 3 ones rows, and with 3 of them at
      // most 1 zeros row. Both counts are capped at 50.
      const std::int64_t rows = (std::int64_t{1} << header[0]) - (i == 2 ? header[1] : 1);
      high = std::min<std::int64_t>(50, rows);
    }
    auto field = Field(lines, i, prefixes[i], words(expected[i]) + std::to_string(high),
                       i == 0 ? 2 : 1, high, words);
    if (auto* reason = std::get_if<std::string>(&field)) return refused(*reason);
    header[i] = std::get<std::int64_t>(field);
  }
  DataFile file;
  file.columns = static_cast<int>(header[0]);
  file.onesRows = static_cast<int>(header[1]);
  file.zerosRows = static_cast<int>(header[2]);
  const std::int64_t highest = (std::int64_t{1} << file.columns) - 1;
  const std::string range = std::to_string(highest);
  const std::size_t rowCount = static_cast<std::size_t>(file.onesRows + file.zerosRows);
  for (std::size_t r = 0; r < rowCount; ++r) {
    const bool ones = r < static_cast<std::size_t>(file.onesRows);
    // The ones rows come first, then the zeros rows; each value lies between 0 and 2^n - 1.
    auto field = Field(lines, 3 + r, ones ? "1:" : "0:",
                       words(ones ? texts::ExpectOnesValue : texts::ExpectZerosValue) + range, 0,
                       highest, words);
    if (auto* reason = std::get_if<std::string>(&field)) return refused(*reason);
    file.rowValues.push_back(std::get<std::int64_t>(field));
  }
  // Blank lines may end the file; anything else there is no part of the format.
  for (std::size_t i = 3 + rowCount; i < lines.size(); ++i) {
    if (lines[i].find_first_not_of(" \t") == std::string::npos) continue;
    return refused(words(texts::InLine) + std::to_string(i + 1) + words(texts::Expected) +
                   words(texts::ExpectEnd) + words(texts::ButFound) + Quoted(lines[i]) +
                   words(texts::QuoteEnd));
  }
  return file;
}

TextRead ReadTextFile(const std::string& path, Wording words) {
  std::ifstream input(path, std::ios::binary);
  if (!input) return {std::nullopt, words(texts::BadFileName)};
  return ReadText(input, words);
}

TextRead ReadText(std::istream& input, Wording words) {
  std::string text;
  char chunk[4096];
  // A last partial chunk fails the read but still leaves its byte count in gcount, so it is
  // appended too.
  while (input.read(chunk, sizeof chunk) || input.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(input.gcount()));
    if (text.size() > kMaxDataFileBytes)
      return {std::nullopt, words(texts::NotADataFile) + "\r\n" + words(texts::DataFileTooLarge)};
    // Once two bytes are in, a text that does not begin with "n-" is cut at its first newline or
    // at 64 bytes, whichever comes first. It is returned without a refusal, so that ParseDataFile
    // gives the reason.
    if (text.size() >= 2 && text.compare(0, 2, "n-") != 0) {
      // Enough of the first line for the message that quotes it.
      return {text.substr(0, std::min(text.find('\n'), std::size_t{64})), ""};
    }
  }
  return {std::move(text), ""};
}

std::optional<std::string> NamedFileRefusal(const std::string& path, Wording words) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // The error_code overload does not throw; a path whose status cannot be read reports as not
  // found.
  if (!std::filesystem::exists(status))
    return words(texts::CannotOpenPrefix) + path + words(texts::NoSuchFile);
  if (std::filesystem::is_directory(status))
    return words(texts::CannotOpenPrefix) + path + words(texts::NotAFile);
  return std::nullopt;
}

std::optional<DataFile> ReadDataFile(const std::string& path) {
  // Uses the default wording, and any refusal message is dropped.
  const std::optional<std::string> text = ReadTextFile(path).text;
  if (!text) return std::nullopt;
  auto parsed = ParseDataFile(*text);
  if (auto* file = std::get_if<DataFile>(&parsed)) return std::move(*file);
  return std::nullopt;
}

Problem ProblemFromFile(const DataFile& file) {
  const Dimensions held = HoldDimensions(file.columns, file.onesRows, file.zerosRows);
  Problem problem;
  problem.columnCount = held.columns;
  problem.onesRowCount = held.onesRows;
  problem.zerosRowCount = held.zerosRows;
  problem.subsets.SetColumns(held.columns);
  ResizeTable(problem.onesRows, held.onesRows, held.columns);
  ResizeTable(problem.zerosRows, held.zerosRows, held.columns);
  // Three cells per implicant, as DopiszImplikant fills them: ones row, selection index and
  // status. Each ones row adds at most one implicant.
  ResizeTable(problem.implicants, held.onesRows, 3);
  auto value = [&](std::size_t i) { return i < file.rowValues.size() ? file.rowValues[i] : 0; };
  // The line counter runs across both tables, so zeros row a takes value onesRows + a.
  std::size_t line = 0;
  for (int a = 0; a < held.onesRows; ++a) SetRowValue(problem.onesRows, a, value(line++));
  for (int a = 0; a < held.zerosRows; ++a) SetRowValue(problem.zerosRows, a, value(line++));
  return problem;
}

std::string DataFileText(const Problem& problem) {
  std::string text = "n-" + std::to_string(problem.columnCount) + "\r\n";
  text += "1-" + std::to_string(problem.onesRowCount) + "\r\n";
  text += "0-" + std::to_string(problem.zerosRowCount) + "\r\n";
  for (int a = 0; a < problem.onesRowCount; ++a)
    text += "1:" + std::to_string(RowValue(problem.onesRows, a)) + "\r\n";
  for (int a = 0; a < problem.zerosRowCount; ++a)
    text += "0:" + std::to_string(RowValue(problem.zerosRows, a)) + "\r\n";
  return text;
}

}  // namespace rovelin
