/*
 * A QFrame that shows a DiagramSimulation and turns clicks, digit keys, pace changes and timer
 * ticks into calls on it. Every event goes through Run: the simulation's handler first, then Sync
 * to copy the new state into the widgets, then the changed callback. Sync also starts, restarts or
 * stops the timer to match the simulation's Walking flag and WalkInterval. The timer's ticks call
 * WalkStep, so the bar keeps no walk state of its own.
 */
#include "velkarn/windows/ui/simulation_bar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/qt_ui.h"
#include "velkarn/diagram/simulation_drawing.h"
#include "velkarn/windows/diagram_simulation.h"

namespace velkarn::ui {

namespace {

using diagram::kOneColor;
using diagram::kZeroColor;

// The colour value is read as a QRgb; name() gives its #rrggbb form, which both the style sheet
// and the rich text accept.
QString ColorName(platform::Color color) {
  return QColor::fromRgb(static_cast<QRgb>(color)).name();
}

// One bit as bold rich text in the colour the wires use for that value; true gives a bold "1" in
// kOneColor.
QString Bit(bool value) {
  return QStringLiteral("<span style=\"color:%1\"><b>%2</b></span>")
      .arg(ColorName(value ? kOneColor : kZeroColor))
      .arg(value ? 1 : 0);
}

}  // namespace

SimulationBar::SimulationBar(DiagramSimulation& simulation, std::function<void()> changed,
                             QWidget* parent)
    : QFrame(parent), simulation_(simulation), changed_(std::move(changed)) {
  setObjectName(QStringLiteral("simulationBar"));
  setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  // Two lines: the inputs and F; the truth-table strip, the walk and its pace, and the
  // status.
  auto* lines = new QVBoxLayout(this);
  lines->setContentsMargins(6, 3, 6, 3);
  lines->setSpacing(3);
  auto* top = new QHBoxLayout;
  top->setSpacing(3);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(6);
  lines->addLayout(top);
  lines->addLayout(bottom);

  // A toggle shows its value in the wires' colours: heavy and vermillion for 1.
  setStyleSheet(QStringLiteral("QToolButton { color: %1; }"
                               "QToolButton:checked { color: %2; font-weight: bold; }")
                    .arg(ColorName(kZeroColor), ColorName(kOneColor)));
  top->addWidget(new QLabel(tr("Inputs:"), this));
  // The most significant variable first, as a combination is read.
  for (int k = static_cast<int>(toggles_.size()) - 1; k >= 0; --k) {
    auto* toggle = new QToolButton(this);
    toggle->setObjectName(QStringLiteral("x%1").arg(k));
    toggle->setCheckable(true);
    toggle->setToolTip(tr("Toggle x%1 (or type %1)").arg(k));
    // Its caption is the input's value; a screen reader says which input it is.
    toggle->setAccessibleName(tr("Input x%1").arg(k));
    toggle->setAccessibleDescription(toggle->toolTip());
    // clicked is emitted only by the user's clicks, not by Sync's setChecked, so showing the state
    // never sends a toggle back to the simulation.
    connect(toggle, &QToolButton::clicked, this,
            [this, k] { Run([this, k] { simulation_.ToggleInput(k); }); });
    // Qt::Key_0 + k is the digit key k, for example Key_5 for x5; it reaches the simulation as the
    // character '5' through TypeKey, not through ToggleInput.
    auto* key = new QShortcut(QKeySequence(Qt::Key_0 + k), this);
    connect(key, &QShortcut::activated, this,
            [this, k] { Run([this, k] { simulation_.TypeKey(static_cast<char>('0' + k)); }); });
    toggles_[k] = toggle;
    top->addWidget(toggle);
  }
  top->addSpacing(12);
  output_ = new QLabel(this);
  output_->setObjectName(QStringLiteral("simulatedOutput"));
  output_->setTextFormat(Qt::RichText);
  top->addWidget(output_);
  top->addStretch(1);

  strip_ = new QLabel(this);
  strip_->setObjectName(QStringLiteral("truthTableStrip"));
  strip_->setTextFormat(Qt::RichText);
  strip_->setToolTip(tr("F of the circuit against the function, around the current inputs"));
  bottom->addWidget(strip_);

  auto* walk = new QGridLayout;
  walk->setSpacing(2);
  walk_ = new QPushButton(tr("Walk all inputs"), this);
  walk_->setObjectName(QStringLiteral("walkAllInputs"));
  walk_->setToolTip(
      tr("Step through every input combination; stops where the circuit and the "
         "function disagree"));
  connect(walk_, &QPushButton::clicked, this,
          [this] { Run([this] { simulation_.ToggleWalk(); }); });
  walk->addWidget(walk_, 0, 0, 1, 2);
  walk->addWidget(new QLabel(tr("Step:"), this), 1, 0);
  pace_ = new QSpinBox(this);
  pace_->setObjectName(QStringLiteral("walkPace"));
  pace_->setRange(DiagramSimulation::kFastestStep, DiagramSimulation::kSlowestStep);
  pace_->setSingleStep(50);
  pace_->setSuffix(tr(" ms"));
  // A value out of the range becomes its nearest end, and the tip says the range.
  pace_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  pace_->setToolTip(tr("Time per step, %1 to %2 ms")
                        .arg(DiagramSimulation::kFastestStep)
                        .arg(DiagramSimulation::kSlowestStep));
  pace_->setAccessibleName(tr("Step time"));
  pace_->setAccessibleDescription(pace_->toolTip());
  // Set before valueChanged is connected, so the starting value is not sent back to the simulation
  // as a change.
  pace_->setValue(simulation_.WalkInterval);
  // Each change, including each arrow step of 50, goes to SetWalkInterval; Sync then restarts the
  // timer because the interval differs.
  connect(pace_, &QSpinBox::valueChanged, this,
          [this](int value) { Run([this, value] { simulation_.SetWalkInterval(value); }); });
  walk->addWidget(pace_, 1, 1);
  bottom->addLayout(walk);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("simulationStatus"));
  status_->setWordWrap(true);
  status_->setMinimumWidth(120);
  bottom->addWidget(status_, 1);

  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { Run([this] { simulation_.WalkStep(); }); });
}

