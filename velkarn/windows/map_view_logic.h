#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "velkarn/diagram/font_metrics.h"
#include "velkarn/diagram/karnaugh_drawing.h"
#include "velkarn/document/function_document.h"
#include "velkarn/engine/all_minimal_covers.h"
#include "velkarn/engine/function.h"
#include "velkarn/engine/notice.h"

namespace platform {
class Printer;
class Ui;
}  // namespace platform

namespace velkarn {

// The main window's "Map" view: the minimized function as a Karnaugh map with its cover's
// products as loops, or all its prime implicants; on request every minimal cover, one at a
// time, the one shown becoming the document's function text (the one Realization uses).
class MapViewLogic {
 public:
  MapViewLogic(platform::Ui& ui, FunctionDocument& document, diagram::FontMetrics* metrics);

  // Reads the document again when its function text has changed since.
  void Refresh();

  void SetTermNumbers(bool shown);
  void SetAllPrimes(bool shown);
  // The product `index` of the legend has its cells filled; -1 none.
  void ChooseProduct(int index);
  // The product `index` of the function text (FunctionProducts) has its cells filled: its
  // loop's, among all prime implicants too.
  void ChooseFunctionProduct(int index);
  // Lists every minimal cover and shows the first.
  void FindMinimalCovers();
  void ShowPreviousCover();
  void ShowNextCover();
  // What lies under the point (x, y) of the drawing, into PointedText.
  void PointAt(int x, int y);
  std::optional<engine::Notice> ExportTo(const std::string& path, diagram::PictureBackend* backend);
  // Export map: the save-picture dialog, then the picture in the format the name asks for.
  void ExportMap();
  // Print map: the print dialog, then the map on one page.
  void PrintMap();
  // Told when a cover shown replaces the function text with a different one.
  std::function<void()> FunctionTextReplaced;
  // Where the map is printed and how pictures are written; none on the command line.
  platform::Printer* ActivePrinter = nullptr;
  diagram::PictureBackend* PictureBackend = nullptr;

  bool MapShown = false;
  std::string Message;  // shown instead of a map
  bool TermNumbers = false;
  bool AllPrimes = false;
  int ChosenProduct = -1;
  std::vector<std::string> ProductTexts;  // the legend, "(essential)" after an essential prime
  // The products of the function text, each to be chosen; and the one chosen, or -1.
  std::vector<std::string> FunctionProducts;
  int ChosenFunctionProduct = -1;
  std::string CoversCaption;   // "Minimal covers: K", once listed
  bool CoverStepping = false;  // previous and next shown
  bool PreviousEnabled = false, NextEnabled = false;
  std::string PointedText;
  diagram::MapRecording Recording;

 private:
  void ShowCover(const engine::Cover& cover);
  void Draw();

  platform::Ui& ui_;
  FunctionDocument& document_;
  diagram::FontMetrics* metrics_;
  std::string lastExport_;        // the export dialog keeps its file name
  std::string shownText_ = "\n";  // never a function text
  engine::Function function_;
  engine::Cover cover_;  // the cover of the function text
  std::optional<engine::KarnaughMap> map_;
  std::vector<bool> essential_;
  engine::MinimalCovers covers_;
  int coverIndex_ = 0;
};

}  // namespace velkarn
