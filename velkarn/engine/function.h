#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkarn::engine {

// A Boolean function of the variables x0 .. x(width-1), by term numbers: bit k of a term
// is the value of xk, so over three variables term 6 is x2x1~x0. The Ones and the Don't
// cares are listed; every other term below 2^width is a Zero.
//
// The Ones keep the order they were given in: the ordinary minimization keeps a cover
// that depends on it where two covers are equally good.
struct Function {
  int width = 0;
  std::vector<int> ones;
  std::vector<int> dontCares;

  enum class Value { Zero, One, DontCare };

  int TermCount() const { return 1 << width; }
  Value ValueAt(int term) const;
  // Every term below 2^width that is neither a One nor a Don't care, ascending.
  std::vector<int> Zeros() const;
  bool operator==(const Function&) const = default;
};

// The fewest variables whose terms reach `largest`: 0 for no term (-1), 1 for 0 and 1,
// 3 for 5; -1 for 1024 and more.
int WidthFor(int largest);

// What is wrong with a function, if anything: a width outside 0..10, a term outside
// 0..2^width-1, a term listed twice, or a term both a One and a Don't care.
std::optional<std::string> FunctionFault(const Function& function);

}  // namespace velkarn::engine
