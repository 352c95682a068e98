/*
 * Implements the realize, verify and simulate subcommands, which share one option set. The
 * function comes from one of four sources (text, literal entry, term lists, PLA file), chosen
 * after parsing by ChooseFunctionSource and entered by EnterFunction. DesignFor turns the options
 * into a design, and RealizeFunction realizes the function's cover into the diagram engine.
 * RunRealize then prints a summary or the model as JSON and may save the function, a netlist and a
 * picture, in that order. RunVerify compares the circuit with the cover and exits 1 on a
 * difference.
 */
#include "velkarn/cli/realize_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "velkarn/cli/cli_files.h"
#include "velkarn/cli/json_text.h"
#include "velkarn/cli/netlist_output.h"
#include "velkarn/cli/simulate_command.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/document/function_document.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/realization.h"

namespace velkarn::cli {

namespace {

// Exit status of verify when the circuit differs from the function or cannot be evaluated, kept
// apart from kRefused.
constexpr int kDiffers = 1;

// Maps a size to its count of address inputs: 2 to 1, 4 to 2, 8 to 3 and 16 to 4. Any other value,
// including 0 for a size not given, maps to 0.
int AddressInputs(int size) {
  switch (size) {
    case 2:
      return 1;
    case 4:
      return 2;
    case 8:
      return 3;
    case 16:
      return 4;
    default:
      return 0;
  }
}

// The design dialog's record for the options; sizes not given keep its defaults.
engine::Design DesignFor(const RealizeOptions& options) {
  engine::Design design;
  const int size = AddressInputs(options.size);
  // mux and mux-gates give the same structure and differ only in UseGates.
  if (options.structure == "mux" || options.structure == "mux-gates") {
    design.Structure = engine::Multiplexer;
    design.UseGates = options.structure == "mux-gates";
    // A size of 0, meaning none given, leaves the design's default in place.
    if (size != 0) design.MuxAddressInputs = size;
  } else if (options.structure == "dmux") {
    design.Structure = engine::Demultiplexer;
    if (size != 0) design.DmuxAddressInputs = size;
  } else if (options.structure == "tree") {
    design.Structure = engine::MultiplexerTree;
    if (size != 0) design.TreeAddressInputs = size;
  } else {
    design.Structure = engine::MultiplexerAndDemultiplexer;
    design.MdMuxAddressInputs = size;
    design.MdDmuxAddressInputs = AddressInputs(options.dmuxSize);
  }
  // Any value other than nor or and-or-not, including none given, selects NAND only.
  design.Gates = options.gates == "nor"          ? engine::NorOnly
                 : options.gates == "and-or-not" ? engine::AndOrNot
                                                 : engine::NandOnly;
  return design;
}

// The function text as given, or minimized by the literal entry; false after the
// entry's message.
bool FunctionText(const RealizeOptions& options, std::string& text, std::ostream& err) {
  // A text given with --function is used exactly as typed, without minimizing.
  if (options.source == FunctionSource::Text) {
    text = options.function;
    return true;
  }
  std::ostringstream minimized;
  FunctionDocument function;
  // The minimized text written to the stream is discarded; the text is taken from the document the
  // run fills.
  if (RunLiteralMinimize(options.literal, minimized, err, &function) != 0) return false;
  if (options.exact.exact) FindExactMinimum(function, options.exact.timeLimit);
  text = function.FunctionText;
  return true;
}

}  // namespace

bool EnterFunction(const RealizeOptions& options, FunctionDocument& function, std::ostream& err) {
  if (options.source == FunctionSource::Pla) {
    const std::optional<PlaMinimized> minimized = MinimizePla(options.pla, options.exact, err);
    if (!minimized) return false;
    // A PLA function enters as a literal text: the sum of products of its minimized cover.
    function.Representation = RepLiteral;
    function.FunctionText = WriteSumOfProducts(minimized->cover);
  } else if (options.source == FunctionSource::Canonical) {
    std::ostringstream minimized;
    FunctionDocument entered;
    if (RunMinimize(options.canonical, minimized, err, &entered) != 0) return false;
    if (options.exact.exact) FindExactMinimum(entered, options.exact.timeLimit);
    // The entered term lists are kept alongside the text, so a decimal function keeps its groups.
    function.Representation = RepDecimal;
    function.Ones = entered.Ones;
    function.Zeros = entered.Zeros;
    function.DontCares = entered.DontCares;
    function.FunctionText = entered.FunctionText;
  } else {
    if (!FunctionText(options, function.FunctionText, err)) return false;
    function.Representation = RepLiteral;
  }
  return true;
}

bool RealizeWithOptions(Realization& w, const RealizeOptions& options, std::ostream& err) {
  if (!EnterFunction(options, w.function, err)) return false;
  // The design is built only after the function was entered, so a refused entry leaves w.design
  // untouched.
  w.design = DesignFor(options);
  return RealizeFunction(w, err);
}

namespace {

// Integral elements are written as int, so a bool array becomes 0s and 1s and a char array becomes
// numbers; other element types are written as they are.
template <typename T, std::size_t N>
nlohmann::ordered_json Array(const std::array<T, N>& values) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const T& value : values)
    array.push_back(static_cast<std::conditional_t<std::is_integral_v<T>, int, T>>(value));
  return array;
}

