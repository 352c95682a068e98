#pragma once

#include <iosfwd>
#include <string>

#include "velkarn/cli/cli_realization.h"
#include "velkarn/cli/exact_output.h"
#include "velkarn/cli/literal_command.h"
#include "velkarn/cli/minimize_command.h"
#include "velkarn/cli/pla_input.h"

namespace CLI {
class App;
}

namespace velkarn::cli {

// Where the function comes from: --function (the text as it is), --literal, the
// canonical --ones/--zeros/--dc (both minimized first, as the entry dialogs do), or an
// output of a PLA file (minimized as the canonical entry minimizes).
enum class FunctionSource { Text, Literal, Canonical, Pla };

struct RealizeOptions {
  FunctionSource source = FunctionSource::Text;
  std::string function;
  LiteralOptions literal;
  MinimizeOptions canonical;
  PlaOptions pla;
  ExactOptions exact;     // the minimized cover replaced by an exact minimum one
  std::string structure;  // mux, mux-gates, dmux, tree, mux-dmux
  int size = 0;           // 2, 4, 8, 16; 0 keeps the design dialog's default
  int dmuxSize = 0;       // mux-dmux: the demultiplexer's
  std::string gates = "nand";
  bool json = false;
  std::string save;        // a function (.vkf) or, by its extension, a project (.vkp) file
  ExportOptions exportTo;  // the diagram, when its path is given; whether files are replaced
  std::string netlist;     // the circuit as Verilog (.v) or BLIF (.blif)
  std::string inputs;      // simulate: the input combination, decimal or 0b…
};

// Realizes the cover of the function text through engine::Realize. `realize` prints
// the recorded model (as one JSON object with json); `verify` simulates the circuit
// over every combination and prints "ok" or the first combination where it differs
// from the function. Returns 0; 1 for a circuit that differs; 2 when the function or
// the realization is refused (the message on `err`).
int RunRealize(const RealizeOptions& options, std::ostream& out, std::ostream& err);
int RunVerify(const RealizeOptions& options, std::ostream& out, std::ostream& err);

// Enters the function of the options as the entry that gives it does: the text as it
// is, or minimized from the literal or the canonical entry (which keeps the three
// groups). False after the entry's message on `err`.
bool EnterFunction(const RealizeOptions& options, FunctionDocument& function, std::ostream& err);

// Realizes the function of the options; false when the function or the realization was
// refused (the message is on err).
bool RealizeWithOptions(Realization& realization, const RealizeOptions& options, std::ostream& err);

// Realizes the function in its design; false after the refusal's message.
bool RealizeFunction(Realization& realization, std::ostream& err);

// The recorded model of a realization as one JSON object (one line).
std::string ModelJsonText(const Realization& realization);

// Adds the function options: --function TEXT, the canonical --ones/--zeros/--dc,
// --literal and --pla FILE [--output O], each exclusive of --function and of --pla.
void AddFunctionOptions(CLI::App& command, RealizeOptions& options);
// Sets the options' source from what the parsed command line gave; a validation error
// when it gave no function.
void ChooseFunctionSource(const CLI::App& command, RealizeOptions& options);

// Adds "--export FILE [--zoom Z] [--page] [--overwrite]" to a command.
void AddExportOptions(CLI::App& command, ExportOptions& options);

// Refuses what the file options give nothing to do with: an empty --save or --export
// name, --overwrite without a file to replace. `save` is the command's --save, if it
// has one.
void CheckFileOptions(const CLI::App& command, const ExportOptions& exportTo,
                      const std::string* save);

// Registers "realize", "verify" and "simulate".
void AddRealizeCommands(CLI::App& app);

}  // namespace velkarn::cli
