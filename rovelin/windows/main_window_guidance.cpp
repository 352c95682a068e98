/*
 * Builds the texts that guide the user: the status line, the numbered commentary of each learning
 * step and the header of the report, and writes that report to a file. LearningStep maps each
 * learning state to its pair of texts and a number, and both StatusText and Tell read it, so the
 * status line and the commentary always name the same step.
 */
#include <filesystem>

#include "platform/files/file_writer.h"
#include "platform/ports/translation.h"
#include "rovelin/core/tables.h"
#include "rovelin/core/texts.h"
#include "rovelin/windows/main_window.h"
#include "rovelin/windows/shown_text.h"

namespace rovelin {

namespace {

// "5, 2, 7": the rows' decimal values, as their value fields show them.
std::string RowValues(const Table& rows, int count) {
  std::string text;
  for (int a = 0; a < count; ++a) text += (a ? ", " : "") + std::to_string(RowValue(rows, a));
  return text;
}

}  // namespace

std::optional<MainWindow::StepTexts> MainWindow::LearningStep() const {
  switch (session.state) {
    case ProgramState::LearnImplicant:
      // Numbers shown are 1-based: the row the learner should work on, or the number the next
      // implicant will get.
      return StepTexts{texts::NextStepImplicant, texts::StatusImplicant, ExpectedRow() + 1};
    case ProgramState::LearnRows:
      return StepTexts{texts::NextStepRows, texts::StatusRows, session.implicantCount + 1};
    case ProgramState::LearnCover:
      return StepTexts{texts::NextStepCover, texts::StatusCover, 0};
    default:
      return std::nullopt;
  }
}

std::string MainWindow::StatusText() const {
  // A run's own status wins over everything, then the absence of a table.
  if (std::string run = RunStatus(); !run.empty()) return run;
  if (!session.table) return Shown(texts::NoTableStatus);
  if (const std::optional<StepTexts> step = LearningStep())
    return platform::Arg(Shown(step->status), step->number);
  return report.empty() ? Shown(texts::IdleStatus) : Shown(texts::ReportStatus);
}

void MainWindow::Tell(const std::string& message) {
  session.Comment(message);
  const std::optional<StepTexts> step = LearningStep();
  // The session gets the message in every state; the numbered step line is added only outside
  // silent runs and only in a learning state.
  if (!session.silent && step)
    AddCommentaryLine(platform::Arg(Shown(step->commentary), step->number));
}

std::vector<std::string> MainWindow::ReportHeader() const {
  const Problem& problem = session.problem;
  std::string dimensions = Shown(texts::ReportDimensions);
  for (int count : {problem.columnCount, problem.onesRowCount, problem.zerosRowCount})
    dimensions = platform::Arg(dimensions, count);
  return {Shown(texts::ReportHeading),
          "",
          Shown(texts::ReportTable) + (filePath.empty() ? Shown(texts::Untitled) : filePath),
          dimensions,
          Shown(texts::ReportOnesRows) + RowValues(problem.onesRows, problem.onesRowCount),
          Shown(texts::ReportZerosRows) + RowValues(problem.zerosRows, problem.zerosRowCount),
          ""};
}

void MainWindow::SaveReport() {
  // Without a report there is nothing to write, and no dialog opens.
  if (report.empty()) return;
  platform::FileDialogOptions options = FileOptions(Shown(texts::SaveReportTitle));
  options.fileName = Shown(texts::ReportFileName);
  const std::optional<std::string> chosen = ui_.SaveDialog(options);
  if (!chosen) return;
  std::string text;
  // Every line, the last one included, ends in "\r\n".
  for (const std::string& line : report) text += line + "\r\n";
  if (const platform::files::SaveResult saved = platform::files::SaveToFile(*chosen, text); !saved)
    ui_.MessageBox(Shown(texts::CannotSaveFile) + *chosen + ": " + saved.failure,
                   Shown(texts::ErrorCaption), platform::Icon::Error, platform::Buttons::Ok);
}

}  // namespace rovelin
