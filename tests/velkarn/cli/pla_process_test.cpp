// velkarn-cli with PLA files and netlists: a function read from a PLA output, minimized,
// realized and written back as a PLA file or as a netlist.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// The exit status, or -1 when the process did not exit normally, and the full text written to
// stdout and to stderr.
struct Outcome {
  int status;
  std::string out, err;
};

// Each test gets its own temporary folder. The CLI named by VELKARN_CLI runs as a separate process
// through the shell, and its streams are captured in files in that folder.
struct VelkarnCliPla : ::testing::Test {
  testing_support::TemporaryFolder folder;

  // Writes `text` in binary mode, so newlines stay as given. The temporary stream is closed at the
  // end of the statement, so the file is complete before its path is returned.
  std::string File(const std::string& name, const std::string& text) const {
    const fs::path path = folder.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
  // Reads the whole file byte for byte. A file that cannot be opened yields empty text.
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Both streams go to the same two files on every call, so each run overwrites the previous run's
  // output before it is read.
  Outcome Cli(const std::string& arguments) const {
    const std::string out = Path("stdout"), err = Path("stderr");
    const std::string command =
        std::string(VELKARN_CLI) + " " + arguments + " >" + out + " 2>" + err;
    const int s = std::system(command.c_str());
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, Read(out), Read(err)};
  }
};

// F: Ones 4, 6 and the Don't care 3; G: Ones 1, 3.
const char* const kTwoOutputs =
    ".i 3\n.o 2\n.ilb a b c\n.ob F G\n.type fd\n1-0 10\n011 -1\n001 01\n.e\n";

// The refusal of kTwoOutputs without --output.
std::string OutputNotChosen(const std::string& pla) {
  // The outputs are listed by index and by their .ob names; both forms are accepted by --output
  // below.
  return "Warning: The PLA file \"" + pla +
         "\" cannot be read. The file has 2 outputs; choose one of: 0 F, 1 G.\n";
}

// Output F has ones 4 (100) and 6 (110) and a don't care at 3, which gives x2~x0. The written file
// names the inputs x2 x1 x0 rather than a b c, keeps only F's column, and reading it back gives
// the same result.
TEST_F(VelkarnCliPla, MinimizeTakesTheChosenOutputAndWritesItBack) {
  const std::string pla = File("two.pla", kTwoOutputs);
  Outcome run = Cli("minimize --pla " + pla);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, OutputNotChosen(pla));
  EXPECT_EQ(run.out, "");

  run = Cli("minimize --pla " + pla + " --output F --write-pla " + Path("f.pla"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "x2~x0\n");
  EXPECT_EQ(Read(Path("f.pla")),
            ".i 3\n.o 1\n.ilb x2 x1 x0\n.ob F\n.type fd\n.p 2\n1-0 1\n011 -\n.e\n");
  run = Cli("minimize --pla " + Path("f.pla"));
  EXPECT_EQ(run.out, "x2~x0\n");

  // Output 1 is G, with ones 1 (001) and 3 (011), which gives ~x2x0.
  run = Cli("minimize --pla " + pla + " --output 1 --exact --json");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "{\"text\":\"~x2x0\",\"products\":1,\"literals\":2,\"proven\":true,"
            "\"lower_bound\":1,\"specified_products\":1}\n");

  // The terms typed in write the same file.
  run = Cli("minimize --ones 4,6 --dc 3 --write-pla " + Path("typed.pla"));
  // Typed terms must give a byte-identical file.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read(Path("typed.pla")), Read(Path("f.pla")));
  // Writing to a path that already exists is refused with status 2.
  run = Cli("minimize --ones 4 --write-pla " + Path("typed.pla"));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("already exists."), std::string::npos) << run.err;
}

