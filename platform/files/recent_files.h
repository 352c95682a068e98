#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform::files {

// The "Recent files" list of a file menu: newest first, each path once, at most kLimit.
class RecentFiles {
 public:
  static constexpr std::size_t kLimit = 5;

  // Puts the path first; an entry already there moves up instead of appearing twice.
  void Add(const std::string& path);
  void Remove(const std::string& path);
  // Takes a stored list as it stands, newest first, dropping empty entries, repeats and
  // whatever lies past the limit.
  void Assign(const std::vector<std::string>& paths);
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};

}  // namespace platform::files
