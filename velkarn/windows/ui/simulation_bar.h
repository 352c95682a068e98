#pragma once

#include <QFrame>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace velkarn {
class DiagramSimulation;
}

namespace velkarn::ui {

// The strip above the diagram in the Simulate mode: a toggle per input (click it, or
// type the variable's number), F, the truth-table rows around the current combination,
// and "Walk all inputs" with its pace. It shows DiagramSimulation's state and forwards
// every event to it; its timer steps a walk.
class SimulationBar : public QFrame {
  Q_OBJECT

 public:
  // `changed` is told after every event, so that the diagram repaints.
  SimulationBar(DiagramSimulation& simulation, std::function<void()> changed,
                QWidget* parent = nullptr);

  void Sync();

  QToolButton* Toggle(int variable) const { return toggles_[variable]; }
  QPushButton* WalkButton() const { return walk_; }
  QTimer* WalkTimer() const { return timer_; }
  QLabel* FunctionLabel() const { return output_; }
  QLabel* StripLabel() const { return strip_; }
  QLabel* StatusLabel() const { return status_; }

 private:
  // Runs a handler of the simulation, then shows the new state.
  void Run(const std::function<void()>& handler);
  QString StripHtml() const;

  DiagramSimulation& simulation_;
  std::function<void()> changed_;
  std::array<QToolButton*, 10> toggles_{};
  QLabel* output_ = nullptr;
  QLabel* strip_ = nullptr;
  QPushButton* walk_ = nullptr;
  QSpinBox* pace_ = nullptr;
  QLabel* status_ = nullptr;
  QTimer* timer_ = nullptr;
};

}  // namespace velkarn::ui