// map and minimize --exact --all take a PLA output as they take the terms typed in, over
// the file's width even where its terms need fewer variables.
TEST_F(VelkarnCliPla, MapAndEveryMinimalCoverReadThePla) {
  const std::string pla = File("two.pla", kTwoOutputs);
  Outcome run = Cli("map --pla " + pla);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, OutputNotChosen(pla));
  // Reading output F must print exactly what typing its terms prints.
  run = Cli("map --pla " + pla + " --output F");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Cli("map --ones 4,6 --dc 3").out);
  EXPECT_NE(run.out.find("x2~x0: 4 6\n"), std::string::npos) << run.out;

  // The single row 0001 is term 1, yet the map keeps all four variables given by .i, so its loop
  // carries four literals.
  run = Cli("map --pla " + File("wide.pla", ".i 4\n.o 1\n0001 1\n.e\n") + " --json");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"variables\":4,", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\"loops\":[{\"product\":\"~x3~x2~x1x0\",\"terms\":[1]}]"),
            std::string::npos)
      << run.out;

  // The same ring of six ones as the typed test. The file has no .e line and is still read.
  const std::string two =
      File("covers.pla", ".i 3\n.o 1\n000 1\n001 1\n010 1\n101 1\n110 1\n111 1\n");
  run = Cli("minimize --pla " + two + " --exact --all --json");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Cli("minimize --ones 0,1,2,5,6,7 --exact --all --json").out);
  EXPECT_NE(run.out.find("\"products\":3,\"literals\":6,\"complete\":true"), std::string::npos)
      << run.out;
  // One '[' opens the list of covers and one opens each of the two covers.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '['), 3) << run.out;  // two covers
  run = Cli("minimize --pla " + two + " --exact --all");
  EXPECT_EQ(run.out, Cli("minimize --ones 0,1,2,5,6,7 --exact --all").out);
}

TEST_F(VelkarnCliPla, RefusalsGiveTheLineAndStatus2) {
  const std::string bad = File("bad.pla", ".i 3\n.o 1\n.mv 4 0 2 2 2\n");
  Outcome run = Cli("realize --pla " + bad + " --structure mux");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "Warning: The PLA file \"" + bad +
                         "\" cannot be read. Line 3: the keyword .mv is not supported; expected "
                         ".i, .o, .ilb, .ob, .p, .type or .e.\n");
  run = Cli("minimize --pla " + Path("missing.pla"));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "Warning: The PLA file \"" + Path("missing.pla") +
                         "\" cannot be read. The file cannot be opened.\n");
  // Giving both --pla and --ones must fail; only a nonzero status is checked.
  run = Cli("minimize --pla " + bad + " --ones 1");
  EXPECT_NE(run.status, 0);
}

TEST_F(VelkarnCliPla, RealizeWritesTheNetlistTheExtensionNames) {
  const std::string pla = File("two.pla", kTwoOutputs);
  // The Verilog module's ports are only the inputs F uses, x2 and x0, along with the output F.
  Outcome run =
      Cli("realize --pla " + pla + " --output F --structure mux --size 2 --netlist " + Path("f.v"));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string verilog = Read(Path("f.v"));
  EXPECT_EQ(verilog.rfind("// F = x2~x0\n// Structure: Multiplexer\n// Written by velkarn-cli ", 0),
            0u)
      << verilog;
  EXPECT_NE(verilog.find("module circuit(input x2, input x0, output F);"), std::string::npos)
      << verilog;

  // The extension is matched regardless of case: .BLIF gives BLIF, with all three inputs declared.
  run = Cli("realize --function x1x0+~x2 --structure dmux --size 8 --netlist " + Path("g.BLIF"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(Read(Path("g.BLIF")).find(".model circuit\n.inputs x2 x1 x0\n.outputs F\n"),
            std::string::npos);

  // Any other extension is refused before anything is written or printed.
  run = Cli("realize --function x1x0 --structure mux --netlist " + Path("g.txt"));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "Warning: The netlist file \"" + Path("g.txt") +
                         "\" must end in .v (Verilog) or .blif (BLIF).\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(fs::exists(Path("g.txt")));
}

}  // namespace
