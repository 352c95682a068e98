// A data file read, written through the atomic save and read again gives the same table.
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/rovelin_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::LoadedTable first =
      fuzzing::LoadDataText(std::string(reinterpret_cast<const char*>(data), size));
  // A refused input has no table to save, so only an accepted table takes the round trip.
  if (!first.refusal.empty()) return 0;
  fuzzing::LoadedTable second;
  // The first load's saved text goes through the atomic save into one scratch file and is read
  // back into second; a failed save or open fails the input.
  fuzzing::Require(fuzzing::SaveAndOpen(first.saved, fuzzing::ScratchPath("table.txt"), second),
                   "a loaded table can be saved and opened");
  fuzzing::Require(second.n == first.n && second.m1 == first.m1 && second.m0 == first.m0,
                   "a saved table reads back with its dimensions");
  // The rows must come back as the same text, not only in the same numbers.
  fuzzing::Require(second.saved == first.saved, "a saved table reads back with its rows");
  fuzzing::Require(second.rowsDistinct == first.rowsDistinct,
                   "a saved table passes the data check as it did");
  return 0;
}
