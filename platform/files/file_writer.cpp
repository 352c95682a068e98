#include "platform/files/file_writer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ostream>
#include <random>
#include <streambuf>
#include <system_error>

namespace platform::files {

namespace {

// The content maker gave up: there is no system reason to tell.
constexpr int kNotProduced = -1;
constexpr int kMaxLinkHops = 40;

SaveResult Failure(int error) {
  if (error == kNotProduced) return {"The content could not be made"};
  return {std::generic_category().message(error)};
}

// A stream buffer onto a file descriptor that keeps the first write error, so the save
// can tell why it failed (ENOSPC from a full disk).
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    if (error_ != 0) return false;
    for (const char* next = pbase(); next < pptr();) {
      const ssize_t n = write(fd_, next, static_cast<std::size_t>(pptr() - next));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error_ = n < 0 ? errno : EIO;
        return false;
      }
      next += n;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return true;
  }

  int fd_;
  int error_ = 0;
  char buffer_[1 << 16];
};

// Runs the content maker into the descriptor: 0, an errno value, or kNotProduced.
int Produce(int fd, const std::function<bool(std::ostream&)>& produce) {
  DescriptorBuffer buffer(fd);
  std::ostream out(&buffer);
  const bool made = produce(out);
  out.flush();
  if (buffer.error() != 0) return buffer.error();
  return made && out ? 0 : kNotProduced;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// True for the links of /proc (/dev/stdout, /dev/fd/N): they name an open descriptor,
// not a path that a rename could replace.
bool IsDescriptorLink(const std::string& link) {
  char folder[PATH_MAX];
  if (realpath(FolderOf(link).c_str(), folder) == nullptr) return false;
  return std::string_view(folder).substr(0, 6) == "/proc/";
}

// Where a chain of symbolic links from `path` ends (which need not exist yet); a
// relative link is read from the link's own folder. 0 or an errno value.
int FollowLinks(const std::string& path, std::string& target, bool& throughDescriptor) {
  target = path;
  throughDescriptor = false;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (lstat(target.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(info.st_mode)) return 0;
    if (hops == kMaxLinkHops) return ELOOP;
    if (IsDescriptorLink(target)) {
      throughDescriptor = true;
      return 0;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(target.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    link.resize(static_cast<std::size_t>(length));
    target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
  }
}

// A device, a FIFO or a descriptor's file: written where it is.
SaveResult WriteInPlace(const std::string& path, bool truncate,
                        const std::function<bool(std::ostream&)>& produce) {
  // Not blocking on open: a FIFO nobody reads is refused at once rather than hanging.
  const int fd =
      open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | (truncate ? O_TRUNC : 0));
  if (fd < 0) return Failure(errno);
  int error = 0;
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) error = errno;
  try {
    if (error == 0) error = Produce(fd, produce);
  } catch (...) {
    close(fd);
    throw;
  }
  if (close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? SaveResult{} : Failure(error);
}

// A temporary file beside `target`, created exclusively (never through a link) under a
// name nobody can guess beforehand; -1 with errno set when none can be made.
int CreateTemporary(const std::string& target, mode_t mode, std::string& name) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device entropy;
  std::uniform_int_distribution<int> letter(0, sizeof kLetters - 2);
  const std::string folder = FolderOf(target);
  const std::string base = target.substr(target.rfind('/') + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + "/." + base + ".";
    for (int i = 0; i < 10; ++i) name += kLetters[letter(entropy)];
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename itself durable; a folder that cannot be synced loses nothing more.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

SaveResult Replace(const std::string& target, const std::function<bool(std::ostream&)>& produce) {
  struct stat existing {};
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (exists && access(target.c_str(), W_OK) != 0) return Failure(errno);
  // A new file gets the permissions the user's umask gives; an existing one keeps its own.
  std::string temporary;
  const int fd = CreateTemporary(target, exists ? existing.st_mode & 07777 : 0666, temporary);
  if (fd < 0) return Failure(errno);
  int error = 0;
  if (exists) {
    if (fchmod(fd, existing.st_mode & 07777) != 0) error = errno;
    if ((existing.st_uid != geteuid() || existing.st_gid != getegid()) &&
        fchown(fd, existing.st_uid, existing.st_gid) != 0) {
      // Only root may give the file back to its owner; anyone else's save makes it theirs.
    }
  }
  try {
    if (error == 0) error = Produce(fd, produce);
  } catch (...) {
    close(fd);
    unlink(temporary.c_str());
    throw;
  }
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return Failure(error);
  }
  SyncFolder(FolderOf(target));
  return {};
}

}  // namespace

SaveResult SaveToFile(const std::string& path,
                      const std::function<bool(std::ostream& out)>& produce) {
  if (path.empty()) return Failure(ENOENT);
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) return WriteInPlace(path, false, produce);
    if (S_ISDIR(info.st_mode)) return Failure(EISDIR);
    return {"Not a file, a character device or a FIFO"};
  }
  std::string target;
  bool throughDescriptor = false;
  if (const int error = FollowLinks(path, target, throughDescriptor); error != 0)
    return Failure(error);
  if (throughDescriptor) return WriteInPlace(path, true, produce);
  return Replace(target, produce);
}

bool SaveReplacesAFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::string target;
  bool throughDescriptor = false;
  return FollowLinks(path, target, throughDescriptor) == 0 && !throughDescriptor;
}

SaveResult SaveToFile(const std::string& path, std::string_view content) {
  return SaveToFile(path, [content](std::ostream& out) {
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return true;
  });
}

}  // namespace platform::files
