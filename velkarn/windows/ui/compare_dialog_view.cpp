/*
 * Shows the structure comparison as a dialog over CompareDialog: a scrolling function box, a combo
 * box choosing the cost that decides the cheapest rows, a table of structures, and Realize and
 * Close buttons. Every user action goes through Run, which calls the logic and then lets Sync
 * rebuild every widget from the logic's state. Sync sets syncing_ while it moves the combo box and
 * the current cell, so the signals those moves raise are not sent back to the logic. Register
 * makes this dialog the modal window that the logic opens and closes.
 */
#include "velkarn/windows/ui/compare_dialog_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>

#include "platform/qt/qt_ui.h"
#include "velkarn/windows/compare_dialog.h"

namespace velkarn::ui {

using platform::ModalResult;
using platform::qt::ToQString;

namespace {

// The marker of a cheapest row: a shape as well as a colour, for every eye.
const QString kCheapestMark = QStringLiteral("\u2605");
const QColor kCheapestBackground(0xE3, 0xF4, 0xDC);
const QColor kRefusedText(0x70, 0x70, 0x70);
// The lines the function box shows before it scrolls.
constexpr int kFunctionLines = 3;
// Marks the item of a refused row's reason, which spans the cost columns.
constexpr int kSpansCostsRole = Qt::UserRole + 1;

// A refused row's reason spans the cost columns: it must not widen the first of them
// when the columns size to their contents. It is elided, whole in its tip.
class SpanningReasonDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the reason item carries kSpansCostsRole; every other cell keeps the width the base
    // delegate asks for.
    if (index.data(kSpansCostsRole).toBool()) size.setWidth(0);
    return size;
  }
};

}  // namespace

CompareDialogView::CompareDialogView(CompareDialog& dialog, QWidget* mainWindow)
    : QDialog(mainWindow), dialog_(dialog) {
  setWindowTitle(ToQString(dialog.Caption));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  // A long function wraps anywhere (a sum of products has no blanks to wrap at) in a
  // box of a few lines that scrolls, so the dialog fits the screen whatever its length.
  function_ = new QTextEdit(this);
  function_->setAccessibleName(tr("Function"));
  function_->setReadOnly(true);
  function_->setTabChangesFocus(true);
  function_->setFrameStyle(QFrame::NoFrame);
  function_->setAcceptRichText(false);
  function_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  function_->viewport()->setAutoFillBackground(false);
  function_->setLineWrapMode(QTextEdit::WidgetWidth);
  function_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  function_->document()->setDocumentMargin(0);
  // Three line spacings plus 2 pixels, so the box shows kFunctionLines lines and scrolls past
  // them.
  function_->setFixedHeight(function_->fontMetrics().lineSpacing() * kFunctionLines + 2);
  layout->addWidget(function_);

  auto* cheapestRow = new QHBoxLayout;
  auto* cheapestLabel = new QLabel(tr("&Cheapest by:"), this);
  cheapestBy_ = new QComboBox(this);
  cheapestLabel->setBuddy(cheapestBy_);
  for (const engine::CompareColumn column : CompareDialog::CostColumns()) {
    cheapestBy_->addItem(
        QCoreApplication::translate("velkarn::CompareColumn", engine::ColumnTitle(column)),
        static_cast<int>(column));
  }
  cheapestRow->addWidget(cheapestLabel);
  cheapestRow->addWidget(cheapestBy_);
  cheapestRow->addStretch();
  auto* hint =
      new QLabel(tr("%1 marks the cheapest; click a heading to sort").arg(kCheapestMark), this);
  hint->setForegroundRole(QPalette::PlaceholderText);
  cheapestRow->addWidget(hint);
  layout->addLayout(cheapestRow);
  connect(cheapestBy_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The index is -1 when the combo box has no current item; syncing_ skips the change that
    // Sync's own setCurrentIndex makes.
    if (syncing_ || index < 0) return;
    // Each item's data holds the column's number, so the choice does not rely on the items' order.
    const auto column = static_cast<engine::CompareColumn>(cheapestBy_->itemData(index).toInt());
    Run([this, column] { dialog_.ChooseCheapestBy(column); });
  });

  // There is one column more than the logic has: column 0 holds the cheapest mark and has an empty
  // title, so table column k shows logic column k - 1.
  table_ = new QTableWidget(0, engine::kCompareColumnCount + 1, this);
  table_->setAccessibleName(tr("Structures"));
  QStringList titles{QString()};
  for (int k = 0; k < engine::kCompareColumnCount; ++k)
    titles << QCoreApplication::translate(
        "velkarn::CompareColumn", engine::ColumnTitle(static_cast<engine::CompareColumn>(k)));
  table_->setHorizontalHeaderLabels(titles);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setAlternatingRowColors(false);
  table_->setWordWrap(false);
  table_->horizontalHeader()->setSortIndicatorShown(true);
  table_->horizontalHeader()->setSectionsClickable(true);
  table_->horizontalHeader()->setHighlightSections(false);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Every column as wide as its longest text; the last takes what room is left.
  table_->horizontalHeader()->setStretchLastSection(true);
  // Rows are the font's height plus 6 pixels tall.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setItemDelegate(new SpanningReasonDelegate(table_));
  layout->addWidget(table_, 1);
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (section == kMarkColumn) {
      Sync();  // the mark column does not sort: show the logic's indicator again
      return;
    }
    // Header section s sorts by logic column s - 1; Sync then sets the header's indicator from the
    // logic's sort column and direction.
    Run([this, section] { dialog_.SortBy(static_cast<engine::CompareColumn>(section - 1)); });
  });
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    // Guarded because Sync's own setCurrentCell raises this signal; row is -1 when no cell is
    // current.
    if (!syncing_ && row >= 0)
      Run([this, row] { dialog_.SelectRow(static_cast<std::size_t>(row)); });
  });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    // The row is selected first so that ChooseSelected acts on the row that was double-clicked.
    Run([this, row] {
      dialog_.SelectRow(static_cast<std::size_t>(row));
      dialog_.ChooseSelected();
    });
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  realize_ = new QPushButton(tr("&Realize"), this);
  auto* close = new QPushButton(tr("Close"), this);
  // With neither button auto-default, Return and Enter reach keyPressEvent, which chooses the
  // selected row.
  realize_->setAutoDefault(false);
  close->setAutoDefault(false);
  buttons->addWidget(realize_);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(realize_, &QPushButton::clicked, this,
          [this] { Run([this] { dialog_.ChooseSelected(); }); });
  connect(close, &QPushButton::clicked, this, [this] { Run([this] { dialog_.CloseDialog(); }); });
  // This is only the starting size: Register's show step shrinks it to the screen's free area.
  resize(980, 620);
}

