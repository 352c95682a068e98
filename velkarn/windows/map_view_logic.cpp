/*
 * Runs the Karnaugh map panel. Refresh rebuilds everything from FunctionText, but only when that
 * text has changed since the last look. Draw lays out the map either for the text's cover or for
 * all prime implicants, builds the loop and product texts, and records the drawing into Recording,
 * which export and print both reuse. Stepping through the minimal covers writes each cover back
 * into FunctionText and records it in shownText_, so Refresh does not reset the covers. The
 * FunctionTextReplaced callback fires only when the text really changed.
 */
#include "velkarn/windows/map_view_logic.h"

#include "platform/ports/translation.h"
#include "platform/ports/ui.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/printing.h"
#include "velkarn/document/function_minimization.h"
#include "velkarn/document/variable_names.h"
#include "velkarn/engine/prime_implicants.h"
#include "velkarn/engine/sum_of_products.h"
#include "velkarn/windows/notice_display.h"

namespace velkarn {

using platform::Arg;
using platform::Translate;

namespace {

// The cover of a function text, over the function's own bits: a literal function names its
// variables "xN", and the variable named names[k] is bit k.
std::optional<engine::Cover> CoverOfText(const FunctionDocument& document) {
  // An unparsable text gives nothing, so Refresh shows the "Minimize a function" message.
  const engine::ParsedSum parsed = engine::ParseSumOfProducts(document.FunctionText);
  if (!parsed.Ok()) return std::nullopt;
  const std::vector<std::string> names = VariableNamesByBit(document);
  engine::Cover cover;
  for (const engine::Cube& written : parsed.Products) {
    engine::Cube product;
    for (int bit = 0; bit < static_cast<int>(names.size()); ++bit) {
      // The last character of the name taken as a digit picks the written variable. For example,
      // names[1] == "x3" moves the text's x3 literal to bit 1 of the product.
      const unsigned named = 1u << (names[bit].back() - '0');
      if (written.PosMask & named) product.PosMask |= 1u << bit;
      if (written.NegMask & named) product.NegMask |= 1u << bit;
    }
    cover.products.push_back(product);
  }
  return cover;
}

}  // namespace

// The recording's list is given the same font metrics that export uses.
MapViewLogic::MapViewLogic(platform::Ui& ui, FunctionDocument& document,
                           diagram::FontMetrics* metrics)
    : ui_(ui), document_(document), metrics_(metrics) {
  Recording.list.SetMetrics(metrics);
}

// An unchanged text returns at once, which keeps the selection and the found covers while the user
// works in the map.
void MapViewLogic::Refresh() {
  if (document_.FunctionText == shownText_) return;
  shownText_ = document_.FunctionText;
  covers_ = {};
  CoversCaption.clear();
  CoverStepping = PreviousEnabled = NextEnabled = false;
  ChosenProduct = ChosenFunctionProduct = -1;
  FunctionProducts.clear();
  PointedText.clear();
  function_ = FunctionOf(document_);
  const std::optional<engine::Cover> cover = CoverOfText(document_);
  MapShown = false;
  // A function wider than kMapVariables gets a message instead of a map. The empty, unparsable and
  // zero-width cases get the other message.
  if (function_.width > engine::kMapVariables) {
    Message =
        Translate("velkarn::MapViewLogic", "A map is drawn for functions of up to six variables.");
  } else if (function_.width < 1 || !cover || shownText_.empty()) {
    Message = Translate("velkarn::MapViewLogic", "Minimize a function to see its map.");
  } else {
    Message.clear();
    MapShown = true;
    cover_ = *cover;
    Draw();
  }
}

// With AllPrimes, the loops are every prime implicant of the function rather than the text's own
// products.
void MapViewLogic::Draw() {
  const engine::Cover shown = AllPrimes ? engine::Cover{*engine::PrimeImplicants(
                                              function_.width, function_.ones, function_.dontCares)}
                                        : cover_;
  map_ = engine::LayOutKarnaughMap(function_, shown);
  diagram::MapDrawingOptions options;
  options.variableNames = VariableNamesByBit(document_);
  options.termNumbers = TermNumbers;
  options.highlightedLoop = ChosenProduct;
  ProductTexts.clear();
  for (const engine::MapLoop& loop : map_->loops) {
    std::string text = CoverTextOf(document_, engine::Cover{{loop.product}});
    if (AllPrimes) {
      // Essential: some One lies in no other prime.
      bool essential = false;
      // A loop is essential when some One it contains is counted in exactly one prime, which can
      // only be this loop. For example, a One inside two primes counts 2 and makes neither of them
      // essential.
      for (int one : function_.ones) {
        if (!loop.product.Contains(one)) continue;
        int containing = 0;
        for (const engine::Cube& prime : shown.products) containing += prime.Contains(one) ? 1 : 0;
        essential = essential || containing == 1;
      }
      if (essential) text += Translate("velkarn::MapViewLogic", " (essential)");
    }
    ProductTexts.push_back(text);
  }
  options.productTexts = ProductTexts;
  // FunctionProducts always lists the text's cover, even while the map shows all primes.
  FunctionProducts.clear();
  for (const engine::Cube& product : cover_.products) {
    FunctionProducts.push_back(CoverTextOf(document_, engine::Cover{{product}}));
  }
  // Everything that is shown, exported or printed is read from this recording.
  diagram::RecordKarnaughMap(*map_, options, Recording);
}

// The flag is stored even without a map and takes effect at the next Draw.
void MapViewLogic::SetTermNumbers(bool shown) {
  TermNumbers = shown;
  if (MapShown) Draw();
}

// The selection is cleared because the loop indices change when the set of loops changes.
void MapViewLogic::SetAllPrimes(bool shown) {
  AllPrimes = shown;
  ChosenProduct = ChosenFunctionProduct = -1;
  if (MapShown) Draw();
}

// The index is stored as given. When the loop is also a product of the text's cover, its position
// in that cover becomes ChosenFunctionProduct; otherwise that stays -1.
void MapViewLogic::ChooseProduct(int index) {
  ChosenProduct = index;
  ChosenFunctionProduct = -1;
  if (MapShown && index >= 0 && index < static_cast<int>(map_->loops.size())) {
    const engine::Cube& chosen = map_->loops[index].product;
    for (std::size_t p = 0; p < cover_.products.size(); ++p) {
      if (cover_.products[p] == chosen) ChosenFunctionProduct = static_cast<int>(p);
    }
  }
  if (MapShown) Draw();
}

// A function product is matched to a loop by equal cube. If several loops match, the last one
// chosen wins.
void MapViewLogic::ChooseFunctionProduct(int index) {
  if (!MapShown || index < 0 || index >= static_cast<int>(cover_.products.size())) return;
  for (std::size_t l = 0; l < map_->loops.size(); ++l) {
    if (map_->loops[l].product == cover_.products[index]) ChooseProduct(static_cast<int>(l));
  }
}

// The caption notes when the search hit its limit, or else when it may be incomplete. The first
// cover is shown at once, and showing it rewrites FunctionText.
void MapViewLogic::FindMinimalCovers() {
  if (!MapShown) return;
  covers_ = engine::FindAllMinimalCovers(function_);
  CoversCaption = platform::Arg(Translate("velkarn::MapViewLogic", "Minimal covers: %1"),
                                static_cast<long long>(covers_.covers.size()));
  if (covers_.moreThanLimit)
    CoversCaption += Translate("velkarn::MapViewLogic", " (there are more)");
  if (!covers_.complete && !covers_.moreThanLimit)
    CoversCaption += Translate("velkarn::MapViewLogic", " (may be incomplete)");
  CoverStepping = !covers_.covers.empty();
  coverIndex_ = 0;
  if (CoverStepping) ShowCover(covers_.covers[0]);
}

// The index never goes below 0.
void MapViewLogic::ShowPreviousCover() {
  if (coverIndex_ > 0) ShowCover(covers_.covers[--coverIndex_]);
}

// The index never passes the last cover.
void MapViewLogic::ShowNextCover() {
  if (coverIndex_ + 1 < static_cast<int>(covers_.covers.size())) {
    ShowCover(covers_.covers[++coverIndex_]);
  }
}

// The comparison is made before the move, so the callback fires only when the text actually
// changes. AllPrimes is switched off so that the map shows the chosen cover's loops.
void MapViewLogic::ShowCover(const engine::Cover& cover) {
  cover_ = cover;
  std::string text = CoverTextOf(document_, cover);
  const bool replaced = text != document_.FunctionText;
  document_.FunctionText = std::move(text);
  shownText_ = document_.FunctionText;
  PreviousEnabled = coverIndex_ > 0;
  NextEnabled = coverIndex_ + 1 < static_cast<int>(covers_.covers.size());
  AllPrimes = false;
  ChosenProduct = ChosenFunctionProduct = -1;
  Draw();
  if (replaced && FunctionTextReplaced) FunctionTextReplaced();
}

// A point that falls on no cell, or any point while no map is shown, leaves PointedText empty.
// Otherwise it names the cell's term and the texts of every loop that contains that term.
void MapViewLogic::PointAt(int x, int y) {
  PointedText.clear();
  if (!MapShown) return;
  const int index = Recording.geometry.CellAt(*map_, x, y);
  if (index < 0) return;
  const int term = map_->cells[index].term;
  std::string products;
  for (std::size_t l = 0; l < map_->loops.size(); ++l) {
    if (!map_->loops[l].product.Contains(term)) continue;
    products += (products.empty() ? "" : ", ") + ProductTexts[l];
  }
  PointedText =
      products.empty()
          ? platform::Arg(Translate("velkarn::MapViewLogic", "Term %1: in no product"), term)
          : platform::Arg(platform::Arg(Translate("velkarn::MapViewLogic", "Term %1: in %2"), term),
                          products);
}

// Without a map this returns nothing, which is the same result as a successful export.
std::optional<engine::Notice> MapViewLogic::ExportTo(const std::string& path,
                                                     diagram::PictureBackend* backend) {
  if (!MapShown) return std::nullopt;
  return diagram::ExportKarnaughMap(Recording, path, backend, *metrics_);
}

// The last path chosen becomes the suggested file name the next time.
void MapViewLogic::ExportMap() {
  if (!MapShown) return;
  platform::FileDialogOptions options;
  options.title = Translate("velkarn::MapViewLogic", "Export map");
  options.fileName = lastExport_;
  options.filter = Translate("velkarn::PictureExport", kExportFilter);
  options.defaultExt = "png";
  options.filterIndex = 4;  // PNG keeps the loops' colours sharp
  const std::optional<std::string> path = ui_.SavePictureDialog(options);
  if (!path) return;
  lastExport_ = *path;
  if (std::optional<engine::Notice> refusal = ExportTo(*path, PictureBackend))
    ShowNotice(ui_, *refusal);
}

// Without a printer set up, a warning is shown and nothing is printed. A refusal from the printing
// code is shown as its notice.
void MapViewLogic::PrintMap() {
  if (!MapShown) return;
  if (ActivePrinter == nullptr) {
    ShowNotice(ui_, {kNoPrinterMessage, "Warning!", engine::NoticeIcon::Warning});
    return;
  }
  if (std::optional<engine::Notice> refusal = diagram::PrintKarnaughMap(*ActivePrinter, Recording))
    ShowNotice(ui_, *refusal);
}

}  // namespace velkarn
