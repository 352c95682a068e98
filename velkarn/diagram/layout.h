#pragma once

#include "platform/ports/canvas.h"
#include "velkarn/diagram/diagram_model.h"

namespace velkarn::diagram {

// The pages of the design-structure dialog, in its order.
enum StructurePage {
  PageMultiplexer = 0,
  PageDemultiplexer = 1,
  PageMultiplexerTree = 2,
  PageMultiplexerAndDemultiplexer = 3
};

// What a diagram is drawn for: the confirmed page and the state of "use gates".
struct DiagramStructure {
  int Page = PageMultiplexer;
  bool UseGates = false;
};

struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// Places the recorded structure, sets the canvas up for a picture of the returned size
// (font, white background, black pen) and draws it. Zoom and DiagramFont are taken as
// they are; the element list keeps the rows, positions and resolved inversions.
// An empty element list gives an empty picture and draws nothing.
PictureSize RenderDiagram(DiagramModel& model, const DiagramStructure& structure,
                          platform::Canvas& canvas);

// The parts of RenderDiagram, one per layout.
PictureSize PlaceElementList(DiagramModel& model, const DiagramStructure& structure);
void DrawElementList(DiagramModel& model, platform::Canvas& canvas);
PictureSize DemultiplexerSize(const DiagramModel& model);
void DrawDemultiplexerLayout(DiagramModel& model, platform::Canvas& canvas);
PictureSize MdSize(const DiagramModel& model);
void DrawMdLayout(DiagramModel& model, platform::Canvas& canvas);

// Font, white background over the picture, black pen.
void SetUpCanvas(const DiagramModel& model, platform::Canvas& canvas, PictureSize size);

}  // namespace velkarn::diagram
