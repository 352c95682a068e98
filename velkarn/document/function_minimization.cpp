/*
 * Joins the function document and the engine. It turns the term lists into an engine::Function,
 * fills Zeros with every combination that no list holds, and runs the minimization, writing the
 * result back into FunctionText. It also names the variables of a product and expands a literal
 * sum into decimal Ones. The long loops report to RunProgress only above 200 items, and they end
 * early with "Process stopped!" when it says stop.
 */
#include "velkarn/document/function_minimization.h"

#include <algorithm>
#include <vector>

#include "velkarn/document/zero_generation.h"
#include "velkarn/engine/minterm_table.h"
#include "velkarn/engine/product_text.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn {

namespace {

constexpr int kZerosForProgress = 200;
constexpr int kRowsForProgress = 200;

const char* const kStoppedMessage = VELKARN_TEXT("velkarn::Notice", "Process stopped!");

}  // namespace

engine::Notices CompleteZeros(FunctionDocument& function, engine::RunProgress& progress) {
  engine::Notices notices;
  const int n = VariableWidth(function);
  try {
    // One mark per combination of n variables; a term outside 0 to 2^n - 1 is ignored. An
    // allocation that fails throws and is reported as the memory notice below.
    const int combinations = 1 << n;
    std::vector<char> marked(combinations, 0);
    for (const TextList* group : {&function.Ones, &function.Zeros, &function.DontCares}) {
      for (const std::string& line : *group) {
        const int value = TermValue(line);
        if (value >= 0 && value < combinations) marked[value] = 1;
      }
    }
    // Used only to decide whether progress is shown, which happens when more than 200 zeros are to
    // be added.
    const long long toGenerate = combinations - static_cast<long long>(function.Zeros.size()) -
                                 static_cast<long long>(function.DontCares.size()) -
                                 static_cast<long long>(function.Ones.size());
    const bool shown = toGenerate > kZerosForProgress;
    if (shown) {
      progress.Resume();
      progress.Begin(engine::RunStage::GeneratingZeros, combinations);
    }
    // Returning false stops AddMissingZeros after the stop notice is added and the stage is marked
    // stopped; without shown progress the loop always continues.
    AddMissingZeros(function.Zeros, marked, [&] {
      if (!shown || progress.Step(engine::RunStage::GeneratingZeros)) return true;
      notices.push_back(engine::Notice::Plain(kStoppedMessage));
      progress.Stopped(engine::RunStage::GeneratingZeros);
      return false;
    });
    progress.StageDone(engine::RunStage::GeneratingZeros);
  } catch (const std::exception&) {
    notices.push_back(
        engine::Notice::Plain(VELKARN_TEXT("velkarn::Notice", "Not enought memory!")));
  }
  return notices;
}

engine::Function FunctionOf(const FunctionDocument& document) {
  engine::Function function;
  function.width = VariableWidth(document);
  for (const std::string& line : document.Ones) function.ones.push_back(TermValue(line));
  for (const std::string& line : document.DontCares) function.dontCares.push_back(TermValue(line));
  return function;
}

std::string CoverTextOf(const FunctionDocument& document, const engine::Cover& cover) {
  // Without literal names, the products are written with WriteProducts' own variable naming.
  if (document.Representation != RepLiteral) return engine::WriteProducts(cover);
  // VariableNames[0] is the most significant bit of the width.
  std::vector<std::string> names(document.VariableNames.begin(),
                                 document.VariableNames.begin() + document.VariableNameCount);
  // Reversed so that the last entered name comes first: with names a, b, c the list becomes c, b,
  // a.
  std::reverse(names.begin(), names.end());
  return engine::WriteProducts(cover, names);
}

MinimizationOutcome MinimizeCompleted(FunctionDocument& document, engine::RunProgress& progress) {
  engine::Minimized minimized = engine::Minimize(FunctionOf(document), &progress);
  // Zero and One become constant texts. NothingToMinimize and Failed leave FunctionText as it was
  // and only pass on their notices.
  switch (minimized.end) {
    case MinimizationEnd::Zero:
      document.FunctionText = "0";
      break;
    case MinimizationEnd::One:
      document.FunctionText = "1";
      break;
    case MinimizationEnd::Minimized:
      document.FunctionText = CoverTextOf(document, minimized.cover);
      break;
    case MinimizationEnd::Stopped:
      // A literal function gets back its text from before the run; a canonical one
      // keeps the FunctionText it had, which is empty after the canonical OK.
      if (document.Representation == RepLiteral) {
        document.FunctionText = document.FunctionTextBackup;
      }
      break;
    case MinimizationEnd::NothingToMinimize:
    case MinimizationEnd::Failed:
      break;
  }
  return {minimized.end, std::move(minimized.notices)};
}

