/*
 * Builds the literal entry panel: a one-line function text, OK and Cancel buttons, and two check
 * boxes, over LiteralEntry, FunctionDocument and InputDialog. The widgets write straight into the
 * document and the input dialog logic as they change. Run copies all three values once more before
 * a handler runs and calls Sync afterwards. Sync shows the document's text and flags. It also
 * moves the cursor to a fault the logic reported, and clears that fault. The event filter on the
 * function text sends F1, Escape and Enter to the logic and drops printable characters the logic
 * does not accept.
 */
#include "velkarn/windows/ui/literal_panel_view.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/qt_ui.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/literal_entry.h"
#include "velkarn/windows/main_window.h"

namespace velkarn::ui {

using platform::qt::FromQString;
using platform::qt::ToQString;

LiteralPanelView::LiteralPanelView(LiteralEntry& entry, FunctionDocument& document,
                                   InputDialog& inputDialog, QWidget* parent)
    : QWidget(parent), entry_(entry), document_(document), inputDialog_(inputDialog) {
  auto* grid = new QGridLayout(this);
  // All captions are UTF-8 texts from LiteralPanelTexts, not translations.
  grid->addWidget(new QLabel(QString::fromUtf8(LiteralPanelTexts::Prompt), this), 0, 0, 1, 2);
  functionText_ = new QLineEdit(this);
  functionText_->setObjectName(QStringLiteral("functionText"));
  functionText_->setFixedWidth(LiteralPanelTexts::FunctionTextWidth);
  functionText_->installEventFilter(this);
  grid->addWidget(functionText_, 1, 0);
  literalOk_ = new QPushButton(QString::fromUtf8(LiteralPanelTexts::LiteralOk), this);
  literalCancel_ = new QPushButton(QString::fromUtf8(LiteralPanelTexts::LiteralCancel), this);
  grid->addWidget(literalOk_, 1, 1);
  grid->addWidget(literalCancel_, 1, 2);
  checkBoxEnableMin_ = new QCheckBox(QString::fromUtf8(LiteralPanelTexts::CheckBoxEnableMin), this);
  grid->addWidget(checkBoxEnableMin_, 2, 1, 1, 2);
  grid->addWidget(new QLabel(QString::fromUtf8(LiteralPanelTexts::Example), this), 2, 0);
  exactMinimum_ = new QCheckBox(QString::fromUtf8(InputDialog::kExactMinimumCaption), this);
  exactMinimum_->setObjectName(QStringLiteral("exactMinimum"));
  grid->addWidget(exactMinimum_, 3, 1, 1, 2);

  connect(literalOk_, &QPushButton::clicked, this, [this] { Run([this] { entry_.Accept(); }); });
  connect(literalCancel_, &QPushButton::clicked, this,
          [this] { Run([this] { entry_.Cancel(); }); });
  // These connections have no syncing guard. When Sync sets a box, toggled writes back the value
  // that was just read, so nothing changes.
  connect(checkBoxEnableMin_, &QCheckBox::toggled, this,
          [this](bool checked) { document_.CheckBoxEnableMin = checked; });
  connect(exactMinimum_, &QCheckBox::toggled, this,
          [this](bool checked) { inputDialog_.ExactMinimum = checked; });
  connect(functionText_, &QLineEdit::textEdited, this,
          [this](const QString& text) { document_.FunctionText = FromQString(text); });
}

void LiteralPanelView::Run(const std::function<void()>& handler) {
  // The widgets' state is copied in before the handler runs, so the handler never sees older
  // values than the widgets show.
  document_.FunctionText = FromQString(functionText_->text());
  document_.CheckBoxEnableMin = checkBoxEnableMin_->isChecked();
  inputDialog_.ExactMinimum = exactMinimum_->isChecked();
  handler();
  Sync();
}

void LiteralPanelView::Sync() {
  const FunctionDocument& function = document_;
  const QString text = ToQString(function.FunctionText);
  // setText only when the text differs, so the cursor and undo history are kept while the user
  // types.
  if (functionText_->text() != text) functionText_->setText(text);
  if (checkBoxEnableMin_->isChecked() != function.CheckBoxEnableMin) {
    checkBoxEnableMin_->setChecked(function.CheckBoxEnableMin);
  }
  if (exactMinimum_->isChecked() != inputDialog_.ExactMinimum) {
    exactMinimum_->setChecked(inputDialog_.ExactMinimum);
  }
  // Focus is set only while the panel is visible; showEvent syncs again when it appears.
  if (inputDialog_.Focused == InputDialog::Focus::FunctionText && isVisible())
    functionText_->setFocus();
  if (inputDialog_.FunctionTextFault) {
    // The fault is a byte of the UTF-8 text; the line edit counts UTF-16 units.
    const std::string& typed = function.FunctionText;
    // Bytes are clamped to the text's length. For example, a fault at byte 2 of a text that starts
    // with a two-byte character gives one UTF-16 unit, so the cursor goes to position 1.
    const std::size_t bytes = std::min(*inputDialog_.FunctionTextFault, typed.size());
    functionText_->setCursorPosition(
        static_cast<int>(QString::fromUtf8(typed.data(), static_cast<qsizetype>(bytes)).size()));
    // The fault is cleared so it moves the cursor once, not on every later Sync.
    inputDialog_.FunctionTextFault.reset();
  }
}

void LiteralPanelView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The panel shows the current document each time it appears.
  Sync();
}

bool LiteralPanelView::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses in the function text are filtered.
  if (watched != functionText_ || event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_F1:
      Run([this] { entry_.FunctionTextKeyDown(Key::F1); });
      return true;
    case Qt::Key_Escape:
      Run([this] { entry_.FunctionTextKeyDown(Key::Escape); });
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Run([this] { entry_.FunctionTextKeyDown(Key::Enter); });
      return true;
    default:
      break;
  }
  // Only a printable character typed without Ctrl or Alt is filtered; editing keys,
  // shortcuts (select all, clipboard) and Tab keep their line-edit meaning.
  const QString typed = key->text();
  // Code 127 (DEL) is excluded, while anything above it, including non-ASCII letters, counts as
  // printable.
  const char16_t first = typed.isEmpty() ? 0 : typed[0].unicode();
  const bool printable = first >= 32 && first != 127;
  if (!printable || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return QWidget::eventFilter(watched, event);
  }
  // Non-ASCII or multi-character text maps to 0 and is always swallowed. For example, "é" is
  // dropped, while "a" is passed only if AcceptsFunctionCharacter accepts it.
  const char character = typed.size() == 1 && first < 127 ? static_cast<char>(first) : 0;
  return character == 0 || !LiteralEntry::AcceptsFunctionCharacter(character);
}

}  // namespace velkarn::ui
