#pragma once

#include <optional>
#include <string>

#include "platform/ports/printer.h"
#include "velkarn/diagram/display_list.h"
#include "velkarn/diagram/layout.h"
#include "velkarn/diagram/picture_file.h"
#include "velkarn/engine/circuit.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/engine/notice.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn {

// The heading of the project picture and of the printed page: the function and the
// structure name, and the height of the band above the diagram in the main window's
// picture.
struct MainWindowPicture {
  std::string FunctionText;
  std::string StructureName;
  int Top = 0;
};

// The diagram engine: the realized circuit it draws, the drawing settings, and the
// recorded picture of the last drawing (DiagramRecording) with its layout. No raster is
// kept: every target replays the recording. It shows nothing: what goes wrong while
// writing or printing comes back as a notice for the caller to show.
class DiagramEngine {
 public:
  DiagramEngine();

  // The text extents of every drawing and file; the program sets the Qt font source,
  // tests a fixed one.
  void SetFontMetrics(diagram::FontMetrics* metrics);
  // BMP and JPEG need a rasterizer, PNG, SVG and PDF the platform's writers.
  void SetPictureBackend(diagram::PictureBackend* backend) { backend_ = backend; }

  void UseDefaultFont();

  // Takes a realized circuit to draw; the drawing settings (font, zoom) stay, the last
  // drawing's element places go.
  void SetCircuit(engine::Circuit circuit);

  // Draws the recorded structure for the confirmed page of the design dialog and its
  // "use gates" state into DiagramRecording.
  void DrawDiagram(const diagram::DiagramStructure& structure);

  // Print: the print dialog, then the pages with the heading and the picture of `main`,
  // the diagram scaled or tiled (printing.cpp). The warning when there is no printer to
  // print on.
  std::optional<engine::Notice> PrintDiagram(platform::Printer& printer,
                                             const MainWindowPicture& main,
                                             platform::PictureOnPaper onPaper);

  // Writes the diagram, or the project picture, in the format `path` selects; the
  // warning when it cannot (no format, or the file failed).
  std::optional<engine::Notice> ExportDiagramTo(const std::string& path,
                                                const std::vector<diagram::PictureFormat>& order);
  // A PDF holds the printed pages (the diagram scaled or tiled as `onPaper` says); every
  // other format one picture.
  std::optional<engine::Notice> ExportProjectTo(const std::string& path,
                                                const MainWindowPicture& main,
                                                platform::PictureOnPaper onPaper);
  // The drawn diagram with the wires coloured by the simulated values (in the order of
  // Export diagram's formats).
  std::optional<engine::Notice> ExportSimulationTo(const std::string& path,
                                                   const engine::CircuitValues& values);
  // The system's reason for the last export's failed write ("No space left on device"),
  // which the window's message leaves out; empty after a write that succeeded.
  const std::string& LastWriteFailure() const { return lastWriteFailure_; }

  // The picture of the diagram alone, and of the project in a given format's layout.
  diagram::Picture DiagramPicture() const;
  diagram::Picture ProjectPicture(const MainWindowPicture& main, diagram::PictureFormat format);

  // The circuit drawn: as realized, its element inversions moved to the sources' outputs
  // once it has been drawn (the simulation colours the wires as they are drawn).
  engine::Circuit Circuit;
  int Zoom = 17;  // the grid unit in pixels
  platform::Font DiagramFont;
  // Where the last drawing placed the elements of an element list, in list order.
  std::vector<diagram::ElementPlace> ElementPlaces;

  diagram::DisplayList DiagramRecording;
  int DiagramWidth = 0;  // size of the diagram picture
  int DiagramHeight = 0;
  diagram::DiagramStructure DrawnStructure;

 private:
  std::optional<engine::Notice> Save(const diagram::Picture& picture, diagram::PictureFormat format,
                                     const std::string& path);
  // The warning for a failed write; its reason kept as LastWriteFailure.
  std::optional<engine::Notice> Reported(const platform::files::SaveResult& result);

  diagram::FontMetrics* metrics_ = nullptr;
  diagram::AverageFontMetrics fallbackMetrics_;
  diagram::PictureBackend* backend_ = nullptr;
  std::string lastWriteFailure_;
  diagram::DisplayList page_;     // the project picture's white page
  diagram::DisplayList heading_;  // and its heading
  diagram::DisplayList simulation_;
};

// Texts of the export commands. The filter is in Qt's form, blanks within the
// parentheses as the dialog has always shown them; the windows show it translated.
inline constexpr const char* kExportFilter = VELKARN_TEXT(
    "velkarn::PictureExport",
    "JPEG files ( *.jpg  );;BMP files ( *.BMP  );;WMF files ( *.wmf);;PNG files ( *.png  );;"
    "SVG files ( *.svg  );;PDF files ( *.pdf)");
inline constexpr const char* kFileSavingErrorMessage =
    VELKARN_TEXT("velkarn::Notice", "File saving error! \n\rThe file has not been saved!  ");
inline constexpr const char* kUnknownFormatMessage = VELKARN_TEXT(
    "velkarn::Notice",
    "Unknown picture format! \n\rUse a file name ending in .jpg, .bmp, .wmf, .png, .svg or .pdf.");

}  // namespace velkarn
