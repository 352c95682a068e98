/*
 * Builds the input data dialog as a thin layer over InputDialog. Widget events either write one
 * field of the logic or call one of its handlers through Run, which then calls Sync to copy the
 * whole logic state back into the widgets. While Sync runs, syncing_ is set so the signals its own
 * changes raise are not written back. Keys are split in two places. The event filter on the term
 * box and the three lists sends Enter, Escape, Delete and F1 to the logic, and keyPressEvent does
 * the same at dialog level. The logic opens and closes the dialog through the pair of functions
 * given in Register.
 */
#include "velkarn/windows/ui/input_dialog_view.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "platform/qt/qt_ui.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"

namespace velkarn::ui {

using platform::ModalResult;
using platform::qt::FromQString;
using platform::qt::ToQString;

namespace {

// The logic's name for a key it handles; nothing for the keys the widgets keep.
std::optional<Key> LogicKey(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The main Return key and the keypad's Enter both count as Enter.
      return Key::Enter;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Delete:
      return Key::Delete;
    case Qt::Key_F1:
      return Key::F1;
    default:
      return std::nullopt;
  }
}

}  // namespace

InputDialogView::InputDialogView(InputDialog& dialog, QWidget* mainWindow)
    : QDialog(mainWindow), dialog_(dialog) {
  // The caption is read once, when the dialog is built.
  setWindowTitle(ToQString(dialog.Caption));
  setModal(true);
  BuildCanonicalPanel();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(canonicalPanel_);
  // The literal panel is not there yet; Sync checks literalPanel_ for null.
  Sync();
}

