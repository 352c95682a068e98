#pragma once

// What the realize-style commands' tests share: a command's outcome, and the options of
// one function text realized in one design.

#include <string>

#include "velkarn/cli/realize_command.h"

namespace velkarn::cli::testing_support {

struct CliRun {
  int status;
  std::string out, err;
};

inline RealizeOptions Options(const std::string& function, const std::string& structure,
                              int size = 0, int dmuxSize = 0, const std::string& gates = "nand") {
  RealizeOptions options;
  options.function = function;
  options.structure = structure;
  options.size = size;
  options.dmuxSize = dmuxSize;
  options.gates = gates;
  return options;
}

}  // namespace velkarn::cli::testing_support
