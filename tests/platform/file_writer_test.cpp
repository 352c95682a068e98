#include "platform/files/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "tests/support/temporary_folder.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

class FileWriterTest : public ::testing::Test {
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
  static ino_t Inode(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  }

  testing_support::TemporaryFolder folder;
};

// While the content is made, it goes to a file of its own beside the target, under a
// new name on every save; the target changes only with the rename at the end.
TEST_F(FileWriterTest, SaveReplacesTheWholeFileThroughAFreshTemporaryAndKeepsItsPermissions) {
  const std::string path = folder.PathOf("t.txt");
  WriteRaw(path, "an older and longer text");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  std::vector<std::string> temporaries;
  auto produce = [&](std::ostream& out) {
    for (const std::string& name : Names(folder.path())) {
      if (name == "t.txt") continue;
      temporaries.push_back(name);
      const fs::file_status status = fs::symlink_status(folder.PathOf(name));
      EXPECT_EQ(status.type(), fs::file_type::regular) << name;
      EXPECT_EQ(status.permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(ReadRaw(path), "an older and longer text");
    out << "new\r\n";
    return true;
  };
  for (int save = 0; save < 2; ++save) {
    const SaveResult saved = SaveToFile(path, produce);
    ASSERT_TRUE(saved) << saved.failure;
    EXPECT_EQ(saved.failure, "");
    EXPECT_EQ(ReadRaw(path), "new\r\n");
    WriteRaw(path, "an older and longer text");
  }
  ASSERT_EQ(temporaries.size(), 2u);
  EXPECT_EQ(temporaries[0].rfind(".t.txt.", 0), 0u) << temporaries[0];
  EXPECT_NE(temporaries[0], temporaries[1]);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"t.txt"});

  // A new file gets the permissions of the umask, not the temporary's private ones.
  const mode_t previous = umask(022);
  ASSERT_TRUE(SaveToFile(folder.PathOf("new.txt"), "x"));
  umask(previous);
  EXPECT_EQ(fs::status(folder.PathOf("new.txt")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

// A save that fails while its temporary file is written leaves the old file as it
// was: the file-size limit stops the write half-way, or the content cannot be made.
TEST_F(FileWriterTest, FailedWriteKeepsTheOldFileAndTellsWhy) {
  const std::string path = folder.PathOf("t.txt");
  WriteRaw(path, "old");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 4;
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const SaveResult saved = SaveToFile(path, "a text longer than four bytes");
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved);
  EXPECT_EQ(saved.failure, "File too large");
  EXPECT_EQ(ReadRaw(path), "old");
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"t.txt"});

  const SaveResult unmade = SaveToFile(path, [](std::ostream& out) {
    out << "half a picture";
    return false;
  });
  EXPECT_EQ(unmade.failure, "The content could not be made");
  EXPECT_EQ(ReadRaw(path), "old");
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"t.txt"});
}

TEST_F(FileWriterTest, SaveThatCannotReplaceTheTargetLeavesEverythingAsItWas) {
  fs::create_directories(folder.PathOf("folder/inside"));
  struct Case {
    std::string path;
    const char* failure;
  } cases[] = {
      {folder.PathOf("nowhere/t.txt"), "No such file or directory"},
      {folder.PathOf("folder"), "Is a directory"},
      {"", "No such file or directory"},
  };
  for (const Case& c : cases) {
    const SaveResult saved = SaveToFile(c.path, "x");
    EXPECT_FALSE(saved) << c.path;
    EXPECT_EQ(saved.failure, c.failure) << c.path;
  }
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"folder"});
  EXPECT_EQ(Names(folder.PathOf("folder")), std::set<std::string>{"inside"});
}

TEST_F(FileWriterTest, AFileNobodyMayWriteIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  const std::string path = folder.PathOf("t.txt");
  WriteRaw(path, "old");
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_EQ(SaveToFile(path, "new").failure, "Permission denied");
  EXPECT_EQ(ReadRaw(path), "old");
}

