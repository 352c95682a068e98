/*
 * Parses decimal text into a 32-bit integer; ReadWholeNumber wraps ParseWholeNumber and gives 0
 * wherever it finds no number.
 */
#include "rovelin/core/whole_number.h"

#include <cctype>
#include <limits>

namespace rovelin {

std::optional<std::int32_t> ParseWholeNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Empty, all-blank or sign-only text has no digits left here and is refused.
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // The bound is one past the largest int so that "-2147483648" gets through; checking after
    // each digit keeps the 64-bit value from overflowing on long texts.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // After the sign is applied, only a positive 2147483648 can still be out of range.
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t ReadWholeNumber(const std::string& text) { return ParseWholeNumber(text).value_or(0); }

}  // namespace rovelin
