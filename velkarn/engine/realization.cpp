#include "velkarn/engine/realization.h"

#include "velkarn/engine/realization_messages.h"
#include "velkarn/engine/string_grid.h"
#include "velkarn/engine/sum_of_products.h"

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

CoverReading ReadCoverToRealize(const std::string& text) {
  if (text.empty()) {
    return {std::nullopt,
            RealizationOutcome::NoFunction,
            {{kNoTermsMessage, "Information", NoticeIcon::Warning}}};
  }
  ParsedSum parsed = ParseSumOfProducts(text);
  if (!parsed.Ok()) {
    return {std::nullopt, RealizationOutcome::Refused, {CorruptFunctionNotice(parsed)}};
  }
  return {Cover{std::move(parsed.Products)}, RealizationOutcome::Refused, {}};
}

Realization Realize(const CoverReading& reading, const Design& design) {
  if (reading.cover) return Realize(*reading.cover, design);
  Realization refused;
  refused.outcome = reading.refusal;
  refused.design = design;
  refused.messages = reading.messages;
  return refused;
}

}  // namespace velkarn::engine
