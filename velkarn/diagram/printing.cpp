#include "velkarn/diagram/printing.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>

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

}  // namespace

// The document on the printer. A heading longer than its page goes on over the next
// pages; the diagram follows below it, or on a page of its own where the room left
// would print it at less than half the size a whole page gives it. The pages of a
// document of more than one page are numbered at their foot.
void PrintPage(platform::Printer& printer, const MainWindowPicture& main,
               const DisplayList& diagram, int diagramWidth, int diagramHeight,
               const DiagramStructure& structure) {
  platform::Canvas& canvas = printer.PageCanvas();
  canvas.SetFont(kPageFont);
  const int pageWidth = printer.PageWidth(), pageHeight = printer.PageHeight();
  const int left = pageWidth / 10, top = pageHeight / 20;
  const int bottom = pageHeight - top;  // the margin below a page's text is the one above
  PaintWhite(canvas, pageWidth, pageHeight);
  const int lh = canvas.TextHeight("1");
  int page = 1;
  auto footer = [&] {
    const platform::Font font = canvas.GetFont();
    canvas.SetFont(kPageFont);
    const std::string text = "Page " + std::to_string(page);
    canvas.TextOut((pageWidth - canvas.TextWidth(text)) / 2, bottom + (top - lh) / 2, text);
    canvas.SetFont(font);
  };
  auto nextPage = [&] {
    footer();
    ++page;
    printer.NewPage();
    PaintWhite(canvas, pageWidth, pageHeight);
  };

  const HeadingEnd end =
      WriteHeading(canvas, main.FunctionText, main.StructureName, left, top, [&](int y) {
        if (y + lh <= bottom) return y;
        nextPage();
        return top;
      });

  // The main window's picture: the band of its labels, left white, over the diagram.
  const int width = diagramWidth, height = diagramHeight > 0 ? diagramHeight + main.Top : 0;
  const bool onePage = page == 1;
  double xl = onePage ? end.x / 4 : left;
  int y = end.y;
  double scale =
      onePage
          ? PrintScale(pageWidth - end.x / 4, pageHeight - y - main.Top, width, height, structure)
          : PrintScale(pageWidth - left, bottom - y - main.Top, width, height, structure);
  const double whole =
      PrintScale(pageWidth - left, bottom - top - main.Top, width, height, structure);
  if (scale * 2 < whole) {
    nextPage();
    xl = left;
    y = top;
    scale = whole;
  }
  if (scale > 0) {
    printer.DrawStretched(xl, y + main.Top * scale, scale,
                          [&diagram](platform::Canvas& target) { diagram.Replay(target); });
  }
  if (page > 1) footer();
}

}  // namespace diagram

std::optional<engine::Notice> DiagramEngine::PrintDiagram(platform::Printer& printer,
                                                          const MainWindowPicture& main) {
  return diagram::PrintDocument(printer, [&] {
    diagram::PrintPage(printer, main, DiagramRecording, DiagramWidth, DiagramHeight,
                       DrawnStructure);
  });
}

}  // namespace velkarn
