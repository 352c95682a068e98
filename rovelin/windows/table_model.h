#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rovelin/core/palette.h"

namespace rovelin {

class Session;

// A check cell: its 0/1 value, colour, and whether it reacts to clicks. `enabled` is
// the control's own enabling; `clickable` is the switch that the editing lock turns off.
struct CheckCell {
  int tag = 0;  // row * n + column within its part
  bool checked = false;
  Colour colour = palette::ButtonFace;
  bool enabled = true;
  bool clickable = true;
};

// A row's decimal value field.
struct ValueField {
  int tag = 0;  // the row within its part
  std::string text = "0";
  Colour colour = palette::White;
  bool enabled = true;
};

// A ones row's note: the numbers of the implicants covering it, and its covered mark.
struct RowNote {
  std::string caption = " ";
  int mark = 0;
};

// The table view's state without its widgets: the cells, value fields and notes of n
// columns, m1 ones rows and m0 zeros rows, kept in step with the session's tables.
class TableModel {
 public:
  TableModel(Session& session, int columns, int onesRows, int zerosRows);

  int ColumnCount() const { return columns_; }
  int OnesRowCount() const { return static_cast<int>(onesFields.size()); }
  int ZerosRowCount() const { return static_cast<int>(zerosFields.size()); }

  CheckCell& OnesCell(int row, int c) { return onesCells[row * columns_ + c]; }
  CheckCell& ZerosCell(int row, int c) { return zerosCells[row * columns_ + c]; }
  const CheckCell& OnesCell(int row, int c) const { return onesCells[row * columns_ + c]; }
  const CheckCell& ZerosCell(int row, int c) const { return zerosCells[row * columns_ + c]; }

  // Colouring used by the runs and the learning mode. A subset mask has bit n-1-c for
  // column c, as ColumnSubsets gives it.
  void ColourOnes(Colour colour);
  void ColourZeros(Colour colour);
  void ColourOnesRow(int row, Colour colour);
  void ColourZerosRow(int row, Colour colour);
  void ColourOnesRowBySubset(int row, std::uint64_t subset, Colour in, Colour out);
  void ColourZerosRowBySubset(int row, std::uint64_t subset, Colour in, Colour out);
  void ColourFields(Colour colour);
  void SetMark(int row, int mark) { notes[row].mark = mark; }
  void EnableZeros(bool enabled);
  // Clickability of every cell and enabling of every value field.
  void SetEditable(bool editable);

  // Shows the session's tables: cell values and value fields, then empties the notes.
  void ShowTables();

  // A click on a cell, as the check cell handles it: only when enabled and clickable;
  // outside the learning mode it toggles the value, then the table follows.
  void ClickOnesCell(int tag);
  void ClickZerosCell(int tag);
  // The handlers behind those clicks (the cell's value has already changed).
  void OnesCellChanged(int tag);
  void ZerosCellChanged(int tag);
  // A value field's text changed (typed) or the field was left.
  void TypeFieldText(bool zeros, int row, const std::string& text);
  void FieldChanged(bool zeros, int row);
  void FieldLeft(bool zeros, int row);

  std::vector<CheckCell> onesCells;
  std::vector<CheckCell> zerosCells;
  std::vector<ValueField> onesFields;
  std::vector<ValueField> zerosFields;
  std::vector<RowNote> notes;
  // The ones row and the zeros row of the check a run shows last, which the view keeps
  // in sight.
  struct CheckedRows {
    int onesRow = -1;
    int zerosRow = -1;
    bool operator==(const CheckedRows&) const = default;
  } checkedRows;
  // Set while a zeros row is shown in red as the reason why the learner's term fails.
  bool redZeros = false;

 private:
  void CellChanged(bool zeros, int tag);

  Session& session_;
  int columns_;
};

}  // namespace rovelin
