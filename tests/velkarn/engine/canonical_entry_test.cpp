/*
 * Checks the rules for typed canonical terms. IsTermText validates one text and fills in notices,
 * AddTerm places a term into a group through a TermLookup built by GroupLookup, and
 * TermCountRefusal checks a whole document against kMaxTerms. Notices are compared exactly,
 * including text, caption and icon.
 */
#include "velkarn/document/canonical_entry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velkarn {
namespace {

using ::testing::ElementsAre;

TEST(CanonicalEntryRules, TypedTextsAreCheckedInOrder) {
  struct Case {
    const char* text;
    bool accepted;
    engine::Notices notices;
  };
  const engine::Notice digits{"Only digits are allowed!", "Warning", engine::NoticeIcon::Warning};
  const engine::Notice range{"Number entered exceeds the range of allowed values! ", "Warning",
                             engine::NoticeIcon::Warning};
  const engine::Notice leadingZero{"Remove zero preciding the number! ", "Warning",
                                   engine::NoticeIcon::Warning};
  // The cases fix the order of checks: non-digits first, then length (five characters is too long
  // even when all are zeros), then range, then a leading zero. A lone 0 is accepted.
  const Case cases[] = {
      {"", false, {}},
      {"0", true, {}},
      {"1023", true, {}},
      {"12a", false, {digits}},
      {"-1", false, {digits}},
      {"00000", false, {engine::Notice::Plain("The number you have entered is too long!")}},
      {"1024", false, {range}},
      // A zero before the number is checked last.
      {"0999", false, {leadingZero}},
      {"01", false, {leadingZero}},
  };
  for (const Case& c : cases) {
    engine::Notices notices;
    EXPECT_EQ(IsTermText(c.text, notices), c.accepted) << c.text;
    EXPECT_EQ(notices, c.notices) << c.text;
  }
}

TEST(CanonicalEntryRules, AddedTermsGoInAscendingPlaceAndOnceOverAllGroups) {
  FunctionDocument function;
  TermLookup lookup = GroupLookup(function);
  EXPECT_EQ(AddTerm(function, lookup, 0, "12").index, 0);
  // Placement is numeric, not textual: "3" goes before "12", so its index is 0.
  EXPECT_EQ(AddTerm(function, lookup, 0, "3").index, 0);
  EXPECT_EQ(AddTerm(function, lookup, 2, "7").index, 0);
  EXPECT_EQ(AddTerm(function, lookup, 7, "5").index, 1);  // a group out of range is Ones
  EXPECT_THAT(function.Ones, ElementsAre("3", "5", "12"));
  EXPECT_THAT(function.DontCares, ElementsAre("7"));

  // A term already in any group is refused, and the notice names the group that holds it.
  const TermAddition twice = AddTerm(function, lookup, 1, "7");
  EXPECT_EQ(twice.result, TermAdded::Duplicate);
  EXPECT_EQ(twice.notices,
            (engine::Notices{{"Entered value exists in the group of: Don't cares!   ", "Warning!",
                              engine::NoticeIcon::Information}}));
  // Zeros stay empty, so the refused term was stored nowhere.
  EXPECT_TRUE(function.Zeros.empty());
  EXPECT_EQ(AddTerm(function, lookup, 1, "x").result, TermAdded::BadText);
}

TEST(CanonicalEntryRules, OnesAndDontCaresTogetherHoldAtMostTheLimit) {
  FunctionDocument function;
  for (int term = 0; term < kMaxTerms - 1; ++term) function.Ones.push_back(std::to_string(term));
  function.Zeros = {"1023"};  // Zeros do not count
  TermLookup lookup = GroupLookup(function);
  EXPECT_EQ(TermCountRefusal(function), std::nullopt);

  function.Zeros.clear();
  // The lookup is rebuilt after the vectors were edited directly, since AddTerm consults it.
  lookup = GroupLookup(function);
  // Ones plus don't-cares now reach kMaxTerms exactly, which is still allowed.
  EXPECT_EQ(AddTerm(function, lookup, 2, "1023").result, TermAdded::Added);
  const TermAddition full = AddTerm(function, lookup, 0, "5");  // full before duplicate
  EXPECT_EQ(full.result, TermAdded::TooMany);
  EXPECT_EQ(full.notices, (engine::Notices{engine::Notice::Plain(
                              "Too many terms entered! Delete one if you want to add another")}));
  // A total exactly at the limit is not refused.
  EXPECT_EQ(TermCountRefusal(function), std::nullopt);

  function.Ones.push_back("1023");  // as a file may hold it
  // A duplicate pushed straight into Ones still counts, taking the total one past the limit.
  EXPECT_EQ(TermCountRefusal(function),
            engine::Notice::Plain(
                "There is too much of terms written!\nMaximal number of terms is 1024"));
}

}  // namespace
}  // namespace velkarn
