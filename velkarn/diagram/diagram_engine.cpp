/*
 * Holds the circuit and the recorded diagram drawing, and builds pictures from that recording for
 * export. DrawDiagram records the drawing, its size and the element places. DiagramPicture,
 * ProjectPicture and ExportSimulationTo all read that recording, so they show only what the last
 * DrawDiagram drew. Every save goes through Reported, which remembers the last write failure and
 * turns it into a warning notice; Save first turns an unknown format into a warning. One set of
 * font metrics is shared by the recording, heading and simulation canvases.
 */
#include "velkarn/diagram/diagram_engine.h"

#include <algorithm>

#include "velkarn/diagram/geometry.h"
#include "velkarn/diagram/heading.h"
#include "velkarn/diagram/printing.h"
#include "velkarn/diagram/simulation_drawing.h"

namespace velkarn {

using diagram::Picture;
using diagram::PictureFormat;

DiagramEngine::DiagramEngine() {
  // Null selects the fallback metrics, so metrics_ is set before Save dereferences it.
  SetFontMetrics(nullptr);
  UseDefaultFont();
}

void DiagramEngine::SetFontMetrics(diagram::FontMetrics* metrics) {
  metrics_ = metrics ? metrics : &fallbackMetrics_;
  // Each canvas that lays out text is pointed at the same metrics.
  DiagramRecording.SetMetrics(metrics_);
  heading_.SetMetrics(metrics_);
  simulation_.SetMetrics(metrics_);
}

void DiagramEngine::UseDefaultFont() { DiagramFont = diagram::DiagramStyle{}.Font; }

void DiagramEngine::SetCircuit(engine::Circuit circuit) {
  Circuit = std::move(circuit);
  // The element places belong to the previous drawing and stay empty until DrawDiagram records new
  // ones.
  ElementPlaces.clear();
}

void DiagramEngine::DrawDiagram(const diagram::DiagramStructure& structure) {
  // At each draw the font size follows the zoom, replacing any size set on DiagramFont.
  DiagramFont.size = diagram::FontSizeForZoom(Zoom);
  DrawnStructure = structure;
  // Clearing first keeps a redraw from adding to the earlier recording.
  DiagramRecording.Clear();
  diagram::DiagramLayout layout =
      diagram::RenderDiagram(Circuit, structure, {Zoom, DiagramFont}, DiagramRecording);
  DiagramRecording.SetSize(layout.size.width, layout.size.height);
  DiagramWidth = layout.size.width;
  DiagramHeight = layout.size.height;
  ElementPlaces = std::move(layout.places);
}

Picture DiagramEngine::DiagramPicture() const {
  // A single layer, unscaled, at the recorded size.
  return Picture{DiagramWidth, DiagramHeight, {{&DiagramRecording}}};
}

Picture DiagramEngine::ProjectPicture(const MainWindowPicture& main, PictureFormat format) {
  const int W = DiagramWidth, H = DiagramHeight;
  // Vector and document formats shrink the diagram below the heading with a margin of 10. The
  // others stretch the diagram with a margin of 20.
  const bool metafileLayout =
      format == PictureFormat::Wmf || format == PictureFormat::Svg || format == PictureFormat::Pdf;
  const int margin = metafileLayout ? 10 : 20;

  heading_.Clear();
  heading_.SetFont({"Arial", 10, platform::FontRegular});
  heading_.SetPenColor(platform::kBlack);
  diagram::BrushClear(heading_);
  const diagram::HeadingEnd end =
      diagram::WriteHeading(heading_, main.FunctionText, main.StructureName, margin, margin);
  // The heading's end is where the diagram layer starts, through dy below.
  const int y = end.y;

  Picture picture;
  diagram::PictureLayer layer{&DiagramRecording};
  if (metafileLayout) {
    // The diagram shrinks to fit below the heading and keeps its proportions; the
    // picture widens by the longest heading line.
    const int height = std::max(H - y, 1);
    // For example, W 400, H 300 and a heading ending at y 60 give height 240, width 320, and both
    // scales 0.8.
    const int width = H > 0 ? static_cast<int>(static_cast<long long>(W) * height / H) : 0;
    layer.sx = W > 0 ? static_cast<double>(width) / W : 1;
    layer.sy = H > 0 ? static_cast<double>(height) / H : 1;
    // Takes the wider of the diagram plus the widest heading line, and the heading's right edge
    // plus the margin.
    picture.width = std::max(W + end.widest, end.right + margin);
    picture.height = H;
  } else {
    // The main window's picture is the labels band and the diagram; its diagram band
    // is stretched into what is left below the heading, on a page 250 higher.
    layer.sy = H > 0 ? static_cast<double>(H + main.Top - y) / H : 1;
    picture.width = std::max(W, end.right + margin);  // a small diagram keeps the heading whole
    picture.height = H + main.Top + 250;
  }
  layer.dy = y;

  // The page recording, first in the layer list, draws a solid rectangle over the whole picture
  // with a white pen, then returns the pen to black.
  page_.Clear();
  diagram::BrushSolid(page_);
  page_.SetPenColor(platform::kWhite);
  page_.Rectangle(0, 0, picture.width, picture.height);
  page_.SetPenColor(platform::kBlack);
  page_.SetSize(picture.width, picture.height);
  heading_.SetSize(picture.width, picture.height);
  picture.layers = {{&page_}, {&heading_}, layer};
  return picture;
}

std::optional<engine::Notice> DiagramEngine::Save(const Picture& picture, PictureFormat format,
                                                  const std::string& path) {
  // Clearing first keeps an earlier failure from being reported for this save, including the
  // unknown-format case.
  lastWriteFailure_.clear();
  if (format == PictureFormat::None) {
    return engine::Notice{kUnknownFormatMessage, "Warning!", engine::NoticeIcon::Warning};
  }
  return Reported(diagram::SavePicture(picture, format, path, backend_, *metrics_));
}

std::optional<engine::Notice> DiagramEngine::Reported(const platform::files::SaveResult& result) {
  // An empty failure text means the save succeeded and gives no notice.
  lastWriteFailure_ = result.failure;
  if (!lastWriteFailure_.empty()) {
    return engine::Notice{kFileSavingErrorMessage, "Warning!", engine::NoticeIcon::Warning};
  }
  return std::nullopt;
}

std::optional<engine::Notice> DiagramEngine::ExportDiagramTo(
    const std::string& path, const std::vector<PictureFormat>& order) {
  return Save(DiagramPicture(), diagram::ChooseFormat(path, order), path);
}

std::optional<engine::Notice> DiagramEngine::ExportSimulationTo(
    const std::string& path, const engine::CircuitValues& values) {
  // Draws the values over the diagram recording into simulation_ and returns the size of that
  // picture.
  const diagram::PictureSize size = diagram::RecordSimulation(
      DiagramRecording, {DiagramWidth, DiagramHeight}, Zoom, values, simulation_);
  Picture picture{size.width, size.height, {{&simulation_}}};
  picture.colour = true;
  return Save(picture, diagram::ChooseFormat(path, diagram::DiagramExportOrder()), path);
}

std::optional<engine::Notice> DiagramEngine::ExportProjectTo(const std::string& path,
                                                             const MainWindowPicture& main,
                                                             platform::PictureOnPaper onPaper) {
  const PictureFormat format = diagram::ChooseFormat(path, diagram::ProjectExportOrder());
  // Only PDF takes the printed-pages path; every other format saves the single project picture.
  if (format != PictureFormat::Pdf) return Save(ProjectPicture(main, format), format, path);
  // A document: the printed pages.
  return Reported(diagram::SavePages(
      [&](platform::Printer& printer) {
        // The pages are laid out as printing lays them out, from the last drawn structure and
        // recording.
        diagram::PrintPages(printer, main, DiagramRecording, DiagramWidth, DiagramHeight,
                            DrawnStructure, onPaper);
      },
      path, backend_));
}

}  // namespace velkarn
