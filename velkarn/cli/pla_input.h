#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "velkarn/cli/exact_output.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/function.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace velkarn::cli {

// "--pla FILE [--output NAME|INDEX]": a function read from a Berkeley PLA file.
struct PlaOptions {
  std::string path;
  std::string output;  // the .ob name or the 0-based index; empty for a one-output file
};

// Adds --pla and --output to a command; returns --pla.
CLI::Option* AddPlaOptions(CLI::App& command, PlaOptions& options);

// The chosen output's function; none after the refusal on `err`: a file that cannot
// be opened or read, with the line and what was expected, or an output not chosen.
std::optional<engine::Function> ReadPlaFunction(const PlaOptions& options, std::ostream& err);

// A function minimized from a PLA file as the canonical entry minimizes its terms, and
// with --exact to an exact minimum cover.
struct PlaMinimized {
  engine::Function function;
  engine::Cover cover;
  std::optional<ExactMinimum> exact;  // the cover's figures with --exact
};
std::optional<PlaMinimized> MinimizePla(const PlaOptions& options, const ExactOptions& exact,
                                        std::ostream& err);

// `minimize --pla`: prints the minimized text (with --exact the exact cover, as one JSON
// object with --json) and writes the cover as a PLA file to `writePla` when given.
// 0, or 2 after the refusal on `err`.
int RunPlaMinimize(const PlaOptions& options, const ExactOptions& exact,
                   const std::string& writePla, bool overwrite, std::ostream& out,
                   std::ostream& err);

// Writes the minimized function as a one-output PLA file, as --save writes: 0, or 2 after
// the refusal.
int SavePla(const std::string& path, bool overwrite, const engine::Function& function,
            const engine::Cover& cover, std::ostream& err);

}  // namespace velkarn::cli
