/*
 * Tests the platform text helpers. ReadLines splits CRLF or LF text into lines and gives no value
 * for a missing file. WriteLinesAtomically ends every line with CRLF and returns false when it
 * cannot write.
 */
#include <unistd.h>

#include <filesystem>

#include "tests/velkarn/files/files_fixture.h"

namespace velkarn::testing {
namespace {

using platform::files::ReadLines;
using platform::files::WriteLinesAtomically;

class TextFileTest : public FilesFixture {};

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
    WriteRaw("t.txt", c.content);
    EXPECT_EQ(ReadLines(PathOf("t.txt")), c.lines) << c.content;
  }
  EXPECT_FALSE(ReadLines(PathOf("missing.txt")).has_value());
}

TEST_F(TextFileTest, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
  WriteRaw("t.txt", "old");
  ASSERT_TRUE(WriteLinesAtomically(PathOf("t.txt"), {"new", ""}));
  // Each line, the empty last one too, gets its own CRLF.
  EXPECT_EQ(ReadRaw("t.txt"), "new\r\n\r\n");
  EXPECT_FALSE(WriteLinesAtomically(PathOf("nowhere/t.txt"), {"x"}));
  // No temporary file stays behind.
  int entries = 0;
  // After a success and a failure, only t.txt remains in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace velkarn::testing
