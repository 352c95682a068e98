// The input as velkarn-cli's arguments, one per line, run as the program runs them, in
// a fresh folder of the scratch space (files the arguments name stay there; it holds a
// function file f.vkf, a project p.vkp and a PLA f.pla to open). Every
// command line ends in a status; one that fails says why. An exact search is held to a
// second: "--time-limit 1" is added to a command line with --exact, and a longer limit
// is shortened to it.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fuzz/command_line_input.h"
#include "tests/fuzz/fuzz_support.h"
#include "velkarn/cli/cli_app.h"

namespace {

bool StartsWith(const std::string& word, const std::string& start) {
  return word.rfind(start, 0) == 0;
}

// A limit that parses as more than a second is one second.
void Shorten(std::string& limit) {
  char* end = nullptr;
  const double seconds = std::strtod(limit.c_str(), &end);
  if (!limit.empty() && *end == '\0' && std::isfinite(seconds) && seconds > 1) limit = "1";
}

std::string WithShortSearch(const std::string& input) {
  std::vector<std::string> words = fuzzing::SplitLines(input);
  bool exact = false, limited = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    exact = exact || words[i] == "--exact" || StartsWith(words[i], "--exact=");
    if (words[i] == "--time-limit" && i + 1 < words.size()) Shorten(words[i + 1]);
    if (StartsWith(words[i], "--time-limit=")) {
      std::string limit = words[i].substr(13);
      Shorten(limit);
      words[i] = "--time-limit=" + limit;
    }
    limited = limited || StartsWith(words[i], "--time-limit");
  }
  if (exact && !limited) {
    words.push_back("--time-limit");
    words.push_back("1");
  }
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) text += (i == 0 ? "" : "\n") + words[i];
  return text;
}

void PlantFiles() {
  fuzzing::WriteBytes("f.vkf",
                      "VELKARN\r\nDECIMAL\r\n2\r\n3\r\n5\r\n1\r\n0\r\n0\r\n"
                      "MINIMIZED\r\nx2~x1x0+~x2x1x0\r\n-\r\n");
  fuzzing::WriteBytes("p.vkp", "VELKARN\r\nLITERAL\r\nx3x1+~x2x0\r\nDMUX\r\n8\r\n");
  fuzzing::WriteBytes("f.pla", ".i 3\n.o 2\n.ob F G\n.type fd\n1-0 10\n011 -1\n.e\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (input.find('\0') != std::string::npos) return 0;  // no argument holds one
  fuzzing::CommandLine line("velkarn-cli", WithShortSearch(input));
  PlantFiles();
  fuzzing::CapturedOutput printed;
  const int status = velkarn::cli::RunCli(line.Count(), line.Arguments());
  fuzzing::Require(status >= 0, "the command line ends in a status");
  fuzzing::Require(status == 0 || !printed.Err().empty() || !printed.Out().empty(),
                   "a command line that fails says why");
  return 0;
}
