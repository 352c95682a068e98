/*
 * Reads a data file from a path or from standard input and runs the method to its end. Unreadable,
 * malformed or repeated-row data is refused through Report. The result is printed as text or as
 * one JSON object. Implicants are numbered from 1, matching the numbers in the selected solution.
 * The text form ends with the window's summary lines, and the JSON carries the covers and any
 * smaller function.
 */
#include "rovelin/cli/solve_command.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "rovelin/cli/cli_output.h"
#include "rovelin/cli/cli_texts.h"
#include "rovelin/core/data_file.h"
#include "rovelin/core/method_run.h"
#include "rovelin/core/solution_summary.h"
#include "rovelin/core/solution_text.h"
#include "rovelin/core/tables.h"
#include "rovelin/core/term.h"
#include "rovelin/core/texts.h"

namespace rovelin::cli {

namespace {

// The file's text, or why there is none.
std::variant<DataFile, std::string> ReadData(const std::string& path) {
  TextRead read;
  // "-" reads standard input and skips the named-file check.
  if (path == "-") {
    read = ReadText(std::cin);
  } else if (const std::optional<std::string> refusal = NamedFileRefusal(path)) {
    return *refusal;
  } else {
    read = ReadTextFile(path);
  }
  // An empty text means reading failed, and read.refusal says why.
  if (!read.text) return read.refusal;
  return ParseDataFile(*read.text);
}

// The window's commentary with the two rows named between its sentences: "Wiersz jest
// powtórzony! Wiersz zerowy 2 jest taki sam jak wiersz jedynkowy 1. Zmodyfikuj ...".
std::string RepetitionText(const RepeatedRow& repeated) {
  auto name = [](bool zeros, int row) {
    // Rows are counted from zero but shown from one: zeros row 1 is named "wiersz zerowy 2".
    return (zeros ? cli_texts::ZerosRow : cli_texts::OnesRow) + std::to_string(row + 1);
  };
  std::string rows = name(repeated.zeros, repeated.row) + cli_texts::SameAs +
                     name(repeated.earlierZeros, repeated.earlier) + ".";
  // Both row names begin with 'w', so this capitalises the start of the sentence.
  rows[0] = 'W';
  std::string text = texts::RepeatedRow;
  const std::size_t lineBreak = text.find("\r\n");
  // The window's two sentences are separated by CRLF; that break is replaced by the row names,
  // padded with single spaces.
  return text.substr(0, lineBreak) + " " + rows + " " + text.substr(lineBreak + 2);
}

}  // namespace

int Solve(const std::string& path, bool json) {
  auto parsed = ReadData(path);
  if (const auto* reason = std::get_if<std::string>(&parsed)) return Report(*reason, json);
  const Problem problem = ProblemFromFile(std::get<DataFile>(parsed));
  // Repeated rows are refused before the method runs.
  if (const std::optional<RepeatedRow> repeated = FindRepetition(problem))
    return Report(RepetitionText(*repeated), json);
  MethodRun run(problem);
  run.RunToEnd();

  // Holds 1-based implicant numbers, which is why isSelected is called with i + 1.
  const std::vector<int>& solution = run.Selected();
  const SolutionSummary summary =
      SummarizeSolution(problem, run.Coverage(), run.Implicants(), solution);
  auto isSelected = [&](int k) {
    return std::find(solution.begin(), solution.end(), k) != solution.end();
  };
  std::vector<std::string> terms;
  std::vector<std::string> selectedTerms;
  for (std::size_t i = 0; i < run.Implicants().size(); ++i) {
    const FoundImplicant& implicant = run.Implicants()[i];
    terms.push_back(TermText(problem, implicant.onesRow, implicant.subset));
    // selectedTerms follows the implicant list's order, not the order of the solution.
    if (isSelected(static_cast<int>(i) + 1)) selectedTerms.push_back(terms.back());
  }
  if (!json) {
    for (std::size_t i = 0; i < terms.size(); ++i)
      std::cout << EntryCaption(static_cast<int>(i) + 1, terms[i]) << '\n';
    std::cout << NumbersText(solution) << '\n';
    std::cout << FunctionText(selectedTerms) << '\n';
    // Below the lines scripts read, what the window adds at the end of a run.
    std::cout << '\n';
    for (const std::string& line : SummaryLines(problem, summary)) std::cout << line << '\n';
    return kDone;
  }
  nlohmann::ordered_json result;
  result["n"] = problem.columnCount;
  result["implicants"] = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const FoundImplicant& implicant = run.Implicants()[i];
    const int number = static_cast<int>(i) + 1;
    nlohmann::ordered_json entry;
    entry["number"] = number;
    entry["row"] = implicant.onesRow;
    entry["selection"] = problem.subsets.Text(implicant.subset);
    entry["text"] = terms[i];
    entry["status"] = implicant.status;
    entry["selected"] = isSelected(number);
    result["implicants"].push_back(entry);
  }
  result["solution"] = solution;
  // The count of chosen implicants.
  result["minimal"] = solution.size();
  result["function"] = FunctionText(selectedTerms);
  result["covers"] = summary.choices.sets;
  // choices.more means the sets listed in covers are not all of them.
  result["coversComplete"] = !summary.choices.more;
  if (summary.smaller) {
    result["smaller"] = {{"function", SmallestFunctionText(problem, *summary.smaller)},
                         {"products", summary.smaller->terms.size()},
                         {"literals", summary.smaller->literals}};
  } else {
    // Written as null rather than left out, so the key is always present.
    result["smaller"] = nullptr;
  }
  // As in Report, invalid UTF-8 is replaced rather than thrown on.
  std::cout << result.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  return kDone;
}

}  // namespace rovelin::cli
