#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Files.h"
#include "framework/state/JsonRecord.h"

// What the five save files have in common. Any thread may call these.

namespace kestrine {

/// None when the file is missing, empty or unreadable; the last two are set aside, and logged under `reader`.
std::optional<std::string> ReadSaveText(const std::filesystem::path& file, std::string_view reader);
/// Logs why, and keeps the file as NAME.bad.
void SetAsideDamaged(const std::filesystem::path& file, std::string_view reason);

/// What `parse` makes of a save file. One for which it throws `BadText` is set aside, and counts as missing.
template <class Record>
std::optional<Record> LoadSaveFile(const std::filesystem::path& file, std::string_view reader,
                                   Record (*parse)(std::string_view)) {
  const std::optional<std::string> text = ReadSaveText(file, reader);
  if (!text) return std::nullopt;
  try {
    return parse(*text);
  } catch (const BadText& error) {
    SetAsideDamaged(file, error.what());
    return std::nullopt;
  }
}

/// A failure is logged, and leaves the old file as it was.
bool WriteSaveFile(const std::filesystem::path& file, std::string_view text,
                   files::Access access = files::Access::Default);

}  // namespace kestrine
