/*
 * Reads a function from a Berkeley PLA file and minimizes it. AddPlaOptions binds --pla and
 * --output, and ReadPlaFunction opens the file, parses it and picks one output, refusing on err
 * with the path named. MinimizePla runs the ordinary minimization on that function, plus the exact
 * search with --exact. RunPlaMinimize prints the result and optionally saves the cover with
 * SavePla.
 */
#include "velkarn/cli/pla_input.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <ostream>
#include <sstream>

#include "velkarn/cli/cli_files.h"
#include "velkarn/cli/cli_realization.h"
#include "velkarn/engine/minimization.h"
#include "velkarn/files/pla_file.h"

namespace velkarn::cli {

namespace {

// Every refusal goes through PlaRefusal with the path, so each message names the file.
void Refuse(std::ostream& err, const std::string& path, const std::string& why) {
  PrintNotice(err, PlaRefusal(path, why));
}

}  // namespace

CLI::Option* AddPlaOptions(CLI::App& command, PlaOptions& options) {
  CLI::Option* pla = command.add_option(
      "--pla", options.path,
      "read the function from a Berkeley PLA file (types f, fd, fr, fdr; at most 10 inputs)");
  command
      .add_option("--output", options.output,
                  "--pla: the output to take, by its .ob name or 0-based index (needed when the "
                  "file has several)")
      ->needs(pla);
  // --pla is returned so callers can make it exclude their other function sources.
  return pla;
}

std::optional<engine::Function> ReadPlaFunction(const PlaOptions& options, std::ostream& err) {
  std::ifstream in(options.path, std::ios::binary);
  if (!in) {
    Refuse(err, options.path, "The file cannot be opened.");
    return std::nullopt;
  }
  auto read = ReadPla(in);
  // ReadPla yields either a parsed file or a PlaError, and get_if tells the two apart.
  if (const PlaError* error = std::get_if<PlaError>(&read)) {
    Refuse(err, options.path, error->Message());
    return std::nullopt;
  }
  // ChoosePlaOutput picks the output named by .ob name or 0-based index; an empty choice works
  // only for a one-output file, otherwise it yields an error.
  auto chosen = ChoosePlaOutput(std::get<PlaFile>(read), options.output);
  if (const PlaError* error = std::get_if<PlaError>(&chosen)) {
    Refuse(err, options.path, error->Message());
    return std::nullopt;
  }
  return std::get<engine::Function>(std::move(chosen));
}

std::optional<PlaMinimized> MinimizePla(const PlaOptions& options, const ExactOptions& exact,
                                        std::ostream& err) {
  std::optional<engine::Function> function = ReadPlaFunction(options, err);
  if (!function) return std::nullopt;
  PlaMinimized result;
  result.function = std::move(*function);
  engine::Minimized minimized = engine::Minimize(result.function);
  // The minimization's notices are printed before any exact search starts.
  PrintNotices(err, minimized.notices);
  result.cover = std::move(minimized.cover);
  // exact is set only with --exact, and RunPlaMinimize dereferences it only in that case.
  if (exact.exact) result.exact = FindExactCover(result.function, result.cover, exact.timeLimit);
  return result;
}

int SavePla(const std::string& path, bool overwrite, const engine::Function& function,
            const engine::Cover& cover, std::ostream& err) {
  std::ostringstream content;
  // The whole PLA text is built in memory first, then handed to SaveText together with the
  // overwrite flag.
  WritePla(content, function, cover);
  return SaveText(path, overwrite, content.str(), err);
}

int RunPlaMinimize(const PlaOptions& options, const ExactOptions& exact,
                   const std::string& writePla, bool overwrite, std::ostream& out,
                   std::ostream& err) {
  const std::optional<PlaMinimized> minimized = MinimizePla(options, exact, err);
  if (!minimized) return kRefused;
  if (exact.exact) {
    PrintExactMinimum(*minimized->exact, exact.json, out);
  } else {
    // Without --exact the cover is printed as a sum of products, on one line.
    out << WriteSumOfProducts(minimized->cover) << '\n';
  }
  // The PLA file is written only after the result has been printed.
  if (writePla.empty()) return 0;
  return SavePla(writePla, overwrite, minimized->function, minimized->cover, err);
}

}  // namespace velkarn::cli
