/*
 * Translate passes texts to an installed translation function, or else fills in their count
 * itself. Arg fills Qt-style numbered markers, so window logic can format texts without Qt.
 */
#include "platform/ports/translation.h"

#include <atomic>

namespace platform {

namespace {

// Atomic, so that an installation and a concurrent Translate call do not race on the pointer.
std::atomic<TranslationFunction> installed{nullptr};

// "%n" in a text with a count, as Qt shows a source text that has no translation.
std::string WithCount(std::string text, int count) {
  const std::string number = std::to_string(count);
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
    text.replace(at, 2, number);
    // Skips past the inserted number, so the next search starts after it: "%n of %n" with 3 gives
    // "3 of 3".
    at += number.size();
  }
  return text;
}

}  // namespace

std::string Translate(const char* context, const char* source, const char* disambiguation,
                      int count) {
  if (TranslationFunction translation = installed.load())
    return translation(context, source, disambiguation, count);
  // A negative count means the text has no count, so "%n" stays as written.
  return count >= 0 ? WithCount(source, count) : std::string(source);
}

void InstallTranslation(TranslationFunction translation) { installed.store(translation); }

std::string Arg(std::string text, const std::string& value) {
  char lowest = 0;
  // Finds the lowest digit after any '%': in "Term %2: %1" it is '1'. A '%' at the end reads as no
  // digit.
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
    const char digit = at + 1 < text.size() ? text[at + 1] : 0;
    if (digit >= '1' && digit <= '9' && (lowest == 0 || digit < lowest)) lowest = digit;
  }
  if (lowest == 0) return text;
  const std::string marker{'%', lowest};
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
    text.replace(at, 2, value);
    // Skipping the inserted value keeps a value that itself contains the marker from being
    // replaced again, which would otherwise never end.
    at += value.size();
  }
  return text;
}

std::string Arg(std::string text, long long value) {
  return Arg(std::move(text), std::to_string(value));
}

}  // namespace platform
