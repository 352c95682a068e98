#pragma once

#include <string>

namespace rovelin::cli {

// rovelin-cli solve FILE [--json]: reads the data file ("-" for standard input), runs the
// method to the end and prints the implicant list, the numbers of the chosen ones and
// the function, or one JSON object. Gives the exit status.
int Solve(const std::string& path, bool json);

}  // namespace rovelin::cli
