/*
 * Puts six plain-text labels and the diagram into one widget whose content and size come from
 * DiagramViewLogic. Sync copies each label's caption, font and position from the logic. It then
 * fixes the widget's size so it covers the picture and every label. paintEvent fills only the
 * exposed rectangle with white. When a diagram is shown, it then draws either the simulation from
 * the engine's recording or the engine's picture, clipped to that rectangle in diagram
 * coordinates.
 */
#include "velkarn/windows/ui/diagram_view.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/painter_canvas.h"
#include "platform/qt/qt_ui.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/qt/qt_picture_backend.h"
#include "velkarn/diagram/simulation_drawing.h"
#include "velkarn/windows/diagram_view_logic.h"

namespace velkarn::ui {

DiagramView::DiagramView(DiagramViewLogic& logic, DiagramEngine& engine, QWidget* parent)
    : QWidget(parent), logic_(logic), engine_(engine) {
  setObjectName(QStringLiteral("diagramImage"));
  // Every paint fills its exposed rectangle itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const char* names[] = {"functionCaption", "functionLabel",   "structureCaption",
                         "structureLabel",  "additionalLabel", "exactCoverLabel"};
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    labels_[i] = new QLabel(this);
    labels_[i]->setObjectName(QString::fromLatin1(names[i]));
    labels_[i]->setTextFormat(Qt::PlainText);
    // Clicks and wheel events pass through the labels to the view.
    labels_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
}

void DiagramView::Sync() {
  const ViewLabel* shown[] = {&logic_.FunctionCaption,  &logic_.FunctionLabel,
                              &logic_.StructureCaption, &logic_.StructureLabel,
                              &logic_.AdditionalLabel,  &logic_.ExactCoverLabel};
  int width = logic_.PictureWidth;
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    QString text = platform::qt::ToQString(shown[i]->Caption);
    // A caption with CRLF line ends would otherwise show a stray character before each break.
    text.remove(QLatin1Char('\r'));
    labels_[i]->setFont(platform::qt::ToQFont(DiagramViewLogic::LabelFont(shown[i]->Bold)));
    labels_[i]->setText(text);
    const QSize hint = labels_[i]->sizeHint();
    labels_[i]->setGeometry(shown[i]->Left, shown[i]->Top, hint.width(),
                            std::max(hint.height(), shown[i]->Height));
    // The widget grows to fit each label plus 8 pixels. For example, Left 300 with a hint width of
    // 150 makes the width at least 458.
    width = std::max(width, shown[i]->Left + hint.width() + 8);
  }
  // The width is at least 1 and the height at least AdditionalLabel.Top + 20, even when the
  // picture is empty.
  setFixedSize(std::max(width, 1), std::max(logic_.PictureHeight, logic_.AdditionalLabel.Top + 20));
  update();
}

void DiagramView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  painter.fillRect(exposed, Qt::white);
  if (!logic_.DiagramShown) return;
  painter.translate(0, logic_.DiagramTop);
  // The painter is shifted down by DiagramTop, so the exposed rectangle is shifted up by the same
  // amount. With DiagramTop 60, exposed rows 100 to 199 become rows 40 to 139 of the diagram.
  const QRect local = exposed.translated(0, -logic_.DiagramTop);
  // QRect's right and bottom are inclusive, so adding 1 turns them into exclusive edges for the
  // diagram's clip.
  const diagram::Rect clip{local.left(), local.top(), local.right() + 1, local.bottom() + 1};
  if (logic_.Simulation.Active) {
    platform::qt::PainterCanvas canvas(painter);
    diagram::DrawSimulation(engine_.DiagramRecording, logic_.Simulation.Values, canvas, clip);
  } else {
    diagram::qt::PaintPicture(painter, engine_.DiagramPicture(), clip);
  }
}

}  // namespace velkarn::ui
