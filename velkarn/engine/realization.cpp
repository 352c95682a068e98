#include "velkarn/engine/realization.h"

#include "velkarn/engine/string_grid.h"

namespace velkarn::engine {

Realization Realize(const Cover& cover, const Design& design) {
  Realization realization;
  realization.design = design;
  realization.circuit.ReportLimit = [&realization](const std::string& message) {
    realization.messages.push_back({message, "Warning!", NoticeIcon::Warning});
  };
  // The realizations work on the term table of the written cover.
  StringGrid termTable, fullTable;
  RealizationResult result = RealizeDesign(WriteSumOfProducts(cover), realization.design,
                                           realization.circuit, termTable, fullTable);
  realization.circuit.ReportLimit = nullptr;
  realization.outcome = result.Outcome;
  realization.structureName = std::move(result.StructureName);
  realization.messages.insert(realization.messages.end(), result.Messages.begin(),
                              result.Messages.end());
  return realization;
}

}  // namespace velkarn::engine
