/*
 * Draws Karnaugh maps onto any canvas and keeps them as recorded display lists for export and
 * printing. DrawKarnaughMap lays out one cell grid per map side by side, with axis labels, cell
 * values and optional term numbers. It then outlines every loop in its own colour and dash pattern
 * and lists the loops in a legend below. It returns the cell rectangles and overall size, which
 * CellAt uses for hit tests. RecordKarnaughMap draws into a recording whose picture is saved by
 * format or printed scaled to the page.
 */
#include "velkarn/diagram/karnaugh_drawing.h"

#include <algorithm>

#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/printing.h"

namespace velkarn::diagram {

namespace {

using engine::KarnaughMap;
using engine::LoopSegment;
using platform::Canvas;

constexpr int kCell = 40;
constexpr int kMapGap = 36;
constexpr int kMargin = 12;
constexpr int kLegendSample = 44;
constexpr platform::Color kGrid = 0x808080;
constexpr platform::Color kHighlight = 0xFFF2A8;

const platform::Font kLabelFont{"Liberation Sans", 10, platform::FontRegular};
const platform::Font kValueFont{"Liberation Sans", 12, platform::FontBold};
const platform::Font kTermFont{"Liberation Sans", 7, platform::FontRegular};

// An axis-aligned line in the pattern, from (x1, y1) to (x2, y2) with its end point.
void PatternLine(Canvas& canvas, int x1, int y1, int x2, int y2, const std::vector<int>& pattern) {
  // The length counts pixels along the line, and dx and dy are unit steps of -1, 0 or 1.
  const int length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  const int dx = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0);
  const int dy = y2 > y1 ? 1 : (y2 < y1 ? -1 : 0);
  if (pattern.empty()) {
    canvas.MoveTo(x1, y1);
    // Aiming one step past (x2, y2) still draws the end point on a canvas that leaves out a line's
    // last pixel.
    canvas.LineTo(x2 + dx, y2 + dy);
    return;
  }
  int at = 0;
  // Even pattern entries are dashes and odd ones gaps, cycled until the length is passed, with
  // each dash clipped at length + 1. Example: {8, 4} over a length of 20 draws dashes from 0 to 8
  // and from 12 to 20.
  for (std::size_t step = 0; at <= length; step = (step + 1) % pattern.size()) {
    const int run = std::min(pattern[step], length + 1 - at);
    if (step % 2 == 0) {
      canvas.MoveTo(x1 + dx * at, y1 + dy * at);
      canvas.LineTo(x1 + dx * (at + run), y1 + dy * (at + run));
    }
    at += pattern[step];
  }
}

// A line two pixels wide: the second one beside the first, towards the inside.
void WideLine(Canvas& canvas, int x1, int y1, int x2, int y2, int insideX, int insideY,
              const std::vector<int>& pattern) {
  PatternLine(canvas, x1, y1, x2, y2, pattern);
  PatternLine(canvas, x1 + insideX, y1 + insideY, x2 + insideX, y2 + insideY, pattern);
}

// The segment's cell range becomes a rectangle shrunk by inset on every side, with right and
// bottom as inclusive pixel positions. A side marked open gets no line, and the two lines meeting
// it run on to the map's edge instead.
void DrawSegment(Canvas& canvas, const Rect& cells, const LoopSegment& s, int inset,
                 const LoopStyle& style) {
  const int left = cells.left + s.firstColumn * kCell + inset;
  const int right = cells.left + (s.lastColumn + 1) * kCell - inset - 1;
  const int top = cells.top + s.firstRow * kCell + inset;
  const int bottom = cells.top + (s.lastRow + 1) * kCell - inset - 1;
  // An open side runs out to the map's edge.
  const int lineTop = s.openTop ? cells.top : top;
  const int lineBottom = s.openBottom ? cells.bottom - 1 : bottom;
  const int lineLeft = s.openLeft ? cells.left : left;
  const int lineRight = s.openRight ? cells.right - 1 : right;
  canvas.SetPenColor(style.color);
  if (!s.openTop) WideLine(canvas, lineLeft, top, lineRight, top, 0, 1, style.pattern);
  if (!s.openBottom) WideLine(canvas, lineLeft, bottom, lineRight, bottom, 0, -1, style.pattern);
  if (!s.openLeft) WideLine(canvas, left, lineTop, left, lineBottom, 1, 0, style.pattern);
  if (!s.openRight) WideLine(canvas, right, lineTop, right, lineBottom, -1, 0, style.pattern);
}

void CenteredText(Canvas& canvas, int centerX, int centerY, const std::string& text) {
  canvas.TextOut(centerX - canvas.TextWidth(text) / 2, centerY - canvas.TextHeight(text) / 2, text);
}

}  // namespace

// Seven colours and six patterns cycle independently, so a colour and pattern pair first repeats
// at loop 42.
LoopStyle LoopStyleOf(int index) {
  // Okabe and Ito's colours without the yellow, too pale on white, and black.
  static const platform::Color colors[] = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7,
                                           0xE69F00, 0x56B4E9, 0x000000};
  static const std::vector<int> patterns[] = {
      {}, {8, 4}, {2, 3}, {10, 3, 2, 3}, {16, 5}, {8, 3, 2, 3, 2, 3}};
  return {colors[index % 7], patterns[index % 6]};
}

