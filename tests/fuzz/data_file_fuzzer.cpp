// The input as a rovelin data file: any text gives a table within the fields' ranges, or
// a refusal that says why, never a crash.
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/rovelin_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::LoadedTable t =
      fuzzing::LoadDataText(std::string(reinterpret_cast<const char*>(data), size));
  if (!t.refusal.empty()) return 0;
  fuzzing::Require(t.n >= 2 && t.n <= 20 && t.m1 >= 1 && t.m1 <= 50 && t.m0 >= 1 && t.m0 <= 50,
                   "the table's dimensions stay within the fields' ranges");
  fuzzing::Require(t.m1 + t.m0 <= (1 << t.n), "a table holds no more rows than values");
  return 0;
}
