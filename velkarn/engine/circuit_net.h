#pragma once

#include <cstdint>
#include <string>

namespace velkarn::engine {

// A wire of a recorded circuit, named by what drives it, so that the simulator can
// give its value and the diagram can say which wire each drawn line is.
enum class NetKind : std::uint8_t {
  None,                 // not a wire: a symbol's outline
  Constant,             // index 0 or 1
  Variable,             // xk, index k
  NegatedVariable,      // ~xk, index k
  ElementOutput,        // index: an element's Id; its output after its output inverter
  ElementGate,          // index: a gate's Id; its output before its output inverter
  DemultiplexerOutput,  // index: output k of the demultiplexer; active low (0 when selected)
  GroupGate,            // index: the group (0: the Demultiplexer structure's one); the NAND
                        // of its used outputs, before the group's inverter
  GroupOutput,          // index: the group; after the inverter of a group that is not Direct
  Function,             // F, where no element produces it
};

struct Net {
  NetKind Kind = NetKind::None;
  int Index = 0;
  bool operator==(const Net&) const = default;
};

// The net of a multiplexer or gate input driven by its label: "0", "1", "x3" or "~x3";
// None for any other text.
Net LabelNet(const std::string& label);

}  // namespace velkarn::engine
