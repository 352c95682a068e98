#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace fuzzing {

// A command line made of the input: the arguments after the program's name, one per
// line. Every file an argument names stays in a fresh folder of the scratch space,
// which becomes the working folder: a "/" becomes "_", and an argument of dots alone
// (".", "..") is named "dots".
class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& input);

  int Count() const { return static_cast<int>(pointers_.size()) - 1; }
  char** Arguments() { return pointers_.data(); }
  // The arguments as given to the program, its name first.
  const std::vector<std::string>& Words() const { return words_; }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;  // into words_, ended by a null pointer as argv is
};

// What a command printed: std::cout and std::cerr go into strings while it lives, and
// back to the process's own streams afterwards, their state cleared.
class CapturedOutput {
 public:
  CapturedOutput();
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  std::string Out() const { return out_.str(); }
  std::string Err() const { return err_.str(); }

 private:
  std::ostringstream out_, err_;
  std::streambuf* cout_;
  std::streambuf* cerr_;
};

}  // namespace fuzzing
