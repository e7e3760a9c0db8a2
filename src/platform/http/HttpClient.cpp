/*
 * Builds request bodies, each a content type with its encoded text, and finds the characters that
 * must not reach a header.
 */
#include "platform/http/HttpClient.h"

#include <algorithm>

#include "platform/http/OutsideJson.h"

namespace kestrine {
namespace {

// Works byte by byte, so "a b&é" in UTF-8 becomes a+b%26%C3%A9. The unsigned cast keeps bytes
// above 7F at two hex digits.
std::string FormEncoded(std::string_view text) {
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
  std::string encoded;
  for (const char character : text) {
    if (kPlain.find(character) != kPlain.npos) {
      encoded += character;
    } else {
      encoded += character == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
  }
  return encoded;
}

}  // namespace

HttpBody HttpBody::Json(std::string text) { return {"application/json; charset=utf-8", std::move(text)}; }

HttpBody HttpBody::JsonObject(const HttpFields& members) {
  std::vector<std::string> written;
  for (const auto& [name, value] : members) written.push_back(JsonString(name) + ":" + JsonString(value));
  return Json(fmt::format("{{{}}}", fmt::join(written, ",")));
}

HttpBody HttpBody::Form(const HttpFields& fields) {
  std::vector<std::string> written;
  for (const auto& [name, value] : fields) written.push_back(FormEncoded(name) + "=" + FormEncoded(value));
  return {"application/x-www-form-urlencoded", fmt::format("{}", fmt::join(written, "&"))};
}

bool HasControlCharacters(std::string_view text) {
  // Read as unsigned, the bytes of UTF-8 letters beyond ASCII lie above 7F; as signed characters
  // they would be negative and count as control characters.
  return std::ranges::any_of(text, [](unsigned char character) { return character < ' ' || character == '\x7f'; });
}

}  // namespace kestrine
