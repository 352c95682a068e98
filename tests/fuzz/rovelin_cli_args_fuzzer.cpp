// The input as rovelin-cli's arguments, one per line, run as the program runs them, in
// a fresh folder of the scratch space, which holds two data files to solve: "table" and
// "repeated", whose rows repeat. Every command line ends in a status; one that fails
// says why.
#include <cstdio>
#include <iostream>
#include <string>

#include "rovelin/cli/cli_app.h"
#include "tests/fuzz/command_line_input.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (input.find('\0') != std::string::npos) return 0;  // no argument holds one
  fuzzing::CommandLine line("rovelin-cli", input);
  fuzzing::WriteBytes("table", "n-4\r\n1-3\r\n0-2\r\n1:5\r\n1:12\r\n1:7\r\n0:15\r\n0:0\r\n");
  fuzzing::WriteBytes("repeated", "n-3\r\n1-2\r\n0-1\r\n1:5\r\n1:2\r\n0:5\r\n");
  // "solve -" reads standard input: an empty one, so that no run waits for a terminal.
  static const bool noInput = std::freopen("/dev/null", "r", stdin) != nullptr;
  (void)noInput;
  std::cin.clear();
  fuzzing::CapturedOutput printed;
  const int status = rovelin::cli::RunCli(line.Count(), line.Arguments());
  fuzzing::Require(status >= 0, "the command line ends in a status");
  // With --json a refusal is the {"error": ...} object on standard output.
  const bool saysWhy =
      !printed.Err().empty() || printed.Out().find("\"error\":") != std::string::npos;
  fuzzing::Require(status == 0 || saysWhy, "a command line that fails says why");
  return 0;
}
