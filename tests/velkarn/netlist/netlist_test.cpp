/*
 * Checks that the netlist built from a realized circuit is written as Verilog and BLIF matching
 * stored golden files for three structures. It also checks that each kind of net gets its expected
 * wire name, and that BuildNetlist throws CircuitFault for a circuit it cannot evaluate. Each
 * golden case runs Realize, then BuildNetlist with the circuit kind of the realized structure,
 * then both writers with one shared header.
 */
#include "velkarn/netlist/netlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/golden_file.h"
#include "velkarn/engine/realization.h"
#include "velkarn/netlist/blif_writer.h"
#include "velkarn/netlist/verilog_writer.h"

namespace velkarn::testing {
namespace {

namespace fs = std::filesystem;

using testing_support::ExpectGolden;

// x2x1~x0 + ~x2x0 + x1x0: a multiplexer selecting by x0 needs x2x1 and ~x2+x1.
engine::Cover SmallCover() {
  engine::Cover cover;
  // Each product pairs a mask of plain variables with a mask of negated ones, bit i standing for
  // xi: {0b110, 0b001} is x2x1~x0, and {0b011, 0} is x1x0.
  cover.products = {{0b110, 0b001}, {0b001, 0b100}, {0b011, 0}};
  return cover;
}

// Each structure writes its golden Verilog and BLIF:
//   mux_gates   a multiplexer of 2 data inputs fed by NAND gates
//   dmux        a demultiplexer of 8 outputs and the group's NAND
//   mux_dmux    a multiplexer of 2 data inputs fed by groups of a demultiplexer
TEST(Netlist, EachStructureGivesItsGoldenFiles) {
  engine::Design gates;
  gates.UseGates = true;
  gates.MuxAddressInputs = 1;
  engine::Design dmux;
  dmux.Structure = engine::Demultiplexer;
  dmux.DmuxAddressInputs = 3;
  engine::Design both;
  both.Structure = engine::MultiplexerAndDemultiplexer;
  both.MdMuxAddressInputs = 1;
  both.MdDmuxAddressInputs = 2;
  const std::pair<const char*, engine::Design> cases[] = {
      {"mux_gates", gates}, {"dmux", dmux}, {"mux_dmux", both}};
  for (const auto& [name, design] : cases) {
    SCOPED_TRACE(name);
    const engine::Realization realization = engine::Realize(SmallCover(), design);
    ASSERT_EQ(realization.outcome, engine::RealizationOutcome::Realized);
    const netlist::Netlist netlist = netlist::BuildNetlist(
        realization.circuit, engine::CircuitKindOf(realization.design.Structure));
    // The header is handed to both writers, so its three strings are part of the text each golden
    // file must match.
    const netlist::NetlistHeader header{"x2x1~x0+~x2x0+x1x0", realization.structureName,
                                        "velkarn 1.0.0"};
    std::ostringstream verilog, blif;
    netlist::WriteVerilog(verilog, netlist, header);
    netlist::WriteBlif(blif, netlist, header);
    // VR_TEST_DATA names the test data root; each case compares against name.v and name.blif in
    // its netlist folder, e.g. dmux.v.
    const fs::path folder = fs::path(VR_TEST_DATA) / "netlist";
    ExpectGolden(folder / (std::string(name) + ".v"), verilog.str());
    ExpectGolden(folder / (std::string(name) + ".blif"), blif.str());
  }
}

TEST(Netlist, WiresAreNamedForWhatDrivesThem) {
  const std::pair<engine::Net, const char*> cases[] = {
      {{engine::NetKind::Constant, 1}, "1"},
      {{engine::NetKind::Variable, 9}, "x9"},
      {{engine::NetKind::NegatedVariable, 3}, "x3_n"},
      {{engine::NetKind::ElementOutput, 12}, "e12_out"},
      {{engine::NetKind::ElementGate, 12}, "e12_gate"},
      {{engine::NetKind::DemultiplexerOutput, 15}, "dmux_y15_n"},
      {{engine::NetKind::GroupGate, 0}, "group0_gate"},
      {{engine::NetKind::GroupOutput, 2}, "group2_out"},
      {{engine::NetKind::Function, 0}, "mux_out"},
  };
  for (const auto& [net, name] : cases) EXPECT_EQ(netlist::NetName(net), name);
}

TEST(Netlist, ACircuitThatCannotBeEvaluatedIsRefused) {
  engine::Circuit circuit;
  engine::Element gate;
  gate.Kind = engine::KindNand;
  gate.InputCount = 2;
  // The label "y" is none of the net names the test above lists, and BuildNetlist throws; an empty
  // circuit is refused as well.
  gate.InputLabels = {"x1", "y"};
  circuit.AddElement(gate);
  EXPECT_THROW(netlist::BuildNetlist(circuit, engine::CircuitKind::ElementList),
               engine::CircuitFault);
  EXPECT_THROW(netlist::BuildNetlist(engine::Circuit(), engine::CircuitKind::ElementList),
               engine::CircuitFault);
}

}  // namespace
}  // namespace velkarn::testing
