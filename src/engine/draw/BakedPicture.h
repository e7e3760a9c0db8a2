#pragma once

#include <filesystem>

#include "engine/draw/Bitmap.h"

namespace kestrine {

/// Reads a picture that the build baked into the QOI format, which decodes several times faster than a PNG; its pixels
/// are already multiplied by their alpha. It uses no library state, so a worker may read one while the main thread
/// draws. Empty when the file cannot be read.
Bitmap ReadBakedPicture(const std::filesystem::path& file);

}  // namespace kestrine
