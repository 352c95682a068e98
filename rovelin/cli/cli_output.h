#pragma once

#include <string>

namespace rovelin::cli {

// Exit statuses, as the help and the manual page list them.
inline constexpr int kDone = 0;
inline constexpr int kUnexpected = 1;
inline constexpr int kRefused = 2;
// 3 is platform::console::kOutputLost.
inline constexpr int kWrongCommandLine = 64;

// Reports a refusal and gives its status: on standard error as one line, or with `json`
// as the one JSON object on standard output, {"error": the line}, so that a script
// reading the output reads the message too.
int Report(const std::string& message, bool json, int status = kRefused);

// The system's reason for a lost output in Polish.
std::string PolishReason(int error);

}  // namespace rovelin::cli
