#pragma once

namespace velkarn::cli {

// Runs velkarn-render, found beside this program, with the same arguments in place of
// this process. Returns only when it cannot be started: the exit status, after the
// message on standard error.
int ExecRenderer(int argc, char** argv);

}  // namespace velkarn::cli