// Finds the map whose cell rectangle holds the point and numbers cells map by map, then row by
// row. Example: map 1 of 4×4 cells, row 2, column 3 gives (1·4 + 2)·4 + 3 = 27; a point outside
// every map gives -1.
int MapGeometry::CellAt(const KarnaughMap& map, int x, int y) const {
  for (int m = 0; m < static_cast<int>(maps.size()); ++m) {
    const Rect& cells = maps[m];
    if (x < cells.left || x >= cells.right || y < cells.top || y >= cells.bottom) continue;
    const int row = (y - cells.top) / cellSize;
    const int column = (x - cells.left) / cellSize;
    return (m * map.rows + row) * map.columns + column;
  }
  return -1;
}

MapGeometry DrawKarnaughMap(const KarnaughMap& map, const MapDrawingOptions& options,
                            Canvas& canvas) {
  MapGeometry geometry;
  geometry.cellSize = kCell;
  canvas.SetFont(kLabelFont);
  const std::string rowsName = engine::AxisVariablesText(map.rowVariables, options.variableNames);
  const std::string columnsName =
      engine::AxisVariablesText(map.columnVariables, options.variableNames);
  const int lineHeight = canvas.TextHeight("x0");
  const int rowLabelWidth =
      std::max(canvas.TextWidth(rowsName),
               canvas.TextWidth(engine::AxisCodeText(0, map.rowVariables.size())));
  const bool titled = !map.mapVariables.empty();
  // Room above the cells for an optional title line plus 6 pixels, then two label lines and 4
  // pixels; with a line height of 16 and a title, that is 12 + 22 + 32 + 4 = 70.
  const int cellsTop = kMargin + (titled ? lineHeight + 6 : 0) + 2 * lineHeight + 4;
  // Every map has the same width: the row label column, an 8-pixel gap, then the cells.
  const int mapWidth = rowLabelWidth + 8 + map.columns * kCell;

  canvas.SetBrushStyle(platform::BrushStyle::Clear);
  for (int m = 0; m < map.maps; ++m) {
    const int mapLeft = kMargin + m * (mapWidth + kMapGap);
    const Rect cells{mapLeft + rowLabelWidth + 8, cellsTop, mapLeft + mapWidth,
                     cellsTop + map.rows * kCell};
    geometry.maps.push_back(cells);

    canvas.SetFont(kLabelFont);
    canvas.SetPenColor(platform::kBlack);
    if (titled) {
      canvas.TextOut(cells.left, kMargin,
                     engine::AxisVariablesText(map.mapVariables, options.variableNames) + " = " +
                         engine::AxisCodeText(map.mapCodes[m], map.mapVariables.size()));
    }
    // The corner: the rows' variables under a diagonal, the columns' above it.
    canvas.TextOut(cells.left, cellsTop - 2 * lineHeight - 4, columnsName);
    canvas.TextOut(mapLeft, cellsTop - lineHeight - 2, rowsName);
    for (int c = 0; c < map.columns; ++c) {
      CenteredText(canvas, cells.left + c * kCell + kCell / 2, cellsTop - lineHeight / 2 - 2,
                   engine::AxisCodeText(map.columnCodes[c], map.columnVariables.size()));
    }
    // Row codes are written only when the map has row variables.
    for (int r = 0; r < map.rows && !map.rowVariables.empty(); ++r) {
      const std::string code = engine::AxisCodeText(map.rowCodes[r], map.rowVariables.size());
      canvas.TextOut(cells.left - 6 - canvas.TextWidth(code),
                     cells.top + r * kCell + (kCell - lineHeight) / 2, code);
    }

    // The highlighted loop's cells are filled first, so the grid, values and loop outlines are
    // drawn over them.
    if (options.highlightedLoop >= 0 &&
        options.highlightedLoop < static_cast<int>(map.loops.size())) {
      canvas.SetBrushStyle(platform::BrushStyle::Solid);
      canvas.SetBrushColor(kHighlight);
      canvas.SetPenColor(kHighlight);
      for (const LoopSegment& s : map.loops[options.highlightedLoop].segments) {
        if (s.map != m) continue;
        canvas.Rectangle(cells.left + s.firstColumn * kCell, cells.top + s.firstRow * kCell,
                         cells.left + (s.lastColumn + 1) * kCell,
                         cells.top + (s.lastRow + 1) * kCell);
      }
      canvas.SetBrushStyle(platform::BrushStyle::Clear);
    }

    canvas.SetPenColor(kGrid);
    // Grid lines reach one pixel beyond the last cell so that the right and bottom borders close.
    for (int r = 0; r <= map.rows; ++r) {
      canvas.MoveTo(cells.left, cells.top + r * kCell);
      canvas.LineTo(cells.right + 1, cells.top + r * kCell);
    }
    for (int c = 0; c <= map.columns; ++c) {
      canvas.MoveTo(cells.left + c * kCell, cells.top);
      canvas.LineTo(cells.left + c * kCell, cells.bottom + 1);
    }
    canvas.SetPenColor(platform::kBlack);
    for (int r = 0; r < map.rows; ++r) {
      for (int c = 0; c < map.columns; ++c) {
        const engine::MapCell& cell = map.CellAt(m, r, c);
        canvas.SetFont(kValueFont);
        CenteredText(canvas, cells.left + c * kCell + kCell / 2, cells.top + r * kCell + kCell / 2,
                     engine::CellValueText(cell.value));
        if (options.termNumbers) {
          canvas.SetFont(kTermFont);
          const std::string term = std::to_string(cell.term);
          canvas.TextOut(cells.left + (c + 1) * kCell - 3 - canvas.TextWidth(term),
                         cells.top + (r + 1) * kCell - 2 - canvas.TextHeight(term), term);
        }
      }
    }
    for (int l = 0; l < static_cast<int>(map.loops.size()); ++l) {
      const LoopStyle style = LoopStyleOf(l);
      for (const LoopSegment& s : map.loops[l].segments) {
        // Each loop is inset 3 pixels further so that overlapping outlines stay apart; the inset
        // runs from 3 to 15 and repeats every five loops.
        if (s.map == m) DrawSegment(canvas, cells, s, 3 + 3 * (l % 5), style);
      }
    }
  }

  // The legend: each loop's style beside its product.
  canvas.SetFont(kLabelFont);
  int y = cellsTop + map.rows * kCell + 16;
  int legendWidth = 0;
  for (int l = 0; l < static_cast<int>(map.loops.size()); ++l) {
    const LoopStyle style = LoopStyleOf(l);
    canvas.SetPenColor(style.color);
    WideLine(canvas, kMargin, y + lineHeight / 2, kMargin + kLegendSample, y + lineHeight / 2, 0, 1,
             style.pattern);
    canvas.SetPenColor(platform::kBlack);
    const std::string text =
        l < static_cast<int>(options.productTexts.size()) ? options.productTexts[l] : "";
    canvas.TextOut(kMargin + kLegendSample + 8, y, text);
    legendWidth = std::max(legendWidth, kLegendSample + 8 + canvas.TextWidth(text));
    y += lineHeight + 4;
  }
  // The wider of the maps and the legend, plus a margin on each side; two maps of width 200 need
  // 2·200 + 36 + 24 = 460.
  geometry.width =
      kMargin * 2 + std::max(map.maps * mapWidth + (map.maps - 1) * kMapGap, legendWidth);
  geometry.height = y + kMargin;
  return geometry;
}

