#pragma once

#include <string>

namespace platform::console {

// The exit status of a command-line program whose standard output was lost.
inline constexpr int kOutputLost = 3;

// The system's reason for an error number, in the program's language.
using ReasonText = std::string (*)(int error);
// The system's own text (English under the C locale).
std::string SystemReason(int error);

// Flushes standard output at the end of a command-line program. When something written
// to it was lost (a full disk, a closed file), says so on standard error, as `message`
// followed by the system's reason, and gives kOutputLost; otherwise gives `status`.
int FinishStandardOutput(int status, const std::string& message, ReasonText reason = SystemReason);

}  // namespace platform::console
