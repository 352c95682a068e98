#pragma once

// Probes for the modal dialogs of the language tests: each reads the next message box or file
// dialog that opens (as a user sees it: caption, text, file types, buttons) and closes it, so
// that the command that opened it returns.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_support {

// The texts of the buttons of a dialog box, in their order.
inline std::vector<std::string> ButtonTexts(QWidget* box) {
  std::vector<std::string> texts;
  if (box == nullptr) return texts;
  for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
    if (!button->text().isEmpty()) texts.push_back(button->text().toStdString());
  }
  return texts;
}

struct SeenMessageBox {
  bool shown = false;
  std::string text;
  std::string caption;
  std::vector<std::string> buttons;
};

// Reads the message box that the next command opens, then lets `answer` close it.
inline std::shared_ptr<SeenMessageBox> ReadNextMessageBox(
    QObject* context, std::function<void(QMessageBox*)> answer) {
  auto seen = std::make_shared<SeenMessageBox>();
  QTimer::singleShot(0, context, [seen, answer = std::move(answer)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen->shown = true;
    seen->text = box->text().toStdString();
    seen->caption = box->windowTitle().toStdString();
    seen->buttons = ButtonTexts(box);
    answer(box);
  });
  return seen;
}

struct SeenFileDialog {
  bool shown = false;
  std::string caption;
  std::string fileTypes;                  // the chosen type
  std::vector<std::string> allFileTypes;  // every type offered, in order
  std::vector<std::string> buttons;
};

// Reads the file dialog that the next command opens and cancels it.
inline std::shared_ptr<SeenFileDialog> ReadNextFileDialog(QObject* context) {
  auto seen = std::make_shared<SeenFileDialog>();
  QTimer::singleShot(0, context, [seen] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    seen->shown = true;
    seen->caption = dialog->windowTitle().toStdString();
    if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
      seen->fileTypes = types->currentText().toStdString();
      for (int k = 0; k < types->count(); ++k)
        seen->allFileTypes.push_back(types->itemText(k).toStdString());
    }
    seen->buttons = ButtonTexts(dialog->findChild<QDialogButtonBox*>());
    dialog->reject();
  });
  return seen;
}

}  // namespace test_support
