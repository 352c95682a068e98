// The writer of every save and export, into a scratch folder laid out by the input: the
// first byte chooses what the target OUT is (missing, a file, a hard link, symbolic
// links to a file, to nothing, along a chain, into a missing folder or in a loop, a
// folder, a FIFO, a link to /dev/null or /dev/full), the second which links to a
// victim file are planted beside it under the names a writer might take, the third the
// mode of a file there, the fourth whether the content is made, given up or thrown
// away halfway; the rest is the content. Afterwards the folder is as before except for
// the one file the save writes: the target, or the file its links end at, holding the
// content with the mode it had. Nothing planted is followed, nothing is left behind, and
// a save that cannot be done says so and changes nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/files/file_writer.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

enum Target {
  Missing,
  File,
  HardLink,
  LinkToFile,
  LinkToNothing,
  LinkChain,
  LinkIntoMissingFolder,
  Folder,
  LinkLoop,
  Fifo,
  LinkToNull,
  LinkToFull,
  kTargets
};

enum Making { Made, GivenUp, Thrown };

struct Entry {
  char type = '?';      // f file, l link, d folder, p FIFO
  std::string content;  // a file's bytes, a link's target
  unsigned mode = 0;
  bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

Snapshot Take(const fs::path& folder) {
  Snapshot snapshot;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
    struct stat info {};
    Entry entry;
    fuzzing::Require(lstat(item.path().c_str(), &info) == 0, "the folder can be read");
    if (S_ISLNK(info.st_mode)) {
      entry.type = 'l';
      entry.content = fs::read_symlink(item.path()).string();
    } else if (S_ISREG(info.st_mode)) {
      entry.type = 'f';
      entry.content = fuzzing::ReadBytes(item.path());
      entry.mode = info.st_mode & 07777;
    } else {
      entry.type = S_ISDIR(info.st_mode) ? 'd' : S_ISFIFO(info.st_mode) ? 'p' : '?';
    }
    snapshot[item.path().lexically_relative(folder).string()] = entry;
  }
  return snapshot;
}

void Lay(const fs::path& folder, Target target, unsigned plants, unsigned mode) {
  const fs::path out = folder / "OUT";
  fuzzing::WriteBytes(folder / "victim", "victim");
  fuzzing::WriteBytes(folder / "end", "old end");
  fs::permissions(folder / "end", static_cast<fs::perms>(mode));
  switch (target) {
    case Missing:
      break;
    case File:
    case HardLink:
      fuzzing::WriteBytes(out, "old");
      fs::permissions(out, static_cast<fs::perms>(mode));
      if (target == HardLink) fs::create_hard_link(out, folder / "partner");
      break;
    case LinkToFile:
      fs::create_symlink("end", out);
      break;
    case LinkToNothing:
      fs::create_symlink("nothing", out);
      break;
    case LinkChain:
      fs::create_symlink(folder / "end", folder / "link2");
      fs::create_symlink("link2", out);
      break;
    case LinkIntoMissingFolder:
      fs::create_symlink("missing/end", out);
      break;
    case Folder:
      fs::create_directory(out);
      break;
    case LinkLoop:
      fs::create_symlink("OUT", out);
      break;
    case Fifo:
      fuzzing::Require(mkfifo(out.c_str(), 0600) == 0, "a FIFO can be made");
      break;
    case LinkToNull:
      fs::create_symlink("/dev/null", out);
      break;
    case LinkToFull:
    case kTargets:
      fs::create_symlink("/dev/full", out);
      break;
  }
  const char* names[] = {"OUT.part", ".OUT.tmp", "OUT.tmp-0000", ".OUT.aaaaaaaaaa"};
  for (int k = 0; k < 4; ++k) {
    if (plants >> k & 1) fs::create_symlink("victim", folder / names[k]);
  }
}

// The name of the file a successful save writes, relative to the folder; empty when
// the save writes a device or cannot succeed.
std::string Written(Target target, bool emptyContent, bool& succeeds) {
  succeeds = true;
  switch (target) {
    case Missing:
    case File:
    case HardLink:
      return "OUT";
    case LinkToFile:
    case LinkChain:
      return "end";
    case LinkToNothing:
      return "nothing";
    case LinkToNull:
      return "";
    case LinkToFull:
      succeeds = emptyContent;
      return "";
    default:
      succeeds = false;
      return "";
  }
}

int OpenDescriptors() {
  return static_cast<int>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const auto target = static_cast<Target>(data[0] % kTargets);
  const unsigned plants = data[1], mode = 0600 | (data[2] & 077);
  const auto making = static_cast<Making>(data[3] % 3);
  const std::string content(reinterpret_cast<const char*>(data) + 4, size - 4);

  const fs::path folder = fuzzing::ScratchPath("writer");
  fs::remove_all(folder);
  fs::create_directories(folder);
  Lay(folder, target, plants, mode);
  const Snapshot before = Take(folder);

  const int descriptors = OpenDescriptors();
  std::string failure;
  bool thrown = false;
  try {
    const platform::files::SaveResult result =
        platform::files::SaveToFile(folder / "OUT", [&](std::ostream& out) {
          const std::size_t half = making == Made ? content.size() : content.size() / 2;
          out.write(content.data(), static_cast<std::streamsize>(half));
          if (making == Thrown) throw std::runtime_error("thrown away");
          return making == Made;
        });
    failure = result.failure;
  } catch (const std::runtime_error&) {
    thrown = true;
  }
  // A save that cannot begin never asks for the content.
  const bool begins =
      target != Folder && target != LinkLoop && target != Fifo && target != LinkIntoMissingFolder;
  fuzzing::Require(thrown == (making == Thrown && begins),
                   "the content maker's exception comes through");
  fuzzing::Require(OpenDescriptors() == descriptors, "the save closes what it opens");

  bool succeeds = false;
  const std::string written = Written(target, content.empty(), succeeds);
  succeeds = succeeds && making == Made;
  if (!thrown) {
    fuzzing::Require(failure.empty() == succeeds, "a save succeeds exactly when it can");
  }
  Snapshot expected = before;
  if (succeeds && !written.empty()) {
    const Snapshot after = Take(folder);
    const auto file = after.find(written);
    fuzzing::Require(file != after.end() && file->second.type == 'f',
                     "the save leaves a file where it wrote");
    const unsigned keptMode = before.count(written) ? before.at(written).mode : file->second.mode;
    expected[written] = Entry{'f', content, keptMode};
  }
  fuzzing::Require(Take(folder) == expected,
                   "the folder holds what it held and what was saved, nothing else");
  return 0;
}