nlohmann::ordered_json ModelJson(const Realization& r) {
  const engine::Circuit& m = r.diagram.Circuit;
  const std::vector<diagram::ElementPlace>& places = r.diagram.ElementPlaces;
  nlohmann::ordered_json elements = nlohmann::ordered_json::array();
  for (int n = 0; n < m.ElementCount; ++n) {
    const engine::Element& e = m.Elements[n];
    // Where the diagram placed it; zeros before it is drawn.
    const diagram::ElementPlace place =
        n < static_cast<int>(places.size()) ? places[n] : diagram::ElementPlace{};
    elements.push_back({{"Id", e.Id},
                        {"Level", e.Level},
                        {"Row", place.Row},
                        {"Kind", e.Kind},
                        {"SelectCount", e.SelectCount},
                        {"InputCount", e.InputCount},
                        {"SelectLabels", Array(e.SelectLabels)},
                        {"InputSource", Array(e.InputSource)},
                        {"InputInverted", Array(e.InputInverted)},
                        {"OutputInverted", e.OutputInverted},
                        {"InputLabels", Array(e.InputLabels)},
                        {"X", place.X},
                        {"Y", place.Y}});
  }
  nlohmann::ordered_json groups = nlohmann::ordered_json::array();
  // Output groups are read from index 1 through GroupCount inclusive, and index 0 is not written.
  // For example, with GroupCount 2 the array holds OutputGroups[1] and OutputGroups[2].
  for (int g = 1; g <= m.GroupCount; ++g) {
    groups.push_back(
        {{"Direct", m.OutputGroups[g].Direct}, {"Used", Array(m.OutputGroups[g].Used)}});
  }
  // ordered_json keeps the keys in this written order in the output.
  return {{"structure", r.structureName},
          {"function", r.function.FunctionText},
          {"elements", elements},
          {"Dmux",
           {{"Direct", m.Dmux.Direct},
            {"SelectCount", m.Dmux.SelectCount},
            {"OutputCount", m.Dmux.OutputCount},
            {"SelectLabels", Array(m.Dmux.SelectLabels)},
            {"Used", Array(m.Dmux.Used)}}},
          {"MdMux",
           {{"SelectCount", m.MdMux.SelectCount},
            {"InputCount", m.MdMux.InputCount},
            {"InputGroup", Array(m.MdMux.InputGroup)},
            {"InputLabels", Array(m.MdMux.InputLabels)},
            {"SelectLabels", Array(m.MdMux.SelectLabels)}}},
          {"MdDmux",
           {{"SelectCount", m.MdDmux.SelectCount},
            {"OutputCount", m.MdDmux.OutputCount},
            {"SelectLabels", Array(m.MdDmux.SelectLabels)}}},
          {"OutputGroups", groups}};
}

