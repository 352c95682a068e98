#pragma once

namespace velkarn::cli {

// Parses the command line and runs its command; the exit status.
int RunCli(int argc, char** argv);

// True when the command line asks for a picture (--export), which velkarn-render writes.
bool WantsExport(int argc, char** argv);

}  // namespace velkarn::cli
