/*
 * Turns resource names into files, texts and sprite descriptions, without reading any pixels.
 * Paths are tried in each folder in turn, so a file in the overrides hides the shipped one. A
 * sprite name is described once, as an emoji, a drawing or an album picture, and the answer is
 * kept even when nothing was found. The albums are read when a name first turns out to be no
 * drawing.
 */
#include "engine/resources/ResourceLoader.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/sdl/Fonts.h"
#include "engine/text/Utf8.h"

namespace kestrine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr std::string_view kNumberMark = "{}";

char32_t FirstCharacter(std::string_view text) { return text.empty() ? 0 : utf8::Take(text); }

std::optional<SpriteInfo> DescribeDrawing(std::string_view name) {
  // The text file makes a name a drawing: it holds width, height and the left, top, right and
  // bottom borders. Without it a picture alone is not found.
  auto measures = ResourceLoader::Locate(fmt::format("art/{}.txt", name));
  if (!measures) return std::nullopt;
  SpriteInfo sprite{.name = std::string(name)};
  Insets& border = sprite.border;
  std::ifstream(*measures) >> sprite.size.x >> sprite.size.y >> border.left >> border.top >> border.right >>
      border.bottom;
  // A file that is empty or does not start with numbers leaves the size at 0 and is turned away
  // here too.
  if (sprite.size.x <= 0 || sprite.size.y <= 0) return std::nullopt;
  // The build bakes each drawing into a picture that is quick to read; a test may bring a plain PNG.
  sprite.file = measures->replace_extension(".qoi");
  if (std::error_code error; !fs::exists(sprite.file, error)) sprite.file.replace_extension(".png");
  return sprite;
}

std::optional<SpriteInfo> DescribeEmoji(std::string_view name, char32_t emoji) {
  // The font decides, even where a baked picture exists. Without a baked picture the file stays
  // empty and only the character tells what to draw. U+1F600 is looked for as art/emoji/1F600.qoi.
  if (!Fonts::Instance().Has(Face::Emoji, emoji)) return std::nullopt;
  SpriteInfo sprite{.name = std::string(name), .size = Vec2(Fonts::kEmojiSize), .emoji = emoji};
  // The build bakes the album pictures, which are quicker to read than to draw.
  if (auto baked = ResourceLoader::Locate(fmt::format("art/emoji/{:X}.qoi", std::uint32_t(emoji)))) {
    sprite.file = std::move(*baked);
  }
  return sprite;
}

// A line holds a name pattern and then its emojis, numbered from 0 on every line: "fruit{}"
// followed by two emojis names fruit0 and fruit1. Blank lines and those starting with # are
// skipped.
void ReadAlbum(const fs::path& file, std::unordered_map<std::string, char32_t>& pictures) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string pattern;
    if (!(words >> pattern) || pattern.starts_with('#')) continue;
    const size_t mark = pattern.find(kNumberMark);
    int number = 0;
    for (std::string emoji; words >> emoji; ++number) {
      std::string name = pattern;
      if (mark != name.npos) name.replace(mark, kNumberMark.size(), std::to_string(number));
      // A name already there is kept, so the first one read wins. That lets albums in the
      // overrides prevail, and a pattern without "{}" names only its first emoji.
      pictures.emplace(std::move(name), FirstCharacter(emoji));
    }
  }
}

}  // namespace

ResourceLoader::ResourceLoader() : folders_{ShippedFolder()} {}

ResourceLoader::ResourceLoader(fs::path overrides) : folders_{ShippedFolder()} {
  // Must go in front, since both Locate and the albums favour the earlier folder.
  if (!overrides.empty()) folders_.insert(folders_.begin(), std::move(overrides));
}

fs::path ResourceLoader::ShippedFolder() {
  // The link leads to the running program on Linux. For one in /usr/bin with no resources beside
  // it, the result is /usr/share/kestrine/resources.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = programFolder / "resources";
  return fs::exists(beside) ? beside : programFolder.parent_path() / "share/kestrine/resources";
}

std::optional<fs::path> ResourceLoader::Locate(std::string_view path) {
  // Names are also put together from saves and remote values, which must not lead out of the resources.
  if (path.starts_with('/') || path.find("../") != path.npos) return std::nullopt;
  for (const fs::path& folder : Instance().folders_) {
    fs::path file = folder / path;
    if (std::error_code error; fs::exists(file, error)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> ResourceLoader::LoadText(std::string_view path) {
  for (const char* ending : {"", ".txt", ".json"}) {
    const auto file = Locate(fmt::format("{}{}", path, ending));
    // A folder of that name does not count as text, so "levels" can still find levels.txt next to
    // a folder called levels.
    if (!file || !fs::is_regular_file(*file)) continue;
    std::ostringstream text;
    text << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(text).str();
  }
  return std::nullopt;
}

Sprite ResourceLoader::LoadSprite(std::string_view name) {
  if (name.empty()) return nullptr;
  ResourceLoader& self = Instance();
  auto known = self.sprites_.find(name);
  if (known == self.sprites_.end()) {
    // Failures are stored as well, so a missing sprite is searched for and reported once. Entries
    // of a map stay where they are as it grows, which keeps the pointers handed out valid.
    known = self.sprites_.emplace(name, self.Describe(name)).first;
    if (!known->second) ReportMissing("sprite", name);
  }
  return known->second ? &*known->second : nullptr;
}

std::optional<SpriteInfo> ResourceLoader::Describe(std::string_view name) {
  if (name.starts_with(kEmojiPrefix)) return DescribeEmoji(name, FirstCharacter(name.substr(kEmojiPrefix.size())));
  // Drawings come before albums, so a drawing hides an album picture of the same name.
  if (auto drawing = DescribeDrawing(name)) return drawing;
  if (!albumPictures_) ReadAlbums();
  const auto picture = albumPictures_->find(std::string(name));
  return picture == albumPictures_->end() ? std::nullopt : DescribeEmoji(name, picture->second);
}

void ResourceLoader::ReadAlbums() {
  // Set before reading, so that finding no albums still counts as having read them.
  albumPictures_.emplace();
  for (const fs::path& folder : folders_) {
    // With an error code, a folder without albums gives an empty listing instead of an exception.
    std::error_code noAlbums;
    for (const auto& album : fs::directory_iterator(folder / "albums", noAlbums)) {
      if (album.path().extension() == ".txt") ReadAlbum(album, *albumPictures_);
    }
  }
}

void ResourceLoader::UnloadUnused() { Instance().unloadRequested_ = true; }

// Reading the request also clears it, so several calls to UnloadUnused in between lead to one
// unloading.
bool ResourceLoader::TakeUnloadRequest() { return std::exchange(Instance().unloadRequested_, false); }

void ResourceLoader::ReportMissing(std::string_view kind, std::string_view name) {
  const auto [entry, isNew] = Instance().missing_.insert(fmt::format("{} {}", kind, name));
  if (isNew) Log::Info("Missing {}", *entry);
}

const std::set<std::string>& ResourceLoader::Missing() { return Instance().missing_; }

}  // namespace kestrine