// One line per recorded part, for reading in a terminal.
void PrintSummary(const Realization& r, std::ostream& out) {
  const engine::Circuit& m = r.diagram.Circuit;
  out << r.structureName << ": " << r.function.FunctionText << '\n';
  switch (engine::CircuitKindOf(r.design.Structure)) {
    case engine::CircuitKind::ElementList:
      // Prints "1 element" for a single element and "5 elements" for five.
      out << m.ElementCount << (m.ElementCount == 1 ? " element" : " elements") << '\n';
      break;
    case engine::CircuitKind::Demultiplexer:
      out << "demultiplexer 1 of " << m.Dmux.OutputCount
          << (m.Dmux.Direct ? ", OR" : ", inverted OR") << '\n';
      break;
    case engine::CircuitKind::MuxAndDmux:
      out << "multiplexer of " << m.MdMux.InputCount << " inputs, demultiplexer 1 of "
          << m.MdDmux.OutputCount << ", " << m.GroupCount
          << (m.GroupCount == 1 ? " output group" : " output groups") << '\n';
      break;
  }
}

}  // namespace

std::string ModelJsonText(const Realization& realization) {
  return JsonText(ModelJson(realization));
}

bool RealizeFunction(Realization& w, std::ostream& err) {
  // The function text is read as a cover and realized with the current design.
  engine::Realization realization =
      engine::Realize(engine::ReadCoverToRealize(w.function.FunctionText), w.design);
  // The design is replaced by the realization's design and the messages are printed even when the
  // realization fails.
  w.design = realization.design;
  PrintNotices(err, realization.messages);
  if (realization.outcome != engine::RealizationOutcome::Realized) return false;
  // The circuit and the structure name are taken only from a successful realization.
  w.diagram.SetCircuit(std::move(realization.circuit));
  w.structureName = std::move(realization.structureName);
  return true;
}

int RunRealize(const RealizeOptions& options, std::ostream& out, std::ostream& err) {
  // The netlist extension is checked before realizing, so an unknown extension is refused without
  // realizing anything.
  if (!options.netlist.empty() && !NetlistFormatOf(options.netlist)) {
    PrintNotice(err, {"The netlist file \"" + options.netlist +
                          "\" must end in .v (Verilog) or .blif (BLIF).",
                      "Warning", engine::NoticeIcon::Warning});
    return kRefused;
  }
  Realization r;
  if (!RealizeWithOptions(r, options, err)) return kRefused;
  if (options.json) {
    out << ModelJsonText(r) << '\n';
  } else {
    PrintSummary(r, out);
  }
  // The files are written in a fixed order: --save, then --netlist, then --export. The first
  // failure returns its status, so a failed save leaves the netlist and picture unwritten.
  if (!options.save.empty()) {
    if (const int status =
            SaveFile(options.save, options.exportTo.overwrite, r.function, r.design, err);
        status != 0) {
      return status;
    }
  }
  if (!options.netlist.empty()) {
    if (const int status = SaveNetlist(options.netlist, options.exportTo.overwrite, r, err);
        status != 0)
      return status;
  }
  if (!options.exportTo.path.empty()) return ExportDiagram(r, options.exportTo, err);
  return 0;
}

int RunVerify(const RealizeOptions& options, std::ostream& out, std::ostream& err) {
  Realization r;
  if (!RealizeWithOptions(r, options, err)) return kRefused;
  try {
    // A realized text is a sum of products: the reading has its cover.
    const engine::CoverReading reading = engine::ReadCoverToRealize(r.function.FunctionText);
    // An empty result means the circuit matched the cover on every input combination checked.
    const auto mismatch = engine::VerifyCircuit(
        r.diagram.Circuit, engine::CircuitKindOf(r.design.Structure), *reading.cover);
    if (!mismatch) {
      out << "ok\n";
      return 0;
    }
    out << engine::DescribeMismatch(*mismatch) << '\n';
  } catch (const engine::CircuitFault& fault) {
    out << "the circuit cannot be evaluated: " << fault.what() << '\n';
  }
  return kDiffers;
}

