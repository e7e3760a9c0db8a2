#pragma once

#include <filesystem>
#include <optional>

#include "engine/draw/Bitmap.h"

namespace kestrine {

// A picture that the build baked into the QOI format, which decodes several times faster than a PNG. Its pixels are
// already multiplied by their alpha. Reading one takes no library state and no memory of its own, so a worker may
// decode it while the main thread draws.

/// From the start of its file; none when the file is not such a picture.
std::optional<glm::ivec2> BakedPictureSize(const std::filesystem::path& file);
/// Into a bitmap of the picture's size; false, with the bitmap in an unknown state, when it cannot be read.
bool DecodeBakedPicture(const std::filesystem::path& file, Bitmap& bitmap);
/// Both; empty when the file cannot be read.
Bitmap ReadBakedPicture(const std::filesystem::path& file);

}  // namespace kestrine
