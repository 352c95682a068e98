/*
 * Keeps the recent-file list newest first, with no empty path, no repeat and at most kLimit
 * entries.
 */
#include "platform/files/recent_files.h"

#include <algorithm>

namespace platform::files {

void RecentFiles::Add(const std::string& path) {
  if (path.empty()) return;
  // Removing first lets a known path move to the front; trimming then drops the oldest.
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
    if (paths_.size() == kLimit) break;
    if (!path.empty() && std::find(paths_.begin(), paths_.end(), path) == paths_.end())
      paths_.push_back(path);
  }
}

}  // namespace platform::files
