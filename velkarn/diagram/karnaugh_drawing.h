#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ports/canvas.h"
#include "platform/ports/printer.h"
#include "velkarn/diagram/display_list.h"
#include "velkarn/diagram/picture_file.h"
#include "velkarn/engine/karnaugh_map.h"
#include "velkarn/engine/notice.h"

namespace velkarn::diagram {

// How one loop is told apart from the others, in colour and in black-and-white print:
// its colour and its line pattern, lengths of drawn and left-out pixels in turn (none:
// a solid line).
struct LoopStyle {
  platform::Color color = platform::kBlack;
  std::vector<int> pattern;
};

// The style of the loop `index`: seven colours that colour-blind readers tell apart and
// six patterns, so the first 42 loops differ in both.
LoopStyle LoopStyleOf(int index);

struct MapDrawingOptions {
  // The name of each variable by its bit; "xk" for a bit without one.
  std::vector<std::string> variableNames;
  // The text of each loop's product, in the map's order, for the legend.
  std::vector<std::string> productTexts;
  bool termNumbers = false;  // each cell's term number in its corner
  int highlightedLoop = -1;  // its cells filled
};

// Where the drawing put the cells, to tell which cell a point lies in.
struct MapGeometry {
  int width = 0, height = 0;
  int cellSize = 0;
  std::vector<Rect> maps;  // the cells' area of each map
  // The cell under (x, y): its index into KarnaughMap::cells, or -1.
  int CellAt(const engine::KarnaughMap& map, int x, int y) const;
};

// Draws the maps side by side, each with its rows' and columns' variables and values
// and, for five or six variables, the value of its extra variables above it; the cells'
// values; each loop in its style, open at the map's edge where it wraps around; and
// under the maps a legend of the loops' styles and products.
MapGeometry DrawKarnaughMap(const engine::KarnaughMap& map, const MapDrawingOptions& options,
                            platform::Canvas& canvas);

// The drawing recorded once, ready to be shown, printed or written to a picture file.
struct MapRecording {
  DisplayList list;
  MapGeometry geometry;
  Picture AsPicture() const;
};
void RecordKarnaughMap(const engine::KarnaughMap& map, const MapDrawingOptions& options,
                       MapRecording& recording);

// Writes the recorded map to `path` in the format its extension names (as Export diagram
// chooses it), through the same picture writers as the diagram; nothing, or the warning
// that the diagram's export gives.
std::optional<engine::Notice> ExportKarnaughMap(const MapRecording& recording,
                                                const std::string& path, PictureBackend* backend,
                                                FontMetrics& metrics);

// Prints the recorded map on one page, within margins of a tenth of the page's width and
// a twentieth of its height, as large as fits; nothing, or the warning that printing the
// diagram gives.
std::optional<engine::Notice> PrintKarnaughMap(platform::Printer& printer,
                                               const MapRecording& recording);

}  // namespace velkarn::diagram
