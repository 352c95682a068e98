#include "tests/fuzz/command_line_input.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "tests/fuzz/fuzz_support.h"

namespace fuzzing {

namespace {

// An empty folder for this input's files, as the working folder: a file saved by one
// input is no longer there for the next, so that each input runs the same way again.
void EnterFreshFolder() {
  const std::filesystem::path folder = ScratchPath("command-line");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  Require(::chdir(folder.c_str()) == 0, "the scratch folder can be entered");
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& input) {
  EnterFreshFolder();
  words_.push_back(program);
  if (!input.empty()) {
    for (std::string word : SplitLines(input)) {
      std::replace(word.begin(), word.end(), '/', '_');
      if (!word.empty() && word.find_first_not_of('.') == std::string::npos) word = "dots";
      words_.push_back(word);
    }
  }
  for (std::string& word : words_) pointers_.push_back(word.data());
  pointers_.push_back(nullptr);
}

CapturedOutput::CapturedOutput()
    : cout_(std::cout.rdbuf(out_.rdbuf())), cerr_(std::cerr.rdbuf(err_.rdbuf())) {}

CapturedOutput::~CapturedOutput() {
  std::cout.rdbuf(cout_);
  std::cerr.rdbuf(cerr_);
  std::cout.clear();
  std::cerr.clear();
}

}  // namespace fuzzing
