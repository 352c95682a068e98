#pragma once

#include <concepts>
#include <string>

namespace platform {

// A text of the window logic in the language the program shows. The text is written in the
// program's own language and named with its context, so that Qt's translation tools find it:
//   Translate("MainWindow", "No printer installed!   ")
// With a count, "%n" in the text stands for it and a translation may choose the plural form:
//   Translate("FunctionRuns", "%n products", nullptr, 3)
// Until a program installs its translation the text stays as written, so the tests and the
// command-line programs see the original texts.
std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int count = -1);

// Marks a text where it is written, for Qt's translation tools (which read it as
// QT_TRANSLATE_NOOP), when it is translated later by Translate(context, text).
#define VR_TEXT(context, text) text

// What Translate calls once a program has installed it: the Qt programs hand it Qt's own
// translation.
using TranslationFunction = std::string (*)(const char* context, const char* source,
                                            const char* disambiguation, int count);
void InstallTranslation(TranslationFunction translation);

// The text with its lowest-numbered marker ("%1" ... "%9") replaced by the value wherever
// it stands, as QString::arg does: Arg("Term %1: %2", "5") is "Term 5: %2".
std::string Arg(std::string text, const std::string& value);
std::string Arg(std::string text, long long value);
// A character would be taken for its code ("48" for '0'): write it as a string.
template <std::same_as<char> Character>
std::string Arg(std::string text, Character value) = delete;

}  // namespace platform
