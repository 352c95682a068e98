#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QResizeEvent;
class QScrollArea;

namespace velkarn {
class MapViewLogic;
}

namespace velkarn::ui {

// The "Map" tab of the main window: the map view logic's Karnaugh map, its legend of
// products, the switches and the steps through the minimal covers. It holds no rule of
// its own: every event goes to the logic, then Sync() shows its state.
class MapView : public QWidget {
  Q_OBJECT

 public:
  explicit MapView(MapViewLogic& logic, QWidget* parent = nullptr);

  // Reads the document again when it changed, and shows the logic's state.
  void Sync();
  // Told when a chosen cover has become the function text.
  std::function<void()> functionChanged;

  QLabel* CoversLabel() const { return coversLabel_; }
  QPushButton* PreviousButton() const { return previous_; }
  QPushButton* NextButton() const { return next_; }
  QPushButton* FindCoversButton() const { return findCovers_; }
  QWidget* MapArea() const { return canvas_; }
  QListWidget* Legend() const { return legend_; }
  QLabel* FunctionText() const { return function_; }
  QPushButton* ExportButton() const { return export_; }
  QPushButton* PrintButton() const { return print_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Run(const std::function<void()>& handler, bool changesFunction = false);
  // The function text with each product a link that chooses it; the chosen one bold.
  QString FunctionLinks() const;
  // The legend takes a quarter of the tab's width, between a narrow and a wide limit.
  void FitLegend();

  MapViewLogic& logic_;
  QCheckBox* termNumbers_ = nullptr;
  QCheckBox* allPrimes_ = nullptr;
  QPushButton* findCovers_ = nullptr;
  QLabel* coversLabel_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* print_ = nullptr;
  QLabel* function_ = nullptr;
  QLabel* message_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* canvas_ = nullptr;
  QListWidget* legend_ = nullptr;
  QLabel* pointed_ = nullptr;
};

}  // namespace velkarn::ui
