#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/cover.h"
#include "velkarn/engine/function.h"
#include "velkarn/engine/notice.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn {

// A Berkeley PLA file (the format of espresso and ABC) read into functions, one per
// output:
//   .i 3
//   .o 1
//   .type fd
//   1-0 1
//   011 -
//   .e
// is the function with the Ones 4 and 6 and the Don't care 3: the first input column
// is the most significant variable x2, so a cube reads like a term number in binary.
// When every .ilb name is a distinct one of x0 .. x9 the columns map by name instead.
struct PlaFile {
  int inputs = 0;
  std::vector<std::string> inputNames;      // .ilb, empty without one
  std::vector<std::string> outputNames;     // .ob, or "0", "1" ... without one
  std::vector<engine::Function> functions;  // by output
};

// Why a file was refused: the line (1-based; 0 for the whole file) and what was wrong, as a
// marked template ("%1" ... for the values) and its values.
struct PlaError {
  int line = 0;
  const char* reason = "";
  std::vector<std::string> values;

  // "Line 7: the cube has 3 columns; expected 2 inputs and 2 outputs.", each template as
  // `shown` gives it (the window's translation), as written by default.
  std::string Message(const std::function<std::string(const char*)>& shown = [](const char* text) {
    return std::string(text);
  }) const;
};

// The warning that the PLA file at `path` (%1) cannot be read, and why (%2); the windows show
// it translated.
inline constexpr const char* kPlaRefusalText =
    VELKARN_TEXT("velkarn::Notice", "The PLA file \"%1\" cannot be read. %2");
engine::Notice PlaRefusal(const std::string& path, const std::string& reason);

// Reads the whole file, at most kPlaMaxBytes of it; a longer file is refused as soon as
// reading passes that size.
std::variant<PlaFile, PlaError> ReadPla(std::istream& in);

// The function of the output named `choice` (its .ob name, else its 0-based index);
// with an empty choice, the only output. The error lists the outputs to choose from.
std::variant<engine::Function, PlaError> ChoosePlaOutput(const PlaFile& file,
                                                         const std::string& choice);

// Puts a function read from a PLA file into the document's Ones, Zeros and Don't cares as
// the canonical entry keeps them (ascending), every Zero listed so that the document's
// function keeps the file's width.
void PutPlaFunction(const engine::Function& function, FunctionDocument& document);

// Writes the cover of `function` as a one-output PLA: .i, .o 1, .ilb x(n-1) .. x0, .ob F,
// .type fd with the Don't cares as cubes of output "-" (else .type f), .p, the cubes, .e.
// Reading it back gives the function.
void WritePla(std::ostream& out, const engine::Function& function, const engine::Cover& cover);

// No PLA of velkarn's ten inputs needs more (1024 outputs of 1024 cubes fit).
inline constexpr std::size_t kPlaMaxBytes = 2u << 20;
inline constexpr std::size_t kPlaMaxLine = 64u << 10;

}  // namespace velkarn
