#pragma once

#include <vector>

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

// Where the layout puts an element of the list: its rank among the elements of its
// level and the top-left corner of its symbol.
struct ElementPlace {
  int Row = 0;
  int X = 0;
  int Y = 0;
};

// A laid-out diagram: the size of its picture and, for an element list, where each
// element stands, in list order (empty for the other structures).
struct DiagramLayout {
  PictureSize size;
  std::vector<ElementPlace> places;
};

// How a diagram is drawn: its grid unit in pixels and the font of its texts.
struct DiagramStyle {
  int Zoom = 17;
  platform::Font Font{"Arial Narrow", 9, platform::FontRegular};
};

// Places the circuit's structure, sets the canvas up for a picture of the returned size
// (font, white background, black pen) and draws it. The element list keeps its resolved
// inversions. An empty element list gives an empty picture and draws nothing.
DiagramLayout RenderDiagram(engine::Circuit& circuit, const DiagramStructure& structure,
                            const DiagramStyle& style, platform::Canvas& canvas);

// The parts of RenderDiagram, one per layout. Placing an element list moves each input
// inversion to its source's output (two cancel), as it is drawn.
DiagramLayout PlaceElementList(engine::Circuit& circuit, const DiagramStructure& structure,
                               int zoom);
void DrawElementList(const engine::Circuit& circuit, const std::vector<ElementPlace>& places,
                     int zoom, platform::Canvas& canvas);
PictureSize DemultiplexerSize(const engine::Circuit& circuit, int zoom);
void DrawDemultiplexerLayout(const engine::Circuit& circuit, int zoom, platform::Canvas& canvas);
PictureSize MdSize(const engine::Circuit& circuit, int zoom);
void DrawMdLayout(const engine::Circuit& circuit, int zoom, platform::Canvas& canvas);

// Font, white background over the picture, black pen.
void SetUpCanvas(const platform::Font& font, platform::Canvas& canvas, PictureSize size);

}  // namespace velkarn::diagram
