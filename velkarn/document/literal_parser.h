#pragma once

#include <cstddef>
#include <string>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/notice.h"
#include "velkarn/engine/term_text.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn {

// The refusal of an empty product term: "+x1" or a lone "+".
inline constexpr const char* kEmptyProductMessage =
    VELKARN_TEXT("velkarn::Notice",
                 "An empty product term has been used!\nEvery product term must contain a "
                 "variable from x0 to x9!");

// Checks the literal text in FunctionText and normalizes it: the distinct product terms
// in the order first typed, each written from x9 down to x0, joined by "+".
// Returns 0 for an empty (or all-blank) text, which becomes the empty function;
// -1 when the text is refused (an empty product such as "+x1" too), with the reason
// appended to `notices`; 1 when FunctionText holds the normalized text. The canonical
// lists are emptied. After a refusal `faultAt`, when given, is the byte in FunctionText
// (as the refusal leaves it) where the fault begins: the forbidden character, the
// product or literal that names no variable, the "+" of an empty product.
int CheckLiteralFunction(FunctionDocument& function, engine::Notices& notices,
                         std::size_t* faultAt = nullptr);

// The literal entry's OK after an accepted check: the text becomes the function and
// its backup, the canonical lists are emptied, and the function is a literal one.
void AdoptLiteralText(FunctionDocument& function);

std::string RemoveSpaces(const std::string& text);
// Drops trailing "+" (leaving at least one character), then refuses any
// character other than "x", a digit, "~" and "+". False after the notice, with
// `faultAt` (when given) the index of the character.
bool CheckCharacters(std::string& text, engine::Notices& notices, std::size_t* faultAt = nullptr);
// Every run of one repeated character becomes one character: "x11" -> "x1".
std::string CollapseRepeats(const std::string& text);
// The masks of one product term; a variable named both ways is negated. -1 after a
// notice, with `faultAt` (when given) the index in the term where the fault begins;
// else 0.
int ParseProduct(const std::string& term, int& posMask, int& negMask, engine::Notices& notices,
                 std::size_t* faultAt = nullptr);
// Sets the flag of "xN" or "~xN"; shorter tokens are ignored. -1 after a notice.
int ParseLiteral(const std::string& token, engine::LiteralFlags& positive,
                 engine::LiteralFlags& negative, engine::Notices& notices);

}  // namespace velkarn
