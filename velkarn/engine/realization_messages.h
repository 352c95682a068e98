#pragma once

#include <string>

#include "velkarn/engine/translatable_text.h"

namespace velkarn::engine {

// Texts of the Realization command's messages.
inline constexpr const char* kNoTermsMessage =
    VELKARN_TEXT("velkarn::Notice", "No terms entered!   ");
inline constexpr const char* kTooFewAddressInputsMessage = VELKARN_TEXT(
    "velkarn::Notice",
    "Realization impossible! \n\rThe number of supplied address inputs is not sufficient!   ");
inline constexpr const char* kMdStructureImpossibleMessage = VELKARN_TEXT(
    "velkarn::Notice", "Realization impossible in the multiplexer and demultiplexer structure.   ");
inline constexpr const char* kConstantFunctionMessage =
    VELKARN_TEXT("velkarn::Notice",
                 "Realization impossible! \n\rThe function is constant: it needs no circuit.   ");

// A function text that is not a sum of products (a damaged project file).
inline std::string CorruptFunctionMessage(const std::string& fault) {
  return "Realization impossible! \n\rThe function text is not a sum of products: " + fault +
         ".   ";
}

// A multiplexer-and-demultiplexer size pair that does not share the function's variables.
inline std::string MdSizesMessage(int variables) {
  return "Realization impossible! \n\rThe multiplexer and the demultiplexer must together have " +
         std::to_string(variables) + " address inputs, one for each variable of the function.   ";
}

}  // namespace velkarn::engine
