#pragma once

#include <string>

#include "platform/ports/ui.h"
#include "velkarn/function/function_model.h"
#include "velkarn/realization/term_text.h"
#include "velkarn/shell/forms.h"

namespace velkarn {

// Checks the literal text in Edit2 and normalizes it: the distinct product terms
// in the order first typed, each written from x9 down to x0, joined by "+".
// Returns 0 for an empty (or all-blank) text, which becomes the empty function;
// -1 after showing why the text is refused; 1 when Edit2 holds the normalized
// text. While it runs, ListBox1 and ListBoxONEf hold PosMask and NegMask of each
// distinct term.
int CheckLiteralFunction(Forms& forms);
int CheckLiteralFunction(SFunctionDef& function, platform::Ui& ui);

std::string RemoveSpaces(const std::string& text);
// Drops trailing "+" (leaving at least one character), then refuses any
// character other than "x", a digit, "~" and "+". False after the message.
bool CheckCharacters(std::string& text, platform::Ui& ui);
// Every run of one repeated character becomes one character: "x11" -> "x1".
std::string CollapseRepeats(const std::string& text);
// Adds the masks of one product term to ListBox1 / ListBoxONEf unless present.
// A variable named both ways is negated. -1 after a message, else 0.
int ParseProduct(const std::string& term, SFunctionDef& function, platform::Ui& ui);
// Sets the flag of "xN" or "~xN"; shorter tokens are ignored. -1 after a message.
int ParseLiteral(const std::string& token, LiteralFlags& positive, LiteralFlags& negative,
                 platform::Ui& ui);

}  // namespace velkarn
