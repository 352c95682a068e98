/*
 * Builds from the table model a grid of labels, check cells and value fields at fixed pixel
 * positions: ones rows first, zeros rows below them, each block under its own row of column
 * headers. Refresh copies each model cell's and field's state into its widget; clicks and edits go
 * to the main window or the model and are followed by Changed. FitSize sizes the view to the union
 * of its children, MoveFocus moves the focus between cells on arrow keys, and KeepHeadersInView
 * moves the headers and row numbers over bands as the view scrolls.
 */
#include "rovelin/ui/table_view.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <algorithm>

#include "platform/qt/qt_ui.h"
#include "rovelin/ui/colours.h"
#include "rovelin/windows/main_window.h"

namespace rovelin::ui {

namespace {

// Point sizes of the form at 96 dots per inch.
int Pixels(int points) { return (points * 96 + 36) / 72; }

// Returns early when the palette already holds these colours, so a Refresh does not set a palette
// on every field each time. Inactive is set too, so the colour stays when the window loses focus.
void SetBackground(QWidget* w, const QColor& colour, QPalette::ColorRole role) {
  const QColor disabled = ToQColor(palette::ButtonFace);
  if (w->palette().color(QPalette::Active, role) == colour &&
      w->palette().color(QPalette::Disabled, role) == disabled)
    return;
  QPalette colours = w->palette();
  colours.setColor(QPalette::Active, role, colour);
  colours.setColor(QPalette::Inactive, role, colour);
  // A disabled field has the face of the window around it, as a disabled edit
  // field has: a white one would look as if it took typing.
  colours.setColor(QPalette::Disabled, role, disabled);
  w->setPalette(colours);
}

}  // namespace

TableView::TableView(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
  const TableModel& k = *window.session.table;
  n_ = k.ColumnCount();
  const int m1 = k.OnesRowCount();
  const int m0 = k.ZerosRowCount();
  for (int a = 0; a < m1; ++a) {
    rowNumbers_.push_back(AddLabel(QString::number(a + 1), 22, 43 + 30 * a, 30, 24, 12));
    for (int c = 0; c < n_; ++c)
      onesCells_.push_back(AddCell(false, a * n_ + c, 40 + 30 * c, 40 + 30 * a));
    onesFields_.push_back(AddField(false, a, 30 * n_ + 45, 41 + 30 * a));
    QLabel* noteLabel = AddLabel(QStringLiteral(" "), 33 * n_ + 72, 48 + 30 * a, 0, 0, 8);
    noteLabel->adjustSize();
    notes_.push_back(noteLabel);
  }
  // Offsets the zeros block below the ones block: with 7 ones rows, top = 180, the second header
  // row sits at y 260 and the first zeros row at y 280.
  const int top = 30 * (m1 - 1);
  for (int a = 0; a < m0; ++a) {
    rowNumbers_.push_back(AddLabel(QString::number(a + 1), 22, top + 103 + 30 * a, 30, 30, 12));
    for (int c = 0; c < n_; ++c)
      zerosCells_.push_back(AddCell(true, a * n_ + c, 40 + 30 * c, top + 100 + 30 * a));
    zerosFields_.push_back(AddField(true, a, 30 * n_ + 45, top + 101 + 30 * a));
  }
  for (int c = 0; c < n_; ++c)
    topHeaders_.push_back(
        AddLabel(QStringLiteral("X%1").arg(n_ - 1 - c), 50 + 30 * c, 20, 30, 30, 10));
  // These headers are kept in no vector, so only the upper row is pinned while scrolling.
  for (int c = 0; c < n_; ++c)
    AddLabel(QStringLiteral("X%1").arg(n_ - 1 - c), 50 + 30 * c, top + 80, 30, 30, 10);
  Refresh();
  FitSize();
  // Bands in the background colour behind the pinned headers and row numbers, hidden
  // until the view scrolls.
  for (QWidget** band : {&topBand_, &leftBand_}) {
    *band = new QWidget(this);
    (*band)->setAutoFillBackground(true);
    (*band)->hide();
  }
  topBand_->setObjectName(QStringLiteral("HeaderBand"));
  leftBand_->setObjectName(QStringLiteral("RowNumberBand"));
}

void TableView::KeepHeadersInView(QPoint visibleTopLeft) {
  const int top = std::max(0, visibleTopLeft.y());
  const int left = std::max(0, visibleTopLeft.x());
  // 20 and 22 are the headers' and row numbers' own positions, so they are pinned only once the
  // view has scrolled past them; at top = 100 the band sits at y 100 and the headers at 104.
  const bool pinTop = top > 20;
  const bool pinLeft = left > 22;
  topBand_->setGeometry(0, top, width(), 30);
  topBand_->setVisible(pinTop);
  leftBand_->setGeometry(left, 0, 38, height());
  leftBand_->setVisible(pinLeft);
  // Raising in this order stacks the top band, the headers, the left band, then the row numbers
  // above everything.
  topBand_->raise();
  for (QLabel* header : topHeaders_) {
    header->move(header->x(), pinTop ? top + 4 : 20);
    header->raise();
  }
  leftBand_->raise();
  for (QLabel* number : rowNumbers_) {
    number->move(pinLeft ? left + 4 : 22, number->y());
    // Under the pinned headers a row number would cover them.
    number->setVisible(!pinTop || number->y() >= top + 30);
    number->raise();
  }
}

QLabel* TableView::AddLabel(const QString& text, int x, int y, int w, int h, int size) {
  auto* label = new QLabel(text, this);
  QFont labelFont = font();
  labelFont.setPixelSize(Pixels(size));
  label->setFont(labelFont);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Clicks pass through labels to the view, so a release over a label still emits
  // EmptyAreaClicked.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setGeometry(x, y, w, h);
  return label;
}

SmartCheckBox* TableView::AddCell(bool zeros, int tag, int x, int y) {
  auto* cell = new SmartCheckBox(this);
  // Gives names such as "OnesCell19", which also serve as the cell's caption.
  cell->setObjectName(QStringLiteral("%1%2").arg(zeros ? "ZerosCell" : "OnesCell").arg(tag));
  cell->SetTag(tag);
  cell->SetCaption(cell->objectName());
  cell->setGeometry(x, y, 29, 29);
  connect(cell, &SmartCheckBox::ArrowKey, this,
          [this, zeros, tag](int key) { MoveFocus(zeros, tag, key); });
  connect(cell, &SmartCheckBox::OnClick, this, [this, zeros](int t) {
    if (zeros)
      window_.PressZerosCell(t);
    else
      window_.PressOnesCell(t);
    emit Changed();
  });
  return cell;
}

QLineEdit* TableView::AddField(bool zeros, int row, int x, int y) {
  auto* field = new QLineEdit(QStringLiteral("0"), this);
  field->setObjectName(QStringLiteral("%1%2").arg(zeros ? "ZerosField" : "OnesField").arg(row));
  QFont labelFont = font();
  labelFont.setPixelSize(Pixels(12));
  field->setFont(labelFont);
  // The width grows with the variable count: 8 variables give 46 pixels.
  field->setGeometry(x, y, 3 * n_ + 22, 22);
  field->setTextMargins(0, 0, 0, 0);
  field->setAutoFillBackground(true);
  KeepReadableWhenDisabled(field);
  connect(field, &QLineEdit::textEdited, this, [this, zeros, row](const QString& text) {
    window_.session.table->TypeFieldText(zeros, row, platform::qt::FromQString(text));
    emit Changed();
  });
  connect(field, &QLineEdit::editingFinished, this, [this, zeros, row] {
    // editingFinished can arrive while the session holds no table, so the guard returns before
    // touching the model.
    if (!window_.session.table) return;
    window_.session.table->FieldLeft(zeros, row);
    emit Changed();
  });
  return field;
}

void TableView::Refresh() {
  const TableModel& k = *window_.session.table;
  // The widget vector must hold at least as many entries as the model's vector, as the constructor
  // builds them; a longer model would index past its end.
  auto cells = [](const std::vector<CheckCell>& model, const std::vector<SmartCheckBox*>& widgets) {
    for (std::size_t i = 0; i < model.size(); ++i) {
      widgets[i]->SetChecked(model[i].checked);
      widgets[i]->SetEnabled(model[i].enabled);
      widgets[i]->SetShowHint(model[i].clickable);
      widgets[i]->SetColor(ToQColor(model[i].colour));
      widgets[i]->SetPattern(MarkPattern(model[i].colour));
    }
  };
  cells(k.onesCells, onesCells_);
  cells(k.zerosCells, zerosCells_);
  // Runs after SetChecked, since each accessible name includes the cell's current value.
  NameCells();
  auto fields = [](const std::vector<ValueField>& model, const std::vector<QLineEdit*>& widgets) {
    for (std::size_t i = 0; i < model.size(); ++i) {
      const QString text = platform::qt::ToQString(model[i].text);
      // Comparing first keeps setText, which resets the cursor, from running on a field the user
      // is typing in.
      if (widgets[i]->text() != text) widgets[i]->setText(text);
      if (widgets[i]->isEnabled() != model[i].enabled) widgets[i]->setEnabled(model[i].enabled);
      SetBackground(widgets[i], ToQColor(model[i].colour), QPalette::Base);
    }
  };
  fields(k.onesFields, onesFields_);
  fields(k.zerosFields, zerosFields_);
  bool changed = false;
  for (std::size_t a = 0; a < notes_.size(); ++a) {
    const QString text = platform::qt::ToQString(k.notes[a].caption);
    if (notes_[a]->text() == text) continue;
    notes_[a]->setText(text);
    notes_[a]->adjustSize();
    changed = true;
  }
  // FitSize runs only when a note's text, and so its size, changed.
  if (changed) FitSize();
}

void TableView::NameCells() {
  // A screen reader says where a cell stands and what it holds: "Wiersz jedynkowy 2,
  // kolumna X3: 1".
  for (bool zeros : {false, true}) {
    const std::vector<SmartCheckBox*>& cells = zeros ? zerosCells_ : onesCells_;
    const QString row =
        zeros ? tr("Wiersz zerowy %1, kolumna %2: %3") : tr("Wiersz jedynkowy %1, kolumna %2: %3");
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Cell 19 with n_ = 8 is row 3 (1-based), column 3; the column's header text is used when
      // headers exist, else its index.
      const int column = static_cast<int>(i) % n_;
      const QString name =
          row.arg(static_cast<int>(i) / n_ + 1)
              .arg(topHeaders_.empty() ? QString::number(column) : topHeaders_[column]->text())
              .arg(cells[i]->Checked() ? 1 : 0);
      if (cells[i]->accessibleName() != name) cells[i]->setAccessibleName(name);
    }
    const std::vector<QLineEdit*>& fields = zeros ? zerosFields_ : onesFields_;
    for (std::size_t a = 0; a < fields.size(); ++a) {
      const QString name =
          (zeros ? tr("Wartość wiersza zerowego %1") : tr("Wartość wiersza jedynkowego %1"))
              .arg(a + 1);
      if (fields[a]->accessibleName() != name) fields[a]->setAccessibleName(name);
    }
  }
}