void CompareDialogView::Register(platform::qt::QtUi& ui) {
  // The show step sizes the window, fills it, scrolls to the first row and focuses the table
  // before the modal loop runs. The close step ends exec with Accepted only for Ok, which the show
  // step maps back to Ok.
  ui.RegisterModal(
      CompareDialog::kWindow,
      [this] {
        // Never larger than the screen it opens on.
        if (const QScreen* shown = screen())
          resize(size().boundedTo(shown->availableGeometry().size()));
        Sync();
        table_->scrollToTop();
        table_->setFocus();
        return exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
      },
      [this](ModalResult result) {
        done(result == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
      });
}

void CompareDialogView::Run(const std::function<void()>& handler) {
  handler();
  // Once a handler has closed the window, the widgets are not rebuilt.
  if (isVisible()) Sync();
}

void CompareDialogView::Sync() {
  syncing_ = true;
  function_->setPlainText(ToQString(dialog_.FunctionLabel));
  cheapestBy_->setCurrentIndex(cheapestBy_->findData(static_cast<int>(dialog_.CheapestBy)));
  // Spans from the last fill are cleared first, since refused rows may now sit at other places.
  table_->clearSpans();
  table_->setRowCount(static_cast<int>(dialog_.Order.size()));
  // The Multiplexers column's place in the table, shifted one to the right by the mark column.
  const int firstCost = 1 + static_cast<int>(engine::CompareColumn::Multiplexers);
  for (int row = 0; row < table_->rowCount(); ++row) {
    const auto shown = static_cast<std::size_t>(row);
    const engine::ComparisonRow& data = dialog_.ShownRow(shown);
    const bool cheapest = dialog_.IsCheapest(shown);
    for (int column = 0; column <= engine::kCompareColumnCount; ++column) {
      QString text;
      if (column == kMarkColumn) {
        text = cheapest ? kCheapestMark : QString();
      } else if (!data.Realizable && column == firstCost) {
        text = tr("refused: %1").arg(ToQString(dialog_.Refusal(shown)));
      } else {
        text = ToQString(dialog_.Cell(shown, static_cast<engine::CompareColumn>(column - 1)));
      }
      auto* item = new QTableWidgetItem(text);
      // Only a realizable row's columns past firstCost + 2 are centred; the other columns and
      // refused rows stay left-aligned.
      const bool number = column > firstCost + 2 && data.Realizable;
      item->setTextAlignment(Qt::AlignVCenter |
                             (number || column == kMarkColumn ? Qt::AlignHCenter : Qt::AlignLeft));
      if (cheapest) {
        item->setBackground(kCheapestBackground);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      if (!data.Realizable) item->setForeground(kRefusedText);
      if (!data.Realizable && column == firstCost) {
        item->setToolTip(ToQString(dialog_.Refusal(shown)));
        item->setData(kSpansCostsRole, true);
      }
      table_->setItem(row, column, item);
    }
    // The span runs from firstCost to the last column, covering kCompareColumnCount + 1 -
    // firstCost cells.
    if (!data.Realizable)
      table_->setSpan(row, firstCost, 1, engine::kCompareColumnCount + 1 - firstCost);
  }
  table_->horizontalHeader()->setSortIndicator(
      1 + static_cast<int>(dialog_.SortColumn),
      dialog_.SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  if (dialog_.Selected) {
    // The selected row becomes current at column 1, the first logic column; (-1, -1) leaves no row
    // current.
    table_->setCurrentCell(static_cast<int>(*dialog_.Selected), 1);
  } else {
    table_->setCurrentCell(-1, -1);
  }
  realize_->setEnabled(dialog_.ChooseEnabled);
  syncing_ = false;
}

void CompareDialogView::keyPressEvent(QKeyEvent* event) {
  // Return and Enter choose the selected row through the logic instead of QDialog's default-button
  // handling.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Run([this] { dialog_.ChooseSelected(); });
    return;
  }
  QDialog::keyPressEvent(event);
}

void CompareDialogView::reject() {
  // Escape and the window's close button arrive here; the logic decides whether to close, and Run
  // syncs only if the window is still shown.
  Run([this] { dialog_.CloseDialog(); });
}

}  // namespace velkarn::ui
