#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Settings.h"

namespace kestrine {

/// Reads settings from JSON. The shipped file says which keys there are and what type each has; anything else throws
/// a `FatalError` that names it.
class SettingsFile {
 public:
  /// Starts from the shipped settings.
  SettingsFile();

  void Overlay(const std::filesystem::path& file);
  /// `source` is what an error calls the text.
  void OverlayText(std::string_view json, std::string_view source);

  const Settings::Values& Values() const { return values_; }

 private:
  Settings::Values values_;
};

}  // namespace kestrine
