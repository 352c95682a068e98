/*
 * Implements the open subcommand. It reads a function or project file into a Realization; a
 * project's chosen design is realized at once. Then it prints the function text, a JSON object of
 * the function or of the realized model, and may export the project's diagram. Open does the
 * reading and realizing, FunctionJson and ModelJsonText do the printing, and AddOpenCommand binds
 * the options and runs RunOpen from the parse callback.
 */
#include "velkarn/cli/open_command.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "velkarn/cli/cli_files.h"
#include "velkarn/cli/json_text.h"
#include "velkarn/cli/realize_command.h"
#include "velkarn/files/function_file.h"
#include "velkarn/files/project_file.h"

namespace velkarn::cli {

namespace {

std::string FunctionJson(const FunctionDocument& function) {
  nlohmann::ordered_json json;
  // Any representation other than decimal or literal is written as an empty string.
  json["representation"] = function.Representation == RepDecimal   ? "DECIMAL"
                           : function.Representation == RepLiteral ? "LITERAL"
                                                                   : "";
  json["function"] = function.FunctionText;
  // Only a decimal function has term groups to list; a literal one gets just its representation
  // and text.
  if (function.Representation == RepDecimal) {
    json["ones"] = function.Ones;
    json["zeros"] = function.Zeros;
    json["dontCares"] = function.DontCares;
  }
  return JsonText(json);
}

// Copies only these five fields; every other field of the document keeps its value.
void TakeFunction(const FunctionData& data, FunctionDocument& function) {
  function.Representation = data.Representation;
  function.Ones = data.Ones;
  function.Zeros = data.Zeros;
  function.DontCares = data.DontCares;
  function.FunctionText = data.FunctionText;
}

// Reads the file into the function (and a project's design) and realizes a
// project; false after the message when the file cannot be opened or realized, or is a
// function file opened as a project.
bool Open(Realization& w, const std::string& path, bool project, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    PrintNotice(err, {"Cannot open the file!      ", "Warning!", engine::NoticeIcon::Warning});
    return false;
  }
  if (!project) {
    // A function file is only read: no design is chosen and nothing is realized.
    const FunctionRead read = ReadFunctionFile(in);
    if (read.Error) {
      PrintFileError(err, *read.Error);
      return false;
    }
    TakeFunction(read.Function, w.function);
    return true;
  }
  // The project reader fills w.design, and its warnings are printed even when the file has no
  // design.
  const ProjectRead read = ReadProjectFile(in, w.design);
  if (read.Error) {
    PrintFileError(err, *read.Error);
    return false;
  }
  PrintNotices(err, read.Warnings);
  // A project without a design fails here with no message beyond the warnings printed above.
  if (!read.HasDesign) return false;
  TakeFunction(read.Function, w.function);
  // The chosen design replaces what the reader left in w.design, and RealizeFunction may then
  // replace it again with the realized design.
  w.design = read.ChosenDesign;
  return RealizeFunction(w, err);
}

}  // namespace

int RunOpen(const OpenOptions& options, std::ostream& out, std::ostream& err) {
  Realization w;
  const bool project = IsProjectFile(options.file);
  // The export check comes before the file is opened, so open f.vkf --export a.png exits with
  // kRefused without reading the file.
  if (!options.exportTo.path.empty() && !project) {
    err << "velkarn-cli: only a project (.vkp) has a diagram to export\n";
    return kRefused;
  }
  if (!Open(w, options.file, project, err)) return kRefused;
  if (project && options.json) {
    out << ModelJsonText(w) << '\n';
  } else if (options.json) {
    out << FunctionJson(w.function) << '\n';
  } else {
    out << w.function.FunctionText << '\n';
  }
  // The text or JSON is printed before the export, so a failed export still leaves that output on
  // out.
  if (!options.exportTo.path.empty()) return ExportDiagram(w, options.exportTo, err);
  return 0;
}

void AddOpenCommand(CLI::App& app) {
  auto options = std::make_shared<OpenOptions>();
  CLI::App* command = app.add_subcommand(
      "open",
      "Open a function (.vkf) or project (.vkp) file; prints its function text (--json: the "
      "function, or the realized model of a project), or exports the project's diagram");
  command->add_option("file", options->file, "the file")->required();
  command->add_flag("--json", options->json, "print as one JSON object");
  AddExportOptions(*command, options->exportTo);
  command->callback([options, command] {
    // No --save exists here, so the check allows --overwrite only together with --export.
    CheckFileOptions(*command, options->exportTo, nullptr);
    const int status = RunOpen(*options, std::cout, std::cerr);
    if (status != 0) throw CLI::RuntimeError(status);
  });
}

}  // namespace velkarn::cli