namespace {

// Registers one subcommand with the shared function and design options. The run function's
// identity decides which extra options are added: --inputs and export options for simulate, and
// --save, --netlist and export options for realize.
void AddRealizeCommand(CLI::App& app, const char* name, const char* description,
                       int (*run)(const RealizeOptions&, std::ostream&, std::ostream&)) {
  auto options = std::make_shared<RealizeOptions>();
  CLI::App* command = app.add_subcommand(name, description);
  AddFunctionOptions(*command, *options);
  command->add_option("--structure", options->structure, "the design structure")
      ->required()
      ->check(CLI::IsMember({"mux", "mux-gates", "dmux", "tree", "mux-dmux"}));
  command
      ->add_option("--size", options->size, "the size: 2, 4, 8 or 16 (mux-dmux: the multiplexer's)")
      ->check(CLI::IsMember({2, 4, 8, 16}));
  command->add_option("--dmux-size", options->dmuxSize, "mux-dmux: the demultiplexer's size")
      ->check(CLI::IsMember({2, 4, 8, 16}));
  command->add_option("--gates", options->gates, "mux-gates: the gate family")
      ->check(CLI::IsMember({"nand", "nor", "and-or-not"}));
  command->add_flag("--json", options->json,
                    run == RunSimulate ? "print the values as one JSON object"
                                       : "print the recorded model as one JSON object");
  // Only simulate takes --inputs; verify gets no export options at all.
  if (run == RunSimulate) {
    command
        ->add_option("--inputs", options->inputs,
                     "the input combination: a number whose bit k is xk, in decimal or as 0b "
                     "followed by binary digits")
        ->required();
    AddExportOptions(*command, options->exportTo);
  }
  if (run == RunRealize) {
    command->add_option("--save", options->save,
                        "save the function (.vkf) or the project (.vkp) to this file");
    command->add_option("--netlist", options->netlist,
                        "write the circuit to this file as structural Verilog (.v) or as BLIF "
                        "(.blif)");
    AddExportOptions(*command, options->exportTo);
    // --overwrite was registered by AddExportOptions just above; realize gives it a description
    // covering all three files.
    command->get_option("--overwrite")
        ->description("--save, --export, --netlist: replace an existing file");
  }
  command->callback([options, command, run] {
    // The source can be chosen only here, after parsing, when the option counts are known.
    ChooseFunctionSource(*command, *options);
    // Every accepted --dmux-size is 2, 4, 8 or 16, so a nonzero value means it was given.
    if (options->dmuxSize != 0 && options->structure != "mux-dmux") {
      throw CLI::ValidationError("--dmux-size",
                                 "only the mux-dmux structure has a demultiplexer size");
    }
    if (command->count("--gates") > 0 && options->structure != "mux-gates") {
      throw CLI::ValidationError("--gates", "only the mux-gates structure has a gate family");
    }
    // verify has no file options to check.
    if (run != RunVerify) {
      ExportOptions checked = options->exportTo;
      // Without this, realize … --netlist a.v --overwrite alone would be refused as an --overwrite
      // without --save or --export.
      if (!options->netlist.empty()) checked.overwrite = false;  // it replaces the netlist too
      CheckFileOptions(*command, checked, run == RunRealize ? &options->save : nullptr);
    }
    const int status = run(*options, std::cout, std::cerr);
    if (status != 0) throw CLI::RuntimeError(status);
  });
}

}  // namespace

