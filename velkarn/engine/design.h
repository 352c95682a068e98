#pragma once

#include "velkarn/engine/translatable_text.h"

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
      return design.UseGates ? VELKARN_TEXT("velkarn::Structure", "Multiplexer and Gates")
                             : VELKARN_TEXT("velkarn::Structure", "Multiplexer");
    case Demultiplexer:
      return VELKARN_TEXT("velkarn::Structure", "Demultiplexer");
    case MultiplexerTree:
      return VELKARN_TEXT("velkarn::Structure", "Multiplexer Tree");
    case MultiplexerAndDemultiplexer:
      return VELKARN_TEXT("velkarn::Structure", "Multiplexer and Demultiplexer");
  }
  return "";
}

// The gate family as the design dialog names it.
inline const char* GateFamilyName(GateFamily family) {
  switch (family) {
    case NandOnly:
      return VELKARN_TEXT("velkarn::Structure", "NANDs only");
    case NorOnly:
      return VELKARN_TEXT("velkarn::Structure", "NORs only");
    case AndOrNot:
      return VELKARN_TEXT("velkarn::Structure", "ANDs + ORs + NOTs");
  }
  return "";
}

}  // namespace velkarn::engine
