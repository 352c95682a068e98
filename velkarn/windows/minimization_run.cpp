#include "velkarn/windows/minimization_run.h"

#include <new>
#include <stdexcept>
#include <vector>

#include "platform/ports/clock.h"
#include "platform/ports/event_pacer.h"
#include "platform/ports/ui.h"
#include "velkarn/engine/function_document.h"
#include "velkarn/engine/minimizer.h"
#include "velkarn/engine/zero_generation.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/progress_dialog.h"

namespace velkarn {

namespace {

constexpr int kZerosForProgress = 200;
constexpr int kCubesForProgress = 100;

const char* const kProgressLabel = "Progress of minimization:";
const char* const kTimeLabel = "Minimization time:";

// The clock and the pacer of one run, with the progress dialog when there is one.
struct RunContext {
  explicit RunContext(Forms& forms)
      : forms(forms),
        ui(*forms.ui),
        clock(forms.clock != nullptr ? *forms.clock : systemClock),
        pacer(ui, clock) {}

  bool IsRunning() const {
    return forms.progressDialog == nullptr || forms.progressDialog->IsRunning() != 0;
  }
  void SetRunning(unsigned char value) {
    if (forms.progressDialog != nullptr) forms.progressDialog->SetRunning(value);
  }
  void SetMainState(MainState state) {
    if (forms.mainWindow != nullptr) forms.mainWindow->SetMainState(state);
  }

  Forms& forms;
  platform::Ui& ui;
  platform::SystemClock systemClock;
  platform::Clock& clock;
  platform::EventPacer pacer;
};

// The merging's view of the progress dialog: above 100 level-0 cubes the bar
// counts the levels; the stop flag is read after every chance the user had to
// press Stop.
class ProgressHost : public MinimizerHost {
 public:
  ProgressHost(RunContext& run, bool showProgress) : run_(run), showProgress_(showProgress) {}

  bool LevelStarting(int) override {
    if (!showProgress_) return run_.IsRunning();
    if (run_.forms.progressDialog != nullptr) run_.forms.progressDialog->StepIt();
    run_.ui.ProcessEvents();
    if (!run_.IsRunning()) return false;
    run_.ui.ProcessEvents();
    return run_.IsRunning();
  }

  bool KeepGoing() override {
    run_.pacer.Tick();
    return run_.IsRunning();
  }

