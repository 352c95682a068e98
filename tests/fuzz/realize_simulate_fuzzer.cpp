// A design and a sum of products, realized and simulated as "velkarn-cli verify" does:
// the circuit computes its cover on every input combination. The first byte gives the
// variables (1 to 10) and whether the cover is the minimized function (even) or taken
// as it is (odd); the second the structure and gate family, the third the sizes. A
// function follows as two bits per combination (1 a One, 2 a Don't care, else a Zero),
// a cover as four bytes per product (the variables it fixes, then their values).
#include <cstdint>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/minimization.h"
#include "velkarn/engine/realization.h"

namespace {

using velkarn::engine::Cover;
using velkarn::engine::Design;
using velkarn::engine::Function;
namespace engine = velkarn::engine;

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned Next() { return at_ < size_ ? data_[at_++] : 0; }
  bool Left() const { return at_ < size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
};

engine::Design DesignOf(unsigned structure, unsigned sizes) {
  engine::Design design;
  const int first = 1 + static_cast<int>(sizes % 4), second = 1 + static_cast<int>(sizes / 4 % 4);
  switch (structure % 6) {
    case 0:
    case 1:
    case 2:
    case 3:
      design.Structure = velkarn::engine::Multiplexer;
      design.MuxAddressInputs = first;
      design.UseGates = structure % 6 != 0;
      design.Gates = static_cast<velkarn::engine::GateFamily>(structure % 6 % 3);
      break;
    case 4:
      design.Structure = structure / 6 % 2 == 0 ? velkarn::engine::Demultiplexer
                                                : velkarn::engine::MultiplexerTree;
      design.DmuxAddressInputs = design.TreeAddressInputs = first;
      break;
    default:
      design.Structure = velkarn::engine::MultiplexerAndDemultiplexer;
      design.MdMuxAddressInputs = first;
      design.MdDmuxAddressInputs = second;
  }
  return design;
}

Function FunctionOf(int width, Bytes& bytes) {
  Function function{width, {}, {}};
  unsigned byte = 0;
  for (int m = 0; m < function.TermCount(); ++m) {
    if (m % 4 == 0) byte = bytes.Next();
    const unsigned value = (byte >> (2 * (m % 4))) & 3;
    if (value == 1) function.ones.push_back(m);
    if (value == 2) function.dontCares.push_back(m);
  }
  return function;
}

Cover CoverOf(int width, Bytes& bytes) {
  const unsigned all = (1u << width) - 1;
  Cover cover;
  while (bytes.Left() && cover.products.size() < 128) {
    const unsigned care = (bytes.Next() | bytes.Next() << 8) & all;
    const unsigned value = (bytes.Next() | bytes.Next() << 8) & care;
    cover.products.push_back(velkarn::engine::CubeFromValueAndCare(value, care));
  }
  return cover;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  const unsigned shape = bytes.Next();
  const int width = 1 + static_cast<int>(shape / 2 % 10);
  const unsigned structure = bytes.Next();
  const engine::Design design = DesignOf(structure, bytes.Next());
  Function function{width, {}, {}};
  Cover cover;
  if (shape % 2 == 0) {
    function = FunctionOf(width, bytes);
    const velkarn::engine::Minimized minimized = velkarn::engine::Minimize(function);
    if (minimized.end != velkarn::engine::MinimizationEnd::Minimized) return 0;
    cover = minimized.cover;
  } else {
    cover = CoverOf(width, bytes);
  }
  const velkarn::engine::Realization realization = velkarn::engine::Realize(cover, design);
  if (realization.outcome != velkarn::engine::RealizationOutcome::Realized) {
    fuzzing::Require(!realization.messages.empty(), "a circuit not realized says why");
    return 0;
  }
  const velkarn::engine::CircuitKind kind =
      velkarn::engine::CircuitKindOf(realization.design.Structure);
  for (unsigned m = 0; m < (1u << width); ++m) {
    const velkarn::engine::CircuitValues values =
        velkarn::engine::SimulateCircuit(realization.circuit, kind, m);
    fuzzing::Require(values.F == cover.Evaluate(m), "the circuit computes its cover");
    if (shape % 2 == 0 && function.ValueAt(static_cast<int>(m)) != Function::Value::DontCare) {
      fuzzing::Require(values.F == (function.ValueAt(static_cast<int>(m)) == Function::Value::One),
                       "the circuit computes the function");
    }
  }
  return 0;
}
