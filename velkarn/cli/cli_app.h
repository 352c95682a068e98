#pragma once

#include <string_view>

namespace velkarn::cli {

// Parses the command line and runs its command; the exit status, which is
// platform::console::kOutputLost when standard output could not be written. `program` names the
// program in its help (velkarn-render runs the same commands).
int RunCli(int argc, char** argv, std::string_view program = "velkarn-cli");

// True when the command line asks for a picture (--export), which velkarn-render writes.
bool WantsExport(int argc, char** argv);

}  // namespace velkarn::cli
