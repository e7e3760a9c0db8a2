#include "engine/draw/BakedPicture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace kestrine {
namespace {

/// Where the decoder is to write the picture that it reads on this thread.
thread_local void* tDestination = nullptr;
thread_local size_t tDestinationBytes = 0;

/// The decoder asks for memory once, for the pixels; they go straight into the bitmap, which spares a large
/// allocation and a copy of every pixel.
void* DecoderMemory(size_t bytes) { return bytes == tDestinationBytes ? tDestination : std::malloc(bytes); }

std::uint32_t BigEndian(const std::string& bytes, size_t at) {
  std::uint32_t value = 0;
  for (size_t i = at; i < at + 4; ++i) value = value << 8 | std::uint8_t(bytes[i]);
  return value;
}

}  // namespace
}  // namespace kestrine

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#define QOI_MALLOC(bytes) kestrine::DecoderMemory(bytes)
#define QOI_FREE(memory) std::free(memory)
#include <qoi.h>

namespace kestrine {

Bitmap ReadBakedPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  constexpr size_t kHeaderBytes = 14;
  // The decoder checks the rest; the size is wanted first, for the bitmap to receive the pixels.
  if (bytes.size() < kHeaderBytes) return {};
  const glm::ivec2 size(BigEndian(bytes, 4), BigEndian(bytes, 8));
  if (size.x <= 0 || size.y <= 0 || unsigned(size.x) > QOI_PIXELS_MAX / unsigned(size.y)) return {};

  Bitmap bitmap(size);
  tDestination = bitmap.Row(0);
  tDestinationBytes = size_t(size.x) * size.y * sizeof(Pixel);
  qoi_desc description{};
  constexpr int kChannels = 4;
  void* decoded = qoi_decode(bytes.data(), int(bytes.size()), &description, kChannels);
  tDestination = nullptr;
  tDestinationBytes = 0;
  if (decoded == bitmap.Row(0)) return bitmap;
  std::free(decoded);
  return {};
}

}  // namespace kestrine
