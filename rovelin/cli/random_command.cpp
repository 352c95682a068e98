/*
 * Checks the three typed dimensions and an optional seed. It then builds an empty data file of
 * those sizes, fills its rows at random and prints it in the data file format. Refusals are always
 * plain text, since random has no --json.
 */
#include "rovelin/cli/random_command.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>

#include "platform/ports/clock.h"
#include "rovelin/cli/cli_output.h"
#include "rovelin/cli/cli_texts.h"
#include "rovelin/core/data_file.h"
#include "rovelin/core/tables.h"
#include "rovelin/core/whole_number.h"

namespace rovelin::cli {

namespace {

// An empty value (not a number at all) fails like an out-of-range one, so one check covers both.
bool InRange(const std::optional<std::int32_t>& value, int low, int high) {
  return value && *value >= low && *value <= high;
}

// The whole text as a decimal number of 32 bits without a sign.
std::optional<std::uint32_t> ParseSeed(const std::string& text) {
  // from_chars takes no sign and no spaces, and reports values above 4294967295 as out of range.
  std::uint32_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  // "12x" stops before the x, so stop != end refuses it; "" and "-1" are refused as well.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

}  // namespace

int Random(const std::string& columns, const std::string& onesRows, const std::string& zerosRows,
           const std::optional<std::string>& seed) {
  const std::optional<std::int32_t> n = ParseWholeNumber(columns), m1 = ParseWholeNumber(onesRows),
                                    m0 = ParseWholeNumber(zerosRows);
  // N must lie in 2..20 and each row count in 1..50, so "1 5 5" or "abc 5 5" is refused with
  // kRefused.
  if (!InRange(n, 2, 20) || !InRange(m1, 1, 50) || !InRange(m0, 1, 50))
    return Report(cli_texts::DimensionsOutOfRange, false);
  std::optional<std::uint32_t> chosenSeed;
  // A seed that was given but cannot be read is refused; a missing seed leaves chosenSeed empty.
  if (seed && !(chosenSeed = ParseSeed(*seed))) return Report(cli_texts::SeedOutOfRange, false);
  DataFile file;
  file.columns = *n;
  file.onesRows = *m1;
  file.zerosRows = *m0;
  Problem problem = ProblemFromFile(file);
  platform::SystemClock clock;
  FillRandomRows(problem,
                 chosenSeed ? *chosenSeed : static_cast<std::uint32_t>(clock.Milliseconds()));
  std::cout << DataFileText(problem);
  return kDone;
}

}  // namespace rovelin::cli
