#include "platform/files/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/temporary_folder.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  void WriteRaw(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in a folder: a save leaves no temporary file behind.
  std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  }

  testing_support::TemporaryFolder folder;
};

TEST_F(TextFileTest, ReadsCrLfAndLfLinesAlike) {
  struct Case {
    const char* content;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\n", {""}},
  };
  for (const Case& c : cases) {
    WriteRaw(folder.PathOf("t.txt"), c.content);
    EXPECT_EQ(ReadLines(folder.PathOf("t.txt")), c.lines) << c.content;
  }
  EXPECT_FALSE(ReadLines(folder.PathOf("missing.txt")).has_value());
}

TEST_F(TextFileTest, SaveReplacesTheWholeFileAndKeepsItsPermissions) {
  const std::string path = folder.PathOf("t.txt");
  WriteRaw(path, "an older and longer text");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  const SaveResult saved = WriteLinesAtomically(path, {"new", ""});
  ASSERT_TRUE(saved) << saved.failure;
  EXPECT_EQ(saved.failure, "");
  EXPECT_EQ(ReadRaw(path), "new\r\n\r\n");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"t.txt"});
}

// A save that fails after its temporary file was written leaves the old file as it
// was: the file-size limit stops the write half-way.
TEST_F(TextFileTest, FailedWriteKeepsTheOldFileAndTellsWhy) {
  const std::string path = folder.PathOf("t.txt");
  WriteRaw(path, "old");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 4;
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const SaveResult saved = WriteTextAtomically(path, "a text longer than four bytes");
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved);
  EXPECT_EQ(saved.failure, "File too large");
  EXPECT_EQ(ReadRaw(path), "old");
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"t.txt"});
}

TEST_F(TextFileTest, SaveThatCannotReplaceTheTargetLeavesEverythingAsItWas) {
  fs::create_directories(folder.PathOf("folder/inside"));
  struct Case {
    std::string path;
    const char* failure;
  } cases[] = {
      {folder.PathOf("nowhere/t.txt"), "No such file or directory"},
      {folder.PathOf("folder"), "Is a directory"},  // found at rename, after the write
  };
  for (const Case& c : cases) {
    const SaveResult saved = WriteLinesAtomically(c.path, {"x"});
    EXPECT_FALSE(saved) << c.path;
    EXPECT_EQ(saved.failure, c.failure) << c.path;
  }
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"folder"});
  EXPECT_EQ(Names(folder.PathOf("folder")), std::set<std::string>{"inside"});
}

// Saving over a symbolic link writes to the file it points to, which may not exist
// yet or lie in another folder; the link stays a link.
TEST_F(TextFileTest, SaveWritesThroughSymbolicLinks) {
  fs::create_directories(folder.PathOf("real"));
  fs::create_directories(folder.PathOf("links"));
  WriteRaw(folder.PathOf("real/f.vkf"), "old");
  fs::create_symlink(folder.PathOf("real/f.vkf"), folder.PathOf("links/absolute"));
  fs::create_symlink("../real/f.vkf", folder.PathOf("links/relative"));
  fs::create_symlink("relative", folder.PathOf("links/chain"));
  fs::create_symlink("../real/new.vkf", folder.PathOf("links/dangling"));
  const struct {
    const char* link;
    const char* target;
  } cases[] = {
      {"links/absolute", "real/f.vkf"},
      {"links/relative", "real/f.vkf"},
      {"links/chain", "real/f.vkf"},
      {"links/dangling", "real/new.vkf"},
  };
  for (const auto& c : cases) {
    const SaveResult saved = WriteTextAtomically(folder.PathOf(c.link), c.link);
    ASSERT_TRUE(saved) << c.link << ": " << saved.failure;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.PathOf(c.link)))) << c.link;
    EXPECT_EQ(ReadRaw(folder.PathOf(c.target)), c.link);
  }
  EXPECT_EQ(Names(folder.PathOf("real")), (std::set<std::string>{"f.vkf", "new.vkf"}));
  EXPECT_EQ(Names(folder.PathOf("links")),
            (std::set<std::string>{"absolute", "chain", "dangling", "relative"}));
}

TEST(TemporaryFolderTest, EachTestGetsItsOwnFolderRemovedAfterwards) {
  fs::path first, second;
  {
    testing_support::TemporaryFolder a, b;
    first = a.path();
    second = b.path();
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::is_empty(first));
    fs::create_directories(a.PathOf("locked/inner"));
    fs::permissions(a.PathOf("locked"), fs::perms::owner_read);
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
}

}  // namespace
}  // namespace platform::files
