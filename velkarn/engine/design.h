#pragma once

namespace velkarn::engine {

// The design structures, in the order of the design dialog's pages.
enum StructureKind {
  Multiplexer = 0,
  Demultiplexer = 1,
  MultiplexerTree = 2,
  MultiplexerAndDemultiplexer = 3
};

enum GateFamily { NandOnly = 0, NorOnly = 1, AndOrNot = 2 };

// A design: the structure and its sizes. Sizes are numbers of address inputs (size 2^n);
// each structure keeps its own. The two sizes of the multiplexer-and-demultiplexer
// structure are 0 while not chosen.
struct Design {
  StructureKind Structure = Multiplexer;
  int MuxAddressInputs = 1;
  bool UseGates = false;
  GateFamily Gates = NandOnly;
  int DmuxAddressInputs = 1;
  int TreeAddressInputs = 1;
  int MdMuxAddressInputs = 0;
  int MdDmuxAddressInputs = 0;

  bool operator==(const Design&) const = default;
};

// The structure's name as the main window shows it under the function.
inline const char* StructureNameOf(const Design& design) {
  switch (design.Structure) {
    case Multiplexer:
      return design.UseGates ? "Multiplexer and Gates" : "Multiplexer";
    case Demultiplexer:
      return "Demultiplexer";
    case MultiplexerTree:
      return "Multiplexer Tree";
    case MultiplexerAndDemultiplexer:
      return "Multiplexer and Demultiplexer";
  }
  return "";
}

// The gate family as the design dialog names it.
inline const char* GateFamilyName(GateFamily family) {
  switch (family) {
    case NandOnly:
      return "NANDs only";
    case NorOnly:
      return "NORs only";
    case AndOrNot:
      return "ANDs + ORs + NOTs";
  }
  return "";
}

}  // namespace velkarn::engine
