/*
 * Drives the main window's New, Open, Save and Close commands against a scripted user interface.
 * That interface records every question, file dialog and modal window, and replies from queued
 * answers. The fixture puts a small function in place as if it had been loaded from f.vkf. Each
 * test then checks which question is asked about unsaved function or project changes, what each
 * answer does, and whether the document is reset. Answers are queued before the command that uses
 * them, and a nullopt file-dialog answer stands for a cancelled save dialog.
 */
#include <gtest/gtest.h>

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "tests/support/velkarn_program_fixture.h"
#include "velkarn/windows/program_parts.h"

namespace velkarn {
namespace {

using platform::Answer;
using platform::Icon;

// The fixture base supplies mainWindow, inputDialog and ui; deriving from both gives gtest its
// test class and the tests direct access to those parts.
class ProjectCommandsTest : public ::testing::Test, public velkarn::testing::ProgramFixture {
 protected:
  ProjectCommandsTest() { mainWindow.Prepare("/opt/velkarn/"); }

  FunctionDocument& Function() { return inputDialog.Document; }
  // Ones "1" and "3", FunctionText "x0" and FunctionModified set give the state that the reset and
  // cancel checks compare against; the project stays unmodified unless a test sets it.
  void EnterFunction() {
    Function().Representation = RepDecimal;
    Function().Ones = {"1", "3"};
    Function().FunctionText = "x0";
    Function().FunctionModified = true;
    mainWindow.Caption = "Velkarn (f.vkf)";
    mainWindow.SetMainState(MainState::FunctionReady);
  }
  // After a reset the caption returns to "Velkarn (Untitled)", the document is empty and
  // unmodified, Realization is disabled and opening a function is allowed again.
  void ExpectReset() {
    EXPECT_EQ(mainWindow.Caption, "Velkarn (Untitled)");
    EXPECT_TRUE(Function().Ones.empty());
    EXPECT_EQ(Function().FunctionText, "");
    EXPECT_FALSE(Function().FunctionModified);
    EXPECT_FALSE(Function().ProjectModified);
    EXPECT_EQ(Function().ProjectFileName, "");
    EXPECT_FALSE(mainWindow.Control(MainControl::Realization).Enabled);
    EXPECT_TRUE(mainWindow.Control(MainControl::OpenFunction).Enabled);
  }
};

TEST_F(ProjectCommandsTest, NewProjectResetsAtOnceWhenNothingChanged) {
  EnterFunction();
  // With neither the function nor the project modified, nothing is asked.
  Function().FunctionModified = false;
  Function().Representation = RepLiteral;
  mainWindow.StartNewProject();
  EXPECT_TRUE(ui.messages.empty());
  ExpectReset();
  // The reset clears the function but not its representation, so RepLiteral stays.
  EXPECT_EQ(Function().Representation, RepLiteral);  // left as it was
}

TEST_F(ProjectCommandsTest, NewProjectAsksAboutAModifiedProject) {
  EnterFunction();
  Function().ProjectModified = true;
  ui.answers.push_back(Answer::Cancel);
  mainWindow.StartNewProject();
  ASSERT_EQ(ui.messages.size(), 1u);
  // The three trailing spaces are part of the text the command shows.
  EXPECT_EQ(ui.messages[0].text, "Save changes to \"Untitled\" before closing?   ");
  EXPECT_EQ(ui.messages[0].caption, "Save");
  EXPECT_EQ(ui.messages[0].icon, Icon::Question);
  EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::YesNoCancel);
  // The project's file name becomes "Untitled" even though Cancel left the function untouched.
  EXPECT_EQ(Function().ProjectFileName, "Untitled");
  EXPECT_EQ(Function().Ones.size(), 2u);  // nothing changed

  // No discards the changes, so this second call goes on to the reset.
  ui.answers.push_back(Answer::No);
  mainWindow.StartNewProject();
  ExpectReset();
}

TEST_F(ProjectCommandsTest, NewProjectAsksAboutAModifiedFunctionAndSavesIt) {
  EnterFunction();
  Function().FunctionFileName = "adder.vkf";
  // Yes leads to a save dialog whose title shows that the function, not the project, is saved.
  ui.answers.push_back(Answer::Yes);
  ui.dialogAnswers.push_back(std::nullopt);  // the save dialog is cancelled
  mainWindow.StartNewProject();
  // The question names the function's file, adder.vkf, not "Untitled".
  EXPECT_EQ(ui.messages[0].text,
            "Save changes to the function definition \"adder.vkf\" before closing?");
  EXPECT_EQ(ui.messages[0].caption, "Close");
  EXPECT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].options.title, "Save Function As");
  EXPECT_EQ(Function().Ones.size(), 2u);  // not reset: the save did not happen
}

TEST_F(ProjectCommandsTest, NewFunctionOpensTheEntryOnlyAfterAReset) {
  EnterFunction();
  ui.answers.push_back(Answer::Cancel);
  // Cancel ends the command before the entry window opens.
  mainWindow.StartLiteralFunction();
  EXPECT_TRUE(ui.modalsShown.empty());

  ui.answers.push_back(Answer::No);
  mainWindow.StartCanonicalFunction();
  // After No the document is reset, and only then is the input dialog's window shown.
  EXPECT_EQ(ui.modalsShown, (std::vector<platform::ModalWindow>{InputDialog::kWindow}));
}

