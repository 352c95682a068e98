#pragma once

#include <string>
#include <vector>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/design.h"

namespace fuzzing {

// What a function or project file holds, as the program has it after opening.
struct VelkarnDocument {
  velkarn::RepresentationKind representation = velkarn::RepNone;
  std::vector<std::string> ones, zeros, dontCares;
  std::string text;
  velkarn::engine::Design design;  // projects only
  bool realizable = false;         // the Realization command is enabled: not a constant function

  bool operator==(const VelkarnDocument&) const = default;
};

struct OpenAndSaveOutcome {
  bool opened = false;
  VelkarnDocument document;
  bool saved = false;
};

// Opens the file as "velkarn-cli open FILE --json" does: the exit status, and what was
// printed in `printed`.
int OpenAsCli(const std::string& path, std::string& printed);

// Opens `from` with Open function (Open project when `project`, without realizing) and,
// when it opens, saves what was read to `to` with Save function as (Save project as).
OpenAndSaveOutcome OpenAndSave(const std::string& from, const std::string& to, bool project);

// Opens the input file and saves it twice: what opens must save, read back as the same
// document, and save to the same bytes.
void CheckRoundTrip(const std::string& input, bool project);

}  // namespace fuzzing