void TableView::FitSize() {
  // From every element's geometry: childrenRect() skips hidden children, and before the
  // view is first shown all of them count as hidden, which left a new view 0 x 0.
  QRect used;
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != topBand_ && child != leftBand_) used |= child->geometry();
  const QSize needed(used.right() + 20, used.bottom() + 20);
  if (needed != size()) resize(needed);
}

void TableView::MoveFocus(bool zeros, int tag, int key) {
  const int onesRows = static_cast<int>(onesCells_.size()) / n_;
  const int rows = onesRows + static_cast<int>(zerosCells_.size()) / n_;
  // Ones and zeros rows form one sequence: with n_ = 8 and 7 ones rows, zeros tag 3 is row 7,
  // column 3; Up gives row 6, which is onesCells_[51].
  int row = tag / n_ + (zeros ? onesRows : 0);
  int column = tag % n_;
  // Moves stop at the grid's edges rather than wrapping.
  if (key == Qt::Key_Left) column = std::max(0, column - 1);
  if (key == Qt::Key_Right) column = std::min(n_ - 1, column + 1);
  if (key == Qt::Key_Up) row = std::max(0, row - 1);
  if (key == Qt::Key_Down) row = std::min(rows - 1, row + 1);
  SmartCheckBox* target =
      row < onesRows ? onesCells_[row * n_ + column] : zerosCells_[(row - onesRows) * n_ + column];
  target->setFocus(Qt::OtherFocusReason);
  // The scroll box shows the focused cell, as it does for Tab.
  if (auto* box =
          qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
    box->ensureWidgetVisible(target, 40, 45);
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit EmptyAreaClicked();
}

}  // namespace rovelin::ui