 private:
  RunContext& run_;
  bool showProgress_;
};

void GenerateZerosIn(RunContext& run) {
  FunctionDocument& function = *run.forms.document;
  ProgressDialog* form7 = run.forms.progressDialog;
  function.DontCaresNegMasks.clear();
  function.OnesNegMasks.clear();
  const int n = VariableWidth(function);
  try {
    const int combinations = 1 << n;
    std::vector<char> marked(combinations, 0);
    for (const TextList* group : {&function.Ones, &function.Zeros, &function.DontCares}) {
      for (const std::string& line : *group) {
        const int value = TermValue(line);
        if (value >= 0 && value < combinations) marked[value] = 1;
      }
    }
    const long long toGenerate = combinations - static_cast<long long>(function.Zeros.size()) -
                                 static_cast<long long>(function.DontCares.size()) -
                                 static_cast<long long>(function.Ones.size());
    const bool showProgress = toGenerate > kZerosForProgress && form7 != nullptr;
    if (showProgress) {
      form7->SetRunning(1);
      form7->SetLabels("Generating zeros. Please wait...", "");
      form7->Show();
      form7->SetBar(0, combinations);
      run.ui.ProcessEvents();
    }
    AddMissingZeros(function.Zeros, marked, [&] {
      if (!showProgress) return true;
      form7->StepIt();
      form7->SetStopEnabled(true);
      run.pacer.Tick();
      if (!run.IsRunning()) {
        run.ui.ShowMessage("Process stopped!");
        form7->Close();
        return false;
      }
      return true;
    });
    if (form7 != nullptr) {
      form7->SetStopEnabled(true);
      form7->SetLabels(kProgressLabel, kTimeLabel);
    }
  } catch (const std::exception&) {
    run.ui.ShowMessage("Not enought memory!");
  }
  for (const std::string& line : function.Ones) {
    function.OnesNegMasks.push_back(std::to_string(NegativeMask(TermValue(line), n)));
  }
  if (!function.DontCares.empty()) {
    for (const std::string& line : function.DontCares) {
      function.DontCaresNegMasks.push_back(std::to_string(NegativeMask(TermValue(line), n)));
    }
  }
}

std::vector<Minimizer::Minterm> Minterms(const TextList& values, const TextList& negMasks) {
  std::vector<Minimizer::Minterm> minterms;
  minterms.reserve(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    const int neg = k < negMasks.size() ? TermValue(negMasks[k]) : -1;
    minterms.push_back({TermValue(values[k]), neg});
  }
  return minterms;
}

// Stops the merging: a literal function gets back its text from before the run;
// a canonical one keeps the FunctionText it had, which is empty after the canonical OK.
void ReportStop(RunContext& run) {
  FunctionDocument& function = *run.forms.document;
  run.ui.ShowMessage("Process stopped!");
  if (function.Representation == RepLiteral) function.FunctionText = function.FunctionTextBackup;
  if (run.forms.progressDialog != nullptr) run.forms.progressDialog->Close();
}

void ShowMergingProgress(RunContext& run) {
  ProgressDialog* form7 = run.forms.progressDialog;
  if (form7 == nullptr) return;
  form7->Close();
  run.ui.ProcessEvents();
  form7->Show();
  form7->SetBar(0, 10);
  run.ui.ProcessEvents();
}

}  // namespace

std::string TermTextByName(Forms& forms, int posMask, int negMask) {
  const FunctionDocument& function = *forms.document;
  std::string text;
  for (int q = 9; q >= 0; --q) {
    const bool pos = (posMask >> q) & 1;
    const bool neg = (negMask >> q) & 1;
    if (pos == neg) continue;
    const int index = function.VariableNameCount - 1 - q;
    if (index < 0 || index >= function.VariableNameCount ||
        index >= static_cast<int>(function.VariableNames.size())) {
      forms.ui->ShowMessage("array overflow");
      continue;
    }
    if (neg) text += '~';
    text += function.VariableNames[index];
  }
  return text;
}

void GenerateZeros(Forms& forms) {
  RunContext run(forms);
  GenerateZerosIn(run);
}

void MinimizeLB(Forms& forms) {
  forms.document->Representation = RepDecimal;
  Minimize(forms);
}

void Minimize(Forms& forms) {
  RunContext run(forms);
  FunctionDocument& function = *forms.document;
  ProgressDialog* form7 = forms.progressDialog;
  if (form7 != nullptr) {
    form7->SetLabels(kProgressLabel, kTimeLabel);
    form7->SetStopEnabled(true);
  }
  if (function.Representation == RepNone) return;
  function.FunctionModified = 1;
  const std::int64_t start = run.clock.Seconds();

  GenerateZerosIn(run);
  if (function.Ones.empty()) {
    if (!function.DontCares.empty()) {
      function.FunctionText = "0";
      run.ui.ShowMessage("Function minimizes to '0'!\n\rF=0");
    }
    return;
  }

  const int width = VariableWidth(function);
  const bool canonical = function.Representation != RepLiteral;
  Minimizer minimizer;
  try {
    minimizer.LoadLevelZero(Minterms(function.Ones, function.OnesNegMasks),
                            Minterms(function.DontCares, function.DontCaresNegMasks));
  } catch (const std::bad_alloc&) {
    run.ui.ShowMessage("Not enought memmory to run the program!");
    return;
  } catch (const std::exception&) {
    run.ui.ShowMessage("Error with minimization!");
    return;
  }
  try {
    minimizer.SortLevelZero();
    const bool showProgress = minimizer.EntryCount() > kCubesForProgress;
    if (showProgress) ShowMergingProgress(run);
    run.SetRunning(1);
    ProgressHost host(run, showProgress);
    if (!minimizer.CombineLevels(host)) {
      ReportStop(run);
      return;
    }
    if (form7 != nullptr) form7->SetBar(form7->ProgressBar1.Max, form7->ProgressBar1.Max);
    const int v = minimizer.LeadingLevels();
    minimizer.SelectCover(v);
    if (minimizer.IsConstantOne(v, width)) {
      run.ui.ShowMessage("Function minimizes to '1'!\n\rF=1");
      function.FunctionText = "1";
      run.SetMainState(MainState::FunctionReady);
      run.SetMainState(MainState::ConstantFunction);
    } else {
      run.SetMainState(MainState::FunctionReady);
      function.FunctionText = minimizer.CoverText(v, [&](int pos, int neg) {
        return canonical ? TermTextByIndex(pos, neg) : TermTextByName(forms, pos, neg);
      });
    }
  } catch (const std::exception&) {
    run.ui.ShowMessage("Error with minimization!");
    return;
  }

  std::int64_t elapsed = run.clock.Seconds() - start;
  if (elapsed < 0) elapsed += 24 * 60 * 60;  // the run went past midnight
  if (form7 != nullptr) {
    form7->SetLabels("Progress of minimization: FINISHED!",
                     "Minimization time: " + std::to_string(elapsed) + "s");
    form7->SetStopEnabled(false);
  }
}

}  // namespace velkarn
