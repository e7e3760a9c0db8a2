/*
 * Converts between UTF-8 bytes and code points, one character per call, so calling Take until the
 * text is empty walks a whole string.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace kestrine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;

}  // namespace

char32_t Take(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // A byte that does not continue the character stays in the text, so the next call reads it as
    // a lead.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character <= kLastCharacter ? character : kReplacement;
}

std::string Encode(char32_t character) {
  if (character < 0x80) return std::string(1, char(character));
  const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
  std::string bytes(length, 0);
  for (int i = length - 1; i > 0; --i, character >>= 6) bytes[i] = char(0x80 | (character & 0x3f));
  // The shift leaves the length marker in the low byte: U+20AC needs 3 bytes, so 0xe0 | 0x02 gives
  // 0xe2.
  bytes[0] = char(0xff00 >> length | character);
  return bytes;
}

}  // namespace kestrine::utf8
