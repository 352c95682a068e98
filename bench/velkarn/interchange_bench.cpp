#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "velkarn/engine/minimization.h"
#include "velkarn/engine/realization.h"
#include "velkarn/files/pla_file.h"
#include "velkarn/netlist/blif_writer.h"
#include "velkarn/netlist/verilog_writer.h"

extern char** environ;

namespace velkarn::bench {

namespace {

namespace fs = std::filesystem;

// A ten-input PLA of 1024 cubes (type fr): every term once, on where its parity is odd
// and off where even, so no two cubes merge and the cover keeps 512 products.
std::string ParityPla() {
  std::ostringstream pla;
  pla << ".i 10\n.o 1\n.type fr\n.p 1024\n";
  for (unsigned term = 0; term < 1024; ++term) {
    for (int k = 9; k >= 0; --k) pla << ((term >> k) & 1u);
    pla << ' ' << (__builtin_popcount(term) % 2) << '\n';
  }
  pla << ".e\n";
  return pla.str();
}

// A seeded ten-input PLA of 1024 cubes of 1 to 4 literals, type fd, on or don't care.
std::string RandomPla() {
  std::mt19937 random(1024);
  std::ostringstream pla;
  pla << ".i 10\n.o 1\n.p 1024\n";
  for (int cube = 0; cube < 1024; ++cube) {
    // A random term with at most one free input: 1024 wider cubes would cover every term,
    // and a constant has no circuit.
    std::string inputs(10, '0');
    for (char& input : inputs) input = "01"[random() % 2];
    if (random() % 2 == 0) inputs[random() % 10] = '-';
    pla << inputs << ' ' << (random() % 8 == 0 ? '-' : '1') << '\n';
  }
  pla << ".e\n";
  return pla.str();
}

engine::Function Read(const std::string& text) {
  std::istringstream in(text);
  return std::get<PlaFile>(ReadPla(in)).functions.at(0);
}

void BM_ReadPla(benchmark::State& state, std::string (*make)()) {
  const std::string text = make();
  for (auto _ : state) benchmark::DoNotOptimize(Read(text));
}
BENCHMARK_CAPTURE(BM_ReadPla, parity, ParityPla)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadPla, random, RandomPla)->Unit(benchmark::kMillisecond);

// The netlists of the parity function's largest circuit: a tree of 16-input multiplexers.
void BM_WriteNetlist(benchmark::State& state) {
  const engine::Function function = Read(ParityPla());
  const engine::Cover cover = engine::Minimize(function).cover;
  engine::Design design;
  design.Structure = engine::MultiplexerTree;
  design.TreeAddressInputs = 4;
  const engine::Realization realization = engine::Realize(cover, design);
  for (auto _ : state) {
    const netlist::Netlist netlist =
        netlist::BuildNetlist(realization.circuit, engine::CircuitKind::ElementList);
    std::ostringstream verilog, blif;
    netlist::WriteVerilog(verilog, netlist, {"parity", "Multiplexer Tree", "bench"});
    netlist::WriteBlif(blif, netlist, {"parity", "Multiplexer Tree", "bench"});
    benchmark::DoNotOptimize(verilog.str().size() + blif.str().size());
  }
}
BENCHMARK(BM_WriteNetlist)->Unit(benchmark::kMillisecond);

// The whole process: velkarn-cli reads the file, minimizes it, realizes it and writes
// the netlist. The target is under 50 ms.
void BM_CliPlaToNetlist(benchmark::State& state, std::string (*make)(), const char* structure,
                        const char* netlist) {
  const fs::path folder = fs::temp_directory_path() / ("velkarn-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string pla = (folder / "f.pla").string();
  std::ofstream(pla) << make();
  const std::string out = (folder / netlist).string();
  std::vector<std::string> arguments{VELKARN_CLI,   "realize", "--pla",      pla,
                                     "--structure", structure, "--size",     "16",
                                     "--netlist",   out,       "--overwrite"};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("velkarn-cli does not start");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("velkarn-cli failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  fs::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_CliPlaToNetlist, parity_tree_verilog, ParityPla, "tree", "f.v")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CliPlaToNetlist, parity_mux_gates_blif, ParityPla, "mux-gates", "f.blif")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CliPlaToNetlist, random_tree_blif, RandomPla, "tree", "f.blif")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

}  // namespace velkarn::bench

BENCHMARK_MAIN();