// Saving over a symbolic link writes to the file it points to, which may not exist
// yet or lie in another folder; the link stays a link.
TEST_F(FileWriterTest, SaveWritesThroughSymbolicLinks) {
  fs::create_directories(folder.PathOf("real"));
  fs::create_directories(folder.PathOf("links"));
  WriteRaw(folder.PathOf("real/f.vkf"), "old");
  fs::create_symlink(folder.PathOf("real/f.vkf"), folder.PathOf("links/absolute"));
  fs::create_symlink("../real/f.vkf", folder.PathOf("links/relative"));
  fs::create_symlink("relative", folder.PathOf("links/chain"));
  fs::create_symlink("../real/new.vkf", folder.PathOf("links/dangling"));
  fs::create_symlink("loop", folder.PathOf("links/loop"));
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
    const SaveResult saved = SaveToFile(folder.PathOf(c.link), c.link);
    ASSERT_TRUE(saved) << c.link << ": " << saved.failure;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.PathOf(c.link)))) << c.link;
    EXPECT_EQ(ReadRaw(folder.PathOf(c.target)), c.link);
  }
  EXPECT_EQ(SaveToFile(folder.PathOf("links/loop"), "x").failure,
            "Too many levels of symbolic links");
  EXPECT_EQ(Names(folder.PathOf("real")), (std::set<std::string>{"f.vkf", "new.vkf"}));
  EXPECT_EQ(Names(folder.PathOf("links")),
            (std::set<std::string>{"absolute", "chain", "dangling", "loop", "relative"}));
}

// A device is written where it is, never replaced by a regular file, and its write
// error is the save's failure; a link to one stays a link.
TEST_F(FileWriterTest, CharacterDevicesAreWrittenInPlace) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  fs::create_symlink("/dev/full", folder.PathOf("full.png"));
  EXPECT_TRUE(SaveToFile("/dev/null", "anything"));
  for (const std::string& path : {std::string("/dev/full"), folder.PathOf("full.png")}) {
    EXPECT_EQ(SaveToFile(path, "anything").failure, "No space left on device") << path;
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.PathOf("full.png"))));
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"full.png"});
}

// A content maker that throws has its exception come through, and the save closes what
// it opened: in place (a device) as well as through a temporary file.
TEST_F(FileWriterTest, AThrowingContentMakerLeavesNoDescriptorOpen) {
  auto openDescriptors = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  const auto before = openDescriptors();
  for (const std::string& path : {std::string("/dev/null"), folder.PathOf("out.txt")}) {
    EXPECT_THROW(SaveToFile(path,
                            [](std::ostream& out) -> bool {
                              out << "half";
                              throw std::runtime_error("given up");
                            }),
                 std::runtime_error)
        << path;
    EXPECT_EQ(openDescriptors(), before) << path;
  }
  EXPECT_TRUE(Names(folder.path()).empty());
}

// A FIFO is written to its reader; without a reader the save fails at once instead of
// waiting for one.
TEST_F(FileWriterTest, AFifoIsWrittenToItsReader) {
  const std::string fifo = folder.PathOf("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(SaveToFile(fifo, "x").failure, "No such device or address");

  // The pipe's buffer holds the short text, so the reader reads once the save is done.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(SaveToFile(fifo, "through the pipe"));
  char buffer[64] = {};
  const ssize_t n = read(reader, buffer, sizeof buffer);
  close(reader);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "through the pipe");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"pipe"});
}

// /dev/stdout redirected to a file names the open descriptor: the save goes into that
// file, which the caller's descriptor still refers to afterwards.
TEST_F(FileWriterTest, ADescriptorLinkIsWrittenIntoItsOpenFile) {
  const std::string path = folder.PathOf("out.txt");
  WriteRaw(path, "earlier output");
  const int fd = open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  const ino_t inode = Inode(path);
  const SaveResult saved = SaveToFile("/dev/fd/" + std::to_string(fd), "picture");
  close(fd);
  ASSERT_TRUE(saved) << saved.failure;
  EXPECT_EQ(ReadRaw(path), "picture");
  EXPECT_EQ(Inode(path), inode);
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"out.txt"});
}

}  // namespace
}  // namespace platform::files
