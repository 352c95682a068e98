/*
 * Keeps the recent-file list newest first, without repeats and capped at kLimit.
 */
#include "rovelin/windows/recent_files.h"

#include <algorithm>

namespace rovelin {

void RecentFiles::Add(const std::string& path) {
  // Removing first moves a reopened path to the front instead of listing it twice; the trim then
  // drops the oldest.
  Remove(path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kLimit) paths_.resize(kLimit);
}

void RecentFiles::Remove(const std::string& path) {
  paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

void RecentFiles::Assign(const std::vector<std::string>& paths) {
  paths_.clear();
  for (const std::string& path : paths) {
    // First occurrences keep their order.
    if (path.empty() || std::find(paths_.begin(), paths_.end(), path) != paths_.end()) continue;
    if (paths_.size() == kLimit) break;
    paths_.push_back(path);
  }
}

}  // namespace rovelin
