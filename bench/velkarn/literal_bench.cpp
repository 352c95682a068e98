// Expansion of literal functions of ten variables into minterms, in-process.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/ports/clock.h"
#include "platform/testing/scripted_ui.h"
#include "velkarn/document/literal_parser.h"
#include "velkarn/engine/minterm_table.h"
#include "velkarn/windows/function_runs.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/literal_entry.h"
#include "velkarn/windows/program_parts.h"
#include "velkarn/windows/progress_dialog.h"

namespace {

using namespace velkarn;

// A seeded sum of `products` products of 2 or 3 literals over x0..x9, with x9
// and x0 always used so that the table keeps all ten columns.
std::string ShortProducts(int products, unsigned seed) {
  std::mt19937 random(seed);
  std::string text = "x9~x0";
  for (int p = 1; p < products; ++p) {
    text += " + ";
    const int literals = 2 + static_cast<int>(random() % 2);
    int used = 0;
    for (int l = 0; l < literals; ++l) {
      int k;
      do {
        k = static_cast<int>(random() % 10);
      } while ((used >> k) & 1);
      used |= 1 << k;
      text += (random() % 2 ? "x" : "~x") + std::to_string(k);
    }
  }
  return text;
}

struct Windows {
  platform::testing::ScriptedUi ui;
  platform::SystemClock clock;
  ProgramParts parts{ui, clock};
  InputDialog& inputDialog = parts.inputDialog;
};

void BM_LiteralToCanonical(benchmark::State& state) {
  Windows w;
  w.inputDialog.Document.FunctionText = ShortProducts(static_cast<int>(state.range(0)), 17);
  w.parts.literalEntry.CheckText();
  const std::string text = w.inputDialog.Document.FunctionText;
  for (auto _ : state) {
    w.parts.runs.ExpandLiteral(text);
    benchmark::DoNotOptimize(w.inputDialog.Document.Ones.data());
  }
  state.counters["rows"] =
      static_cast<double>(engine::BuildMintermTable(engine::ReadSumLeniently(text)).rows.size());
  state.counters["minterms"] = static_cast<double>(w.inputDialog.Document.Ones.size());
}
BENCHMARK(BM_LiteralToCanonical)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// The whole OK of the literal entry: check, expansion and minimization.
void BM_LiteralOk(benchmark::State& state) {
  const std::string text = ShortProducts(static_cast<int>(state.range(0)), 17);
  for (auto _ : state) {
    Windows w;
    w.inputDialog.Document.FunctionText = text;
    w.parts.literalEntry.Accept();
    benchmark::DoNotOptimize(w.inputDialog.Document.FunctionText.data());
  }
}
BENCHMARK(BM_LiteralOk)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