std::string TermTextByName(const FunctionDocument& function, int posMask, int negMask,
                           engine::Notices& notices) {
  const engine::Cube product{static_cast<unsigned>(posMask), static_cast<unsigned>(negMask)};
  return engine::WriteProduct(product, engine::kVariables,
                              [&](int bit) -> std::optional<std::string_view> {
                                // Names are stored most significant first, so bit b is name
                                // count-1-b; with three names, bit 0 is the third name and bit 2
                                // the first.
                                const int index = function.VariableNameCount - 1 - bit;
                                // A bit beyond the entered names gets an "array overflow" notice
                                // and no name.
                                if (index < 0 || index >= function.VariableNameCount ||
                                    index >= static_cast<int>(function.VariableNames.size())) {
                                  notices.push_back(engine::Notice::Plain("array overflow"));
                                  return std::nullopt;
                                }
                                return function.VariableNames[index];
                              });
}

std::string FunctionProductText(const FunctionDocument& function, const engine::Cube& product,
                                engine::Notices& notices) {
  // A non-literal function is printed by variable index and adds no notice.
  if (function.Representation != RepLiteral) {
    return engine::TermTextByIndex(static_cast<int>(product.PosMask),
                                   static_cast<int>(product.NegMask));
  }
  return TermTextByName(function, static_cast<int>(product.PosMask),
                        static_cast<int>(product.NegMask), notices);
}

bool ExpandLiteral(FunctionDocument& function, const std::string& text,
                   engine::RunProgress& progress, engine::Notices& notices) {
  const engine::TermTable table = engine::BuildMintermTable(engine::ReadSumLeniently(text));
  // The document's variable names are replaced by the table's columns, in column order.
  function.ClearVariableNames();
  for (int variable : table.columns) function.AddVariableName(engine::VariableName(variable));

  function.Ones.clear();
  function.Zeros.clear();
  function.DontCares.clear();

  // The table's rows as a printed table counts them: the header and one per minterm.
  const int rows = static_cast<int>(table.rows.size()) + 1;
  const int cols = table.Width();
  // Progress is shown from 200 minterms upward, since the header adds one row.
  const bool shown = rows > kRowsForProgress;
  if (shown) progress.Begin(engine::RunStage::Expanding, rows);
  progress.Resume();

  // Ones is built at the end from the values seen, which gives the same ascending
  // distinct list as inserting each new value in its place.
  std::vector<char> seen(std::size_t{1} << cols, 0);
  auto storeSeen = [&] {
    for (std::size_t value = 0; value < seen.size(); ++value) {
      if (seen[value] != 0) function.Ones.push_back(std::to_string(value));
    }
  };
  // Count row r is table row r-1, because count row 0 is the header.
  for (int row = 1; row < rows; ++row) {
    if (shown) progress.Step(engine::RunStage::Expanding);
    // On a stop, the Ones seen so far are still stored and FunctionText returns to its backup;
    // true tells the caller the expansion stopped, false that it finished.
    if (!progress.KeepGoing()) {
      storeSeen();
      notices.push_back(engine::Notice::Plain(kStoppedMessage));
      function.FunctionText = function.FunctionTextBackup;
      progress.Stopped(engine::RunStage::Expanding);
      return true;
    }
    const engine::Cube& minterm = table.rows[row - 1];
    std::size_t value = 0;
    // Columns are shifted in in order, so the first column is the most significant bit. For
    // example, with columns for variables 3 and 1 and only variable 3 set, the value is binary 10,
    // which is 2.
    for (int variable : table.columns) value = (value << 1) | (minterm.PosMask >> variable & 1u);
    seen[value] = 1;
  }
  storeSeen();
  return false;
}

}  // namespace velkarn
