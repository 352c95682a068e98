#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "velkarn/cli/realize_command.h"

namespace velkarn::cli {

// The combination of "--inputs": a decimal number, or "0b" and binary digits, below
// 1024 (bit k is xk); none for any other text.
std::optional<unsigned> ParseInputCombination(const std::string& text);

// `simulate`: realizes the function as `realize` does and simulates the circuit for the
// combination of --inputs. Prints F and the output of every element (one JSON object
// with json: "inputs", "F", "outputs" in the order of realize's "elements", and for the
// demultiplexer structures their outputs and groups); --export writes the diagram with
// its wires coloured by their values. Returns 0; 2 for a bad combination, or when the
// function or the realization is refused (the message on `err`).
int RunSimulate(const RealizeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace velkarn::cli
