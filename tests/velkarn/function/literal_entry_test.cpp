/*
 * Drives the literal entry panel through the scripted Ui, where each modal handler stands in for
 * the user by setting the text and the minimize box and then pressing OK or Escape. Open shows the
 * input dialog. Accept checks the text and either refuses it with a message, leaving the dialog
 * open, or stores the result and closes the dialog with Ok. The tests read the function document,
 * the names and the closed windows to see which path ran.
 */
#include "velkarn/windows/literal_entry.h"

#include <gtest/gtest.h>

#include "literal_fixture.h"

namespace velkarn {
namespace {

using platform::ModalResult;
using testing::LiteralWindows;

class LiteralEntryTest : public ::testing::Test {
 protected:
  // Opens the panel on the current function, types `text` and presses OK.
  void Enter(const std::string& text, bool minimize = true) {
    // The text and flag are captured by value because the handler stays in modalHandlers after
    // Enter returns and can run again on a later Open.
    w.ui.modalHandlers[platform::ModalWindow::InputDialog] = [&, text, minimize] {
      w.function.FunctionText = text;
      w.function.CheckBoxEnableMin = minimize;
      w.parts.literalEntry.Accept();
      return ModalResult::Ok;
    };
    w.parts.literalEntry.Open();
  }
  // True only when the last window closed was the input dialog with Ok; a refusal closes nothing.
  bool ClosedWithOk() const {
    return !w.ui.windowsClosed.empty() &&
           w.ui.windowsClosed.back() ==
               std::make_pair(platform::ModalWindow::InputDialog, ModalResult::Ok);
  }

