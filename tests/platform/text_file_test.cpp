/*
 * Tests ReadLines on raw bytes and tests the temporary folder the file tests rely on. The fixture
 * writes each case in binary mode so that "\r\n" reaches the disk unchanged, then reads it back. A
 * fresh TemporaryFolder backs every test and must leave nothing behind.
 */
#include "platform/files/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temporary_folder.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  void WriteRaw(const std::string& path, const std::string& content) {
    // Binary mode writes the bytes exactly, so the CRLF cases really reach the reader with "\r" in
    // them.
    std::ofstream(path, std::ios::binary) << content;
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
  // A file that cannot be opened gives no value, not an empty list.
  EXPECT_FALSE(ReadLines(folder.PathOf("missing.txt")).has_value());
}

TEST(TemporaryFolderTest, EachTestGetsItsOwnFolderRemovedAfterwards) {
  fs::path first, second;
  {
    testing_support::TemporaryFolder a, b;
    first = a.path();
    second = b.path();
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::is_empty(first));
    // The test leaves a subfolder whose parent allows only the owner to read. The destructor must
    // still delete the whole folder.
    fs::create_directories(a.PathOf("locked/inner"));
    fs::permissions(a.PathOf("locked"), fs::perms::owner_read);
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
}

}  // namespace
}  // namespace platform::files
