/*
 * Holds the table view's cells, value fields and notes and keeps them in step with the session's
 * problem tables both ways. A cell click reaches CellChanged, which writes the bit into the
 * problem table and rewrites the row's value field. A typed value reaches FieldChanged, which
 * writes the value into the table and resets the row's cells from it. The session's loading flag
 * makes FieldChanged ignore field texts written from the tables.
 */
#include "rovelin/windows/table_model.h"

#include "rovelin/core/tables.h"
#include "rovelin/core/whole_number.h"
#include "rovelin/windows/session.h"

namespace rovelin {

TableModel::TableModel(Session& session, int columns, int onesRows, int zerosRows)
    : session_(session), columns_(columns) {
  // Cells are stored row by row, so a cell's tag, row * columns + column, is its index in the
  // vector.
  onesCells.resize(static_cast<std::size_t>(columns * onesRows));
  zerosCells.resize(static_cast<std::size_t>(columns * zerosRows));
  for (int i = 0; i < columns * onesRows; ++i)
    onesCells[i] = {i, false, palette::OnesBlue, true, true};
  for (int i = 0; i < columns * zerosRows; ++i)
    zerosCells[i] = {i, false, palette::Lime, true, true};
  onesFields.resize(static_cast<std::size_t>(onesRows));
  zerosFields.resize(static_cast<std::size_t>(zerosRows));
  for (int a = 0; a < onesRows; ++a) onesFields[a].tag = a;
  for (int a = 0; a < zerosRows; ++a) zerosFields[a].tag = a;
  // Only ones rows have notes, one each.
  notes.resize(static_cast<std::size_t>(onesRows));
}

void TableModel::ColourOnes(Colour colour) {
  for (auto& cell : onesCells) cell.colour = colour;
}

void TableModel::ColourZeros(Colour colour) {
  for (auto& cell : zerosCells) cell.colour = colour;
}

void TableModel::ColourOnesRow(int row, Colour colour) {
  for (int c = 0; c < columns_; ++c) OnesCell(row, c).colour = colour;
}

void TableModel::ColourZerosRow(int row, Colour colour) {
  for (int c = 0; c < columns_; ++c) ZerosCell(row, c).colour = colour;
}

void TableModel::ColourOnesRowBySubset(int row, std::uint64_t subset, Colour in, Colour out) {
  // Column 0 reads the highest of the n bits: with 4 columns and subset 0b1010, columns 0 and 2
  // get in, columns 1 and 3 out.
  for (int c = 0; c < columns_; ++c)
    OnesCell(row, c).colour = ((subset >> (columns_ - 1 - c)) & 1U) ? in : out;
}

void TableModel::ColourZerosRowBySubset(int row, std::uint64_t subset, Colour in, Colour out) {
  for (int c = 0; c < columns_; ++c)
    ZerosCell(row, c).colour = ((subset >> (columns_ - 1 - c)) & 1U) ? in : out;
}

void TableModel::ColourFields(Colour colour) {
  for (auto& field : onesFields) field.colour = colour;
  for (auto& field : zerosFields) field.colour = colour;
}

void TableModel::EnableZeros(bool enabled) {
  for (auto& cell : zerosCells) cell.enabled = enabled;
}

void TableModel::SetEditable(bool editable) {
  for (auto& cell : onesCells) cell.clickable = editable;
  for (auto& cell : zerosCells) cell.clickable = editable;
  for (auto& field : onesFields) field.enabled = editable;
  for (auto& field : zerosFields) field.enabled = editable;
}

void TableModel::ShowTables() {
  const Problem& problem = session_.problem;
  // FieldChanged returns at once while loading is set, so these texts are not parsed back as
  // edits.
  session_.loading = true;
  for (int a = 0; a < OnesRowCount(); ++a) {
    for (int c = 0; c < columns_; ++c) OnesCell(a, c).checked = problem.onesRows[a][c] == 1;
    onesFields[a].text = std::to_string(RowValue(problem.onesRows, a));
  }
  for (int a = 0; a < ZerosRowCount(); ++a) {
    for (int c = 0; c < columns_; ++c) ZerosCell(a, c).checked = problem.zerosRows[a][c] == 1;
    zerosFields[a].text = std::to_string(RowValue(problem.zerosRows, a));
  }
  session_.ClearNotes();
  session_.loading = false;
}

void TableModel::ClickOnesCell(int tag) {
  CheckCell& cell = onesCells.at(tag);
  if (!cell.enabled || !cell.clickable) return;
  if (!session_.InLearningMode()) cell.checked = !cell.checked;
  // The learning mode's answers to a click arrive with that mode; outside it the value
  // follows the cell.
  if (session_.state == ProgramState::Idle) OnesCellChanged(tag);
}

void TableModel::ClickZerosCell(int tag) {
  CheckCell& cell = zerosCells.at(tag);
  if (!cell.enabled || !cell.clickable) return;
  // Called in every state; ZerosCellChanged itself returns in the learning mode.
  if (!session_.InLearningMode()) cell.checked = !cell.checked;
  ZerosCellChanged(tag);
}

void TableModel::CellChanged(bool zeros, int tag) {
  // With 4 columns, tag 9 is row 2, column 1.
  const int a = tag / columns_;
  const int c = tag % columns_;
  Table& table = zeros ? session_.problem.zerosRows : session_.problem.onesRows;
  table[a][c] = (zeros ? ZerosCell(a, c) : OnesCell(a, c)).checked ? 1 : 0;
  session_.RowsChanged();
  ValueField& field = zeros ? zerosFields[a] : onesFields[a];
  // Written under loading so FieldChanged does not parse the text back into the row.
  session_.loading = true;
  field.text = std::to_string(RowValue(table, a));
  session_.loading = false;
  if (zeros)
    ColourZerosRow(a, palette::Lime);
  else
    ColourOnesRow(a, palette::OnesBlue);
  field.colour = palette::White;
  session_.Comment("");
  // If a repeated row was shown, RecheckRepeat restores all colours and marks any repeat that
  // remains.
  session_.RecheckRepeat();
}

void TableModel::OnesCellChanged(int tag) {
  // A shown result goes first, so marks, notes and implicants for the old rows don't stay on
  // screen.
  if (!session_.tableClean) session_.ClearResult();
  CellChanged(false, tag);
}

void TableModel::ZerosCellChanged(int tag) {
  // In the learning mode a zeros click changes neither the result nor the table.
  if (!session_.tableClean && !session_.InLearningMode()) session_.ClearResult();
  if (session_.InLearningMode()) return;
  CellChanged(true, tag);
}

void TableModel::TypeFieldText(bool zeros, int row, const std::string& text) {
  ValueField& field = zeros ? zerosFields.at(row) : onesFields.at(row);
  // Unchanged text does nothing, so leaving a field whose value is already in range triggers no
  // change.
  if (field.text == text) return;
  field.text = text;
  FieldChanged(zeros, row);
}

void TableModel::FieldChanged(bool zeros, int row) {
  if (session_.loading) return;
  if (!session_.tableClean) session_.ClearResult();
  ValueField& field = zeros ? zerosFields.at(row) : onesFields.at(row);
  // The text is written back in its parsed form, then the row's bits are set from the value and
  // the cells rechecked from them.
  const std::int32_t value = ReadWholeNumber(field.text);
  field.text = std::to_string(value);
  Table& table = zeros ? session_.problem.zerosRows : session_.problem.onesRows;
  SetRowValue(table, row, value);
  session_.RowsChanged();
  for (int c = 0; c < columns_; ++c)
    (zeros ? ZerosCell(row, c) : OnesCell(row, c)).checked = table[row][c] == 1;
  if (zeros)
    ColourZerosRow(row, palette::Lime);
  else
    ColourOnesRow(row, palette::OnesBlue);
  field.colour = palette::WindowBackground;
  session_.RecheckRepeat();
}

void TableModel::FieldLeft(bool zeros, int row) {
  ValueField& field = zeros ? zerosFields.at(row) : onesFields.at(row);
  std::int64_t value = ReadWholeNumber(field.text);
  // n bits hold at most 2^n - 1: with 3 columns, 12 becomes 7.
  const std::int64_t largest = (std::int64_t{1} << columns_) - 1;
  if (value > largest) value = largest;
  TypeFieldText(zeros, row, std::to_string(value));
}

}  // namespace rovelin
