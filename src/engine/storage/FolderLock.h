#pragma once

#include <filesystem>

namespace kestrine {

/// Keeps a second copy of the game out of a data folder. Throws a `FatalError` when another copy holds it; a folder
/// that cannot be written to is no reason to stop.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace kestrine
