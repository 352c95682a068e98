#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace velkarn {
class DiagramViewLogic;
class DiagramEngine;
}  // namespace velkarn

namespace velkarn::ui {

// The content of the main window's scroll box: the labels above the diagram and the
// diagram, painted from the diagram engine's recording, only where it is exposed: a
// tree tens of thousands of pixels high scrolls without a full-size raster.
class DiagramView : public QWidget {
  Q_OBJECT

 public:
  DiagramView(DiagramViewLogic& logic, DiagramEngine& engine, QWidget* parent = nullptr);

  // Shows the logic's labels and picture size after a refresh.
  void Sync();

  QLabel* Label(int index) const { return labels_[index]; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DiagramViewLogic& logic_;
  DiagramEngine& engine_;
  std::array<QLabel*, 6> labels_{};
};

}  // namespace velkarn::ui
