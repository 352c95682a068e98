#pragma once

#include <span>
#include <string>
#include <vector>

#include "velkarn/engine/circuit_cost.h"

namespace velkarn::engine {

// A standard logic package: `Units` elements of one kind, each of up to `UnitSize`
// (data inputs, outputs or gate inputs). A smaller element fits a larger unit with
// its spare address inputs tied to 0 or its spare gate inputs tied to the value that
// leaves the gate alone.
struct LogicPackage {
  const char* Name;
  const char* Holds;
  PartKind Kind;
  int UnitSize;
  int Units;
  // The units share their select inputs: only elements that select with the same
  // variables share a package.
  bool SharedSelects;
  // The function of each pin, pin 1 first ("~" marks an active-low pin).
  std::vector<std::string> Pins;
};

// The package table, one package per kind and unit size, smallest unit first.
const std::vector<LogicPackage>& LogicPackages();

// The package an element goes into: the one of its kind with the smallest unit that
// holds it; null when no package holds it (a gate of more inputs than any package).
const LogicPackage* PackageFor(const CircuitPart& part);

// The integrated circuits the parts need: each package holds as many parts as it has
// units (sharing select inputs where its units do); a part that no package holds is
// one circuit of its own.
int PackageCount(std::span<const CircuitPart> parts);

}  // namespace velkarn::engine
