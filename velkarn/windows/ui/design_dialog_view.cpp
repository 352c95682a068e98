/*
 * Shows the design dialog over DesignDialog: four tab pages, one for each structure kind, holding
 * radio groups of sizes, a gates check box with gate families, and two separate size groups on the
 * combined page. Each click or key goes through Run, which calls the logic and then lets Sync set
 * every page, check and enabled state from the logic's ChosenDesign and flags. Sync sets syncing_
 * so that the page change it makes is not sent back to the logic. Register makes this dialog the
 * modal window that the logic shows and closes.
 */
#include "velkarn/windows/ui/design_dialog_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qt_ui.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/main_window.h"

namespace velkarn::ui {

using platform::ModalResult;
using platform::qt::ToQString;

namespace {

// Captions for the four size buttons; in Sync, button k stands for k + 1 address inputs.
const char* const kSizes[4] = {"2", "4", "8", "16"};
const char* const kGateFamilies[3] = {
    QT_TRANSLATE_NOOP("velkarn::ui::DesignDialogView", "NANDs only"),
    QT_TRANSLATE_NOOP("velkarn::ui::DesignDialogView", "NORs only"),
    QT_TRANSLATE_NOOP("velkarn::ui::DesignDialogView", "ANDs + ORs + NOTs")};

// A group box of radio buttons, one checked at a time; the title and captions are translated.
QGroupBox* RadioGroup(const char* title, const char* const* captions, int count,
                      QRadioButton** items, QWidget* parent) {
  // Titles and captions arrive untranslated and are translated here in DesignDialogView's context,
  // matching the marks placed where they are defined.
  auto* box = new QGroupBox(DesignDialogView::tr(title), parent);
  auto* layout = new QVBoxLayout(box);
  // The QButtonGroup keeps one button checked at a time and gives button k the id k.
  auto* group = new QButtonGroup(box);
  for (int k = 0; k < count; ++k) {
    items[k] = new QRadioButton(DesignDialogView::tr(captions[k]), box);
    group->addButton(items[k], k);
    layout->addWidget(items[k]);
  }
  return box;
}

}  // namespace

DesignDialogView::DesignDialogView(DesignDialog& dialog, QWidget* mainWindow)
    : QDialog(mainWindow), dialog_(dialog) {
  setWindowTitle(ToQString(dialog.Caption));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Select design structure:"), this));
  pages_ = new QTabWidget(this);
  pages_->setDocumentMode(true);
  pages_->addTab(BuildMuxPage(), tr("Multiplexer"));
  // Both size pages share SizePage, which forwards the index of the clicked button to the given
  // logic setter.
  pages_->addTab(SizePage(QT_TR_NOOP("Demultiplexer's size"), radioDmux_,
                          [this](int item) { dialog_.SetDmuxSizeItem(item); }),
                 tr("Demultiplexer"));
  pages_->addTab(SizePage(QT_TR_NOOP("Multiplexer's size"), radioMuxMT_,
                          [this](int item) { dialog_.SetTreeSizeItem(item); }),
                 tr("Multiplexer Tree"));
  pages_->addTab(BuildMdPage(), tr("Multiplexer and Demultiplexer"));
  // All four captions stay readable at once: no scroll arrows, and the dialog grows
  // past its usual width when the font needs it.
  pages_->setUsesScrollButtons(false);
  pages_->tabBar()->setExpanding(false);
  layout->addWidget(pages_);
  // Ctrl+Tab and Ctrl+Shift+Tab switch pages from any control, not only inside a page.
  auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
  auto* previousPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
  connect(nextPage, &QShortcut::activated, this,
          [this] { pages_->setCurrentIndex((pages_->currentIndex() + 1) % 4); });
  connect(previousPage, &QShortcut::activated, this,
          [this] { pages_->setCurrentIndex((pages_->currentIndex() + 3) % 4); });
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    // Page indexes are cast to StructureKind, so the tab order must match that enum; syncing_
    // skips the change made by Sync's own setCurrentIndex.
    if (!syncing_)
      Run([this, page] { dialog_.ChangePage(static_cast<engine::StructureKind>(page)); });
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(tr("OK"), this);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  // Neither button is auto-default, so Return and Enter reach keyPressEvent and go to the logic.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { Run([this] { dialog_.AcceptDesign(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { dialog_.CancelDesign(); }); });
  // The width is at least 433 pixels, or more when the tab captions need it; the height is fixed
  // at 304.
  setFixedSize(std::max(433, sizeHint().width()), 304);
  // Syncing here shows the logic's state even before Register's show step runs.
  Sync();
}

QWidget* DesignDialogView::BuildMuxPage() {
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  QGroupBox* sizes =
      RadioGroup(QT_TR_NOOP("Multiplexer's size"), kSizes, 4, radioMuxSize_.data(), page);
  layout->addWidget(sizes);
  for (int item = 0; item < 4; ++item) {
    connect(radioMuxSize_[item], &QRadioButton::clicked, this,
            [this, item] { Run([this, item] { dialog_.SetMuxSizeItem(item); }); });
  }
  auto* gatesBox = new QGroupBox(tr("Gates"), page);
  auto* gatesLayout = new QVBoxLayout(gatesBox);
  checkBoxGates_ = new QCheckBox(tr("use gates"), gatesBox);
  gatesLayout->addWidget(checkBoxGates_);
  // The families' group has an empty title and sits inside the Gates box; Sync enables it from
  // GateFamiliesEnabled.
  radioGates_ = RadioGroup("", kGateFamilies, 3, gateItems_.data(), gatesBox);
  gatesLayout->addWidget(radioGates_);
  layout->addWidget(gatesBox);
  connect(checkBoxGates_, &QCheckBox::clicked, this,
          [this](bool checked) { Run([this, checked] { dialog_.ChooseGates(checked); }); });
  for (int item = 0; item < 3; ++item) {
    connect(gateItems_[item], &QRadioButton::clicked, this, [this, item] {
      // Button k stands for gate family k, the same order in which Sync indexes gateItems_.
      Run([this, item] { dialog_.SetGates(static_cast<engine::GateFamily>(item)); });
    });
  }
  return page;
}

QWidget* DesignDialogView::SizePage(const char* title, std::array<QRadioButton*, 4>& items,
                                    const std::function<void(int)>& choose) {
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(RadioGroup(title, kSizes, 4, items.data(), page));
  layout->addStretch();
  for (int item = 0; item < 4; ++item) {
    connect(items[item], &QRadioButton::clicked, this,
            [this, item, choose] { Run([item, choose] { choose(item); }); });
  }
  return page;
}

QWidget* DesignDialogView::BuildMdPage() {
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  groupBoxMuxMD_ = new QGroupBox(tr("Multiplexer's size"), page);
  groupBoxDmuxMD_ = new QGroupBox(tr("Demultiplexer's size"), page);
  auto* muxLayout = new QVBoxLayout(groupBoxMuxMD_);
  auto* dmuxLayout = new QVBoxLayout(groupBoxDmuxMD_);
  // Either group may have no button checked, so the logic decides every check.
  for (int k = 0; k < 4; ++k) {
    mdMux_[k] = new QRadioButton(QString::fromUtf8(kSizes[k]), groupBoxMuxMD_);
    mdDmux_[k] = new QRadioButton(QString::fromUtf8(kSizes[k]), groupBoxDmuxMD_);
    for (QRadioButton* button : {mdMux_[k], mdDmux_[k]}) {
      // Without auto-exclusivity a group can show no checked button; the event filter reports when
      // these buttons gain focus.
      button->setAutoExclusive(false);
      button->installEventFilter(this);
    }
    muxLayout->addWidget(mdMux_[k]);
    dmuxLayout->addWidget(mdDmux_[k]);
    // The click passes k + 1, the address inputs this button stands for, matching Sync's check
    // against MdMuxAddressInputs.
    connect(mdMux_[k], &QRadioButton::clicked, this,
            [this, k] { Run([this, k] { dialog_.ClickMdMuxSize(k + 1); }); });
    connect(mdDmux_[k], &QRadioButton::clicked, this,
            [this, k] { Run([this, k] { dialog_.ClickMdDmuxSize(k + 1); }); });
  }
  layout->addWidget(groupBoxMuxMD_);
  layout->addWidget(groupBoxDmuxMD_);
  return page;
}

void DesignDialogView::Register(platform::qt::QtUi& ui) {
  ui.RegisterModal(
      DesignDialog::kWindow,
      [this] {
        Sync();
        return exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
      },
      [this](ModalResult result) {
        done(result == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
      });
}

void DesignDialogView::Run(const std::function<void()>& handler) {
  handler();
  // Unlike the compare dialog's Run, this Run always syncs after the handler.
  Sync();
}

void DesignDialogView::Sync() {
  syncing_ = true;
  const engine::Design& design = dialog_.ChosenDesign;
  pages_->setCurrentIndex(static_cast<int>(design.Structure));
  auto check = [](const std::array<QRadioButton*, 4>& items, int addressInputs) {
    // Values outside 1 to 4 leave the group as it was; a value of 3 checks the third button,
    // captioned "8".
    if (addressInputs >= 1 && addressInputs <= 4) items[addressInputs - 1]->setChecked(true);
  };
  check(radioMuxSize_, design.MuxAddressInputs);
  check(radioDmux_, design.DmuxAddressInputs);
  check(radioMuxMT_, design.TreeAddressInputs);
  checkBoxGates_->setChecked(design.UseGates);
  radioGates_->setEnabled(dialog_.GateFamiliesEnabled);
  // design.Gates indexes gateItems_ directly, so it must be 0, 1 or 2.
  gateItems_[static_cast<int>(design.Gates)]->setChecked(true);
  for (int k = 0; k < 4; ++k) {
    mdMux_[k]->setChecked(design.MdMuxAddressInputs == k + 1);
    mdDmux_[k]->setChecked(design.MdDmuxAddressInputs == k + 1);
    mdMux_[k]->setEnabled(dialog_.MdMuxEnabled[k]);
    mdDmux_[k]->setEnabled(dialog_.MdDmuxEnabled[k]);
  }
  syncing_ = false;
}

bool DesignDialogView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (int k = 0; k < 4; ++k) {
      // Focus on a combined-page size button tells the logic which group is being entered; no Sync
      // follows, and the event passes on unfiltered.
      if (watched == mdMux_[k]) dialog_.EnterMuxSizes();
      if (watched == mdDmux_[k]) dialog_.EnterDmuxSizes();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void DesignDialogView::keyPressEvent(QKeyEvent* event) {
  // Enter, Escape and F1 go to the logic's HandleKey instead of QDialog's own accept and reject
  // handling.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Run([this] { dialog_.HandleKey(Key::Enter); });
      return;
    case Qt::Key_Escape:
      Run([this] { dialog_.HandleKey(Key::Escape); });
      return;
    case Qt::Key_F1:
      Run([this] { dialog_.HandleKey(Key::F1); });
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void DesignDialogView::reject() {
  // reject, reached for example through the window's close button, cancels through the logic
  // instead of closing directly.
  Run([this] { dialog_.CancelDesign(); });
}

}  // namespace velkarn::ui
