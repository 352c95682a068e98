#pragma once

#include <iosfwd>
#include <optional>

#include "velkarn/engine/design.h"
#include "velkarn/engine/notice.h"
#include "velkarn/files/function_file.h"

namespace velkarn {

// A project file is the function data followed by the structure lines, e.g.
//   MUX+GATES / 8 / NOR      a multiplexer of size 8 with NOR gates
//   MUX+DMUX / 4 / 2         a multiplexer of 4 and a demultiplexer of 2 inputs
// Sizes are 2 to the power of the address inputs; an unchosen size of the
// multiplexer-and-demultiplexer structure is written as 1.
struct ProjectRead {
  FunctionData Function;
  // The design given to the reader, changed by the structure lines read (as far as it got).
  engine::Design ChosenDesign;
  bool HasDesign = false;    // the file held structure lines
  engine::Notices Warnings;  // shown after a reading without error
  std::optional<FileError> Error;
};

// Reads a project file; structure lines change `current`, the design before the reading.
ProjectRead ReadProjectFile(std::istream& in, const engine::Design& current);

// Writes the project file; the error when the function has nothing to save.
std::optional<FileError> WriteProjectFile(std::ostream& out, const FunctionData& function,
                                          const engine::Design& design);

// The address inputs minus one that a size line stands for: 4 -> 1, 8 -> 2, 16 -> 3,
// any other number -> 0 (one address input).
int SizeItemOfFileSize(int size);

}  // namespace velkarn
