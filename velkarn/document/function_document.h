#pragma once

#include <array>
#include <string>
#include <vector>

namespace velkarn {

// An ordered list of text lines: the stores that the original windows kept in list boxes.
using TextList = std::vector<std::string>;

enum RepresentationKind { RepNone = 0, RepDecimal = 1, RepLiteral = 2 };

// The one function that the program designs, with the document state it belongs to.
// Stores keep the names of the controls that held them.
struct FunctionDocument {
  RepresentationKind Representation = RepNone;

  TextList Ones;       // Ones (decimal terms)
  TextList Zeros;      // Zeros
  TextList DontCares;  // Don't cares
  TextList OnesBackup, ZerosBackup,
      DontCaresBackup;  // backups taken when the canonical entry opens

  std::string FunctionText;                // the function text
  std::string FunctionTextBackup = "tmp";  // backup of FunctionText
  // "1" or "0" when a file's canonical function was a constant, which opens with an empty
  // FunctionText; saving writes it back. Emptied whenever another function is entered.
  std::string ConstantRead;
  bool CheckBoxEnableMin = true;  // "Minimize" of the literal entry

  std::array<std::string, 10> VariableNames{};
  int VariableNameCount = 0;

  bool FunctionModified = false;
  bool ProjectModified = false;
  bool FunctionSaveOk = false;  // the last save of the function file succeeded
  bool ProjectSaveOk = false;
  bool FunctionHasFile = false;  // the function was opened from or saved to a file
  bool ProjectHasFile = false;
  std::string FunctionFileName, ProjectFileName;
  std::string FunctionFilePath, ProjectFilePath;

  void ClearVariableNames();
  void AddVariableName(const std::string& name);
};

// The smallest n from 1 to 10 with value < 2^n; -1 for 1024 or more.
int BitsNeeded(int value);
// (2^n - 1) - value: the complemented variables of a minterm of width n.
int NegativeMask(int value, int n);

}  // namespace velkarn
