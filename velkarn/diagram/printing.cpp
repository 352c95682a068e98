#include "velkarn/diagram/printing.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/ports/translation.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/heading.h"

namespace velkarn {

bool HasWideLevel(const engine::Circuit& model) {
  if (model.ElementCount <= 5) return false;
  std::map<int, int> perLevel;
  for (int n = 0; n < model.ElementCount; ++n) {
    if (++perLevel[model.Elements[n].Level] > 5) return true;
  }
  return false;
}

namespace diagram {

std::optional<engine::Notice> PrintDocument(platform::Printer& printer,
                                            const std::function<void()>& drawPages) {
  bool begun = false;
  try {
    if (!printer.PrintDialog()) return std::nullopt;
    if (!printer.BeginDoc("velkarn")) throw std::runtime_error("no printer");
    begun = true;
    drawPages();
    printer.EndDoc();
    return std::nullopt;
  } catch (const std::exception&) {
    if (begun) printer.Abort();
    return engine::Notice{kNoPrinterMessage, "Warning!", engine::NoticeIcon::Warning};
  }
}

double PrintScale(int roomWidth, int roomHeight, int pictureWidth, int pictureHeight,
                  const DiagramStructure& structure) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || roomWidth <= 0 || roomHeight <= 0) return 0;
  const bool halved = (structure.Structure == engine::Multiplexer && !structure.UseGates) ||
                      structure.Structure == engine::Demultiplexer;
  int whole = std::min(roomWidth / pictureWidth, roomHeight / pictureHeight);
  if (halved) whole /= 2;
  if (whole > 0) return whole;
  double fitted = std::min(static_cast<double>(roomWidth) / pictureWidth,
                           static_cast<double>(roomHeight) / pictureHeight);
  return halved ? fitted / 2 : fitted;
}

namespace {

const platform::Font kPageFont{"Arial", 12, platform::FontRegular};

void PaintWhite(platform::Canvas& canvas, int width, int height) {
  canvas.SetPenColor(platform::kWhite);
  canvas.SetBrushColor(platform::kWhite);
  canvas.SetBrushStyle(platform::BrushStyle::Solid);
  canvas.Rectangle(0, 0, width, height);
  canvas.SetPenColor(platform::kBlack);
}

// Which piece of a diagram tiled at full size a page holds, counted from 1.
struct Tile {
  int row, rows, column, columns;
};

// The pages of one document: their margins, and their numbers at the foot.
class Pages {
 public:
  explicit Pages(platform::Printer& printer)
      : printer_(printer),
        canvas_(printer.PageCanvas()),
        width(printer.PageWidth()),
        height(printer.PageHeight()),
        left(width / 10),
        top(height / 20),
        bottom(height - top) {  // the margin below a page's text is the one above
    canvas_.SetFont(kPageFont);
    PaintWhite(canvas_, width, height);
    lineHeight = canvas_.TextHeight("1");
  }

  platform::Canvas& Canvas() { return canvas_; }
  int Number() const { return number_; }

  // Numbers this page; a tile of the diagram also says which one it is.
  void NumberPage(std::optional<Tile> tile = std::nullopt) {
    numbered_ = true;
    const platform::Font font = canvas_.GetFont();
    canvas_.SetFont(kPageFont);
    std::string text;
    if (tile) {
      text = platform::Translate("velkarn::Printing",
                                 "Page %1 - diagram row %2 of %3, column %4 of %5");
      for (const int value : {number_, tile->row, tile->rows, tile->column, tile->columns})
        text = platform::Arg(text, static_cast<long long>(value));
    } else {
      text = platform::Arg(platform::Translate("velkarn::Printing", "Page %1"),
                           static_cast<long long>(number_));
    }
    canvas_.TextOut((width - canvas_.TextWidth(text)) / 2, bottom + (top - lineHeight) / 2, text);
    canvas_.SetFont(font);
  }

  // Numbers this page, unless it is numbered already, and starts the next.
  void Next() {
    if (!numbered_) NumberPage();
    ++number_;
    numbered_ = false;
    printer_.NewPage();
    PaintWhite(canvas_, width, height);
  }

  // The last page: numbered when the document has more than one.
  void Finish() {
    if (number_ > 1 && !numbered_) NumberPage();
  }

  platform::PageArea Whole() const { return {0, 0, width, height}; }

 private:
  platform::Printer& printer_;
  platform::Canvas& canvas_;
  int number_ = 1;
  bool numbered_ = false;

