#pragma once

#include <string>

namespace platform::console {

// The exit status of a command-line program whose standard output was lost.
inline constexpr int kOutputLost = 3;

// Flushes standard output at the end of a command-line program. When something written
// to it was lost (a full disk, a closed file), says so on standard error, as `message`
// followed by the system's reason, and gives kOutputLost; otherwise gives `status`.
int FinishStandardOutput(int status, const std::string& message);

}  // namespace platform::console
