#pragma once

#include <string>

#include "velkarn/document/function_document.h"
#include "velkarn/engine/notice.h"
#include "velkarn/engine/term_text.h"

namespace velkarn {

// The refusal of an empty product term: "+x1" or a lone "+".
inline constexpr const char* kEmptyProductMessage =
    "An empty product term has been used!\nEvery product term must contain a variable from x0 "
    "to x9!";

// Checks the literal text in FunctionText and normalizes it: the distinct product terms
// in the order first typed, each written from x9 down to x0, joined by "+".
// Returns 0 for an empty (or all-blank) text, which becomes the empty function;
// -1 when the text is refused (an empty product such as "+x1" too), with the reason
// appended to `notices`; 1 when FunctionText holds the normalized text. The canonical
// lists are emptied.
int CheckLiteralFunction(FunctionDocument& function, Notices& notices);

// The literal entry's OK after an accepted check: the text becomes the function and
// its backup, the canonical lists are emptied, and the function is a literal one.
void AdoptLiteralText(FunctionDocument& function);

std::string RemoveSpaces(const std::string& text);
// Drops trailing "+" (leaving at least one character), then refuses any
// character other than "x", a digit, "~" and "+". False after the notice.
bool CheckCharacters(std::string& text, Notices& notices);
// Every run of one repeated character becomes one character: "x11" -> "x1".
std::string CollapseRepeats(const std::string& text);
// The masks of one product term; a variable named both ways is negated. -1 after a
// notice, else 0.
int ParseProduct(const std::string& term, int& posMask, int& negMask, Notices& notices);
// Sets the flag of "xN" or "~xN"; shorter tokens are ignored. -1 after a notice.
int ParseLiteral(const std::string& token, LiteralFlags& positive, LiteralFlags& negative,
                 Notices& notices);

}  // namespace velkarn