// The recording's list serves as the canvas, so the drawing is captured rather than shown; it is
// cleared first so that repeated calls don't accumulate.
void RecordKarnaughMap(const KarnaughMap& map, const MapDrawingOptions& options,
                       MapRecording& recording) {
  recording.list.Clear();
  recording.geometry = DrawKarnaughMap(map, options, recording.list);
  recording.list.SetSize(recording.geometry.width, recording.geometry.height);
}

Picture MapRecording::AsPicture() const {
  Picture picture;
  picture.width = geometry.width;
  picture.height = geometry.height;
  // The picture refers to the recording's list by address, so it stays usable only while the
  // recording lives.
  picture.layers.push_back({&list});
  picture.colour = true;
  return picture;
}

// Returns a warning notice when no format fits the path or saving fails, and nothing on success.
std::optional<Notice> ExportKarnaughMap(const MapRecording& recording, const std::string& path,
                                        PictureBackend* backend, FontMetrics& metrics) {
  const PictureFormat format = ChooseFormat(path, DiagramExportOrder());
  if (format == PictureFormat::None) {
    return Notice{kUnknownFormatMessage, "Warning!", NoticeIcon::Warning};
  }
  if (!SavePicture(recording.AsPicture(), format, path, backend, metrics)) {
    return Notice{kFileSavingErrorMessage, "Warning!", NoticeIcon::Warning};
  }
  return std::nullopt;
}

std::optional<Notice> PrintKarnaughMap(platform::Printer& printer, const MapRecording& recording) {
  return PrintDocument(printer, [&] {
    const int width = recording.geometry.width, height = recording.geometry.height;
    // Margins are a tenth of the page width and a twentieth of its height on each side.
    const int left = printer.PageWidth() / 10, top = printer.PageHeight() / 20;
    const int roomWidth = printer.PageWidth() - 2 * left;
    const int roomHeight = printer.PageHeight() - 2 * top;
    // An empty map or page leaves the page blank.
    if (width <= 0 || height <= 0 || roomWidth <= 0 || roomHeight <= 0) return;
    // The smaller ratio fits the map both ways without distortion; a 460×300 map in a 3840×6120
    // room scales by about 8.35.
    const double scale =
        std::min(static_cast<double>(roomWidth) / width, static_cast<double>(roomHeight) / height);
    printer.DrawStretched(left, top, scale, {0, 0, printer.PageWidth(), printer.PageHeight()},
                          [&](platform::Canvas& canvas) { recording.list.Replay(canvas); });
  });
}

}  // namespace velkarn::diagram
