#pragma once

#include <filesystem>

#include "Track.h"

namespace kestrine {

/// Writes a track as 16-bit stereo. Throws when it would clip or cannot be written.
void WriteWavFile(const std::filesystem::path& path, const Track& track);

}  // namespace kestrine
