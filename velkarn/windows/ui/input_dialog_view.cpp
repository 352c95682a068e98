#include "velkarn/windows/ui/input_dialog_view.h"

#include <QCheckBox>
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

#include "platform/qt/qt_ui.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"

namespace velkarn::ui {

using platform::ModalResult;
using platform::qt::FromQString;
using platform::qt::ToQString;

namespace {

// The logic's key codes for the keys it handles; 0 for the others.
int KeyCode(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_F1:
      return VK_F1;
    default:
      return 0;
  }
}

}  // namespace

InputDialogView::InputDialogView(InputDialog& form, QWidget* mainWindow)
    : QDialog(mainWindow), form_(form) {
  setWindowTitle(ToQString(form.Caption));
  setModal(true);
  BuildPanel1();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel1_);
  Sync();
}

void InputDialogView::BuildPanel1() {
  panel1_ = new QWidget(this);
  auto* grid = new QGridLayout(panel1_);
  grid->setContentsMargins(8, 8, 8, 8);
  grid->addWidget(new QLabel(QStringLiteral("Write function definition:"), panel1_), 0, 0, 1, 3);

  popupMenu1_ = new QMenu(this);
  QAction* selectAll1 = popupMenu1_->addAction(QStringLiteral("Select All"));
  QAction* delete1 = popupMenu1_->addAction(QStringLiteral("Delete"));
  connect(selectAll1, &QAction::triggered, this,
          [this] { Run([this] { form_.SelectAllTerms(); }); });
  connect(delete1, &QAction::triggered, this,
          [this] { Run([this] { form_.DeleteSelectedTerms(); }); });

  for (int group = 0; group < 3; ++group) {
    grid->addWidget(new QLabel(QString::fromUtf8(kGroupCaptions[group]), panel1_), 1, group);
    auto* list = new QListWidget(panel1_);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setFixedHeight(193);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->installEventFilter(this);
    connect(list, &QListWidget::itemSelectionChanged, this,
            [this, group] { TakeSelection(group); });
    connect(list, &QListWidget::itemPressed, this,
            [this, group] { Run([this, group] { form_.FocusGroupList(group); }); });
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
      popupMenu1_->popup(list->viewport()->mapToGlobal(at));
    });
    grid->addWidget(list, 2, group);
    listBoxes_[group] = list;
  }

  edit1_ = new QLineEdit(panel1_);
  edit1_->setMaxLength(InputDialog::TermTextMaxLength);
  edit1_->installEventFilter(this);
  connect(edit1_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!syncing_) form_.TermText = FromQString(text);
  });
  add1_ = new QPushButton(QStringLiteral("Add"), panel1_);
  connect(add1_, &QPushButton::clicked, this, [this] { Run([this] { form_.AddTypedTerm(); }); });
  auto* entry = new QHBoxLayout;
  entry->addWidget(edit1_);
  entry->addWidget(add1_);
  grid->addLayout(entry, 3, 0);

  radioGroup1_ = new QGroupBox(QStringLiteral("Select"), panel1_);
  auto* radios = new QHBoxLayout(radioGroup1_);
  for (int group = 0; group < 3; ++group) {
    radioItems_[group] = new QRadioButton(QString::fromUtf8(kGroupCaptions[group]), radioGroup1_);
    radios->addWidget(radioItems_[group]);
    connect(radioItems_[group], &QRadioButton::toggled, this, [this, group](bool on) {
      if (on && !syncing_) form_.SelectedGroup = group;
    });
  }
  grid->addWidget(radioGroup1_, 3, 1, 1, 2);

  buttonLBOK_ = new QPushButton(QStringLiteral("Ok"), panel1_);
  buttonLBCancel_ = new QPushButton(QStringLiteral("Cancel"), panel1_);
  clearAll1_ = new QPushButton(QStringLiteral("Clear All"), panel1_);
  for (QPushButton* button : {add1_, buttonLBOK_, buttonLBCancel_, clearAll1_}) {
    button->setAutoDefault(false);
  }
  connect(buttonLBOK_, &QPushButton::clicked, this,
          [this] { Run([this] { form_.AcceptCanonicalEntry(); }); });
  connect(buttonLBCancel_, &QPushButton::clicked, this,
          [this] { Run([this] { form_.CancelCanonicalEntry(); }); });
  connect(clearAll1_, &QPushButton::clicked, this,
          [this] { Run([this] { form_.ClearAllTerms(); }); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(buttonLBOK_);
  buttons->addWidget(buttonLBCancel_);
  buttons->addWidget(clearAll1_);
  exactMinimum_ = new QCheckBox(QString::fromUtf8(InputDialog::kExactMinimumCaption), panel1_);
  exactMinimum_->setObjectName(QStringLiteral("ExactMinimum"));
  connect(exactMinimum_, &QCheckBox::toggled, this, [this](bool checked) {
    if (!syncing_) form_.ExactMinimum = checked;
  });
  buttons->addWidget(exactMinimum_);
  grid->addLayout(buttons, 4, 0, 1, 3);
}

void InputDialogView::Register(platform::qt::QtUi& ui) {
  ui.RegisterModal(
      InputDialog::kWindowName,
      [this] {
        Sync();
        return exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
      },
      [this](ModalResult result) {
        done(result == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
      });
}

void InputDialogView::SetLiteralPanel(QWidget* panel) {
  panel2_ = panel;
  panel2_->setParent(this);
  layout()->addWidget(panel2_);
  Sync();
}

void InputDialogView::Run(const std::function<void()>& handler) {
  handler();
  Sync();
}

void InputDialogView::TakeSelection(int group) {
  if (syncing_) return;
  const std::vector<bool>& current = form_.Selection(group);
  std::vector<bool> selected(current.size(), false);
  QListWidget* list = listBoxes_[group];
  for (int row = 0; row < list->count() && row < static_cast<int>(selected.size()); ++row) {
    selected[row] = list->item(row)->isSelected();
  }
  form_.Selected[group] = selected;
}

void InputDialogView::Sync() {
  syncing_ = true;
  setFixedSize(form_.Width, form_.Height);
  panel1_->setVisible(form_.Panel1Visible);
  if (panel2_ != nullptr) panel2_->setVisible(form_.Panel2Visible);
  for (int group = 0; group < 3; ++group) {
    QListWidget* list = listBoxes_[group];
    const TextList& lines = form_.GroupList(group);
    const std::vector<bool>& selected = form_.Selection(group);
    if (list->count() != static_cast<int>(lines.size())) {
      list->clear();
      for (std::size_t row = 0; row < lines.size(); ++row) list->addItem(QString());
    }
    for (int row = 0; row < list->count(); ++row) {
      QListWidgetItem* item = list->item(row);
      const QString text = ToQString(lines[row]);
      if (item->text() != text) item->setText(text);
      if (item->isSelected() != selected[row]) item->setSelected(selected[row]);
    }
  }
  if (exactMinimum_->isChecked() != form_.ExactMinimum)
    exactMinimum_->setChecked(form_.ExactMinimum);
  const InputDialog::ListLine added = form_.TakeAddedLine();
  if (added.group >= 0) {
    if (QListWidgetItem* item = listBoxes_[added.group]->item(added.line))
      listBoxes_[added.group]->scrollToItem(item);
  }
  if (edit1_->text() != ToQString(form_.TermText)) edit1_->setText(ToQString(form_.TermText));
  if (form_.SelectedGroup >= 0 && form_.SelectedGroup < 3) {
    radioItems_[form_.SelectedGroup]->setChecked(true);
  }
  if (form_.ActiveControl == "TermText" && isVisible()) edit1_->setFocus();
  syncing_ = false;
}

bool InputDialogView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const int code = KeyCode(key);
  if (watched == edit1_) {
    if (code == VK_ESCAPE) {
      Run([this] { form_.TermTextKeyDown(VK_ESCAPE); });
      return true;
    }
    if (code == VK_F1) return QDialog::eventFilter(watched, event);
    char typed = 0;
    if (code == VK_RETURN || code == VK_BACK) {
      typed = static_cast<char>(code);
    } else if (key->text().size() == 1 && key->text()[0].unicode() >= 32 &&
               key->text()[0].unicode() < 127) {
      typed = static_cast<char>(key->text()[0].unicode());
    } else {
      return QDialog::eventFilter(watched, event);  // cursor keys, paste and the like
    }
    form_.TermText = FromQString(edit1_->text());
    const char passed = form_.TermTextKeyPress(typed);
    if (code == VK_RETURN) Sync();
    return passed == 0;
  }
  for (int group = 0; group < 3; ++group) {
    if (watched == listBoxes_[group] && (code == VK_DELETE || code == VK_ESCAPE || code == VK_F1)) {
      Run([this, group, code] { form_.GroupListKeyDown(group, code); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void InputDialogView::keyPressEvent(QKeyEvent* event) {
  const int code = KeyCode(event);
  if (code == VK_F1 || code == VK_ESCAPE) {
    Run([this, code] { form_.FormKeyDown(code); });
    return;
  }
  QDialog::keyPressEvent(event);
}

void InputDialogView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog opens with the focus where the logic has it (the term box at first),
  // not on the first list of the focus chain.
  if (panel1_->isVisibleTo(this) && form_.ActiveControl == "TermText") edit1_->setFocus();
}

void InputDialogView::reject() {
  Run([this] { form_.FormKeyDown(VK_ESCAPE); });
}

}  // namespace velkarn::ui
