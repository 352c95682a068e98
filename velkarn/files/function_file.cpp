#include "velkarn/files/function_file.h"

#include <cctype>
#include <istream>

#include "velkarn/files/file_lines.h"

namespace velkarn {

namespace {

const engine::Notice kCorrupt{kCorruptFileMessage, "Error", engine::NoticeIcon::Error};
const engine::Notice kBlank{"Data to save cannot be blank!   ", "Error", engine::NoticeIcon::Error};

// A term line of a canonical group must be a term the program can hold: 0 to 1023.
bool IsTermLine(const std::string& line) {
  if (line.empty() || line.size() > 4) return false;
  for (char c : line) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return std::stoi(line) < 1024;
}

}  // namespace

engine::Notice SaveFailedNotice(const std::string& reason) {
  return engine::Notice::Filled(kSaveFailedText, {reason}, "Warning!", engine::NoticeIcon::Warning);
}

FunctionData FunctionData::Of(const FunctionDocument& document) {
  FunctionData data;
  data.Representation = document.Representation;
  data.Ones = document.Ones;
  data.Zeros = document.Zeros;
  data.DontCares = document.DontCares;
  data.FunctionText = document.FunctionText;
  if (data.Representation == RepDecimal && data.FunctionText.empty())
    data.FunctionText = document.ConstantRead;
  return data;
}

bool ReadFunctionData(FileLines& file, FunctionData& f) {
  const std::vector<std::string>& lines = file.Lines;
  const int count = static_cast<int>(lines.size());
  int i = file.Next;
  if (i >= count) return false;
  const std::string& k = lines[i++];
  file.Next = i - 1;  // where the data broke off, when it does
  if (k == "DECIMAL") {
    f.Representation = RepDecimal;
    for (TextList* group : {&f.Ones, &f.Zeros, &f.DontCares}) {
      const int terms = file.NumberAt(i++);
      // A count beyond the lines that follow, or a term the program cannot hold, is a
      // damaged file: the groups feed the minimization, which takes terms 0 to 1023.
      if (terms < 0 || terms > count - i) throw MalformedLine{i - 1};
      group->clear();
      for (int n = 0; n < terms; ++n) {
        if (!IsTermLine(lines[i])) throw MalformedLine{i};
        group->push_back(lines[i++]);
      }
    }
    // The program never writes a canonical function without terms; it could not be
    // saved again.
    if (f.Ones.empty() && f.Zeros.empty() && f.DontCares.empty()) throw MalformedLine{i - 1};
    if (i < count && lines[i] == "MINIMIZED") {
      ++i;
      std::string joined;
      while (true) {
        if (i >= count) {
          file.Next = i;
          return false;
        }
        if (lines[i] == "-") break;
        joined += lines[i++];
      }
      ++i;
      const bool constant = joined == "1" || joined == "0";
      f.Constant = constant ? joined : std::string();
      f.FunctionText = constant ? std::string() : joined;
    } else {
      ++i;  // the line after the groups is skipped; the function text stays empty
    }
    file.Next = i;
    return true;
  }
  if (k == "LITERAL") {
    f.Representation = RepLiteral;
    f.FunctionText = file.Required(i++);
    // Nor a literal function without its text.
    if (f.FunctionText.empty()) throw MalformedLine{i - 1};
    file.Next = i;
    return true;
  }
  return false;
}

std::optional<FileError> FunctionDataLines(const FunctionData& f, std::vector<std::string>& lines) {
  lines.push_back(kMagicLine);
  if (f.Representation == RepDecimal) {
    if (f.Ones.empty() && f.Zeros.empty() && f.DontCares.empty())
      return FileError{kBlank, false, ""};
    lines.push_back("DECIMAL");
    for (const TextList* group : {&f.Ones, &f.Zeros, &f.DontCares}) {
      lines.push_back(std::to_string(group->size()));
      lines.insert(lines.end(), group->begin(), group->end());
    }
    lines.push_back("MINIMIZED");
    lines.push_back(f.FunctionText);
    lines.push_back("-");
  } else if (f.Representation == RepLiteral) {
    if (f.FunctionText.empty()) return FileError{kBlank, false, ""};
    lines.push_back("LITERAL");
    lines.push_back(f.FunctionText);
  }
  return std::nullopt;
}

FunctionRead ReadFunctionFile(std::istream& in) {
  FunctionRead read;
  FileLines file = ReadFileLines(in, kMagicLine);
  if (file.TooLarge) {
    read.Error = FileError{kCorrupt, false, kTooLargeDetail};
    return read;
  }
  if (file.Lines.empty() || file.Lines[0] != kMagicLine) {
    read.Error = FileError{kCorrupt, false, "line 1"};
    return read;
  }
  file.Next = 1;
  try {
    if (!ReadFunctionData(file, read.Function))
      read.Error = FileError{kCorrupt, true, LineDetail(file, file.Next)};
  } catch (const MalformedLine& damaged) {
    read.Error = FileError{kCorrupt, false, LineDetail(file, damaged.index)};
  }
  return read;
}

std::optional<FileError> WriteFunctionFile(std::ostream& out, const FunctionData& function) {
  std::vector<std::string> lines;
  if (auto error = FunctionDataLines(function, lines)) return error;
  WriteFileLines(out, lines);
  return std::nullopt;
}

}  // namespace velkarn
