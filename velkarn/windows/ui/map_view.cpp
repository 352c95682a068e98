/*
 * Builds the Map tab's widgets and connects each one to a MapViewLogic call, so the widget keeps
 * no state beyond what Sync() copies from the logic. Every event goes through Run(), which calls
 * the logic's handler and then Sync(); Sync() refreshes the logic and rewrites visibility, text,
 * check marks, legend rows and canvas size from its fields. The cover commands also fire
 * functionChanged. The private MapCanvas paints the logic's recording and sends mouse positions
 * back through the same Run/Sync path, so pointing at a cell updates the pointed-cell text.
 */
#include "velkarn/windows/ui/map_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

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
    // Mouse tracking delivers move events without a button held, so pointing alone is enough to
    // update the pointed-cell text.
    setMouseTracking(true);
    setObjectName(QStringLiteral("mapArea"));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    // With no map the canvas stays plain white; Sync() also hides the scroll area that holds it.
    if (!logic_.MapShown) return;
    const QRect r = event->rect();
    // QRect's right() and bottom() are inclusive, so +1 gives exclusive edges: an exposed rect at
    // 0,0 of width 50 has right() 49 and becomes an edge of 50.
    diagram::qt::PaintPicture(painter, logic_.Recording.AsPicture(),
                              diagram::Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // The position is relative to the canvas itself, so it stays correct while the scroll area is
    // scrolled.
    pointed_(event->position().toPoint().x(), event->position().toPoint().y());
  }

 private:
  MapViewLogic& logic_;
  std::function<void(int, int)> pointed_;
};

}  // namespace

// Every widget is created with the view as its parent, so Qt deletes them together; the object
// names let each control be found by name.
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
  export_ = new QPushButton(tr("Export map…"), this);
  export_->setObjectName(QStringLiteral("exportMap"));
  export_->setToolTip(tr("Write the map to a picture file (PNG, SVG, PDF, JPEG, BMP, WMF)"));
  print_ = new QPushButton(tr("Print map…"), this);
  print_->setObjectName(QStringLiteral("printMap"));
  // The switches, the covers and the picture commands on rows of their own, so that the
  // tab fits the program's narrow default window.
  for (QWidget* control : std::initializer_list<QWidget*>{termNumbers_, allPrimes_}) {
    bar->addWidget(control);
  }
  bar->addStretch(1);
  layout->addLayout(bar);
  auto* covers = new QHBoxLayout;
  for (QWidget* control :
       std::initializer_list<QWidget*>{findCovers_, coversLabel_, previous_, next_}) {
    covers->addWidget(control);
  }
  covers->addStretch(1);
  layout->addLayout(covers);
  function_ = new QLabel(this);
  function_->setObjectName(QStringLiteral("mapFunction"));
  function_->setToolTip(tr("Choose a product to see its cells"));
  function_->setWordWrap(true);
  function_->setTextFormat(Qt::RichText);
  function_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  function_->setAccessibleName(tr("Function text"));
  layout->addWidget(function_);

  auto* middle = new QHBoxLayout;
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("mapMessage"));
  message_->setAlignment(Qt::AlignCenter);
  middle->addWidget(message_, 1);
  scroll_ = new QScrollArea(this);
  scroll_->setBackgroundRole(QPalette::Base);
  // The canvas sits inside the scroll area, and each mouse move runs PointAt followed by a full
  // Sync.
  canvas_ = new MapCanvas(
      logic_, [this](int x, int y) { Run([this, x, y] { logic_.PointAt(x, y); }); }, scroll_);
  scroll_->setWidget(canvas_);
  middle->addWidget(scroll_, 1);
  legend_ = new QListWidget(this);
  legend_->setObjectName(QStringLiteral("mapLegend"));
  legend_->setAccessibleName(tr("Products"));
  legend_->setWordWrap(true);
  legend_->setTextElideMode(Qt::ElideNone);
  legend_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  middle->addWidget(legend_);
  layout->addLayout(middle, 1);
  pointed_ = new QLabel(this);
  pointed_->setObjectName(QStringLiteral("pointedCell"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(pointed_, 1);
  bottom->addWidget(export_);
  bottom->addWidget(print_);
  layout->addLayout(bottom);

  // toggled also fires when setChecked is called from code; Sync blocks these signals so that
  // showing the logic's state does not loop back into the logic.
  connect(termNumbers_, &QCheckBox::toggled, this,
          [this](bool on) { Run([this, on] { logic_.SetTermNumbers(on); }); });
  connect(allPrimes_, &QCheckBox::toggled, this,
          [this](bool on) { Run([this, on] { logic_.SetAllPrimes(on); }); });
  // Only the cover commands pass true, so only they notify functionChanged listeners, because only
  // a chosen cover rewrites the function text.
  connect(findCovers_, &QPushButton::clicked, this,
          [this] { Run([this] { logic_.FindMinimalCovers(); }, true); });
  connect(previous_, &QPushButton::clicked, this,
          [this] { Run([this] { logic_.ShowPreviousCover(); }, true); });
  connect(next_, &QPushButton::clicked, this,
          [this] { Run([this] { logic_.ShowNextCover(); }, true); });
  connect(legend_, &QListWidget::currentRowChanged, this,
          [this](int row) { Run([this, row] { logic_.ChooseProduct(row); }); });
  // FunctionLinks makes each link's href its index in FunctionProducts, so toInt recovers that
  // index.
  connect(function_, &QLabel::linkActivated, this, [this](const QString& link) {
    Run([this, index = link.toInt()] { logic_.ChooseFunctionProduct(index); });
  });
  connect(export_, &QPushButton::clicked, this, [this] { Run([this] { logic_.ExportMap(); }); });
  connect(print_, &QPushButton::clicked, this, [this] { Run([this] { logic_.PrintMap(); }); });
  // Sets a legend width once before the first resize event arrives.
  FitLegend();
}

void MapView::FitLegend() {
  constexpr int kNarrowest = 110, kWidest = 240;
  // A 600-pixel tab gives 150; a 300-pixel tab gives 75, raised to 110; a 1200-pixel tab gives
  // 300, lowered to 240.
  legend_->setFixedWidth(std::clamp(width() / 4, kNarrowest, kWidest));
}

void MapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitLegend();
}