  LiteralWindows w;
};

TEST_F(LiteralEntryTest, OpeningPreparesTheLiteralPanel) {
  w.function.FunctionText = "x1+x0";
  w.function.CheckBoxEnableMin = false;
  w.ui.modalHandlers[platform::ModalWindow::InputDialog] = [&] {
    EXPECT_TRUE(w.inputDialog.LiteralEntryVisible);
    EXPECT_FALSE(w.inputDialog.CanonicalEntryVisible);
    // Opening ticks the minimize box and backs up the current text, so Cancel can restore it.
    EXPECT_TRUE(w.function.CheckBoxEnableMin);
    EXPECT_EQ(w.function.FunctionTextBackup, "x1+x0");
    return ModalResult::Cancel;
  };
  EXPECT_EQ(w.parts.literalEntry.Open(), ModalResult::Cancel);
  EXPECT_EQ(w.ui.modalsShown,
            std::vector<platform::ModalWindow>{platform::ModalWindow::InputDialog});
}

TEST_F(LiteralEntryTest, MinimizedResultsOverTheUsedVariables) {
  struct Case {
    const char* typed;
    const char* result;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"~x1+~x1x0", "~x1", {"x1", "x0"}},
      {"x9~x7x3~x0 + x4~x7", "~x7x4+x9~x7x3~x0", {"x9", "x7", "x4", "x3", "x0"}},
      {"x5x2 + x5~x2", "x5", {"x5", "x2"}},
      {"x8~x6 + x6 ", "x8+x6", {"x8", "x6"}},
  };
  for (const Case& c : cases) {
    LiteralWindows fresh;
    // Swapping in a fresh document gives each case empty names and lists, while the windows stay
    // wired to w.
    std::swap(w.function, fresh.function);
    Enter(c.typed);
    EXPECT_EQ(w.function.FunctionText, c.result) << c.typed;
    // Names are the used variables from the highest down, so x9~x7x3~x0 + x4~x7 gives five
    // columns, not ten.
    EXPECT_EQ(w.Names(), c.names) << c.typed;
    EXPECT_EQ(w.function.Representation, RepLiteral);
    EXPECT_TRUE(w.function.FunctionModified);
    EXPECT_TRUE(ClosedWithOk());
    EXPECT_TRUE(w.mainWindow.Control(MainControl::ButtonRealize).Enabled) << c.typed;
  }
}

TEST_F(LiteralEntryTest, ALeadingPlusIsRefusedAndTheDialogStaysOpen) {
  w.function.FunctionText = "x3";
  Enter("+x1");
  EXPECT_EQ(w.Messages(), std::vector<std::string>{"An empty product term has been used!\n"
                                                   "Every product term must contain a variable "
                                                   "from x0 to x9!"});
  // The refused text stays in the box for editing, while the backup still holds the text from
  // before Open.
  EXPECT_EQ(w.function.FunctionText, "+x1");
  EXPECT_EQ(w.function.FunctionTextBackup, "x3");
  EXPECT_NE(w.function.Representation, RepLiteral);
  EXPECT_TRUE(w.ui.windowsClosed.empty());
}

TEST_F(LiteralEntryTest, OneTermOrNoMinimizeKeepsTheCheckedText) {
  w.function.VariableNames[0] = "x7";
  w.function.VariableNameCount = 1;
  // One distinct term after normalizing needs no expansion, so Ones stays empty and the earlier
  // names are kept.
  Enter("X1 + X1");
  EXPECT_EQ(w.function.FunctionText, "x1");
  EXPECT_EQ(w.Names(), std::vector<std::string>{"x7"});  // no expansion
  EXPECT_TRUE(w.function.Ones.empty());

  // With minimizing off the text is only normalized: x1 + x0 x1 becomes x1+x1x0, with literals
  // ordered from the highest variable down.
  Enter("x1 + x0 x1", false);
  EXPECT_EQ(w.function.FunctionText, "x1+x1x0");
  EXPECT_TRUE(w.function.Ones.empty());
  EXPECT_TRUE(ClosedWithOk());
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST_F(LiteralEntryTest, EmptyOrBlankTextGivesTheEmptyFunction) {
  for (const char* text : {"", "    "}) {
    w.designDialog.ChosenDesign.MdMuxAddressInputs = 2;
    Enter(text);
    EXPECT_EQ(w.function.FunctionText, "") << '"' << text << '"';
    EXPECT_TRUE(w.mainWindow.Control(MainControl::ButtonRealize).Enabled);  // state 1
    // The empty function also clears the multiplexer address inputs of the chosen design.
    EXPECT_EQ(w.designDialog.ChosenDesign.MdMuxAddressInputs, 0);
    EXPECT_TRUE(ClosedWithOk());
  }
}

TEST_F(LiteralEntryTest, ARefusalKeepsTheDialogOpenAndCancelRestoresTheText) {
  w.function.FunctionText = "x3+x2";
  w.function.FunctionModified = false;
  w.ui.modalHandlers[platform::ModalWindow::InputDialog] = [&] {
    w.function.FunctionText = "x3 + x12";
    w.parts.literalEntry.Accept();
    EXPECT_TRUE(w.ui.windowsClosed.empty());
    EXPECT_EQ(w.function.FunctionTextBackup, "x3+x2");
    // Escape inside the handler cancels, so the text returns to the backup and the function is not
    // marked modified.
    w.parts.literalEntry.FunctionTextKeyDown(Key::Escape);
    return ModalResult::Cancel;
  };
  w.parts.literalEntry.Open();
  EXPECT_EQ(w.function.FunctionText, "x3+x2");
  EXPECT_FALSE(w.function.FunctionModified);
  EXPECT_EQ(w.ui.windowsClosed.back(),
            std::make_pair(platform::ModalWindow::InputDialog, ModalResult::Cancel));
  EXPECT_EQ(w.ui.messages.size(), 1u);
}

TEST_F(LiteralEntryTest, StoppingTheExpansionRestoresTheCheckedText) {
  // Each clock reading moves five steps on, so the expansion loop yields to events; the second
  // yield stops it, and the checked text is put back.
  w.clock.stepPerReading = 5;
  int calls = 0;
  w.ui.onProcessEvents = [&] {
    if (++calls == 2) w.progressDialog.StopProcess();
  };
  Enter("x0 + x1 + x2 + x3 + x4 + x5 + x6 + x7 + x8 + x9");
  EXPECT_EQ(w.function.FunctionText, "x0+x1+x2+x3+x4+x5+x6+x7+x8+x9");
  EXPECT_EQ(w.Messages(), std::vector<std::string>{"Process stopped!"});
  EXPECT_TRUE(ClosedWithOk());
}

TEST_F(LiteralEntryTest, KeyFilter) {
  for (char key : {'x', 'X', '+', '~', '0', '9'})
    EXPECT_TRUE(LiteralEntry::AcceptsFunctionCharacter(key)) << key;
  for (char key : {'y', ' ', '-', '*', 'a', char(1), '\r', char(27)})
    EXPECT_FALSE(LiteralEntry::AcceptsFunctionCharacter(key)) << int(key);
  EXPECT_TRUE(w.ui.windowsClosed.empty());

  // Enter runs OK, so the repeated literal is normalized away before the dialog closes.
  w.function.FunctionText = "x2x2";
  w.parts.literalEntry.FunctionTextKeyDown(Key::Enter);  // OK
  EXPECT_EQ(w.function.FunctionText, "x2");
  EXPECT_TRUE(ClosedWithOk());

  w.function.FunctionTextBackup = "x4";
  w.parts.literalEntry.FunctionTextKeyDown(Key::Escape);  // Cancel
  EXPECT_EQ(w.function.FunctionText, "x4");

  w.mainWindow.HelpFile = "help.hlp";
  w.parts.literalEntry.FunctionTextKeyDown(Key::F1);
  EXPECT_EQ(w.ui.helpOpened, std::vector<std::string>{"help.hlp"});
}

}  // namespace
}  // namespace velkarn
