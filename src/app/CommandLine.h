#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/App.h"

namespace kestrine {

inline constexpr const char* kGameName = "Kestrine";
const char* GameVersion();

/// The options of the game and of the driver.
struct CommandLine {
  enum class Program { Game, Driver };

  std::filesystem::path dataDir;
  std::filesystem::path config;
  std::optional<glm::ivec2> size;
  /// The driver's own.
  std::optional<std::uint64_t> seed;
  std::optional<DateTime> now;

  /// The settings, the data folder and the system language, as far as these options decide them.
  AppOptions ToAppOptions() const;

  /// The body of a `main`: answers --help and --version itself, or else calls `run`. A bad option or a failure is
  /// one line on standard error and a non-zero status.
  static int Main(Program program, int argc, char** argv, const std::function<void(const CommandLine&)>& run);
};

}  // namespace kestrine