// The order matters: the widgets show the state that the handler left, and only then is the
// diagram told to repaint.
void SimulationBar::Run(const std::function<void()>& handler) {
  handler();
  Sync();
  if (changed_) changed_();
}

// A column per combination, the current one shaded: its inputs, the circuit's F, and
// the function's value, marked where the two differ.
QString SimulationBar::StripHtml() const {
  // Each string opens a table row with its heading cell; the loop adds one cell per strip row, so
  // the strip's rows become columns.
  QString inputs = QStringLiteral("<td>%1&nbsp;</td>").arg(tr("inputs"));
  QString circuit = QStringLiteral("<td>%1&nbsp;</td>").arg(tr("circuit"));
  QString function = QStringLiteral("<td>%1&nbsp;</td>").arg(tr("function"));
  for (const SimulationRow& row : simulation_.Strip) {
    QString bits;
    // The most significant input comes first: with InputCount 3 and Inputs 5 the bits read "101".
    for (int k = simulation_.InputCount - 1; k >= 0; --k)
      bits += (row.Inputs >> k) & 1u ? '1' : '0';
    const QString cell =
        row.Current ? QStringLiteral("<td align=\"center\" bgcolor=\"#e4e4e4\">&nbsp;%1&nbsp;</td>")
                    : QStringLiteral("<td align=\"center\">&nbsp;%1&nbsp;</td>");
    inputs += cell.arg(QStringLiteral("<tt>") + bits + QStringLiteral("</tt>"));
    circuit += cell.arg(Bit(row.Circuit));
    // '-' (don't care) is shown plain, and any other value as a coloured bit; a not-equal sign
    // follows wherever Agrees() is false.
    function += cell.arg((row.Function == '-' ? QStringLiteral("-") : Bit(row.Function == '1')) +
                         (row.Agrees() ? QString() : QStringLiteral(" &#x2260;")));
  }
  return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>") + inputs +
         QStringLiteral("</tr><tr>") + circuit + QStringLiteral("</tr><tr>") + function +
         QStringLiteral("</tr></table>");
}

void SimulationBar::Sync() {
  // Outside simulation the whole bar is hidden, though its widgets are still kept up to date.
  setVisible(simulation_.Active);
  for (int k = 0; k < static_cast<int>(toggles_.size()); ++k) {
    const bool on = (simulation_.Inputs >> k) & 1u;
    toggles_[k]->setVisible(k < simulation_.InputCount);
    toggles_[k]->setChecked(on);
    // A caption such as "x3=1"; the style sheet makes it bold and coloured while checked.
    toggles_[k]->setText(QStringLiteral("x%1=%2").arg(k).arg(on ? 1 : 0));
  }
  output_->setText(QStringLiteral("<big>F = %1</big>").arg(Bit(simulation_.Values.F)));
  strip_->setText(StripHtml());
  walk_->setText(simulation_.Walking ? tr("Stop walking") : tr("Walk all inputs"));
  status_->setText(platform::qt::ToQString(simulation_.Status));
  if (simulation_.Walking) {
    // The timer is started only when it is idle or its interval has changed. Sync also runs after
    // each toggle and key, and start() on a running timer would restart its countdown each time.
    if (!timer_->isActive() || timer_->interval() != simulation_.WalkInterval)
      timer_->start(simulation_.WalkInterval);
  } else {
    timer_->stop();
  }
}

}  // namespace velkarn::ui
