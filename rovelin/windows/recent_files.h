#pragma once

#include <string>
#include <vector>

namespace rovelin {

// The data files opened or saved last, newest first, at most five, each once.
class RecentFiles {
 public:
  static constexpr std::size_t kLimit = 5;

  // Puts the path first.
  void Add(const std::string& path);
  void Remove(const std::string& path);
  // A list kept elsewhere (the settings): empty and repeated entries dropped, the rest
  // kept to the limit.
  void Assign(const std::vector<std::string>& paths);
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};

}  // namespace rovelin
