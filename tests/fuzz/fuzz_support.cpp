/*
 * Helpers shared by the fuzz targets. A broken property aborts the process so libFuzzer keeps the
 * input. Each process creates one scratch folder on first use and removes it at exit. Files are
 * written and read as raw bytes. A sum of products is turned into a truth table by its own small
 * reader, so targets can check the program's results against it.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fuzzing {

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", property);
  std::abort();
}

std::string ScratchPath(const std::string& name) {
  // Kept until the process ends, when the folder goes with it.
  static const std::filesystem::path* folder = [] {
    // scripts/fuzz.sh names a folder that it removes afterwards, also after a crash.
    const char* chosen = std::getenv("VR_FUZZ_SCRATCH");
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base = chosen != nullptr ? std::filesystem::path(chosen)
                                       : std::filesystem::is_directory(shm)
                                           ? shm
                                           : std::filesystem::temp_directory_path();
    // The process id in the name keeps parallel fuzzing processes that share one base folder
    // apart; the path lives on the heap so the atexit handler can still read it.
    auto* own = new std::filesystem::path(base / ("vr-fuzz-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*own);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*folder, ignored);
    });
    return own;
  }();
  return (*folder / name).string();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    // With no line feed left, end is npos and substr takes the rest, so a trailing line feed gives
    // a final empty line: "a\n" gives "a" and "".
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

std::vector<bool> TruthTable(const std::string& sum, int variables) {
  const unsigned size = 1u << variables;
  // Every entry starts as the constant's value, so "1" gives all true, and "0" or "" gives all
  // false, returned at once.
  std::vector<bool> table(size, sum == "1");
  if (sum == "1" || sum == "0" || sum.empty()) return table;
  // Each product as the bits that must be 1 and those that must be 0; an empty
  // product is true everywhere.
  std::size_t start = 0;
  // Using <= lets an empty product, such as the one after a trailing '+', still run: ones and
  // zeros stay 0, so every value is set true.
  while (start <= sum.size()) {
    std::size_t end = sum.find('+', start);
    if (end == std::string::npos) end = sum.size();
    unsigned ones = 0, zeros = 0;
    // Each step of 2 passes over one "xk" literal; a '~' adds one more step inside the loop.
    for (std::size_t i = start; i < end; i += 2) {
      const bool negated = sum[i] == '~';
      if (negated) ++i;
      Require(i + 1 < end && sum[i] == 'x' && sum[i + 1] >= '0' && sum[i + 1] <= '9',
              "a sum of products names variables x0 to x9");
      (negated ? zeros : ones) |= 1u << (sum[i + 1] - '0');
    }
    for (unsigned value = 0; value < size; ++value) {
      if ((value & ones) == ones && (value & zeros) == 0) table[value] = true;
    }
    start = end + 1;
  }
  return table;
}

}  // namespace fuzzing
