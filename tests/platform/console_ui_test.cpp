/*
 * Checks that the console UI writes messages to its error stream as single lines, and answers
 * questions and dialogs without input.
 */
#include "platform/console/console_ui.h"

#include <gtest/gtest.h>

#include <sstream>

namespace platform::console {
namespace {

TEST(ConsoleUiTest, MessagesGoToTheErrorStreamAsOneLine) {
  std::ostringstream err;
  ConsoleUi ui(err);
  // The title comes first with a colon and trailing blanks are dropped; messageCount counts both
  // calls.
  EXPECT_EQ(ui.MessageBox("No terms entered!   ", "Warning", Icon::Warning, Buttons::Ok),
            Answer::Ok);
  ui.ShowMessage("first\r\nsecond\n\rthird");
  EXPECT_EQ(err.str(), "Warning: No terms entered!\nfirst second third\n");
  EXPECT_EQ(ui.messageCount, 2);
}

TEST(ConsoleUiTest, QuestionsTakeTheSafeAnswerAndDialogsAreCancelled) {
  std::ostringstream err;
  ConsoleUi ui(err);
  // Questions get the non-committal answer: Cancel when offered, otherwise No.
  EXPECT_EQ(ui.MessageBox("Save?", "Save", Icon::Question, Buttons::YesNoCancel), Answer::Cancel);
  EXPECT_EQ(ui.MessageBox("Replace?", "Save", Icon::Question, Buttons::YesNo), Answer::No);
  EXPECT_FALSE(ui.OpenDialog({}).has_value());
  EXPECT_FALSE(ui.SaveDialog({}).has_value());
  EXPECT_EQ(ui.ShowModal("TForm2"), ModalResult::Cancel);
}

}  // namespace
}  // namespace platform::console
