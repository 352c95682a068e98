#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

// A property every input must keep. When it does not, the target aborts, and
// libFuzzer saves the input as a finding.
void Require(bool holds, const char* property);

// A path in a folder of this process, for the files a target writes and reads: inside
// $VR_FUZZ_SCRATCH when set, else in memory (/dev/shm) where the system has it.
std::string ScratchPath(const std::string& name);

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

// The input split at line feeds; a line's carriage return stays.
std::vector<std::string> SplitLines(const std::string& text);

// The 2^n values of x0..x9 (bit k is xk) for which a sum of products such as "x3~x1+x0"
// is true, read independently of the program's own parser: "1" is every value,
// "0" or "" none.
std::vector<bool> TruthTable(const std::string& sum, int variables);

}  // namespace fuzzing
