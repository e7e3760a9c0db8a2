/*
 * Implements the helpers that need more than a line: hashing, timestamps, number extraction, a
 * button's rest period and analytics parameters.
 */
#include "framework/core/Utils.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <openssl/evp.h>
#include <openssl/md5.h>

#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/widgets/Button.h"
#include "framework/ports/Device.h"

namespace kestrine {
namespace {

// Yields one '?' per character, not per byte: continuation bytes, 0x80 to 0xbf, match neither
// branch and are dropped. "né" is three bytes and becomes "n?".
std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  for (const unsigned char byte : utf8) {
    if (byte < 0x80) {
      ascii += char(byte);
    } else if (byte >= 0xc0) {  // the first byte of a character
      ascii += '?';
    }
  }
  return ascii;
}

}  // namespace

std::string Utils::CalculateMD5Hash(std::string_view input) {
  const std::string ascii = ToAscii(input);
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  EVP_Digest(ascii.data(), ascii.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Seconds since 2020 fit a 32-bit int for about 68 years.
int Utils::Timestamp() { return int(std::chrono::duration_cast<std::chrono::seconds>(Clock::Now() - kEpoch).count()); }

double Utils::TimestampExact() { return std::chrono::duration<double, std::milli>(Clock::Now() - kEpoch).count(); }

int Utils::ExtractFigure(std::string_view str) {
  std::int64_t figure = 0;
  for (const char character : str) {
    if (character < '0' || character > '9') continue;
    // Capping after every digit keeps the next multiplication by ten well inside 64 bits, however
    // long the text is. "a1b2" gives 12.
    figure = std::min<std::int64_t>(figure * 10 + (character - '0'), std::numeric_limits<int>::max());
  }
  return int(figure);
}

void Utils::DisableCountDown(Node& node, float duration) {
  const auto buttons = node.FindAll<Button>();
  // A node without a button is left alone, and `front` needs a non-empty list.
  if (buttons.empty()) return;
  const Ref<Button> button = buttons.front();
  button->SetInteractable(false);
  Delay(*button, duration, [button] { button->SetInteractable(true); });
}

// Textures belong to the thread that draws, so unlike other chores this one cannot go to a worker.
void Utils::CleanRAM() { ResourceLoader::UnloadUnused(); }

float Utils::PlatformVersion() {
  const std::string system = Device::Instance().OperatingSystem();
  Log::Info("{}", system);
  // If there is no space, npos + 1 wraps to 0 and the whole description is taken as the word.
  const std::string_view word = std::string_view(system).substr(system.rfind(' ') + 1);
  float version = 0;
  const char* end = word.data() + word.size();
  // The number must use up the whole word: "14" gives 14, but "10.0.1" stops at its second dot and
  // gives 0.
  return std::from_chars(word.data(), end, version).ptr == end ? version : 0;
}

void Utils::SetValuableField(EventParams& dic, std::string key, std::string value) {
  if (!value.empty()) dic.emplace_back(std::move(key), std::move(value));
}

void Utils::SetDoubleValuableField(EventParams& dic, std::string key, std::optional<double> value) {
  dic.emplace_back(std::move(key), value ? EventValue(*value) : EventValue());
}

}  // namespace kestrine