// A realized project opened from its file: the function itself is unchanged. Yes to
// the question, then Cancel in the save dialog, ends the whole command.
TEST_F(ProjectCommandsTest, CancellingTheSaveDialogCancelsTheNewFunction) {
  EnterFunction();
  Function().FunctionModified = false;
  Function().ProjectModified = true;
  Function().ProjectFileName = "adder.vkp";
  // Literal and canonical entry are checked from the same state; each round queues its own Yes and
  // cancelled dialog, so the first round's answers do not leak into the second.
  for (bool literal : {true, false}) {
    ui.answers.push_back(Answer::Yes);
    ui.dialogAnswers.push_back(std::nullopt);
    if (literal) {
      mainWindow.StartLiteralFunction();
    } else {
      mainWindow.StartCanonicalFunction();
    }
    // No entry window opens, and the function, the project flag and the caption are as before.
    EXPECT_TRUE(ui.modalsShown.empty());
    EXPECT_EQ(Function().Ones, (TextList{"1", "3"}));
    EXPECT_EQ(Function().FunctionText, "x0");
    EXPECT_TRUE(Function().ProjectModified);
    EXPECT_EQ(mainWindow.Caption, "Velkarn (f.vkf)");
  }
  // One save dialog was shown per round.
  EXPECT_EQ(ui.dialogs.size(), 2u);
}

TEST_F(ProjectCommandsTest, ChangeFunctionOpensTheEntryOfItsRepresentation) {
  // With no function entered, reopening the entry shows nothing.
  mainWindow.ReopenFunctionEntry();  // nothing entered yet
  EXPECT_TRUE(ui.modalsShown.empty());
  EnterFunction();
  mainWindow.ReopenFunctionEntry();
  EXPECT_EQ(ui.modalsShown.size(), 1u);
  // Reopening copies the current Ones into OnesBackup, the copy Cancel goes back to.
  EXPECT_EQ(inputDialog.Document.OnesBackup, (TextList{"1", "3"}));  // the backup for Cancel
}

TEST_F(ProjectCommandsTest, OpenProjectForgetsTheProjectFileEvenWhenCancelled) {
  EnterFunction();
  Function().ProjectModified = true;
  // OpenProjectFile clears ProjectHasFile even when the question is cancelled and no dialog opens.
  Function().ProjectHasFile = true;
  ui.answers.push_back(Answer::Cancel);
  mainWindow.OpenProjectFile();
  EXPECT_EQ(ui.messages[0].text, "Save changes to the project \"Untitled\" before closing?");
  EXPECT_EQ(ui.messages[0].caption, "Save project?");
  EXPECT_TRUE(ui.dialogs.empty());
  EXPECT_FALSE(Function().ProjectHasFile);
  // So the next Save project asks for a name.
  ui.dialogAnswers.push_back(std::nullopt);
  // Because the project no longer has a file, saving first shows the information message and then
  // asks for a name in "Save Project As".
  mainWindow.SaveProjectFile();
  EXPECT_EQ(
      ui.messages.back().text,
      "Selected option enables you to save function and design structure definitions only.\r\n"
      "If you want to obtain file in WMF format use the \"Export diagram\" option!");
  EXPECT_EQ(ui.messages.back().caption, "Information");
  EXPECT_EQ(ui.messages.back().icon, Icon::None);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].options.title, "Save Project As");
}

TEST_F(ProjectCommandsTest, OpenFunctionAsksAboutAModifiedFunctionOnly) {
  EnterFunction();
  Function().FunctionModified = false;
  Function().ProjectModified = true;
  // Only FunctionModified counts here: the open dialog comes up without a question although the
  // project is modified.
  mainWindow.OpenFunctionFile();  // the project's changes are not asked about
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.dialogs.size(), 1u);

  Function().FunctionModified = true;
  ui.answers.push_back(Answer::No);
  mainWindow.OpenFunctionFile();
  // After No the open dialog is still shown, titled "Open function".
  EXPECT_EQ(ui.messages[0].text, "Save changes to \"Untitled\" before closing?");
  EXPECT_EQ(ui.messages[0].caption, "Save");
  EXPECT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[1].options.title, "Open function");
}

TEST_F(ProjectCommandsTest, ClosingAsksOneQuestion) {
  // With nothing entered or modified, closing is allowed without a question.
  EXPECT_TRUE(mainWindow.MayClose());
  EXPECT_TRUE(ui.messages.empty());

  EnterFunction();
  Function().ProjectModified = true;
  ui.answers.push_back(Answer::Yes);
  ui.dialogAnswers.push_back(std::nullopt);
  // A project change is asked about once, captioned "Close"; Yes with a cancelled save dialog, or
  // Cancel, keeps the window open, while No lets it close.
  EXPECT_FALSE(mainWindow.MayClose());  // Yes, then the dialog cancelled: stays open
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Save changes to the project \"Untitled\" before closing?");
  EXPECT_EQ(ui.messages[0].caption, "Close");
  ui.answers.push_back(Answer::Cancel);
  EXPECT_FALSE(mainWindow.MayClose());
  ui.answers.push_back(Answer::No);
  EXPECT_TRUE(mainWindow.MayClose());

  // With only the function modified, the question is about the function definition instead.
  Function().ProjectModified = false;
  ui.answers.push_back(Answer::No);
  EXPECT_TRUE(mainWindow.MayClose());
  EXPECT_EQ(ui.messages.back().text,
            "Save changes to the function definition \"Untitled\" before closing?");
  EXPECT_EQ(ui.messages.back().caption, "Close");
}

}  // namespace
}  // namespace velkarn
