/*
 * Answers each Ui request from the test's queues and records, in order, what was asked in the
 * public vectors. Message boxes, file dialogs and list choices each take the front of their own
 * queue. Modal windows run a registered handler. The remaining calls count or store their
 * arguments.
 */
#include "platform/testing/scripted_ui.h"

namespace platform::testing {

Answer ScriptedUi::MessageBox(const std::string& text, const std::string& caption, Icon icon,
                              Buttons buttons) {
  // The message is recorded before it is answered, so a throw below still leaves it in messages.
  messages.push_back({false, text, caption, icon, buttons});
  if (!answers.empty()) {
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // A queued answer is taken even for an Ok-only box; with the queue empty, only an Ok-only box
  // answers itself, and every other button set throws.
  if (buttons == Buttons::Ok) return Answer::Ok;
  throw std::logic_error("no scripted answer for the question: " + text);
}

void ScriptedUi::ShowMessage(const std::string& text) {
  messages.push_back({true, text, "", Icon::None, Buttons::Ok});
}

std::optional<std::string> ScriptedUi::AnswerDialog(ShownDialog::Kind kind,
                                                    const FileDialogOptions& options) {
  dialogs.push_back({kind, options});
  // An empty queue cancels; a queued nullopt also cancels, but it uses up its entry.
  if (dialogAnswers.empty()) return std::nullopt;
  std::optional<std::string> answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedUi::OpenDialog(const FileDialogOptions& options) {
  return AnswerDialog(ShownDialog::Open, options);
}

std::optional<std::string> ScriptedUi::SaveDialog(const FileDialogOptions& options) {
  return AnswerDialog(ShownDialog::Save, options);
}

std::optional<std::string> ScriptedUi::SavePictureDialog(const FileDialogOptions& options) {
  return AnswerDialog(ShownDialog::SavePicture, options);
}

std::optional<std::size_t> ScriptedUi::ChooseFromList(const std::string& title,
                                                      const std::string& label,
                                                      const std::vector<std::string>& items) {
  choices.push_back({title, label, items});
  if (choiceAnswers.empty()) return std::nullopt;
  std::optional<std::size_t> answer = choiceAnswers.front();
  choiceAnswers.pop_front();
  return answer;
}

ModalResult ScriptedUi::ShowModal(ModalWindow window) {
  modalsShown.push_back(window);
  auto handler = modalHandlers.find(window);
  // A window with no handler closes as cancelled, as QtUi does for an unregistered window.
  return handler == modalHandlers.end() ? ModalResult::Cancel : handler->second();
}

void ScriptedUi::CloseWindow(ModalWindow window, ModalResult result) {
  windowsClosed.emplace_back(window, result);
}

void ScriptedUi::ProcessEvents() {
  ++processEventsCalls;
  if (onProcessEvents) onProcessEvents();
}

bool ScriptedUi::PrintSetupDialog(PictureOnPaper& picture) {
  ++printSetupCalls;
  // The picture setting changes only when the test set one; the return value reports whether a
  // printer is installed.
  if (printSetupPicture) picture = *printSetupPicture;
  return printerInstalled;
}

void ScriptedUi::OpenHelp(const std::string& helpFile) { helpOpened.push_back(helpFile); }

const ShownMessage& ScriptedUi::LastMessage() const {
  if (messages.empty()) throw std::logic_error("no message was shown");
  return messages.back();
}

}  // namespace platform::testing
