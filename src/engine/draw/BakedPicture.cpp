#include "engine/draw/BakedPicture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

namespace kestrine {

Bitmap ReadBakedPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.empty()) return {};

  qoi_desc description{};
  constexpr int kChannels = 4;
  const std::unique_ptr<Pixel, decltype(&std::free)> decoded(
      static_cast<Pixel*>(qoi_decode(bytes.data(), int(bytes.size()), &description, kChannels)), &std::free);
  if (!decoded) return {};

  Bitmap bitmap({int(description.width), int(description.height)});
  const Pixel* from = decoded.get();
  for (Pixel *to = bitmap.Row(0), *end = bitmap.Row(bitmap.Size().y); to != end; ++to, ++from) {
    const int a = from->a;
    *to = {std::uint8_t(from->r * a / 255), std::uint8_t(from->g * a / 255), std::uint8_t(from->b * a / 255), from->a};
  }
  return bitmap;
}

}  // namespace kestrine
