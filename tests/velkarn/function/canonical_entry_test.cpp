/*
 * Tests the canonical entry of InputDialog. A term typed into TermText is added to the group
 * SelectedGroup names: 0 Ones, 1 Zeros, 2 Don't cares. FunctionWindows bundles the function
 * document, the dialogs, the main window and a ui fake that records messages, answers and closed
 * windows. The tests cover the refusals of a typed term and the numeric order of insertion. They
 * also cover the 1024-term bound on Ones and Don't cares, the keys and selection, and how Cancel
 * and Escape restore the groups. OK minimizes and sets the main window's state. A last test checks
 * that AddTerms matches one Add per term.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/velkarn/function/function_fixture.h"
#include "velkarn/windows/design_dialog.h"

namespace velkarn::testing {
namespace {

using platform::Buttons;
using platform::Icon;
using platform::ModalResult;
using ::testing::ElementsAre;

class CanonicalEntry : public ::testing::Test {
 protected:
  // Types the text into TermText and presses Add.
  void Add(const std::string& text, int group = 0) {
    // The group is set before the text, because Add puts the term into the group chosen at that
    // moment.
    inputDialog.SelectedGroup = group;
    inputDialog.TermText = text;
    inputDialog.AddTypedTerm();
  }

  FunctionWindows windows;
  InputDialog& inputDialog = windows.inputDialog;
  FunctionDocument& function = windows.function;
};

struct Refusal {
  const char* typed;
  const char* text;
  // An empty caption marks a plain message, checked through message.plain.
  const char* caption;  // empty for a plain message
  Icon icon;
};

TEST_F(CanonicalEntry, RefusedTermsShowTheirMessageAndStayInTheEdit) {
  // Signs, dots and a leading space fail the digit check. Five digits are too long. 1024 and above
  // are past 1023. A leading zero is refused, though "0" alone is accepted later.
  const Refusal refusals[] = {
      {"12a", "Only digits are allowed!", "Warning", Icon::Warning},
      {"1.5", "Only digits are allowed!", "Warning", Icon::Warning},
      {"-3", "Only digits are allowed!", "Warning", Icon::Warning},
      {" 7", "Only digits are allowed!", "Warning", Icon::Warning},
      {"12345", "The number you have entered is too long!", "", Icon::None},
      {"1024", "Number entered exceeds the range of allowed values! ", "Warning", Icon::Warning},
      {"9999", "Number entered exceeds the range of allowed values! ", "Warning", Icon::Warning},
      {"00", "Remove zero preciding the number! ", "Warning", Icon::Warning},
      {"012", "Remove zero preciding the number! ", "Warning", Icon::Warning},
  };
  for (const Refusal& refusal : refusals) {
    windows.ui.messages.clear();
    Add(refusal.typed);
    ASSERT_EQ(windows.ui.messages.size(), 1u) << refusal.typed;
    const auto& message = windows.ui.messages[0];
    EXPECT_EQ(message.text, refusal.text);
    EXPECT_EQ(message.plain, std::string(refusal.caption).empty());
    EXPECT_EQ(message.caption, refusal.caption);
    EXPECT_EQ(message.icon, refusal.icon);
    // A refused term stays in the edit with the focus on it, so it can be corrected.
    EXPECT_EQ(inputDialog.TermText, refusal.typed);
    EXPECT_EQ(inputDialog.Focused, InputDialog::Focus::TermText);
  }
  EXPECT_TRUE(function.Ones.empty());

  windows.ui.messages.clear();
  // An empty edit is ignored without a message.
  Add("");
  EXPECT_TRUE(windows.ui.messages.empty());
  EXPECT_TRUE(function.Ones.empty());
}

TEST_F(CanonicalEntry, TermsAreInsertedInNumericOrder) {
  Add("5");
  Add("3");
  Add("9");
  Add("10");
  Add("0");
  Add("1023");
  // The order is numeric, so "10" follows "9" though it would sort before it as text. A successful
  // Add clears the edit.
  EXPECT_EQ(function.Ones, TextList({"0", "3", "5", "9", "10", "1023"}));
  EXPECT_EQ(inputDialog.TermText, "");
  Add("7", 1);
  Add("2", 2);
  EXPECT_EQ(function.Zeros, TextList({"7"}));
  EXPECT_EQ(function.DontCares, TextList({"2"}));
  EXPECT_TRUE(windows.ui.messages.empty());
}

TEST_F(CanonicalEntry, ATermInAnyGroupIsRefusedWithThatGroupsCaption) {
  Add("7");
  Add("4", 2);
  // 7 is already a One, so it is refused as a Zero. Then 4, a Don't care, is refused as a One.
  // Each message names the group that holds the term.
  Add("7", 1);
  Add("4", 0);
  ASSERT_EQ(windows.ui.messages.size(), 2u);
  EXPECT_EQ(windows.ui.messages[0].text, "Entered value exists in the group of: Ones!   ");
  EXPECT_EQ(windows.ui.messages[0].caption, "Warning!");
  EXPECT_EQ(windows.ui.messages[0].icon, Icon::Information);
  EXPECT_EQ(windows.ui.messages[1].text, "Entered value exists in the group of: Don't cares!   ");
  // Unlike a format refusal, a duplicate leaves the edit empty.
  EXPECT_EQ(inputDialog.TermText, "");
  EXPECT_TRUE(function.Zeros.empty());
}

TEST_F(CanonicalEntry, OnesAndDontCaresTogetherHoldAtMost1024Terms) {
  function.Ones = Lines(Range(0, 1000));
  function.DontCares = Lines(Range(1000, 1023));
  // These lists hold 1023 terms, so this Don't care makes 1024 and is accepted.
  Add("1023", 2);
  EXPECT_TRUE(windows.ui.messages.empty());
  // Even a Zero is refused once Ones and Don't cares are full.
  function.DontCares.pop_back();
  function.Ones.push_back("1022");
  // Ones and Don't cares again number 1024, and the bound counts them even when the new term is a
  // Zero.
  Add("1023", 1);
  EXPECT_THAT(windows.MessageTexts(),
              ElementsAre("Too many terms entered! Delete one if you want to add another"));
  EXPECT_TRUE(windows.ui.messages[0].plain);
  EXPECT_EQ(inputDialog.TermText, "1023");

  // Lists from a file may hold more: OK refuses and keeps the dialog open.
  windows.ui.messages.clear();
  // Lists set directly, as a file may set them, pass the bound (1026 here). AcceptCanonicalEntry
  // then refuses and keeps the dialog open.
  function.Ones.push_back("1023");
  function.Ones.push_back("5");
  inputDialog.AcceptCanonicalEntry();
  EXPECT_THAT(windows.MessageTexts(),
              ElementsAre("There is too much of terms written!\nMaximal number of terms is 1024"));
  EXPECT_TRUE(windows.ui.windowsClosed.empty());
  EXPECT_TRUE(function.FunctionModified);
}

TEST_F(CanonicalEntry, KeysFilterTheEditAndRunTheButtons) {
  // The edit's character filter takes only digits. Backspace, Enter and Escape are not term
  // characters.
  for (char typed : {'0', '7', '9'}) EXPECT_TRUE(InputDialog::AcceptsTermCharacter(typed));
  for (char typed : {'a', '-', ' ', '\b', '\r', char(27)})
    EXPECT_FALSE(InputDialog::AcceptsTermCharacter(typed)) << int(typed);
  inputDialog.TermText = "12";
  // Enter in the edit adds the typed term as Add does.
  inputDialog.TermTextKeyDown(Key::Enter);
  EXPECT_EQ(function.Ones, TextList({"12"}));

  inputDialog.ShowCanonical();
  Add("4");
  windows.ui.answers.push_back(platform::Answer::Yes);  // discard the typed term
  // Yes discards the terms added since ShowCanonical, so only 12 is left, and the dialog closes
  // with Cancel.
  inputDialog.TermTextKeyDown(Key::Escape);
  EXPECT_EQ(function.Ones, TextList({"12"}));
  EXPECT_EQ(windows.ui.windowsClosed.back(),
            std::make_pair(platform::ModalWindow::InputDialog, ModalResult::Cancel));

  inputDialog.HandleKey(Key::F1);
  EXPECT_THAT(windows.ui.helpOpened, ElementsAre(windows.mainWindow.HelpFile));
}

TEST_F(CanonicalEntry, ClickingAListChoosesItsGroupAndDeleteRemovesItsSelection) {
  function.Ones = {"1", "2", "3"};
  function.Zeros = {"4", "5", "6"};
  inputDialog.ClickLine(0, 1);
  inputDialog.ClickLine(1, 0);
  inputDialog.ClickLine(1, 2, true);
  EXPECT_EQ(inputDialog.SelectedGroup, 1);
  EXPECT_THAT(inputDialog.Selection(0), ElementsAre(false, false, false));
  inputDialog.GroupListKeyDown(Key::Delete);
  // Delete removes the selected 4 and 6, leaving 5.
  EXPECT_EQ(function.Zeros, TextList({"5"}));
  EXPECT_EQ(function.Ones, TextList({"1", "2", "3"}));

  inputDialog.SelectedGroup = 0;
  inputDialog.SelectAllTerms();
  inputDialog.DeleteSelectedTerms();
  EXPECT_TRUE(function.Ones.empty());
  EXPECT_EQ(function.Zeros, TextList({"5"}));
}

TEST_F(CanonicalEntry, CancelAfterClearAllBringsTheGroupsBack) {
  function.Ones = {"1", "3"};
  function.Zeros = {"0"};
  function.DontCares = {"7"};
  function.FunctionText = "x0";
  windows.ui.modalHandlers[platform::ModalWindow::InputDialog] = [&] {
    EXPECT_TRUE(inputDialog.CanonicalEntryVisible);
    EXPECT_FALSE(inputDialog.LiteralEntryVisible);
    // Runs while the dialog is shown. Cancel brings back the groups and the text as they were when
    // it opened.
    inputDialog.ClearAllTerms();
    EXPECT_TRUE(function.Ones.empty());
    inputDialog.CancelCanonicalEntry();
    return ModalResult::Cancel;
  };
  EXPECT_EQ(inputDialog.ShowCanonical(), ModalResult::Cancel);
  EXPECT_EQ(function.Ones, TextList({"1", "3"}));
  EXPECT_EQ(function.Zeros, TextList({"0"}));
  EXPECT_EQ(function.DontCares, TextList({"7"}));
  EXPECT_EQ(function.FunctionText, "x0");
  EXPECT_TRUE(function.FunctionModified);  // Clear All marks the function changed
}

// Escape discards typed terms only after asking; with nothing typed it cancels at once.
TEST_F(CanonicalEntry, EscapeAsksBeforeDiscardingTypedTerms) {
  function.Ones = {"1"};
  using platform::Answer;
  // The first answer, No, goes to the first question and Yes to the second.
  windows.ui.answers = {Answer::No, Answer::Yes};
  windows.ui.modalHandlers[platform::ModalWindow::InputDialog] = [&]() -> ModalResult {
    // With nothing typed there is no question, and the dialog closes at once.
    inputDialog.HandleKey(Key::Escape);  // nothing typed yet
    EXPECT_TRUE(windows.ui.messages.empty());
    EXPECT_EQ(windows.ui.windowsClosed.size(), 1u);
    Add("2");
    inputDialog.TermTextKeyDown(Key::Escape);  // No: back to the dialog, the terms kept
    if (windows.ui.messages.size() != 1u) {
      ADD_FAILURE() << "no question";
      return ModalResult::Cancel;
    }
    EXPECT_EQ(windows.ui.messages[0].text, "Discard the terms entered?");
    EXPECT_EQ(windows.ui.messages[0].caption, "Cancel");
    EXPECT_EQ(function.Ones, TextList({"1", "2"}));
    EXPECT_EQ(windows.ui.windowsClosed.size(), 1u);
    inputDialog.SelectedGroup = 0;
    inputDialog.GroupListKeyDown(Key::Escape);  // Yes: discarded
    EXPECT_EQ(windows.ui.messages.size(), 2u);
    return ModalResult::Cancel;
  };
  inputDialog.ShowCanonical();
  // Yes dropped the 2 added in the dialog and kept the 1 from before.
  EXPECT_EQ(function.Ones, TextList({"1"}));
  EXPECT_EQ(windows.ui.windowsClosed.back(),
            std::make_pair(platform::ModalWindow::InputDialog, ModalResult::Cancel));
}

TEST_F(CanonicalEntry, OkMinimizesAndSetsTheMainWindowState) {
  DesignDialog& designDialog = windows.parts.designDialog;
  // These two fields are set to nonzero values that OK must reset to 0.
  designDialog.ChosenDesign.MdMuxAddressInputs = 2;
  designDialog.ChosenDesign.MdDmuxAddressInputs = 3;
  function.FunctionText = "old";
  Add("1");
  Add("2");
  inputDialog.AcceptCanonicalEntry();
  // Ones 1 and 2 over two variables minimize to this sum.
  EXPECT_EQ(function.FunctionText, "x1~x0+~x1x0");
  EXPECT_EQ(function.Representation, RepDecimal);
  EXPECT_TRUE(function.FunctionModified);
  EXPECT_EQ(windows.ui.windowsClosed.back(),
            std::make_pair(platform::ModalWindow::InputDialog, ModalResult::Ok));
  EXPECT_TRUE(windows.mainWindow.Control(MainControl::Realization).Enabled);
  EXPECT_EQ(designDialog.ChosenDesign.MdMuxAddressInputs, 0);
  EXPECT_EQ(designDialog.ChosenDesign.MdDmuxAddressInputs, 0);
}

TEST_F(CanonicalEntry, OkWithAConstantResultSetsStateTen) {
  // A single Don't care minimizes to the constant 0, which leaves realization disabled.
  Add("3", 2);
  inputDialog.AcceptCanonicalEntry();
  EXPECT_EQ(function.FunctionText, "0");
  EXPECT_FALSE(windows.mainWindow.Control(MainControl::Realization).Enabled);
}

TEST_F(CanonicalEntry, OkWithNoTermsLeavesNoFunction) {
  function.FunctionText = "x3";
  inputDialog.AcceptCanonicalEntry();
  EXPECT_EQ(function.FunctionText, "");
  // With no terms, OK leaves no function text and puts 0 into Zeros.
  EXPECT_EQ(function.Zeros, TextList({"0"}));
  EXPECT_TRUE(windows.mainWindow.Control(MainControl::Realization)
                  .Enabled);  // state 1; Realization answers itself
}

}  // namespace
}  // namespace velkarn::testing

namespace velkarn::testing {
namespace {

// A batch gives what typing each term and pressing Add gives: the same lists, the
// same messages, the same stop at the first refusal, also on lists read from a
// file out of order.
TEST(CanonicalEntryBatch, AddTermsIsAddForEachTerm) {
  // The batches hold a valid run, a repeat, a non-digit, a leading zero and a term already in
  // another group. They start from lists out of order and with a non-number, as a file may give
  // them.
  const std::vector<std::vector<std::string>> batches = {
      {"9", "3", "12", "0", "1023", "4"},
      {"5", "6", "5", "7"},
      {"8", "1a", "2"},
      {"30", "012", "31"},
      {"2", "40", "17"},
  };
  for (const auto& terms : batches) {
    // Each batch is tried in Ones, Zeros and Don't cares, with two fresh windows for each try.
    for (int group = 0; group < 3; ++group) {
      FunctionWindows oneByOne, batch;
      for (FunctionWindows* windows : {&oneByOne, &batch}) {
        windows->function.Ones = {"1", "20"};
        windows->function.Zeros = {"50", "11", "x", "60"};  // as a file may give it
        windows->function.DontCares = {"40"};
        windows->inputDialog.SelectedGroup = group;
      }
      bool allAdded = true;
      for (const std::string& term : terms) {
        const std::size_t before = oneByOne.inputDialog.GroupList(group).size();
        oneByOne.inputDialog.TermText = term;
        oneByOne.inputDialog.AddTypedTerm();
        // The list did not grow, so the term was refused and typing stops there, as a batch must
        // also stop.
        if (oneByOne.inputDialog.GroupList(group).size() == before) {
          allAdded = false;
          break;
        }
      }
      // AddTerms returns true only if every term was added.
      EXPECT_EQ(batch.inputDialog.AddTerms(terms), allAdded);
      for (int list = 0; list < 3; ++list) {
        EXPECT_EQ(batch.inputDialog.GroupList(list), oneByOne.inputDialog.GroupList(list)) << group;
        // The selections must also match, so the batch selects its added terms as Add would.
        EXPECT_EQ(batch.inputDialog.Selection(list), oneByOne.inputDialog.Selection(list));
      }
      EXPECT_EQ(batch.MessageTexts(), oneByOne.MessageTexts());
      EXPECT_EQ(batch.inputDialog.TermText, oneByOne.inputDialog.TermText);
    }
  }
}

}  // namespace
}  // namespace velkarn::testing
