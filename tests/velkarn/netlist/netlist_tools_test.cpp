/*
 * Realizes one seeded random function in each design and checks the Verilog and BLIF written from
 * it with outside tools. An Icarus Verilog simulation must agree bit for bit with SimulateCircuit
 * and the function, and Yosys must read both files through check -assert. ABC must prove each BLIF
 * equal to its PLA and write a PLA that reads back to the same function. Cases() builds the list
 * once for all tests, and each test works in the fixture's temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tests/support/velkarn_designs.h"
#include "velkarn/engine/minimization.h"
#include "velkarn/engine/realization.h"
#include "velkarn/files/pla_file.h"
#include "velkarn/netlist/blif_writer.h"
#include "velkarn/netlist/verilog_writer.h"

namespace velkarn::testing {
namespace {

namespace fs = std::filesystem;
using engine::Function;

// A random function realized in one design, with the files written of it.
struct Case {
  std::string name;
  Function function;
  engine::Cover cover;
  engine::Realization realization;
  netlist::Netlist netlist;
};

Function RandomFunction(std::mt19937& random, int width, bool dontCares) {
  Function function;
  function.width = width;
  for (int term = 0; term < function.TermCount(); ++term) {
    // roll is 0 to 7: 0 to 2 make a one (3 in 8), 3 a don't care when they are asked for, and
    // anything else leaves the term off.
    const unsigned roll = random() % 8;
    if (roll < 3)
      function.ones.push_back(term);
    else if (roll == 3 && dontCares)
      function.dontCares.push_back(term);
  }
  return function;
}

// Every design in turn realizes a seeded function, every other one with Don't cares.
// The width of a design's function: as many variables as the multiplexer and the
// demultiplexer have address inputs together, else 1 to 10 in turn. A function the
// design cannot take (too many variables, a constant) gives way to a new one, one
// variable narrower after every fifth, down to one.
const std::vector<Case>& Cases() {
  // The static list is built on first use with a fixed seed, so every test sees the same cases in
  // the same order.
  static const std::vector<Case> cases = [] {
    std::vector<Case> list;
    std::mt19937 random(25);
    const std::vector<engine::Design> designs = testing_support::AllDesigns();
    for (std::size_t d = 0; d < designs.size(); ++d) {
      const engine::Design& design = designs[d];
      const bool both = design.Structure == engine::MultiplexerAndDemultiplexer;
      // For the other structures the width cycles with the design index: d = 3 gives 1 + 21 % 10 =
      // 2.
      int width = both ? design.MdMuxAddressInputs + design.MdDmuxAddressInputs
                       : 1 + static_cast<int>((d * 7) % 10);
      // A design that realizes none of its 50 functions adds no case, and the size check in the
      // Iverilog test then fails.
      for (int attempt = 1; attempt <= 50; ++attempt) {
        Case c;
        c.name = "case" + std::to_string(d);
        c.function = RandomFunction(random, width, d % 2 == 0);
        c.cover = engine::Minimize(c.function).cover;
        c.realization = engine::Realize(c.cover, design);
        if (c.realization.outcome == engine::RealizationOutcome::Realized) {
          const engine::CircuitKind kind = engine::CircuitKindOf(c.realization.design.Structure);
          c.netlist =
              netlist::BuildNetlist(c.realization.circuit, kind, (1u << c.function.width) - 1);
          list.push_back(std::move(c));
          break;
        }
        // After attempts 5, 10, 15 and so on a width of 8 drops to 7, 6 and further; the combined
        // structure keeps its width, which its address inputs fix.
        if (attempt % 5 == 0 && !both && width > 1) --width;
      }
    }
    return list;
  }();
  return cases;
}

class NetlistTools : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (folder / name).string(); }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  // Runs the command in the folder; its standard output and error, and its status.
  int Run(const std::string& command, std::string& output) const {
    // Standard error is merged into the same pipe, so output holds both; the status is that of
    // pclose, which the tests compare with 0.
    FILE* pipe = ::popen(("cd '" + folder.string() + "' && " + command + " 2>&1").c_str(), "r");
    output.clear();
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      output.append(buffer, n);
    return ::pclose(pipe);
  }

  static void RequireTool(const char* path) {
    if (std::string(path).empty() || !fs::exists(path)) GTEST_SKIP() << "not installed: " << path;
  }

  static netlist::NetlistHeader Header(const Case& c) {
    return {WriteSumOfProducts(c.cover), c.realization.structureName, "velkarn test"};
  }

  static std::string Verilog(const Case& c) {
    std::ostringstream out;
    netlist::WriteVerilog(out, c.netlist, Header(c));
    return out.str();
  }

  testing_support::TemporaryFolder temporary;
  // folder refers into temporary, which is declared first and so is constructed before this
  // reference is bound.
  const fs::path& folder = temporary.path();
};

// Drives x0 .. x(width-1) through every combination and prints, per combination, F and
// every wire the simulator knows, in the order of `nets`.
std::string TestBench(const Case& c, const std::vector<std::string>& nets) {
  const int width = c.function.width;
  std::ostringstream tb;
  tb << "module tb;\n  reg [" << width - 1 << ":0] v;\n  wire F;\n  circuit dut(";
  for (const std::string& input : c.netlist.inputs)
    tb << '.' << input << "(v[" << input.substr(1) << "]), ";
  tb << ".F(F));\n  integer i;\n  initial begin\n    for (i = 0; i < " << (1 << width)
     << "; i = i + 1) begin\n      v = i;\n      #1 $display(\"%0d %b";
  for (std::size_t n = 0; n < nets.size(); ++n) tb << "%b";
  tb << "\", i, F";
  for (const std::string& net : nets) tb << ", dut." << net;
  tb << ");\n    end\n  end\nendmodule\n";
  return tb.str();
}

TEST_F(NetlistTools, IverilogSimulatesFAndEveryWireAsVelkarnDoes) {
  RequireTool(VR_IVERILOG);
  ASSERT_EQ(Cases().size(), testing_support::AllDesigns().size());
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name + " " + c.realization.structureName + " " + Header(c).function);
    std::vector<std::string> nets;
    std::vector<engine::Net> simulated;
    for (const netlist::Cell& cell : c.netlist.cells) {
      for (std::size_t k = 0; k < cell.outputs.size(); ++k) {
        // Outputs without an engine net have nothing to compare against and stay out of the bench.
        if (cell.outputNets[k].Kind == engine::NetKind::None) continue;
        nets.push_back(cell.outputs[k]);
        simulated.push_back(cell.outputNets[k]);
      }
    }
    Write("circuit.v", Verilog(c));
    Write("tb.v", TestBench(c, nets));
    std::string output;
    ASSERT_EQ(
        Run(std::string(VR_IVERILOG) + " -Wall -o sim tb.v circuit.v && " + VR_VVP + " -n sim",
            output),
        0)
        << output;
    std::istringstream lines(output);
    const engine::CircuitKind kind = engine::CircuitKindOf(c.realization.design.Structure);
    int combinations = 0;
    // Each line is a term and its bit string: values[0] is F, and values[n + 1] is the wire
    // nets[n].
    for (unsigned term; lines >> term;) {
      std::string values;
      lines >> values;
      ++combinations;
      const engine::CircuitValues expected =
          engine::SimulateCircuit(c.realization.circuit, kind, term);
      const Function::Value value = c.function.ValueAt(static_cast<int>(term));
      // F must match the function wherever it is defined, and match the engine's own simulation at
      // every term.
      if (value != Function::Value::DontCare)
        EXPECT_EQ(values[0] == '1', value == Function::Value::One) << "F at " << term;
      EXPECT_EQ(values[0] == '1', expected.F) << "F at " << term;
      for (std::size_t n = 0; n < nets.size(); ++n) {
        EXPECT_EQ(values[n + 1] == '1', expected.Value(simulated[n]).value())
            << nets[n] << " at " << term;
      }
    }
    EXPECT_EQ(combinations, c.function.TermCount()) << output;
  }
}

TEST_F(NetlistTools, YosysReadsTheVerilogAndTheBlifClean) {
  RequireTool(VR_YOSYS);
  std::string script;
  for (const Case& c : Cases()) {
    Write(c.name + ".v", Verilog(c));
    std::ostringstream blif;
    netlist::WriteBlif(blif, c.netlist, Header(c));
    Write(c.name + ".blif", blif.str());
    // design -reset clears the read Verilog before the BLIF of the same case is read, and again
    // before the next case; each log line marks where a case begins in the output.
    script += "log checking " + c.name + "\nread_verilog " + c.name +
              ".v\nhierarchy -check -top circuit\ncheck -assert\ndesign -reset\n" + "read_blif " +
              c.name + ".blif\nhierarchy -check -top circuit\ncheck -assert\n" + "design -reset\n";
  }
  Write("check.ys", script);
  std::string output;
  EXPECT_EQ(Run(std::string(VR_YOSYS) + " -q -s check.ys", output), 0) << output;
}

TEST_F(NetlistTools, AbcProvesTheBlifEqualToThePlaAndReadsThePlaBack) {
  RequireTool(VR_ABC);
  std::string script;
  int compared = 0;
  for (const Case& c : Cases()) {
    // Cases with don't cares are left out; odd-indexed designs never ask for them, and at least 10
    // cases must remain.
    if (!c.function.dontCares.empty()) continue;
    std::ostringstream blif, pla;
    netlist::WriteBlif(blif, c.netlist, Header(c));
    WritePla(pla, c.function, c.cover);
    Write(c.name + ".blif", blif.str());
    Write(c.name + ".pla", pla.str());
    script += "cec " + c.name + ".blif " + c.name + ".pla; read_pla " + c.name +
              ".pla; write_pla " + c.name + "-abc.pla; ";
    ++compared;
  }
  ASSERT_GE(compared, 10);
  std::string output;
  ASSERT_EQ(Run(std::string(VR_ABC) + " -c '" + script + "'", output), 0) << output;
  std::size_t equivalent = 0;
  // The phrase is counted across the whole output and must appear once per compared case.
  for (std::size_t at = 0; (at = output.find("Networks are equivalent", at)) != std::string::npos;
       ++at)
    ++equivalent;
  EXPECT_EQ(equivalent, static_cast<std::size_t>(compared)) << output;
  for (const Case& c : Cases()) {
    if (!c.function.dontCares.empty()) continue;
    std::ifstream in(Path(c.name + "-abc.pla"));
    auto read = ReadPla(in);
    ASSERT_TRUE(std::holds_alternative<PlaFile>(read))
        << c.name << ": " << std::get<PlaError>(read).Message();
    const PlaFile& file = std::get<PlaFile>(read);
    ASSERT_EQ(file.functions.size(), 1u);
    Function back = file.functions[0];
    // Both lists of ones are sorted, since the PLA written by ABC need not list them in the order
    // the function holds them.
    std::sort(back.ones.begin(), back.ones.end());
    Function expected = c.function;
    std::sort(expected.ones.begin(), expected.ones.end());
    EXPECT_EQ(back, expected) << c.name;
  }
}

}  // namespace
}  // namespace velkarn::testing
