/*
 * Tests the scripted test doubles for the user interface and the canvas. ScriptedUi answers
 * message boxes, file dialogs and modal windows from queues and handlers filled in beforehand, and
 * records each one it shows so a test can inspect it afterwards. RecordingCanvas keeps every call
 * as text and measures text from the font it was last given, not from a real font.
 */
#include "platform/testing/scripted_ui.h"

#include <gtest/gtest.h>

#include "platform/testing/recording_canvas.h"

namespace platform::testing {
namespace {

TEST(ScriptedUiTest, RecordsMessagesAndAnswersQuestionsFromTheQueue) {
  ScriptedUi ui;
  // The queue holds a single answer, and the first question uses it up.
  ui.answers.push_back(Answer::No);
  EXPECT_EQ(ui.MessageBox("Save?", "Close", Icon::Question, Buttons::YesNoCancel), Answer::No);
  // A box with only an Ok button needs no scripted answer: it returns Ok with the queue already
  // empty.
  EXPECT_EQ(ui.MessageBox("Done", "Information", Icon::Information, Buttons::Ok), Answer::Ok);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].caption, "Close");
  EXPECT_EQ(ui.messages[0].icon, Icon::Question);
  EXPECT_EQ(ui.LastMessage().text, "Done");
  // A question nobody scripted an answer for is a fault in the test.
  EXPECT_THROW(ui.MessageBox("Again?", "Close", Icon::Question, Buttons::YesNo), std::logic_error);
}

TEST(ScriptedUiTest, DialogsAndModalWindowsAnswerFromTheScript) {
  ScriptedUi ui;
  // One queued path serves the open dialog. The save dialog then finds the queue empty and returns
  // no value instead of throwing.
  ui.dialogAnswers.push_back(std::string("/tmp/a.vkf"));
  FileDialogOptions options;
  options.title = "Open function";
  EXPECT_EQ(ui.OpenDialog(options), "/tmp/a.vkf");
  options.title = "Save function";
  EXPECT_FALSE(ui.SaveDialog(options).has_value());
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[1].kind, ShownDialog::Save);
  EXPECT_EQ(ui.dialogs[1].options.title, "Save function");

  // Only DesignDialog has a handler. AboutBox has none and comes back as Cancel, yet modalsShown
  // still records both, in order.
  ui.modalHandlers[ModalWindow::DesignDialog] = [] { return ModalResult::Ok; };
  EXPECT_EQ(ui.ShowModal(ModalWindow::DesignDialog), ModalResult::Ok);
  EXPECT_EQ(ui.ShowModal(ModalWindow::AboutBox), ModalResult::Cancel);
  EXPECT_EQ(ui.modalsShown,
            (std::vector<ModalWindow>{ModalWindow::DesignDialog, ModalWindow::AboutBox}));
}

TEST(RecordingCanvasTest, RecordsCallsAndMeasuresWithTheFixedFont) {
  RecordingCanvas canvas;
  // The font is recorded as a call, but as the checks below show, it does not appear among the
  // shapes.
  canvas.SetFont({"Arial Narrow", 9, FontRegular});
  canvas.MoveTo(1, 2);
  canvas.LineTo(3, 4);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Pie(0, 0, 10, 10, 10, 5, 0, 5);
  canvas.TextOut(5, 6, "x3");
  // At size 9 both width and height of "x3" are 12. At size 12 bold both become 16.
  EXPECT_EQ(canvas.TextWidth("x3"), 12);
  EXPECT_EQ(canvas.TextHeight("x3"), 12);
  canvas.SetFont({"Arial Narrow", 12, FontBold});
  EXPECT_EQ(canvas.TextWidth("x3"), 16);
  EXPECT_EQ(canvas.TextHeight("x3"), 16);
  // Shapes lists only the drawing calls. The font and brush-style calls are left out, although
  // calls still holds them.
  EXPECT_EQ(canvas.Shapes(),
            (std::vector<std::string>{"MoveTo(1,2)", "LineTo(3,4)", "Pie(0,0,10,10,10,5,0,5)",
                                      "TextOut(5,6,x3)"}));
  // The regular style is recorded as 0 in the font call.
  EXPECT_EQ(canvas.calls.front(), "Font(Arial Narrow,9,0)");
}

}  // namespace
}  // namespace platform::testing
