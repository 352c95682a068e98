/*
 * Reads and writes project files: the function data followed by the structure lines that name the
 * realization and its sizes. Reading first checks the magic first line and then the size limit,
 * reads the function data from line index 1, and reads the structure lines from where that reading
 * stopped. A damaged line anywhere raises MalformedLine, which ReadProjectFile turns into a
 * corrupt-file error naming that line. Writing builds every line in memory first, and sizes go out
 * as 2^address inputs and come back through SizeItemOfFileSize plus one.
 */
#include "velkarn/files/project_file.h"

#include <istream>
#include <vector>

#include "velkarn/files/file_lines.h"

namespace velkarn {

namespace {

const engine::Notice kCorrupt{kCorruptFileMessage, "Error", engine::NoticeIcon::Error};
const engine::Notice kNotOurs{"It is not Velkarn file!", "Error", engine::NoticeIcon::Error};
// This is only a warning: the read still succeeds, the function is opened and the design keeps the
// values it was given.
const engine::Notice kNoProjectData{
    "The file does not contain project data!\n\rOnly the function definition has been opened.  ",
    "Warning", engine::NoticeIcon::Warning};

// 2 to the power of the address inputs; an unchosen size (0 address inputs) is written as 1.
std::string SizeText(int addressInputs) { return std::to_string(1 << addressInputs); }

// Writes a keyword line, then one or two size lines, then the gate family for MUX+GATES.
// ReadDesignLines reads the same offsets from the keyword, so the order here must match it.
// Example: a multiplexer with 3 address inputs and NOR gates gives "MUX+GATES", "8", "NOR".
void AppendDesignLines(const engine::Design& design, std::vector<std::string>& lines) {
  switch (design.Structure) {
    case engine::Multiplexer:
      if (design.UseGates) {
        lines.push_back("MUX+GATES");
        lines.push_back(SizeText(design.MuxAddressInputs));
        // Any family other than NandOnly or NorOnly is written as AND+OR+NOT.
        lines.push_back(design.Gates == engine::NandOnly  ? "NAND"
                        : design.Gates == engine::NorOnly ? "NOR"
                                                          : "AND+OR+NOT");
      } else {
        lines.push_back("MUX");
        lines.push_back(SizeText(design.MuxAddressInputs));
      }
      break;
    case engine::Demultiplexer:
      lines.push_back("DMUX");
      lines.push_back(SizeText(design.DmuxAddressInputs));
      break;
    case engine::MultiplexerTree:
      lines.push_back("MUXTREE");
      lines.push_back(SizeText(design.TreeAddressInputs));
      break;
    case engine::MultiplexerAndDemultiplexer:
      lines.push_back("MUX+DMUX");
      lines.push_back(SizeText(design.MdMuxAddressInputs));
      lines.push_back(SizeText(design.MdDmuxAddressInputs));
      break;
  }
}

// The address inputs of a size line.
int AddressInputsOf(const FileLines& file, int index) {
  // Example: a written 8 maps to 2, plus one gives 3 address inputs. A 1, a 2 or any unlisted
  // number maps to 0 and so reads back as 1 address input.
  return SizeItemOfFileSize(file.NumberAt(index)) + 1;
}

// Reads the structure lines from file.Next into `design`, which keeps what was read when
// a line is damaged (MalformedLine); false when the file has none.
bool ReadDesignLines(const FileLines& file, engine::Design& design) {
  // r is the keyword line; its size lines follow at r + 1 and r + 2.
  const int r = file.Next;
  // A missing line reads as an empty keyword and so falls to the false case.
  const std::string keyword = file.Has(r) ? file.Lines[r] : std::string();
  if (keyword == "MUX" || keyword == "MUX+GATES") {
    design.Structure = engine::Multiplexer;
    design.MuxAddressInputs = AddressInputsOf(file, r + 1);
    if (keyword == "MUX+GATES") {
      const std::string& gates = file.Required(r + 2);
      // A gate line the program never writes is damaged data, not a family to guess.
      if (gates == "NAND")
        design.Gates = engine::NandOnly;
      else if (gates == "NOR")
        design.Gates = engine::NorOnly;
      else if (gates == "AND+OR+NOT")
        design.Gates = engine::AndOrNot;
      else
        throw MalformedLine{r + 2};
    }
    // This is set only after the gate line has parsed. A bad gate line therefore throws with
    // Structure and MuxAddressInputs already changed but UseGates as it was.
    design.UseGates = keyword == "MUX+GATES";
  } else if (keyword == "DMUX") {
    design.Structure = engine::Demultiplexer;
    design.DmuxAddressInputs = AddressInputsOf(file, r + 1);
  } else if (keyword == "MUXTREE") {
    design.Structure = engine::MultiplexerTree;
    design.TreeAddressInputs = AddressInputsOf(file, r + 1);
  } else if (keyword == "MUX+DMUX") {
    design.Structure = engine::MultiplexerAndDemultiplexer;
    design.MdMuxAddressInputs = AddressInputsOf(file, r + 1);
    design.MdDmuxAddressInputs = AddressInputsOf(file, r + 2);
  } else {
    // With no structure keyword, `design` is left exactly as given.
    return false;
  }
  return true;
}

}  // namespace

int SizeItemOfFileSize(int size) {
  switch (size) {
    case 4:
      return 1;
    case 8:
      return 2;
    case 16:
      return 3;
    default:
      return 0;
  }
}

// Starts from `current`, so a file without structure lines, or one damaged partway, keeps the rest
// of the caller's design.
ProjectRead ReadProjectFile(std::istream& in, const engine::Design& current) {
  ProjectRead read;
  read.ChosenDesign = current;
  FileLines file = ReadFileLines(in, kMagicLine);
  // The magic line is checked before TooLarge, so a foreign file that is also oversized is
  // reported as not ours.
  if (file.Lines.empty() || file.Lines[0] != kMagicLine) {
    read.Error = FileError{kNotOurs, false, "line 1"};
    return read;
  }
  if (file.TooLarge) {
    read.Error = FileError{kCorrupt, false, kTooLargeDetail};
    return read;
  }
  file.Next = 1;
  try {
    if (!ReadFunctionData(file, read.Function)) {
      read.Error = FileError{kCorrupt, true, LineDetail(file, file.Next)};
      return read;
    }
    read.HasDesign = ReadDesignLines(file, read.ChosenDesign);
    // Missing structure lines are not an error; the function is still returned, with HasDesign
    // false.
    if (!read.HasDesign) read.Warnings.push_back(kNoProjectData);
  } catch (const MalformedLine& damaged) {
    // This catches damage in both the function data and the structure lines, and names the line
    // index the exception carries.
    read.Error = FileError{kCorrupt, false, LineDetail(file, damaged.index)};
  }
  return read;
}

std::optional<FileError> WriteProjectFile(std::ostream& out, const FunctionData& function,
                                          const engine::Design& design) {
  std::vector<std::string> lines;
  // Returning here, before WriteFileLines, means the stream gets nothing when the function has
  // nothing to save.
  if (auto error = FunctionDataLines(function, lines)) return error;
  AppendDesignLines(design, lines);
  WriteFileLines(out, lines);
  return std::nullopt;
}

}  // namespace velkarn
