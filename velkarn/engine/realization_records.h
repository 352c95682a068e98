#pragma once

#include <stdexcept>
#include <string>

#include "velkarn/engine/circuit.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn::engine {

// A realization that cannot be recorded: the model is full, or the request does not
// fit the function. The message is the one the user is shown.
class RealizationRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kElementLimitMessage = VELKARN_TEXT(
    "velkarn::Notice", "Realization impossible! \n\rThe circuit needs more than 1024 elements.   ");
inline constexpr const char* kGroupLimitMessage =
    VELKARN_TEXT("velkarn::Notice",
                 "Realization impossible! \n\rThe circuit needs more than 16 groups of "
                 "demultiplexer outputs.   ");

// AddElement and PushOutputGroup that refuse, by throwing RealizationRefused, instead
// of dropping a record the circuit needs: a parent must never point at a missing child.
int RecordElement(Circuit& model, const Element& element);
int RecordOutputGroup(Circuit& model);

}  // namespace velkarn::engine
