/*
 * Reads a hex colour and refuses other lengths or stray characters.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace kestrine {

std::optional<Color> Color::Parse(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  unsigned value = 0;
  const char* end = hex.data() + hex.size();
  if (std::from_chars(hex.data(), end, value, 16).ptr != end) return std::nullopt;
  // FF000080 splits into FF0000 and an alpha of 128/255, about 0.5.
  return hex.size() == 6 ? Rgb(value) : Rgb(value >> 8).WithAlpha((value & 0xff) / 255.f);
}

}  // namespace kestrine
