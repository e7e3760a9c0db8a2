/*
 * Makes two kinds of id: a random one that lives in the preferences, and one worked out on each
 * call from the machine id and the numeric user id. The second is stored nowhere, so it survives
 * the loss of the preferences, while the first is then made anew.
 */
#include "platform/native/Identifiers.h"

#include <openssl/hmac.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace kestrine {
namespace {

constexpr size_t kIdBytes = 16;

std::string RandomUuid() {
  std::random_device source;
  std::array<unsigned, 8> words;
  for (unsigned& word : words) word = source() & 0xffff;
  // Sets the version and variant bits of a random UUID. Two words of 0xffff become 0x4fff and
  // 0xbfff.
  const unsigned version4 = (words[3] & 0x0fff) | 0x4000;
  const unsigned variant = (words[4] & 0x3fff) | 0x8000;
  return fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1], words[2], version4,
                     variant, words[5], words[6], words[7]);
}

}  // namespace

std::string InstallId(std::string_view key) {
  Preferences& preferences = Preferences::Instance();
  if (preferences.Get<std::string>(key).empty()) preferences.Set(key, RandomUuid());
  return preferences.Get<std::string>(key);
}

std::optional<std::string> LocalUserId() {
  const std::string machineId = files::Read("/etc/machine-id").value_or("");
  // Sixteen bytes take 32 hexadecimal digits; an unreadable file counts as an empty text and ends
  // here too.
  if (machineId.size() < 2 * kIdBytes) return std::nullopt;

  // The machine id itself is confidential; only a keyed hash of it may leave the computer.
  const std::string user = fmt::format("kestrine:{}", getuid());
  std::array<unsigned char, EVP_MAX_MD_SIZE> hash;
  if (!HMAC(EVP_sha256(), machineId.data(), int(machineId.size()), reinterpret_cast<const unsigned char*>(user.data()),
            user.size(), hash.data(), nullptr)) {
    return std::nullopt;
  }
  // Keeps the first 16 of the 32 bytes of SHA-256, which print as 32 digits.
  return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + kIdBytes, ""));
}

}  // namespace kestrine
