#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/resources/Sprite.h"

namespace kestrine {

/// Finds the shipped assets by name, and remembers what was asked for in vain.
class ResourceLoader : public Singleton<ResourceLoader> {
 public:
  /// Reads the "resources" folder beside the program, or that of the installed game.
  ResourceLoader();
  /// Looks in `overrides` first, which is how a test brings its own tables, levels or layouts.
  explicit ResourceLoader(std::filesystem::path overrides);

  static std::filesystem::path ShippedFolder();

  /// The file or folder at `path` below the resources, if there is one.
  static std::optional<std::filesystem::path> Locate(std::string_view path);
  /// The text at `path`, which may leave out its ".txt" or ".json".
  static std::optional<std::string> LoadText(std::string_view path);
  /// A drawing, a picture that a file in albums/ names, or "emoji:" and one character.
  static Sprite LoadSprite(std::string_view name);
  /// Lets go of the pixels of large sprites that are not on screen.
  static void UnloadUnused();
  /// For whoever holds the pixels: whether `UnloadUnused` was called since the last time.
  static bool TakeUnloadRequest();

  /// Notes that a `kind` of thing ("sprite", "text", "glyph" ...) called `name` was wanted and not there.
  static void ReportMissing(std::string_view kind, std::string_view name);
  static const std::set<std::string>& Missing();

 private:
  std::optional<SpriteInfo> Describe(std::string_view name);
  void ReadAlbums();

  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::optional<SpriteInfo>, std::less<>> sprites_;
  std::optional<std::unordered_map<std::string, char32_t>> albumPictures_;
  std::set<std::string> missing_;
  bool unloadRequested_ = false;
};

}  // namespace kestrine
