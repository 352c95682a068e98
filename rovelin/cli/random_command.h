#pragma once

#include <optional>
#include <string>

namespace rovelin::cli {

// rovelin-cli random N M1 M0 [--seed S]: a random data file on standard output. The
// numbers come as typed and are refused (kRefused) when they are no numbers or lie out
// of range; without a seed the clock gives one. Gives the exit status.
int Random(const std::string& columns, const std::string& onesRows, const std::string& zerosRows,
           const std::optional<std::string>& seed);

}  // namespace rovelin::cli
