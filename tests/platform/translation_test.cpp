/*
 * Tests Arg and Translate. Arg puts a value in place of the lowest-numbered "%" marker in a text.
 * Translate returns the source text, filling "%n" with a count, until a translation function is
 * installed; once one is installed, Translate returns that function's result instead.
 */
#include "platform/ports/translation.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ArgTest, ReplacesTheLowestMarkerWhereverItStands) {
  const struct {
    std::string text;
    std::string value;
    std::string expected;
  } cases[] = {
      {"Term %1: in %2", "5", "Term 5: in %2"},
      {"%2 after %1", "a", "%2 after a"},
      {"%1 and %1", "x", "x and x"},
      {"no marker", "x", "no marker"},
      {"100% sure %1", "x", "100% sure x"},
      {"ends in %", "x", "ends in %"},
      // A value that holds a marker is not read again.
      {"\"%1\" before closing?", "%1.vkf", "\"%1.vkf\" before closing?"},
  };
  for (const auto& c : cases) EXPECT_EQ(Arg(c.text, c.value), c.expected) << c.text;
  // After "%1" is filled in, "%2" is the lowest marker left, so the second call fills it with the
  // number 2.
  EXPECT_EQ(Arg(Arg("Found: %1 (at least %2)", "3 products"), 2), "Found: 3 products (at least 2)");
}

// A translation function that shows which context, source and count it received. A count of -1
// appears when Translate is called without one.
std::string Bracketed(const char* context, const char* source, const char*, int count) {
  return std::string(context) + "[" + source + "]" + std::to_string(count);
}

TEST(TranslateTest, KeepsTheTextUntilATranslationIsInstalled) {
  EXPECT_EQ(Translate("velkarn::MainWindow", "No printer installed!   "),
            "No printer installed!   ");
  EXPECT_EQ(Translate("velkarn::FunctionRuns", "%n products", nullptr, 12), "12 products");
  // With no translation installed, every "%n" takes the count: both become 3.
  EXPECT_EQ(Translate("velkarn::FunctionRuns", "%n of %n", nullptr, 3), "3 of 3");

  InstallTranslation(&Bracketed);
  EXPECT_EQ(Translate("velkarn::MainWindow", "Save"), "velkarn::MainWindow[Save]-1");
  // The installed function's result is returned as it is: "%n" is not filled in afterwards.
  EXPECT_EQ(Translate("c", "%n x", nullptr, 2), "c[%n x]2");
  // Installing null goes back to returning the source text. This keeps the later tests in this
  // program untranslated.
  InstallTranslation(nullptr);
  EXPECT_EQ(Translate("velkarn::MainWindow", "Save"), "Save");
}

}  // namespace
}  // namespace platform
