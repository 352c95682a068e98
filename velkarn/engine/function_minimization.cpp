/*
 * Drives the ordinary minimization of a FunctionDocument. ExpandLiteral turns a literal text into
 * a minterm table, variable names and an ascending list of Ones. CompleteZeros fills in the
 * missing Zeros and rebuilds the negative masks for the Ones and Don't cares. MinimizeCompleted
 * loads those masks into a Minimizer, merges levels under a MergingHost tied to the RunProgress,
 * and sets FunctionText to "0", "1" or a sum of product texts. Progress bars are opened only above
 * the size thresholds, and every problem is returned as a notice.
 */
#include "velkarn/engine/function_minimization.h"

#include <new>
#include <stdexcept>
#include <vector>

#include "velkarn/engine/minimizer.h"
#include "velkarn/engine/minterm_table.h"
#include "velkarn/engine/product_text.h"
#include "velkarn/engine/zero_generation.h"

namespace velkarn {

namespace {

// Thresholds above which a stage opens a progress bar: zeros to generate, level-0 cubes, and table
// rows.
constexpr int kZerosForProgress = 200;
constexpr int kCubesForProgress = 100;
constexpr int kRowsForProgress = 200;

const char* const kStoppedMessage = "Process stopped!";

// The merging's view of the progress: above 100 level-0 cubes every level is a step
// of the bar; the stop is asked for after every chance the user had to press Stop.
class MergingHost : public MinimizerHost {
 public:
  MergingHost(RunProgress& progress, bool shown) : progress_(progress), shown_(shown) {}

  bool LevelStarting(int) override {
    // With a bar, Step advances it and answers whether to go on. Without one, only a stop request
    // is checked.
    return shown_ ? progress_.Step(RunStage::Merging) : !progress_.StopRequested();
  }
  bool KeepGoing() override { return progress_.KeepGoing(); }