 public:
  const int width, height, left, top, bottom;
  int lineHeight = 0;
};

// The main window's picture, its band of labels left white over the diagram, stretched
// below the heading; on a page of its own where the room left would print it at less
// than half the size a whole page gives it.
void PrintScaled(platform::Printer& printer, Pages& pages, const diagram::HeadingEnd& end,
                 const MainWindowPicture& main, const DisplayList& diagram, int diagramWidth,
                 int diagramHeight, const DiagramStructure& structure) {
  const int width = diagramWidth, height = diagramHeight > 0 ? diagramHeight + main.Top : 0;
  const bool onePage = pages.Number() == 1;
  double xl = onePage ? end.x / 4 : pages.left;
  int y = end.y;
  double scale = onePage ? PrintScale(pages.width - end.x / 4, pages.height - y - main.Top, width,
                                      height, structure)
                         : PrintScale(pages.width - pages.left, pages.bottom - y - main.Top, width,
                                      height, structure);
  const double whole = PrintScale(pages.width - pages.left, pages.bottom - pages.top - main.Top,
                                  width, height, structure);
  if (scale * 2 < whole) {
    pages.Next();
    xl = pages.left;
    y = pages.top;
    scale = whole;
  }
  if (scale > 0) {
    printer.DrawStretched(xl, y + main.Top * scale, scale, pages.Whole(),
                          [&diagram](platform::Canvas& target) { diagram.Replay(target); });
  }
}

// The diagram at its size on screen: below the heading where it fits there, else on a
// page of its own where it fits one, else in tiles of the page's room, row by row.
void PrintTiled(platform::Printer& printer, Pages& pages, const diagram::HeadingEnd& end,
                const DisplayList& diagram, int diagramWidth, int diagramHeight) {
  if (diagramWidth <= 0 || diagramHeight <= 0) return;
  const double scale = printer.Resolution() / 96.0;
  const double width = diagramWidth * scale, height = diagramHeight * scale;
  const int roomWidth = pages.width - 2 * pages.left, roomHeight = pages.bottom - pages.top;
  if (roomWidth <= 0 || roomHeight <= 0) return;
  auto draw = [&](double x, double y, const platform::PageArea& area) {
    // Only what meets the area, in the diagram's own pixels, a pixel wider for rounding.
    const Rect clip{static_cast<int>(std::floor((area.left - x) / scale)) - 1,
                    static_cast<int>(std::floor((area.top - y) / scale)) - 1,
                    static_cast<int>(std::ceil((area.right - x) / scale)) + 1,
                    static_cast<int>(std::ceil((area.bottom - y) / scale)) + 1};
    printer.DrawStretched(x, y, scale, area,
                          [&](platform::Canvas& target) { diagram.Replay(target, clip); });
  };
  const int below = end.y + pages.lineHeight;
  if (width <= roomWidth && below + height <= pages.bottom) {
    draw(pages.left, below, {pages.left, below, pages.left + roomWidth, pages.bottom});
    return;
  }
  const int columns = static_cast<int>(std::ceil(width / roomWidth));
  const int rows = static_cast<int>(std::ceil(height / roomHeight));
  const bool tiles = columns * rows > 1;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      pages.Next();
      draw(pages.left - static_cast<double>(column) * roomWidth,
           pages.top - static_cast<double>(row) * roomHeight,
           {pages.left, pages.top, pages.left + roomWidth, pages.bottom});
      if (tiles) {
        pages.NumberPage(Tile{row + 1, rows, column + 1, columns});
      }
    }
  }
}

}  // namespace

void PrintPages(platform::Printer& printer, const MainWindowPicture& main,
                const DisplayList& diagram, int diagramWidth, int diagramHeight,
                const DiagramStructure& structure, platform::PictureOnPaper onPaper) {
  Pages pages(printer);
  const HeadingEnd end = WriteHeading(pages.Canvas(), main.FunctionText, main.StructureName,
                                      pages.left, pages.top, [&](int y) {
                                        if (y + pages.lineHeight <= pages.bottom) return y;
                                        pages.Next();
                                        return pages.top;
                                      });
  if (onPaper == platform::PictureOnPaper::Tiled) {
    PrintTiled(printer, pages, end, diagram, diagramWidth, diagramHeight);
  } else {
    PrintScaled(printer, pages, end, main, diagram, diagramWidth, diagramHeight, structure);
  }
  pages.Finish();
}

}  // namespace diagram

std::optional<engine::Notice> DiagramEngine::PrintDiagram(platform::Printer& printer,
                                                          const MainWindowPicture& main,
                                                          platform::PictureOnPaper onPaper) {
  return diagram::PrintDocument(printer, [&] {
    diagram::PrintPages(printer, main, DiagramRecording, DiagramWidth, DiagramHeight,
                        DrawnStructure, onPaper);
  });
}

}  // namespace velkarn
