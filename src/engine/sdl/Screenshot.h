#pragma once

#include <filesystem>

namespace kestrine {

/// Draws the running scene with the real renderer, display or not, into a PNG file. Answers the number of draw calls.
int SaveScreenshot(const std::filesystem::path& file);

}  // namespace kestrine
