#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/storage/Preferences.h"

struct sqlite3;

namespace kestrine {

/// The SQLite database behind the preferences.
class PreferenceFile {
 public:
  struct Error : std::runtime_error {
    Error(int code, const char* message) : std::runtime_error(message), code(code) {}
    /// SQLite's result code.
    int code;
  };

  explicit PreferenceFile(std::filesystem::path path) : path_(std::move(path)) {}

  /// Everything stored. A damaged file is set aside and counts as missing.
  Preferences::Values Load();
  /// Stores the values of `keys`, all or none; throws an `Error`.
  void Write(const Preferences::Values& values, const std::set<std::string>& keys);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;

  Connection Open(std::string_view uriOptions) const;
  Connection OpenForWriting() const;
  Preferences::Values Read(std::string_view uriOptions) const;
  void SetAside();
  std::filesystem::path LogPath() const { return path_.string() + "-wal"; }

  std::filesystem::path path_;
  Connection writer_;
  /// A file is there that could not be read. What it holds must not be written over with a new player's values.
  bool unreadable_ = false;
};

}  // namespace kestrine
