#include "velkarn/engine/realization_records.h"

namespace velkarn::engine {

int RecordElement(Circuit& model, const Element& element) {
  // Checked before the call so that the model's own partial-diagram report stays quiet.
  if (model.ElementCount >= kMaxElements) throw RealizationRefused(kElementLimitMessage);
  return model.AddElement(element);
}

int RecordOutputGroup(Circuit& model) {
  if (model.GroupCount >= kMaxOutputGroups) throw RealizationRefused(kGroupLimitMessage);
  return model.PushOutputGroup();
}

}  // namespace velkarn::engine
