#pragma once

namespace rovelin::cli {

// Parses rovelin-cli's command line and runs its command: the exit status, which is
// platform::console::kOutputLost when standard output could not be written.
int RunCli(int argc, char** argv);

}  // namespace rovelin::cli
