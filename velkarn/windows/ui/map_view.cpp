#include "velkarn/windows/ui/map_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/qt/qt_ui.h"
#include "velkarn/diagram/qt/qt_picture_backend.h"
#include "velkarn/windows/map_view_logic.h"

namespace velkarn::ui {

namespace {

using platform::qt::ToQString;

// Paints the logic's recorded map and tells it where the mouse points.
class MapCanvas : public QWidget {
 public:
  MapCanvas(MapViewLogic& logic, std::function<void(int, int)> pointed, QWidget* parent)
      : QWidget(parent), logic_(logic), pointed_(std::move(pointed)) {
    setMouseTracking(true);
    setObjectName(QStringLiteral("mapArea"));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    if (!logic_.MapShown) return;
    const QRect r = event->rect();
    diagram::qt::PaintPicture(painter, logic_.Recording.AsPicture(),
                              diagram::Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    pointed_(event->position().toPoint().x(), event->position().toPoint().y());
  }

 private:
  MapViewLogic& logic_;
  std::function<void(int, int)> pointed_;
};

}  // namespace

MapView::MapView(MapViewLogic& logic, QWidget* parent) : QWidget(parent), logic_(logic) {
  setObjectName(QStringLiteral("mapView"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  termNumbers_ = new QCheckBox(tr("Term numbers"), this);
  termNumbers_->setObjectName(QStringLiteral("termNumbers"));
  allPrimes_ = new QCheckBox(tr("All prime implicants"), this);
  allPrimes_->setObjectName(QStringLiteral("allPrimes"));
  findCovers_ = new QPushButton(tr("All minimal covers"), this);
  findCovers_->setObjectName(QStringLiteral("findCovers"));
  coversLabel_ = new QLabel(this);
  coversLabel_->setObjectName(QStringLiteral("coversCount"));
  previous_ = new QPushButton(tr("Previous"), this);
  previous_->setObjectName(QStringLiteral("previousCover"));
  next_ = new QPushButton(tr("Next"), this);
  next_->setObjectName(QStringLiteral("nextCover"));
  for (QWidget* control : std::initializer_list<QWidget*>{termNumbers_, allPrimes_, findCovers_,
                                                          coversLabel_, previous_, next_}) {
    bar->addWidget(control);
  }
  bar->addStretch(1);
  layout->addLayout(bar);

  auto* middle = new QHBoxLayout;
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("mapMessage"));
  message_->setAlignment(Qt::AlignCenter);
  middle->addWidget(message_, 1);
  scroll_ = new QScrollArea(this);
  scroll_->setBackgroundRole(QPalette::Base);
  canvas_ = new MapCanvas(
      logic_, [this](int x, int y) { Run([this, x, y] { logic_.PointAt(x, y); }); }, scroll_);
  scroll_->setWidget(canvas_);
  middle->addWidget(scroll_, 1);
  legend_ = new QListWidget(this);
  legend_->setObjectName(QStringLiteral("mapLegend"));
  legend_->setAccessibleName(tr("Products"));
  legend_->setFixedWidth(220);
  middle->addWidget(legend_);
  layout->addLayout(middle, 1);
  pointed_ = new QLabel(this);
  pointed_->setObjectName(QStringLiteral("pointedCell"));
  layout->addWidget(pointed_);

  connect(termNumbers_, &QCheckBox::toggled, this,
          [this](bool on) { Run([this, on] { logic_.SetTermNumbers(on); }); });
  connect(allPrimes_, &QCheckBox::toggled, this,
          [this](bool on) { Run([this, on] { logic_.SetAllPrimes(on); }); });
  connect(findCovers_, &QPushButton::clicked, this,
          [this] { Run([this] { logic_.FindMinimalCovers(); }, true); });
  connect(previous_, &QPushButton::clicked, this,
          [this] { Run([this] { logic_.ShowPreviousCover(); }, true); });
  connect(next_, &QPushButton::clicked, this,
          [this] { Run([this] { logic_.ShowNextCover(); }, true); });
  connect(legend_, &QListWidget::currentRowChanged, this,
          [this](int row) { Run([this, row] { logic_.ChooseProduct(row); }); });
}

void MapView::Run(const std::function<void()>& handler, bool changesFunction) {
  handler();
  Sync();
  if (changesFunction && functionChanged) functionChanged();
}

void MapView::Sync() {
  logic_.Refresh();
  message_->setVisible(!logic_.MapShown);
  message_->setText(ToQString(logic_.Message));
  scroll_->setVisible(logic_.MapShown);
  legend_->setVisible(logic_.MapShown);
  for (QWidget* control : std::initializer_list<QWidget*>{termNumbers_, allPrimes_, findCovers_}) {
    control->setEnabled(logic_.MapShown);
  }
  {
    const QSignalBlocker blockNumbers(termNumbers_), blockPrimes(allPrimes_), blockList(legend_);
    termNumbers_->setChecked(logic_.TermNumbers);
    allPrimes_->setChecked(logic_.AllPrimes);
    QStringList products;
    for (const std::string& text : logic_.ProductTexts) products << ToQString(text);
    QStringList shown;
    for (int i = 0; i < legend_->count(); ++i) shown << legend_->item(i)->text();
    if (shown != products) {
      legend_->clear();
      legend_->addItems(products);
    }
    legend_->setCurrentRow(logic_.ChosenProduct);
  }
  coversLabel_->setText(ToQString(logic_.CoversCaption));
  coversLabel_->setVisible(!logic_.CoversCaption.empty());
  previous_->setVisible(logic_.CoverStepping);
  next_->setVisible(logic_.CoverStepping);
  previous_->setEnabled(logic_.PreviousEnabled);
  next_->setEnabled(logic_.NextEnabled);
  pointed_->setText(ToQString(logic_.PointedText));
  canvas_->resize(logic_.Recording.geometry.width, logic_.Recording.geometry.height);
  canvas_->update();
}

}  // namespace velkarn::ui
