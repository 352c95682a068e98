#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace rovelin::ui {

// A check cell that shows its value as the digit "0" or "1" inside a check-box frame,
// over a background of its own colour. Clicks reach OnClick only while the cell is
// enabled and clickable (ShowHint, the switch that the editing lock turns off); the
// value itself follows the table's model, which toggles it on such a click outside the
// learning mode. Space acts as a click; the arrow keys ask the table to move the focus
// (ArrowKey), and Tab reaches every cell.
//
// Its state word: 0 enabled and unchecked, 1024 checked, 256 disabled, 1280 both.
class SmartCheckBox : public QWidget {
  Q_OBJECT

 public:
  enum class Justification { LeftJustify, RightJustify };

  static constexpr int kChecked = 0x400;
  static constexpr int kDisabled = 0x100;

  explicit SmartCheckBox(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  Justification Alignment() const { return alignment_; }
  void SetAlignment(Justification alignment);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  // Drawn over the colour, faintly, so that a mark is seen without its colour.
  Qt::BrushStyle Pattern() const { return pattern_; }
  void SetPattern(Qt::BrushStyle pattern);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint) { showHint_ = showHint; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int StateWord() const { return stateWord_; }

 signals:
  void OnClick(int tag);
  void ArrowKey(int key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void UpdateStateWord();
  void Click();

  QString caption_;
  Qt::BrushStyle pattern_ = Qt::NoBrush;
  Justification alignment_ = Justification::RightJustify;
  bool enabled_ = true;
  bool checked_ = false;
  bool showHint_ = true;
  QColor color_;
  int tag_ = 0;
  int stateWord_ = 0;
};

}  // namespace rovelin::ui
