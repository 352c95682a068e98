#include "velkarn/diagram/printing.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>

#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/heading.h"

namespace velkarn {

bool HasWideLevel(const Circuit& model) {
  if (model.ElementCount <= 5) return false;
  std::map<int, int> perLevel;
  for (int n = 0; n < model.ElementCount; ++n) {
    if (++perLevel[model.Elements[n].Level] > 5) return true;
  }
  return false;
}

namespace diagram {

double PrintScale(int roomWidth, int roomHeight, int pictureWidth, int pictureHeight,
                  const DiagramStructure& structure) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || roomWidth <= 0 || roomHeight <= 0) return 0;
  const bool halved = (structure.Structure == Multiplexer && !structure.UseGates) ||
                      structure.Structure == Demultiplexer;
  int whole = std::min(roomWidth / pictureWidth, roomHeight / pictureHeight);
  if (halved) whole /= 2;
  if (whole > 0) return whole;
  double fitted = std::min(static_cast<double>(roomWidth) / pictureWidth,
                           static_cast<double>(roomHeight) / pictureHeight);
  return halved ? fitted / 2 : fitted;
}

void PrintPage(platform::Printer& printer, const MainWindowPicture& main,
               const DisplayList& diagram, int diagramWidth, int diagramHeight,
               const DiagramStructure& structure) {
  platform::Canvas& canvas = printer.PageCanvas();
  canvas.SetFont({"Arial", 12, platform::FontRegular});
  const int pageWidth = printer.PageWidth(), pageHeight = printer.PageHeight();
  const int left = pageWidth / 10, top = pageHeight / 20;

  canvas.SetPenColor(platform::kWhite);
  canvas.SetBrushColor(platform::kWhite);
  canvas.SetBrushStyle(platform::BrushStyle::Solid);
  canvas.Rectangle(0, 0, pageWidth, pageHeight);
  canvas.SetPenColor(platform::kBlack);

  const HeadingEnd end = WriteHeading(canvas, main.FunctionText, main.StructureName, left, top);

  // The main window's picture: the band of its labels, left white, over the diagram.
  const int width = diagramWidth, height = diagramHeight > 0 ? diagramHeight + main.Top : 0;
  const int xl = end.x / 4;
  const double scale =
      PrintScale(pageWidth - xl, pageHeight - end.y - main.Top, width, height, structure);
  if (scale <= 0) return;
  printer.DrawStretched(xl, end.y + main.Top * scale, scale,
                        [&diagram](platform::Canvas& target) { diagram.Replay(target); });
}

}  // namespace diagram

std::optional<Notice> DiagramEngine::PrintDiagram(platform::Printer& printer,
                                                  const MainWindowPicture& main) {
  bool begun = false;
  try {
    if (!printer.PrintDialog()) return std::nullopt;
    if (!printer.BeginDoc("velkarn")) throw std::runtime_error("no printer");
    begun = true;
    diagram::PrintPage(printer, main, DiagramRecording, DiagramWidth, DiagramHeight,
                       DrawnStructure);
    printer.EndDoc();
    return std::nullopt;
  } catch (const std::exception&) {
    if (begun) printer.Abort();
    return Notice{kNoPrinterMessage, "Warning!", NoticeIcon::Warning};
  }
}

}  // namespace velkarn
