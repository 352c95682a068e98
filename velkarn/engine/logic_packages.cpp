/*
 * Holds a fixed table of standard multiplexer, demultiplexer and gate packages with their pinouts,
 * and counts how many packages a list of circuit parts needs. LogicPackages builds the table once.
 * PackageFor scans it for the first package of a part's kind whose units are large enough.
 * PackageCount groups the parts by that package, and also by select variables where the package's
 * units share selects, then rounds each group up to whole packages. The pointers PackageFor
 * returns point into the static table and serve as map keys in PackageCount.
 */
#include "velkarn/engine/logic_packages.h"

#include <map>
#include <tuple>

namespace velkarn::engine {

namespace {

// Pins of the common 14-pin gate packages: four 2-input gates and six inverters.
std::vector<std::string> QuadTwoInput() {
  // Pin lists, pin 1 onward, shared by several 14-pin packages of different kinds that have the
  // same pinout.
  return {"1A", "1B", "1Y", "2A", "2B", "2Y", "GND", "3Y", "3A", "3B", "4Y", "4A", "4B", "VCC"};
}
std::vector<std::string> TripleThreeInput() {
  return {"1A", "1B", "2A", "2B", "2C", "2Y", "GND", "3Y", "3A", "3B", "3C", "1Y", "1C", "VCC"};
}
std::vector<std::string> DualFourInput() {
  return {"1A", "1B", "NC", "1C", "1D", "1Y", "GND", "2Y", "2A", "2B", "NC", "2C", "2D", "VCC"};
}
std::vector<std::string> DualFourInputCmos() {
  return {"1Y", "1A", "1B", "1C", "1D", "NC", "GND", "NC", "2D", "2C", "2B", "2A", "2Y", "VCC"};
}

// Each entry gives Name, Holds, Kind, UnitSize, Units, SharedSelects and Pins in that order.
// Within each kind the entries go up by UnitSize, which PackageFor relies on to pick the smallest
// fitting unit. Only the 74157 and 74153 set SharedSelects. The 4078 appears twice, once as a NOR
// and once as an OR, with the same pins.
std::vector<LogicPackage> BuildTable() {
  using K = PartKind;
  // The multiplexers and demultiplexers come in 16- and 24-pin packages, so their pin lists are
  // longer than the 14-pin gate lists.
  return {
      {"74157",
       "quad 2-to-1 multiplexer",
       K::Multiplexer,
       2,
       4,
       true,
       {"S", "1I0", "1I1", "1Y", "2I0", "2I1", "2Y", "GND", "3Y", "3I1", "3I0", "4Y", "4I1", "4I0",
        "~E", "VCC"}},
      {"74153",
       "dual 4-to-1 multiplexer",
       K::Multiplexer,
       4,
       2,
       true,
       {"~1E", "S1", "1I3", "1I2", "1I1", "1I0", "1Y", "GND", "2Y", "2I0", "2I1", "2I2", "2I3",
        "S0", "~2E", "VCC"}},
      {"74151",
       "8-to-1 multiplexer",
       K::Multiplexer,
       8,
       1,
       false,
       {"I3", "I2", "I1", "I0", "Y", "~Y", "~E", "GND", "S2", "S1", "S0", "I7", "I6", "I5", "I4",
        "VCC"}},
      {"74150", "16-to-1 multiplexer", K::Multiplexer, 16, 1, false, {"I7",  "I6",  "I5",  "I4",
                                                                      "I3",  "I2",  "I1",  "I0",
                                                                      "~E",  "~Y",  "S3",  "GND",
                                                                      "S2",  "S1",  "S0",  "I15",
                                                                      "I14", "I13", "I12", "I11",
                                                                      "I10", "I9",  "I8",  "VCC"}},
      {"74139",
       "dual 2-to-4 demultiplexer",
       K::Demultiplexer,
       4,
       2,
       false,
       {"~1E", "1A0", "1A1", "~1Y0", "~1Y1", "~1Y2", "~1Y3", "GND", "~2Y3", "~2Y2", "~2Y1", "~2Y0",
        "2A1", "2A0", "~2E", "VCC"}},
      {"74138",
       "3-to-8 demultiplexer",
       K::Demultiplexer,
       8,
       1,
       false,
       {"A0", "A1", "A2", "~E1", "~E2", "E3", "~Y7", "GND", "~Y6", "~Y5", "~Y4", "~Y3", "~Y2",
        "~Y1", "~Y0", "VCC"}},
      {"74154",
       "4-to-16 demultiplexer",
       K::Demultiplexer,
       16,
       1,
       false,
       {"~Y0",  "~Y1",  "~Y2",  "~Y3",  "~Y4",  "~Y5", "~Y6", "~Y7", "~Y8", "~Y9", "~Y10", "GND",
        "~Y11", "~Y12", "~Y13", "~Y14", "~Y15", "~E0", "~E1", "A3",  "A2",  "A1",  "A0",   "VCC"}},
      {"7400", "quad 2-input NAND", K::Nand, 2, 4, false, QuadTwoInput()},
      {"7410", "triple 3-input NAND", K::Nand, 3, 3, false, TripleThreeInput()},
      {"7420", "dual 4-input NAND", K::Nand, 4, 2, false, DualFourInput()},
      {"7430",
       "single 8-input NAND",
       K::Nand,
       8,
       1,
       false,
       {"A", "B", "C", "D", "E", "F", "GND", "Y", "NC", "NC", "G", "H", "NC", "VCC"}},
      {"74133",
       "single 13-input NAND",
       K::Nand,
       13,
       1,
       false,
       {"A", "B", "C", "D", "E", "F", "G", "GND", "Y", "H", "I", "J", "K", "L", "M", "VCC"}},
      {"7402",
       "quad 2-input NOR",
       K::Nor,
       2,
       4,
       false,
       {"1Y", "1A", "1B", "2Y", "2A", "2B", "GND", "3A", "3B", "3Y", "4A", "4B", "4Y", "VCC"}},
      {"7427", "triple 3-input NOR", K::Nor, 3, 3, false, TripleThreeInput()},
      {"4002", "dual 4-input NOR", K::Nor, 4, 2, false, DualFourInputCmos()},
      {"4078",
       "single 8-input NOR (and OR)",
       K::Nor,
       8,
       1,
       false,
       {"NOR", "A", "B", "C", "D", "NC", "GND", "NC", "E", "F", "G", "H", "OR", "VCC"}},
      {"7408", "quad 2-input AND", K::And, 2, 4, false, QuadTwoInput()},
      {"7411", "triple 3-input AND", K::And, 3, 3, false, TripleThreeInput()},
      {"7421", "dual 4-input AND", K::And, 4, 2, false, DualFourInput()},
      {"4068",
       "single 8-input AND (and NAND)",
       K::And,
       8,
       1,
       false,
       {"NC", "A", "B", "C", "D", "NC", "GND", "NC", "E", "F", "G", "H", "AND", "VCC"}},
      {"7432", "quad 2-input OR", K::Or, 2, 4, false, QuadTwoInput()},
      {"4075",
       "triple 3-input OR",
       K::Or,
       3,
       3,
       false,
       {"2A", "2B", "1A", "1B", "1C", "1Y", "GND", "2C", "2Y", "3Y", "3A", "3B", "3C", "VCC"}},
      {"4072", "dual 4-input OR", K::Or, 4, 2, false, DualFourInputCmos()},
      {"4078",
       "single 8-input OR (and NOR)",
       K::Or,
       8,
       1,
       false,
       {"NOR", "A", "B", "C", "D", "NC", "GND", "NC", "E", "F", "G", "H", "OR", "VCC"}},
      {"7404",
       "hex inverter",
       K::Inverter,
       1,
       6,
       false,
       {"1A", "1Y", "2A", "2Y", "3A", "3Y", "GND", "4Y", "4A", "5Y", "5A", "6Y", "6A", "VCC"}},
  };
}

}  // namespace

// The function-local static is built on the first call (such initialization is thread-safe since
// C++11) and lives until program exit, so references and pointers into it stay valid.
const std::vector<LogicPackage>& LogicPackages() {
  static const std::vector<LogicPackage> table = BuildTable();
  return table;
}

// Returns the first match, which is the smallest fitting unit given the table's order. A 5-input
// NAND skips the 7400, 7410 and 7420 and gets the 7430; a 14-input NAND matches nothing and gets
// null.
const LogicPackage* PackageFor(const CircuitPart& part) {
  for (const LogicPackage& package : LogicPackages()) {
    if (package.Kind == part.Kind && package.UnitSize >= part.Size) return &package;
  }
  return nullptr;
}

int PackageCount(std::span<const CircuitPart> parts) {
  // Parts per package and, where units share their selects, per select variables.
  std::map<std::tuple<const LogicPackage*, unsigned>, int> units;
  int unpackaged = 0;
  for (const CircuitPart& part : parts) {
    const LogicPackage* package = PackageFor(part);
    if (package == nullptr) {
      ++unpackaged;
      continue;
    }
    // For packages without shared selects the select variables are replaced by 0, so all parts of
    // that package pool together. For the 74157 and 74153, elements switched by different
    // variables land in different groups.
    ++units[{package, package->SharedSelects ? part.Selects : 0u}];
  }
  // Each unpackaged part counts as one circuit; an empty list gives 0.
  int count = unpackaged;
  for (const auto& [key, used] : units) {
    const int perPackage = std::get<0>(key)->Units;
    // Rounds up to whole packages. Five 2-input NANDs on the four-unit 7400 give (5 + 3) / 4 = 2.
    // Three 4-to-1 multiplexers on the two-unit 74153, two selected by one set of variables and
    // one by another, give 1 + 1 = 2.
    count += (used + perPackage - 1) / perPackage;
  }
  return count;
}

}  // namespace velkarn::engine
