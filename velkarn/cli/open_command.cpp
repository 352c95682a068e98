#include "velkarn/cli/open_command.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "velkarn/cli/realize_command.h"

namespace velkarn::cli {

namespace {

bool IsProjectFile(const std::string& path) {
  std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".vkp";
}

std::string FunctionJson(const FunctionDocument& function) {
  nlohmann::ordered_json json;
  json["representation"] = function.Representation == RepDecimal   ? "DECIMAL"
                           : function.Representation == RepLiteral ? "LITERAL"
                                                                   : "";
  json["function"] = function.FunctionText;
  if (function.Representation == RepDecimal) {
    json["ones"] = function.Ones;
    json["zeros"] = function.Zeros;
    json["dontCares"] = function.DontCares;
  }
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

int RunOpen(const OpenOptions& options, std::ostream& out, std::ostream& err) {
  CliWindows w(err);
  w.ui.paths = {options.file};
  const bool project = IsProjectFile(options.file);
  if (!options.exportTo.path.empty() && !project) {
    err << "velkarn-cli: only a project (.vkp) has a diagram to export\n";
    return kRefused;
  }
  const int before = w.ui.messageCount;
  if (project) {
    w.files.OpenProject();
  } else {
    w.files.OpenFunction();
  }
  // Every message of an opening is a refusal: a file that cannot be read, a function
  // file opened as a project, a realization that fails.
  if (w.ui.messageCount != before) return kRefused;
  if (project && options.json) {
    out << ModelJsonText(w) << '\n';
  } else if (options.json) {
    out << FunctionJson(w.function) << '\n';
  } else {
    out << w.function.FunctionText << '\n';
  }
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
  command->callback([options] {
    const int status = RunOpen(*options, std::cout, std::cerr);
    if (status != 0) throw CLI::RuntimeError(status);
  });
}

}  // namespace velkarn::cli