 private:
  RunProgress& progress_;
  bool shown_;
};

std::vector<Minimizer::Minterm> Minterms(const TextList& values, const TextList& negMasks) {
  std::vector<Minimizer::Minterm> minterms;
  minterms.reserve(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    // A One or Don't care with no mask entry is loaded with -1 as its negative mask.
    const int neg = k < negMasks.size() ? TermValue(negMasks[k]) : -1;
    minterms.push_back({TermValue(values[k]), neg});
  }
  return minterms;
}

}  // namespace

Notices CompleteZeros(FunctionDocument& function, RunProgress& progress) {
  Notices notices;
  // The mask lists are cleared so that each call rebuilds them from the current terms.
  function.DontCaresNegMasks.clear();
  function.OnesNegMasks.clear();
  const int n = VariableWidth(function);
  try {
    const int combinations = 1 << n;
    std::vector<char> marked(combinations, 0);
    for (const TextList* group : {&function.Ones, &function.Zeros, &function.DontCares}) {
      for (const std::string& line : *group) {
        const int value = TermValue(line);
        // Values outside 0..2^n-1 are ignored rather than marked.
        if (value >= 0 && value < combinations) marked[value] = 1;
      }
    }
    // This is the number of combinations still unlisted, counting each listed line once. Only more
    // than 200 gets a bar.
    const long long toGenerate = combinations - static_cast<long long>(function.Zeros.size()) -
                                 static_cast<long long>(function.DontCares.size()) -
                                 static_cast<long long>(function.Ones.size());
    const bool shown = toGenerate > kZerosForProgress;
    if (shown) {
      progress.Resume();
      progress.Begin(RunStage::GeneratingZeros, combinations);
    }
    AddMissingZeros(function.Zeros, marked, [&] {
      // Returning false ends the generation, after a stopped notice and a stopped mark on the
      // stage.
      if (!shown || progress.Step(RunStage::GeneratingZeros)) return true;
      notices.push_back(Notice::Plain(kStoppedMessage));
      progress.Stopped(RunStage::GeneratingZeros);
      return false;
    });
    // StageDone is reached after a stop as well as after a complete run.
    progress.StageDone(RunStage::GeneratingZeros);
  } catch (const std::exception&) {
    // The masks below are still built after this notice.
    notices.push_back(Notice::Plain("Not enought memory!"));
  }
  for (const std::string& line : function.Ones) {
    // Example: One 5 over 3 variables is stored with negative mask "2".
    function.OnesNegMasks.push_back(std::to_string(NegativeMask(TermValue(line), n)));
  }
  if (!function.DontCares.empty()) {
    for (const std::string& line : function.DontCares) {
      function.DontCaresNegMasks.push_back(std::to_string(NegativeMask(TermValue(line), n)));
    }
  }
  return notices;
}

MinimizationOutcome MinimizeCompleted(FunctionDocument& function, RunProgress& progress) {
  MinimizationOutcome outcome;
  Notices& notices = outcome.notices;
  // Without Ones, Don't cares alone give the constant 0. With neither, the outcome stays at its
  // defaults and the text is untouched.
  if (function.Ones.empty()) {
    if (!function.DontCares.empty()) {
      function.FunctionText = "0";
      notices.push_back(Notice::Plain("Function minimizes to '0'!\n\rF=0"));
      outcome.end = MinimizationEnd::Zero;
    }
    return outcome;
  }

  const int width = VariableWidth(function);
  const bool canonical = function.Representation != RepLiteral;
  // Failed stands until one of the later branches completes.
  outcome.end = MinimizationEnd::Failed;
  Minimizer minimizer;
  try {
    minimizer.LoadLevelZero(Minterms(function.Ones, function.OnesNegMasks),
                            Minterms(function.DontCares, function.DontCaresNegMasks));
  } catch (const std::bad_alloc&) {
    notices.push_back(Notice::Plain("Not enought memmory to run the program!"));
    return outcome;
  } catch (const std::exception&) {
    notices.push_back(Notice::Plain("Error with minimization!"));
    return outcome;
  }
  try {
    minimizer.SortLevelZero();
    // More than 100 level-0 entries open a bar of 10 steps.
    const bool shown = minimizer.EntryCount() > kCubesForProgress;
    if (shown) progress.Begin(RunStage::Merging, 10);
    progress.Resume();
    MergingHost host(progress, shown);
    // A false result from CombineLevels means the host asked to stop during merging.
    if (!minimizer.CombineLevels(host)) {
      // A literal function gets back its text from before the run; a canonical one
      // keeps the FunctionText it had, which is empty after the canonical OK.
      notices.push_back(Notice::Plain(kStoppedMessage));
      if (function.Representation == RepLiteral) {
        function.FunctionText = function.FunctionTextBackup;
      }
      progress.Stopped(RunStage::Merging);
      outcome.end = MinimizationEnd::Stopped;
      return outcome;
    }
    progress.StageDone(RunStage::Merging);
    const int v = minimizer.LeadingLevels();
    minimizer.SelectCover(v);
    if (minimizer.IsConstantOne(v, width)) {
      notices.push_back(Notice::Plain("Function minimizes to '1'!\n\rF=1"));
      function.FunctionText = "1";
      outcome.end = MinimizationEnd::One;
    } else {
      // CoverText asks for each product's text by its positive and negative masks.
      function.FunctionText = minimizer.CoverText(v, [&](int pos, int neg) {
        const Cube product{static_cast<unsigned>(pos), static_cast<unsigned>(neg)};
        return FunctionProductText(function, product, notices);
      });
      outcome.end = MinimizationEnd::Minimized;
    }
  } catch (const std::exception&) {
    notices.push_back(Notice::Plain("Error with minimization!"));
    outcome.end = MinimizationEnd::Failed;
  }
  return outcome;
}

std::string TermTextByName(const FunctionDocument& function, int posMask, int negMask,
                           Notices& notices) {
  const Cube product{static_cast<unsigned>(posMask), static_cast<unsigned>(negMask)};
  return WriteProduct(product, kVariables, [&](int bit) -> std::optional<std::string_view> {
    // The names are stored most significant first. With 3 names [a, b, c], bit 0 maps to index 2,
    // which is c.
    const int index = function.VariableNameCount - 1 - bit;
    if (index < 0 || index >= function.VariableNameCount ||
        index >= static_cast<int>(function.VariableNames.size())) {
      // A bit with no name adds an "array overflow" notice and gets no text.
      notices.push_back(Notice::Plain("array overflow"));
      return std::nullopt;
    }
    return function.VariableNames[index];
  });
}

std::string FunctionProductText(const FunctionDocument& function, const Cube& product,
                                Notices& notices) {
  // Canonical representations print xk literals, and the literal representation prints the
  // document's variable names.
  if (function.Representation != RepLiteral) {
    return TermTextByIndex(static_cast<int>(product.PosMask), static_cast<int>(product.NegMask));
  }
  return TermTextByName(function, static_cast<int>(product.PosMask),
                        static_cast<int>(product.NegMask), notices);
}

bool ExpandLiteral(FunctionDocument& function, const std::string& text, StringGrid& table,
                   StringGrid& scratch, RunProgress& progress, Notices& notices) {
  const std::vector<std::string> names = BuildMintermTable(text, table, scratch);
  function.ClearVariableNames();
  for (const std::string& name : names) function.AddVariableName(name);

  function.Ones.clear();
  function.Zeros.clear();
  function.DontCares.clear();
  function.OnesNegMasks.clear();
  function.DontCaresNegMasks.clear();

  const int rows = table.RowCount();
  const int cols = table.ColCount();
  const bool shown = rows > kRowsForProgress;
  // Rows above 200 open a bar.
  if (shown) progress.Begin(RunStage::Expanding, rows);
  progress.Resume();

  // Ones is built at the end from the values seen, which gives the same ascending
  // distinct list as inserting each new value in its place.
  std::vector<char> seen(std::size_t{1} << cols, 0);
  auto storeSeen = [&] {
    for (std::size_t value = 0; value < seen.size(); ++value) {
      if (seen[value] != 0) function.Ones.push_back(std::to_string(value));
    }
  };
  // Row 0 is skipped, and the values start from row 1.
  for (int row = 1; row < rows; ++row) {
    if (shown) progress.Step(RunStage::Expanding);
    if (!progress.KeepGoing()) {
      // A stop keeps the Ones seen so far, restores the text from before the run, and returns
      // true.
      storeSeen();
      notices.push_back(Notice::Plain(kStoppedMessage));
      function.FunctionText = function.FunctionTextBackup;
      progress.Stopped(RunStage::Expanding);
      return true;
    }
    const StringGrid::Row& cells = table.RowCells(row);
    std::size_t value = 0;
    // Column 0 becomes the most significant bit, and only the cell "1" sets a bit. Example: cells
    // "1", "0", "1" give 5.
    for (int col = 0; col < cols; ++col) value = (value << 1) | (cells[col] == "1" ? 1 : 0);
    seen[value] = 1;
  }
  storeSeen();
  // false means the whole table was read.
  return false;
}

}  // namespace velkarn
