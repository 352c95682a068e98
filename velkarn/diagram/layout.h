#pragma once

#include "platform/ports/canvas.h"
#include "velkarn/engine/circuit.h"
#include "velkarn/engine/design.h"

namespace velkarn::diagram {

// What a diagram is drawn for: the confirmed structure and the state of "use gates".
struct DiagramStructure {
  engine::StructureKind Structure = engine::Multiplexer;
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
PictureSize RenderDiagram(engine::Circuit& model, const DiagramStructure& structure,
                          platform::Canvas& canvas);

// The parts of RenderDiagram, one per layout.
PictureSize PlaceElementList(engine::Circuit& model, const DiagramStructure& structure);
void DrawElementList(engine::Circuit& model, platform::Canvas& canvas);
PictureSize DemultiplexerSize(const engine::Circuit& model);
void DrawDemultiplexerLayout(engine::Circuit& model, platform::Canvas& canvas);
PictureSize MdSize(const engine::Circuit& model);
void DrawMdLayout(engine::Circuit& model, platform::Canvas& canvas);

// Font, white background over the picture, black pen.
void SetUpCanvas(const engine::Circuit& model, platform::Canvas& canvas, PictureSize size);

}  // namespace velkarn::diagram
