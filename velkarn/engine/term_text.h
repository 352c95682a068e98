#pragma once

#include <array>
#include <string>

namespace velkarn::engine {

// Flags of the literals seen in one product term, indexed by variable number.
using LiteralFlags = std::array<int, 10>;

// The number of distinct variables a function text names: "~x3x3" has 1.
int CountVariables(const std::string& text);
// "x5" or "~x5", and nothing else.
bool IsSingleLiteral(const std::string& text);
// "0" <-> "1", "~x3" -> "x3", "x3" -> "~x3".
std::string ComplementLiteral(const std::string& text);
// Sets negative[N] for "~xN" and positive[N] for "xN"; a token shorter than two
// characters, or whose number is not 0 to 9, is ignored.
void MarkLiteral(const std::string& token, LiteralFlags& positive, LiteralFlags& negative);

}  // namespace velkarn::engine
