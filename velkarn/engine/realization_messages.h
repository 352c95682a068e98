/*
 * Holds the texts of the Realization command's messages, each marked by VELKARN_TEXT under the
 * "velkarn::Notice" context, together with two builders of Notice values. CorruptFunctionNotice
 * picks a template by the parser's fault kind and fills its markers from FaultValues in order.
 * MdSizesNotice fills in the variable count. Both go through Notice::Filled, so each notice keeps
 * its template and values for the windows to translate, while Text holds the filled string that
 * the command line prints.
 */
#pragma once

#include <string>

#include "velkarn/engine/notice.h"
#include "velkarn/engine/sum_of_products.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn::engine {

// Texts of the Realization command's messages.
inline constexpr const char* kNoTermsMessage =
    VELKARN_TEXT("velkarn::Notice", "No terms entered!   ");
// The default text of the "Warning!" notice that Realize gives when an address count falls short.
inline constexpr const char* kTooFewAddressInputsMessage = VELKARN_TEXT(
    "velkarn::Notice",
    "Realization impossible! \n\rThe number of supplied address inputs is not sufficient!   ");
inline constexpr const char* kMdStructureImpossibleMessage = VELKARN_TEXT(
    "velkarn::Notice", "Realization impossible in the multiplexer and demultiplexer structure.   ");
// Shown by Realize, with an "Information" caption, for any cover that IsConstant accepts.
inline constexpr const char* kConstantFunctionMessage =
    VELKARN_TEXT("velkarn::Notice",
                 "Realization impossible! \n\rThe function is constant: it needs no circuit.   ");

// A function text that is not a sum of products (a damaged project file): what is wrong,
// at the first wrong character.
inline Notice CorruptFunctionNotice(const ParsedSum& parsed) {
  // SumFault::None leaves this empty, so a notice built for a successful parse has empty Text.
  const char* text = "";
  switch (parsed.FaultKind) {
    case SumFault::EmptyText:
      text = VELKARN_TEXT("velkarn::Notice",
                          "Realization impossible! \n\rThe function text is not a sum of products: "
                          "the text is empty.   ");
      break;
    case SumFault::EmptyTerm:
      text = VELKARN_TEXT("velkarn::Notice",
                          "Realization impossible! \n\rThe function text is not a sum of products: "
                          "an empty term at position %1.   ");
      break;
    case SumFault::UnexpectedCharacter:
      // Two markers here: FaultValues must hold the character first and the position second, and a
      // missing value leaves its marker as written.
      text = VELKARN_TEXT("velkarn::Notice",
                          "Realization impossible! \n\rThe function text is not a sum of products: "
                          "unexpected \"%1\" at position %2.   ");
      break;
    case SumFault::MissingVariableNumber:
      text = VELKARN_TEXT("velkarn::Notice",
                          "Realization impossible! \n\rThe function text is not a sum of products: "
                          "\"x\" without a variable number at position %1.   ");
      break;
    case SumFault::UnfinishedLiteral:
      text = VELKARN_TEXT("velkarn::Notice",
                          "Realization impossible! \n\rThe function text is not a sum of products: "
                          "an unfinished literal at position %1.   ");
      break;
    case SumFault::VariableBothWays:
      text = VELKARN_TEXT("velkarn::Notice",
                          "Realization impossible! \n\rThe function text is not a sum of products: "
                          "the term \"%1\" names a variable both ways.   ");
      break;
    case SumFault::None:
      break;
  }
  // Every parse fault is shown with the "Error!" caption and the Error icon.
  return Notice::Filled(text, parsed.FaultValues, "Error!", NoticeIcon::Error);
}

// A multiplexer-and-demultiplexer size pair that does not share the function's variables.
inline Notice MdSizesNotice(int variables) {
  // For a 4-variable function, the value list is {"4"} and the text reads "...together have 4
  // address inputs...".
  return Notice::Filled(
      VELKARN_TEXT("velkarn::Notice",
                   "Realization impossible! \n\rThe multiplexer and the demultiplexer must "
                   "together have %1 address inputs, one for each variable of the function.   "),
      {std::to_string(variables)}, "Warning!", NoticeIcon::Warning);
}

}  // namespace velkarn::engine