void InputDialogView::BuildCanonicalPanel() {
  canonicalPanel_ = new QWidget(this);
  auto* grid = new QGridLayout(canonicalPanel_);
  grid->setContentsMargins(8, 8, 8, 8);
  grid->addWidget(new QLabel(tr("Write function definition:"), canonicalPanel_), 0, 0, 1, 3);

  listMenu_ = new QMenu(this);
  QAction* selectAll = listMenu_->addAction(tr("Select All"));
  QAction* deleteSelected = listMenu_->addAction(tr("Delete"));
  // The menu's handlers act on whichever list the logic holds as focused, not on the list that
  // opened the menu.
  connect(selectAll, &QAction::triggered, this,
          [this] { Run([this] { dialog_.SelectAllTerms(); }); });
  connect(deleteSelected, &QAction::triggered, this,
          [this] { Run([this] { dialog_.DeleteSelectedTerms(); }); });

  // Each of the three groups gets its caption in row 1 and its list in row 2 of the grid.
  for (int group = 0; group < 3; ++group) {
    grid->addWidget(
        new QLabel(QCoreApplication::translate("velkarn::Notice", kGroupCaptions[group]),
                   canonicalPanel_),
        1, group);
    auto* list = new QListWidget(canonicalPanel_);
    list->setAccessibleName(QCoreApplication::translate("velkarn::Notice", kGroupCaptions[group]));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setFixedHeight(193);
    // An empty list has no item to draw the focus on: its frame shows it instead.
    list->setStyleSheet(
        QStringLiteral("QListWidget:focus { border: 2px solid palette(highlight); }"));
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses in the list reach eventFilter before the list handles them.
    list->installEventFilter(this);
    // The list's selection is copied into the logic on every change. TakeSelection ignores the
    // changes that Sync itself makes.
    connect(list, &QListWidget::itemSelectionChanged, this,
            [this, group] { TakeSelection(group); });
    // Pressing an item tells the logic which group list has the focus, then syncs.
    connect(list, &QListWidget::itemPressed, this,
            [this, group] { Run([this, group] { dialog_.FocusGroupList(group); }); });
    // The point is in viewport coordinates, so it is mapped from the viewport, not from the list.
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
      listMenu_->popup(list->viewport()->mapToGlobal(at));
    });
    grid->addWidget(list, 2, group);
    listBoxes_[group] = list;
  }

  termText_ = new QLineEdit(canonicalPanel_);
  termText_->setMaxLength(InputDialog::TermTextMaxLength);
  termText_->setAccessibleName(tr("Term"));
  termText_->setAccessibleDescription(tr("The decimal number of an input combination"));
  termText_->installEventFilter(this);
  // textEdited fires only for the user's edits, not for setText in Sync; the syncing_ check guards
  // any other path.
  connect(termText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!syncing_) dialog_.TermText = FromQString(text);
  });
  add_ = new QPushButton(tr("Add"), canonicalPanel_);
  connect(add_, &QPushButton::clicked, this, [this] { Run([this] { dialog_.AddTypedTerm(); }); });
  auto* entry = new QHBoxLayout;
  entry->addWidget(termText_);
  entry->addWidget(add_);
  grid->addLayout(entry, 3, 0);

  groupChoice_ = new QGroupBox(tr("Select"), canonicalPanel_);
  auto* radios = new QHBoxLayout(groupChoice_);
  // The dialog's fixed height leaves the group no more than its title and one row of
  // buttons: with the style's wider margins it would be pressed up over the lists.
  radios->setContentsMargins(6, 0, 6, 0);
  for (int group = 0; group < 3; ++group) {
    radioItems_[group] = new QRadioButton(
        QCoreApplication::translate("velkarn::Notice", kGroupCaptions[group]), groupChoice_);
    radios->addWidget(radioItems_[group]);
    // toggled fires for the button going off as well as for the one going on, so only the one
    // going on sets the group.
    connect(radioItems_[group], &QRadioButton::toggled, this, [this, group](bool on) {
      if (on && !syncing_) dialog_.SelectedGroup = group;
    });
  }
  grid->addWidget(groupChoice_, 3, 1, 1, 2);

  canonicalOk_ = new QPushButton(tr("Ok"), canonicalPanel_);
  canonicalCancel_ = new QPushButton(tr("Cancel"), canonicalPanel_);
  clearAll_ = new QPushButton(tr("Clear All"), canonicalPanel_);
  // No button becomes the default one, so Enter in the dialog presses no button; Enter in the term
  // box goes to the logic through the event filter.
  for (QPushButton* button : {add_, canonicalOk_, canonicalCancel_, clearAll_}) {
    button->setAutoDefault(false);
  }
  connect(canonicalOk_, &QPushButton::clicked, this,
          [this] { Run([this] { dialog_.AcceptCanonicalEntry(); }); });
  connect(canonicalCancel_, &QPushButton::clicked, this,
          [this] { Run([this] { dialog_.CancelCanonicalEntry(); }); });
  connect(clearAll_, &QPushButton::clicked, this,
          [this] { Run([this] { dialog_.ClearAllTerms(); }); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(canonicalOk_);
  buttons->addWidget(canonicalCancel_);
  buttons->addWidget(clearAll_);
  exactMinimum_ = new QCheckBox(
      QCoreApplication::translate("velkarn::InputDialog", InputDialog::kExactMinimumCaption),
      canonicalPanel_);
  exactMinimum_->setObjectName(QStringLiteral("exactMinimum"));
  connect(exactMinimum_, &QCheckBox::toggled, this, [this](bool checked) {
    if (!syncing_) dialog_.ExactMinimum = checked;
  });
  buttons->addWidget(exactMinimum_);
  grid->addLayout(buttons, 4, 0, 1, 3);
}

// The open function syncs first and then blocks in exec until done is called. Accepted maps to Ok
// and anything else to Cancel. The close function ends that exec with the matching result.
void InputDialogView::Register(platform::qt::QtUi& ui) {
  ui.RegisterModal(
      InputDialog::kWindow,
      [this] {
        Sync();
        return exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
      },
      [this](ModalResult result) {
        done(result == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
      });
}

// Reparents the panel into this dialog and appends it below the canonical panel. Sync then shows
// whichever of the two the logic has visible.
void InputDialogView::SetLiteralPanel(QWidget* panel) {
  literalPanel_ = panel;
  literalPanel_->setParent(this);
  layout()->addWidget(literalPanel_);
  Sync();
}

void InputDialogView::Run(const std::function<void()>& handler) {
  handler();
  Sync();
}

// Builds a vector the size of the logic's current selection and fills it from the list rows. List
// rows beyond that size are ignored, and entries with no row stay false. For example, a logic
// selection of 5 with rows 1 and 3 selected gives false, true, false, true, false.
void InputDialogView::TakeSelection(int group) {
  if (syncing_) return;
  const std::vector<bool>& current = dialog_.Selection(group);
  std::vector<bool> selected(current.size(), false);
  QListWidget* list = listBoxes_[group];
  for (int row = 0; row < list->count() && row < static_cast<int>(selected.size()); ++row) {
    selected[row] = list->item(row)->isSelected();
  }
  dialog_.Selected[group] = selected;
}

void InputDialogView::Sync() {
  // Every widget change below raises signals; the handlers check this flag and drop them.
  syncing_ = true;
  // The canonical panel with its three lists, or the literal panel's one line; wider only
  // where a language's texts need it (the check box beside the buttons).
  canonicalPanel_->setVisible(dialog_.CanonicalEntryVisible);
  if (literalPanel_ != nullptr) literalPanel_->setVisible(dialog_.LiteralEntryVisible);
  const QSize designed = dialog_.CanonicalEntryVisible ? QSize(420, 330) : QSize(520, 110);
  // With the canonical panel, the design size 420 by 330 is widened only when the layout needs
  // more, as when a 470-pixel minimum gives 470 by 330. The height stays fixed.
  setFixedSize(std::max(designed.width(), layout()->minimumSize().width()), designed.height());
  for (int group = 0; group < 3; ++group) {
    QListWidget* list = listBoxes_[group];
    const TextList& lines = dialog_.GroupList(group);
    const std::vector<bool>& selected = dialog_.Selection(group);
    // The items are rebuilt only when the number of lines changes. Otherwise each row is updated
    // in place, which keeps the list's scroll position.
    if (list->count() != static_cast<int>(lines.size())) {
      list->clear();
      // The empty items get their texts in the loop below.
      for (std::size_t row = 0; row < lines.size(); ++row) list->addItem(QString());
    }
    for (int row = 0; row < list->count(); ++row) {
      QListWidgetItem* item = list->item(row);
      const QString text = ToQString(lines[row]);
      if (item->text() != text) item->setText(text);
      // Selection(group) needs an entry for every line of GroupList(group).
      if (item->isSelected() != selected[row]) item->setSelected(selected[row]);
    }
  }
  if (exactMinimum_->isChecked() != dialog_.ExactMinimum)
    exactMinimum_->setChecked(dialog_.ExactMinimum);
  // A negative group means no line was added since the last take. item() returns null for a row
  // that is out of range, so such a line is skipped.
  const InputDialog::ListLine added = dialog_.TakeAddedLine();
  if (added.group >= 0) {
    if (QListWidgetItem* item = listBoxes_[added.group]->item(added.line))
      listBoxes_[added.group]->scrollToItem(item);
  }
  if (termText_->text() != ToQString(dialog_.TermText))
    termText_->setText(ToQString(dialog_.TermText));
  // A group outside 0 to 2 leaves the radio buttons as they are.
  if (dialog_.SelectedGroup >= 0 && dialog_.SelectedGroup < 3) {
    radioItems_[dialog_.SelectedGroup]->setChecked(true);
  }
  // Focus is set only while the dialog is visible; showEvent covers the first showing.
  if (dialog_.Focused == InputDialog::Focus::TermText && isVisible()) termText_->setFocus();
  syncing_ = false;
}

bool InputDialogView::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are examined; every other event goes the usual way.
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const std::optional<Key> code = LogicKey(key);
  if (watched == termText_) {
    if (code == Key::Enter || code == Key::Escape) {
      // The box's current text is copied first, so the key handler sees exactly what is shown.
      dialog_.TermText = FromQString(termText_->text());
      Run([this, code] { dialog_.TermTextKeyDown(*code); });
      return true;
    }
    const QString typed = key->text();
    // A single printable ASCII character is passed to the box only if the logic accepts it.
    // Returning true swallows it, so a rejected character such as a letter never appears in the
    // box.
    if (code != Key::F1 && typed.size() == 1 && typed[0].unicode() >= 32 &&
        typed[0].unicode() < 127) {
      return !InputDialog::AcceptsTermCharacter(static_cast<char>(typed[0].unicode()));
    }
    return QDialog::eventFilter(watched, event);  // F1, editing keys, paste and the like
  }
  for (QListWidget* list : listBoxes_) {
    // In a list, Escape, Delete and F1 go to the logic. Enter and the keys the logic has no name
    // for keep their list meaning.
    if (watched == list && code.has_value() && code != Key::Enter) {
      Run([this, code] { dialog_.GroupListKeyDown(*code); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void InputDialogView::keyPressEvent(QKeyEvent* event) {
  const std::optional<Key> code = LogicKey(event);
  // At dialog level only F1 and Escape go to the logic. Enter and other keys go to QDialog, where
  // no button is the default.
  if (code == Key::F1 || code == Key::Escape) {
    Run([this, code] { dialog_.HandleKey(*code); });
    return;
  }
  QDialog::keyPressEvent(event);
}

void InputDialogView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog opens with the focus where the logic has it (the term box at first),
  // not on the first list of the focus chain.
  if (canonicalPanel_->isVisibleTo(this) && dialog_.Focused == InputDialog::Focus::TermText)
    termText_->setFocus();
}

// The close button and Escape do not reject the dialog directly. They run the logic's Escape
// handling, which ends the dialog through the close function given in Register.
void InputDialogView::reject() {
  Run([this] { dialog_.HandleKey(Key::Escape); });
}

}  // namespace velkarn::ui
