/*
 * Times the canonical minimization of every case in the suite folder, with the engine wired to a
 * Ui that answers every question at once and shows nothing. main loads the cases, registers one
 * benchmark per case under "minimize/<name>", runs them, then prints the process's peak resident
 * memory. Each benchmark builds its own ProgramParts and feeds the case's Ones, Zeros and Don't
 * cares into the document before each minimization.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

#include "bench/velkarn/minimize_suite.h"
#include "platform/ports/clock.h"
#include "platform/ports/ui.h"
#include "velkarn/windows/function_runs.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/program_parts.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn::bench {

namespace {

// A Ui that shows nothing: the engine's messages cost what a window would not.
class QuietUi : public platform::Ui {
 public:
  platform::Answer MessageBox(const std::string&, const std::string&, platform::Icon,
                              platform::Buttons) override {
    return platform::Answer::Ok;
  }
  void ShowMessage(const std::string&) override {}
  std::optional<std::string> OpenDialog(const platform::FileDialogOptions&) override { return {}; }
  std::optional<std::string> SaveDialog(const platform::FileDialogOptions&) override { return {}; }
  std::optional<std::string> SavePictureDialog(const platform::FileDialogOptions&) override {
    return {};
  }
  std::optional<std::size_t> ChooseFromList(const std::string&, const std::string&,
                                            const std::vector<std::string>&) override {
    return {};
  }
  platform::ModalResult ShowModal(platform::ModalWindow) override {
    return platform::ModalResult::Cancel;
  }
  void CloseWindow(platform::ModalWindow, platform::ModalResult) override {}
  void ProcessEvents() override {}
  bool PrintSetupDialog(platform::PictureOnPaper&) override { return false; }
  void OpenHelp(const std::string&) override {}
};

// The canonical OK path without the dialog: stores in, the minimization run, FunctionText out.
void BM_Minimize(benchmark::State& state, const MinimizeCase& c) {
  QuietUi ui;
  platform::SystemClock clock;
  ProgramParts parts(ui, clock);
  FunctionDocument& function = parts.document;
  std::size_t textLength = 0;
  // The stores are refilled and FunctionText cleared on each pass, so every iteration starts from
  // the case's input rather than from the previous result.
  for (auto _ : state) {
    function.Ones = c.ones;
    function.Zeros = c.zeros;
    function.DontCares = c.dontCares;
    function.FunctionText.clear();
    parts.runs.MinimizeCanonical();
    textLength = function.FunctionText.size();
    // DoNotOptimize keeps the result text from being treated as unused.
    benchmark::DoNotOptimize(function.FunctionText.data());
  }
  // Terms are counted as the '+' signs plus one for a non-empty text: two '+' give 3, and an empty
  // text gives 0.
  state.counters["terms"] = static_cast<double>(
      std::count(function.FunctionText.begin(), function.FunctionText.end(), '+') +
      (textLength > 0 ? 1 : 0));
}

}  // namespace

}  // namespace velkarn::bench

int main(int argc, char** argv) {
  static const auto cases = velkarn::bench::LoadMinimizeSuite(VR_MINIMIZE_SUITE);
  for (const auto& c : cases) {
    benchmark::RegisterBenchmark(("minimize/" + c.name).c_str(), velkarn::bench::BM_Minimize, c)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is taken as kilobytes, so dividing by 1024 gives megabytes.
  std::printf("peak resident memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
