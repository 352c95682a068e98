#include "rovelin/core/data_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "rovelin/core/tables.h"
#include "rovelin/core/texts.h"
#include "rovelin/core/whole_number.h"

namespace rovelin {

namespace {

// The number after a line's two-character prefix.
std::int32_t LineValue(const std::vector<std::string>& lines, std::size_t i) {
  if (i >= lines.size() || lines[i].size() < 2) return 0;
  return ReadWholeNumber(lines[i].substr(2));
}

}  // namespace

DataFile ParseDataFile(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  DataFile file;
  file.columns = std::clamp(LineValue(lines, 0), 2, 20);
  file.onesRows = std::clamp(LineValue(lines, 1), 1, 50);
  file.zerosRows = std::clamp(LineValue(lines, 2), 1, 50);
  if (lines.size() > 3) file.rowLines.assign(lines.begin() + 3, lines.end());
  return file;
}

std::optional<DataFile> ReadDataFile(const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  if (!input) return std::nullopt;
  std::ostringstream text;
  text << input.rdbuf();
  return ParseDataFile(text.str());
}

std::int64_t FileRowValue(const DataFile& file, std::size_t i, int columns) {
  const std::int64_t value = LineValue(file.rowLines, i);
  return value < 0 || value > (std::int64_t{1} << columns) - 1 ? 0 : value;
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
  ResizeTable(problem.implicants, held.onesRows, 3);
  std::size_t line = 0;
  for (int a = 0; a < held.onesRows; ++a)
    SetRowValue(problem.onesRows, a, FileRowValue(file, line++, held.columns));
  for (int a = 0; a < held.zerosRows; ++a)
    SetRowValue(problem.zerosRows, a, FileRowValue(file, line++, held.columns));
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

std::string SaveFileAtomically(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
    if (!output) return texts::CannotCreateFile + path + ": " + std::strerror(errno);
    output << text;
    output.flush();
    if (!output) {
      output.close();
      std::remove(temporary.c_str());
      return texts::WriteError + path;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string error = std::strerror(errno);
    std::remove(temporary.c_str());
    return texts::CannotSaveFile + path + ": " + error;
  }
  return "";
}

}  // namespace rovelin
