/*
 * Replaces backslash escapes with the UTF-8 of the characters they stand for, in one pass from
 * left to right. `ResolveEscapes` removes the backslash and hands the rest to `ReadEscape`, which
 * picks a reader by the first character. A reader returns the code and the length it used up,
 * without the backslash, or nothing when the text does not fit; then the sign after the backslash
 * is treated literally.
 */
#include "framework/text/Escapes.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace kestrine {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kReplacementCharacter = 0xFFFD;

/// A character, and the length of what stood for it after the backslash.
struct Escape {
  char32_t code;
  size_t length;
};

// Stops at the first character that is no digit of the base, and fails if there is none: "12z" in
// base 8 gives code 10 and length 2.
std::optional<Escape> LeadingNumber(std::string_view digits, int base) {
  unsigned code = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
  if (error != std::errc()) return std::nullopt;
  return Escape{code, size_t(end - digits.data())};
}

/// A letter and exactly `digits` hexadecimal digits.
std::optional<Escape> HexEscape(std::string_view text, size_t digits) {
  const std::optional<Escape> number = LeadingNumber(text.substr(1, digits), 16);
  // Refuses a short run such as "x4z", where only one of the two digits is there. The length
  // returned below counts the letter too.
  if (!number || number->length != digits) return std::nullopt;
  return Escape{number->code, digits + 1};
}

/// One UTF-16 code unit, or the two that make a character together.
std::optional<Escape> UnicodeEscape(std::string_view text) {
  const std::optional<Escape> first = HexEscape(text, 4);
  if (!first || first->code < kFirstHighSurrogate || first->code > kLastSurrogate) return first;

  const std::string_view rest = text.substr(first->length);
  // The second unit needs its own backslash, which is cut off because `HexEscape` expects the
  // letter first.
  const std::optional<Escape> second = rest.starts_with("\\u") ? HexEscape(rest.substr(1), 4) : std::nullopt;
  if (first->code >= kFirstLowSurrogate || !second || second->code < kFirstLowSurrogate ||
      second->code > kLastSurrogate) {
    // Half a pair has no UTF-8 form. Only the first unit is used up, so whatever follows is read
    // on its own.
    return Escape{kReplacementCharacter, first->length};
  }
  // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The length
  // is 5 + 1 + 5 = 11, the 1 being the inner backslash.
  return Escape{0x10000 + ((first->code - kFirstHighSurrogate) << 10) + (second->code - kFirstLowSurrogate),
                first->length + 1 + second->length};
}

std::optional<Escape> ControlEscape(std::string_view text) {
  if (text.size() < 2 || !std::isalpha(static_cast<unsigned char>(text[1]))) return std::nullopt;
  // Letters map to 1 to 26 in either case, so "cA" and "ca" both give 1.
  return Escape{char32_t(std::toupper(text[1]) - 'A' + 1), 2};
}

std::optional<Escape> ReadEscape(std::string_view text) {
  constexpr std::string_view kLetters = "nrtabefv";
  // Matched to `kLetters` by position, so a new letter needs its meaning at the same place.
  constexpr std::u32string_view kMeanings = U"\n\r\t\a\b\x1B\f\v";
  if (const size_t letter = kLetters.find(text[0]); letter != std::string_view::npos)
    return Escape{kMeanings[letter], 1};
  if (text[0] == 'x') return HexEscape(text, 2);
  if (text[0] == 'u') return UnicodeEscape(text);
  if (text[0] == 'c') return ControlEscape(text);
  // Takes at most three octal digits: "101" gives 65, the letter A. An 8 or any other character
  // yields nothing.
  return LeadingNumber(text.substr(0, 3), 8);
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Counts the bytes that follow the lead byte. For 0xE9 that is 1: the lead is 0xC0 | 3 = 0xC3,
  // and the loop adds 0x80 | 0x29 = 0xA9.
  const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  text += char(kLeadMarks[trailing] | (code >> (6 * trailing)));
  for (int place = trailing - 1; place >= 0; --place) text += char(0x80 | ((code >> (6 * place)) & 0x3F));
}

bool IsWordCharacter(char character) { return std::isalnum(static_cast<unsigned char>(character)) || character == '_'; }

}  // namespace

std::string ResolveEscapes(std::string_view text) {
  std::string resolved;
  while (!text.empty()) {
    const char character = text.front();
    text.remove_prefix(1);
    // A backslash at the very end has nothing to escape and is copied.
    if (character != '\\' || text.empty()) {
      resolved += character;
    } else if (const std::optional<Escape> escape = ReadEscape(text)) {
      AppendUtf8(resolved, escape->code);
      text.remove_prefix(escape->length);
    } else {
      // An unknown letter, digit or underscore keeps its backslash, while a sign loses it. The
      // character is used up here, so the second of two backslashes cannot begin another escape.
      if (IsWordCharacter(text.front())) resolved += character;
      resolved += text.front();
      text.remove_prefix(1);
    }
  }
  return resolved;
}

}  // namespace kestrine
