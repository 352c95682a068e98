#pragma once

#include <functional>
#include <optional>

#include "platform/ports/printer.h"
#include "velkarn/diagram/display_list.h"
#include "velkarn/diagram/layout.h"
#include "velkarn/engine/circuit.h"
#include "velkarn/engine/notice.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn {

struct MainWindowPicture;

// True when the element list has more than five elements and some level holds more
// than five of them: such a structure prints small.
bool HasWideLevel(const Circuit& model);

namespace diagram {

// One print job titled "velkarn": the print dialog, then `drawPages` on the open
// document. Nothing when the dialog is cancelled; the no-printer warning when the job
// fails, which is then aborted.
std::optional<Notice> PrintDocument(platform::Printer& printer,
                                    const std::function<void()>& drawPages);

// The scale of a Gw x Gh picture printed into room of the given width and height: the
// whole number of times it fits, halved for the plain multiplexer and the
// demultiplexer (small pictures that would otherwise fill the page). Where that comes
// out as 0 the picture is too large for a whole scale; it is then fitted with a
// fractional scale (halved alike) rather than left off the page. 0 when there is no
// picture or no room.
double PrintScale(int roomWidth, int roomHeight, int pictureWidth, int pictureHeight,
                  const DiagramStructure& structure);

// Draws the pages of the project on an open document, for the printer and for the
// project's PDF alike: the heading with the function text and the structure name, then
// the diagram. A heading longer than its page goes on over the next pages. Scaled, the
// main window's picture (a white band of main.Top over the diagram) is stretched below
// the heading, on a page of its own where too little room is left. Tiled, the diagram
// keeps its size on screen and is cut into page-sized tiles, row by row, each on a page
// of its own unless the whole diagram fits where it is. A document of more than one page
// has its pages numbered at their foot; a tile's number says where it lies.
void PrintPages(platform::Printer& printer, const MainWindowPicture& main,
                const DisplayList& diagram, int diagramWidth, int diagramHeight,
                const DiagramStructure& structure, platform::PictureOnPaper onPaper);

}  // namespace diagram

inline constexpr const char* kNoPrinterMessage =
    VELKARN_TEXT("velkarn::Notice", "No printer installed in the system!   ");
inline constexpr const char* kWideStructurePrintNotice =
    VELKARN_TEXT("velkarn::Notice",
                 "Printing too big structures due to scaling may lead to illegible printout.\r\n"
                 "If you want to obtain clear printout use other graphical editor.");

}  // namespace velkarn