QString MapView::FunctionLinks() const {
  // With no products the label is empty instead of showing a bare "F = ".
  if (logic_.FunctionProducts.empty()) return {};
  QStringList links;
  for (std::size_t i = 0; i < logic_.FunctionProducts.size(); ++i) {
    // The label uses rich text, so a character such as < in a product is escaped and cannot break
    // the markup.
    const QString text = ToQString(logic_.FunctionProducts[i]).toHtmlEscaped();
    const QString link = QStringLiteral("<a href=\"%1\">%2</a>").arg(i).arg(text);
    // A ChosenFunctionProduct that matches no index leaves every link plain.
    links << (static_cast<int>(i) == logic_.ChosenFunctionProduct
                  ? QStringLiteral("<b>%1</b>").arg(link)
                  : link);
  }
  // Products "AB" and "C'" with the second one chosen give F = <a href="0">AB</a> + <b><a
  // href="1">C'</a></b>.
  return QStringLiteral("F = ") + links.join(QStringLiteral(" + "));
}

void MapView::Run(const std::function<void()>& handler, bool changesFunction) {
  // The handler runs before Sync so that Sync shows the state after the change; listeners hear of
  // it last, once the tab is up to date, and only when a listener is set.
  handler();
  Sync();
  if (changesFunction && functionChanged) functionChanged();
}

void MapView::Sync() {
  // Refreshing first makes every field read below come from the current document.
  logic_.Refresh();
  message_->setVisible(!logic_.MapShown);
  message_->setText(ToQString(logic_.Message));
  scroll_->setVisible(logic_.MapShown);
  legend_->setVisible(logic_.MapShown);
  for (QWidget* control :
       std::initializer_list<QWidget*>{termNumbers_, allPrimes_, findCovers_, export_, print_}) {
    control->setEnabled(logic_.MapShown);
  }
  function_->setVisible(logic_.MapShown);
  function_->setText(FunctionLinks());
  {
    // The blockers last until the end of the block; without them, setChecked and setCurrentRow
    // would emit signals that re-enter the logic through Run.
    const QSignalBlocker blockNumbers(termNumbers_), blockPrimes(allPrimes_), blockList(legend_);
    termNumbers_->setChecked(logic_.TermNumbers);
    allPrimes_->setChecked(logic_.AllPrimes);
    QStringList products;
    for (const std::string& text : logic_.ProductTexts) products << ToQString(text);
    QStringList shown;
    for (int i = 0; i < legend_->count(); ++i) shown << legend_->item(i)->text();
    // Rebuilding only when the texts differ keeps the list as it is on the frequent syncs from
    // mouse moves, when the products stay the same.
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
  // The canvas takes the recording's size, so the scroll area shows scroll bars when the map is
  // larger than the visible space.
  canvas_->resize(logic_.Recording.geometry.width, logic_.Recording.geometry.height);
  canvas_->update();
}

}  // namespace velkarn::ui