void AddFunctionOptions(CLI::App& command, RealizeOptions& options) {
  CLI::Option* function = command.add_option("--function", options.function,
                                             "the function text as it is, e.g. x3x1+~x3x0");
  AddCanonicalOptions(command, options.canonical);
  AddLiteralOptions(command, options.literal);
  AddExactOptions(command, options.exact, false);
  CLI::Option* pla = AddPlaOptions(command, options.pla);
  // --function excludes every other source and --exact, because its text is realized as typed.
  for (const char* other : {"--ones", "--zeros", "--dc", "--literal", "--exact", "--pla"}) {
    function->excludes(command.get_option(other));
  }
  for (const char* other : {"--ones", "--zeros", "--dc", "--literal"})
    pla->excludes(command.get_option(other));
  // Both options must already be registered by the option calls above.
  command.get_option("--exact")->excludes(command.get_option("--no-minimize"));
}

// The sources are tested in this order, and the first one given is taken.
void ChooseFunctionSource(const CLI::App& command, RealizeOptions& options) {
  if (command.count("--function") > 0) {
    options.source = FunctionSource::Text;
  } else if (command.count("--pla") > 0) {
    options.source = FunctionSource::Pla;
  } else if (command.count("--literal") > 0) {
    options.source = FunctionSource::Literal;
  } else if (command.count("--ones") > 0 || command.count("--zeros") > 0 ||
             command.count("--dc") > 0) {
    options.source = FunctionSource::Canonical;
  } else {
    throw CLI::ValidationError("the function", "give --function, --literal, --ones or --pla");
  }
}

void AddExportOptions(CLI::App& command, ExportOptions& options) {
  CLI::Option* path = command.add_option(
      "--export", options.path,
      "write the diagram to this picture file; its extension picks the format: .bmp, .jpg, "
      ".wmf (an enhanced metafile), .png, .svg or .pdf");
  // --zoom accepts 10 to 30 and only together with --export.
  command.add_option("--zoom", options.zoom, "--export: the grid unit in pixels, 10 to 30")
      ->check(CLI::Range(10, 30))
      ->needs(path);
  command
      .add_flag("--page", options.page,
                "--export: the project page, with the function and the structure above "
                "the diagram")
      ->needs(path);
  // --overwrite does not need --export, because it may serve --save or --netlist; CheckFileOptions
  // refuses it when it has no file to replace.
  command.add_flag("--overwrite", options.overwrite, "--export: replace an existing file");
}

void CheckFileOptions(const CLI::App& command, const ExportOptions& exportTo,
                      const std::string* save) {
  // Counts as saving only when the caller passes save and --save was given.
  const bool saves = save != nullptr && command.count("--save") > 0;
  if (saves && save->empty()) throw CLI::ValidationError("--save", "the file name is empty");
  // An explicit empty --export value is refused here, because the export path test elsewhere
  // treats an empty path as no export.
  if (command.count("--export") > 0 && exportTo.path.empty())
    throw CLI::ValidationError("--export", "the file name is empty");
  // An --overwrite with no file to replace is refused; for example, open f.vkp --overwrite fails
  // with "replaces the file of --export".
  if (exportTo.overwrite && !saves && exportTo.path.empty()) {
    throw CLI::ValidationError("--overwrite", save != nullptr
                                                  ? "replaces the file of --save or --export"
                                                  : "replaces the file of --export");
  }
}

// All three commands share AddRealizeCommand's options and differ in the run function they call.
void AddRealizeCommands(CLI::App& app) {
  AddRealizeCommand(
      app, "realize",
      "Realize a function in a design structure; prints the recorded circuit (--json: "
      "the whole model)",
      RunRealize);
  AddRealizeCommand(app, "verify",
                    "Realize a function and simulate the circuit over every input combination; "
                    "prints ok or the first combination where it differs from the function",
                    RunVerify);
  AddRealizeCommand(app, "simulate",
                    "Realize a function and simulate the circuit for one input combination; "
                    "prints F and the output of every element (--export: the coloured diagram)",
                    RunSimulate);
}

}  // namespace velkarn::cli
