/*
 * Replays a diagram's display list with simulated values. SimulationReplay walks every recorded op
 * in order and follows the pen and brush colours the recording sets. For wires and junction dots
 * on a net that has a value, it swaps in the value's colour, and it writes the value after the F
 * label. DrawSimulation runs it over a whole canvas or within a clip. RecordSimulation records the
 * result as a white picture widened by SimulationMargin.
 */
#include "velkarn/diagram/simulation_drawing.h"

#include <cstdlib>
#include <optional>

namespace velkarn::diagram {

namespace {

using OpKind = DisplayList::OpKind;

platform::Color ValueColor(bool value) { return value ? kOneColor : kZeroColor; }

class SimulationReplay {
 public:
  SimulationReplay(const DisplayList& diagram, const engine::CircuitValues& values,
                   platform::Canvas& target, const Rect* clip)
      : diagram_(diagram), values_(values), target_(target), clip_(clip) {}

  void Run() {
    for (const DisplayList::Op& op : diagram_.Ops()) Replay(op);
  }

 private:
  // grow widens the box on every side; lines are checked one pixel wider, which covers the side
  // lines of a 1.
  bool Visible(const DisplayList::Op& op, int grow = 0) const {
    if (!clip_) return true;
    const Rect box{op.box.left - grow, op.box.top - grow, op.box.right + grow,
                   op.box.bottom + grow};
    return box.Meets(*clip_);
  }

  void Replay(const DisplayList::Op& op) {
    // A net without a value (nullopt) leaves the op to be replayed as recorded.
    const std::optional<bool> value = values_.Value(op.net);
    switch (op.kind) {
      case OpKind::Pen:
        // Colour ops are remembered and also replayed below, so a wire or dot drawn in its value's
        // colour can put the recorded colour back afterwards.
        pen_ = static_cast<platform::Color>(op.a[0]);
        break;
      case OpKind::Brush:
        brush_ = static_cast<platform::Color>(op.a[0]);
        break;
      case OpKind::LineTo:
        if (!Visible(op, 1)) {
          target_.MoveTo(op.a[0], op.a[1]);  // a line outside still moves the pen
          return;
        }
        if (value) return DrawWire(op, *value);
        break;
      case OpKind::Ellipse:
        if (value && Visible(op)) {
          // A junction dot on a wire.
          target_.SetPenColor(ValueColor(*value));
          target_.SetBrushColor(ValueColor(*value));
          diagram_.ReplayOp(target_, op);
          target_.SetPenColor(pen_);
          target_.SetBrushColor(brush_);
          return;
        }
        break;
      case OpKind::Text:
        if (!Visible(op)) return;
        diagram_.ReplayOp(target_, op);
        // The F label: its value follows it.
        if (value) target_.TextOut(op.a[0] + op.a[2] + 3, op.a[1], *value ? "= 1" : "= 0");
        return;
      default:
        break;
    }
    // Shapes that miss the clip are skipped; anything else, lines without a value included, is
    // replayed as recorded.
    if (op.kind == OpKind::Rectangle || op.kind == OpKind::Ellipse || op.kind == OpKind::Arc ||
        op.kind == OpKind::Pie) {
      if (!Visible(op)) return;
    }
    diagram_.ReplayOp(target_, op);
  }

  // A 1 is drawn three lines wide: beside the line itself, one each side of it.
  void DrawWire(const DisplayList::Op& op, bool value) {
    // The start point is in a[2], a[3] and the end in a[0], a[1]; the pen already stands at the
    // start.
    const int x0 = op.a[2], y0 = op.a[3], x1 = op.a[0], y1 = op.a[1];
    target_.SetPenColor(ValueColor(value));
    target_.LineTo(x1, y1);
    if (value) {
      // A line at least as wide as tall gets its copies above and below, a steeper one left and
      // right; (0,0) to (10,2), for example, is flat.
      const bool flat = std::abs(x1 - x0) >= std::abs(y1 - y0);
      for (int side : {-1, 1}) {
        const int dx = flat ? 0 : side, dy = flat ? side : 0;
        target_.MoveTo(x0 + dx, y0 + dy);
        target_.LineTo(x1 + dx, y1 + dy);
      }
      // The pen goes back to the end, where the next recorded LineTo expects it.
      target_.MoveTo(x1, y1);
    }
    target_.SetPenColor(pen_);
  }

  const DisplayList& diagram_;
  const engine::CircuitValues& values_;
  platform::Canvas& target_;
  const Rect* clip_;
  platform::Color pen_ = platform::kBlack;
  platform::Color brush_ = platform::kWhite;
};

}  // namespace

void DrawSimulation(const DisplayList& diagram, const engine::CircuitValues& values,
                    platform::Canvas& target) {
  SimulationReplay(diagram, values, target, nullptr).Run();
}

void DrawSimulation(const DisplayList& diagram, const engine::CircuitValues& values,
                    platform::Canvas& target, const Rect& clip) {
  SimulationReplay(diagram, values, target, &clip).Run();
}

// At zoom 10 the picture is 30 pixels wider than the diagram.
int SimulationMargin(int zoom) { return 3 * zoom; }

PictureSize RecordSimulation(const DisplayList& diagram, PictureSize diagramSize, int zoom,
                             const engine::CircuitValues& values, DisplayList& target) {
  const PictureSize size{diagramSize.width + SimulationMargin(zoom), diagramSize.height};
  // The white background is recorded before the diagram, so the picture is opaque.
  target.Clear();
  BrushSolid(target);
  target.SetPenColor(platform::kWhite);
  target.Rectangle(0, 0, size.width, size.height);
  target.SetPenColor(platform::kBlack);
  DrawSimulation(diagram, values, target);
  target.SetSize(size.width, size.height);
  return size;
}

}  // namespace velkarn::diagram
