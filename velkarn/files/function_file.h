#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/notice.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn {

// The function as a function file (and the head of a project file) holds it:
//   VELKARN / DECIMAL / 3 / 1 / 3 / 5 / 1 / 0 / 0 / MINIMIZED / ~x1x0+~x2x0 / -
// is the canonical function with Ones 1, 3, 5, the Zero 0 and no Don't cares, and
//   VELKARN / LITERAL / x3x1+~x3x0
// a literal one. Lines end with CR LF when written; LF alone is read too.
struct FunctionData {
  RepresentationKind Representation = RepNone;  // RepNone: no keyword was read
  TextList Ones, Zeros, DontCares;
  std::string FunctionText;  // a constant minimized text ("1" or "0") reads as empty
  std::string Constant;      // that constant text, kept so that saving writes it back

  // The document's data to write; a canonical function opened as a constant gets back
  // the constant text that reading emptied.
  static FunctionData Of(const FunctionDocument& document);
};

// Why a file could not be read or written, with the message the user is shown.
struct FileError {
  engine::Notice Message;
  // The function data broke off (a keyword that is not ours, no "-" after the minimized
  // text) rather than holding a damaged line: a function file still counts as opened.
  bool DataBrokeOff = false;
  // Where the reading stopped ("line 4"), which the command line adds to the message.
  std::string Where;
};

// Where a file far larger than any of ours stopped being read.
inline constexpr const char* kTooLargeDetail = "the file is far larger than a Velkarn file can be";

// A reading: what was read, as far as the reader got, and the error that stopped it.
struct FunctionRead {
  FunctionData Function;
  std::optional<FileError> Error;
};

// Reads a function file.
FunctionRead ReadFunctionFile(std::istream& in);

// Writes the function file; the error when there is nothing to save (no term of a
// canonical function, no text of a literal one).
std::optional<FileError> WriteFunctionFile(std::ostream& out, const FunctionData& function);

// The function data alone, shared with the project file. Reading starts at file.Next
// (the line after the magic line) and leaves it after the data; false when the data
// broke off, and a damaged line throws MalformedLine (file_lines.h). Writing gives the
// lines from the magic line on, or the error when there is nothing to save.
struct FileLines;
bool ReadFunctionData(FileLines& file, FunctionData& function);
std::optional<FileError> FunctionDataLines(const FunctionData& function,
                                           std::vector<std::string>& lines);

// "File saving error!" followed by the system's reason for it (%1); the windows show it
// translated.
inline constexpr const char* kSaveFailedText =
    VELKARN_TEXT("velkarn::Notice", "File saving error! \n\rThe file cannot been saved!  \n\r%1");
engine::Notice SaveFailedNotice(const std::string& reason);

inline constexpr const char* kMagicLine = "VELKARN";
inline constexpr const char* kCorruptFileMessage = "Unsupported file type or data is corrupted!";

}  // namespace velkarn
