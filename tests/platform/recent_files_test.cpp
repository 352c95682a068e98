/*
 * Tests the recent-files list. Add puts a path first, moves a repeated path to the front instead
 * of listing it twice, and keeps at most kLimit entries. Remove drops one entry. Assign replaces
 * the whole list with a stored one, first cleaning it.
 */
#include "platform/files/recent_files.h"

#include <gtest/gtest.h>

namespace platform::files {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentFiles, KeepsTheNewestFirstEachOnceAndAtMostFive) {
  RecentFiles recent;
  // Six adds with a limit of five push out the oldest, "a.vkf", and leave the newest first.
  for (const char* path : {"a.vkf", "b.vkf", "c.vkp", "d.vkf", "e.vkf", "f.vkp"}) recent.Add(path);
  EXPECT_EQ(recent.Paths(), (Paths{"f.vkp", "e.vkf", "d.vkf", "c.vkp", "b.vkf"}));

  recent.Add("c.vkp");  // opened again: moves to the top, not a second entry
  EXPECT_EQ(recent.Paths(), (Paths{"c.vkp", "f.vkp", "e.vkf", "d.vkf", "b.vkf"}));
  // The list is already full, so this only shows that a blank path leaves the count at kLimit.
  recent.Add("");
  EXPECT_EQ(recent.Paths().size(), RecentFiles::kLimit);
}

TEST(RecentFiles, RemovesAnEntryAndIgnoresOneItDoesNotHold) {
  RecentFiles recent;
  recent.Assign({"a.vkf", "b.vkf", "c.vkf"});
  recent.Remove("b.vkf");
  // Removing a path the list does not hold changes nothing and raises no error.
  recent.Remove("x.vkf");
  EXPECT_EQ(recent.Paths(), (Paths{"a.vkf", "c.vkf"}));
}

TEST(RecentFiles, TakesAStoredListCleanedOfBlanksRepeatsAndExtras) {
  RecentFiles recent;
  recent.Add("old.vkf");
  // Assign drops what was there ("old.vkf"), skips the blank and the second "a.vkf", and keeps the
  // first five that remain in their stored order, so "f.vkf" is cut.
  recent.Assign({"a.vkf", "", "b.vkf", "a.vkf", "c.vkf", "d.vkf", "e.vkf", "f.vkf"});
  EXPECT_EQ(recent.Paths(), (Paths{"a.vkf", "b.vkf", "c.vkf", "d.vkf", "e.vkf"}));
  recent.Assign({});
  EXPECT_TRUE(recent.Paths().empty());
}

}  // namespace
}  // namespace platform::files
