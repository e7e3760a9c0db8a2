/*
 * Encrypts and decrypts texts in a single buffer that holds nonce, text and tag in that order.
 * Encrypt fills in nonce and text, RunCipher replaces the text and adds the tag, and ToBase64
 * makes the result printable; Decrypt takes the same path backwards. A bad key, an altered text
 * and an OpenSSL error all end in the same empty optional, so a caller cannot tell them apart.
 */
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Settings.h"
#include "sdk/Util.h"

namespace kestrine {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

enum class Direction { Decrypt, Encrypt };

/// Works in place on a message laid out as nonce, text and tag.
bool RunCipher(Direction direction, Bytes& message) {
  std::array<unsigned char, kKeyBytes> key;
  size_t keySize = 0;
  const std::string& hexKey = Settings::String("cipher.key");
  // The '\0' means that no separator is expected between the digits. A longer key does not fit the
  // buffer and fails the call; a shorter one is caught by the size check.
  if (!OPENSSL_hexstr2buf_ex(key.data(), key.size(), &keySize, hexKey.c_str(), '\0') || keySize != kKeyBytes) {
    return false;
  }

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  const bool encrypting = direction == Direction::Encrypt;
  // Callers must pass at least 28 bytes, or this becomes negative and the pointers below go
  // astray.
  const int textSize = int(message.size()) - kNonceBytes - kTagBytes;
  unsigned char* text = message.data() + kNonceBytes;
  unsigned char* tag = text + textSize;
  int written = 0;
  // The order matters. Decrypting needs the expected tag before the final step, which fails if it
  // does not match; encrypting has a tag to fetch only after that step. GCM's final step writes no
  // text, so the tag's place merely serves as its output pointer. The nonce length is GCM's
  // default of 12 and needs no setting.
  return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), message.data(), encrypting) == 1 &&
         EVP_CipherUpdate(cipher, text, &written, text, textSize) == 1 &&
         (encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag) == 1) &&
         EVP_CipherFinal_ex(cipher, tag, &written) == 1 &&
         (!encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) == 1);
}

std::string ToBase64(const Bytes& bytes) {
  // Four characters for every three bytes begun, and one for the closing zero that EVP_EncodeBlock
  // writes but does not count: 28 bytes need 41.
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  const int size = EVP_EncodeBlock(text.data(), bytes.data(), int(bytes.size()));
  return {text.begin(), text.begin() + size};
}

/// Empty for a text that is not Base64.
Bytes FromBase64(std::string_view text) {
  Bytes bytes(text.size());
  const int padded =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  // EVP_DecodeBlock counts padding as decoded bytes: "QQ==" yields 3, and less its two signs 1
  // remains. Its -1 for bad input is raised to 0.
  bytes.resize(std::max(padded - int(std::ranges::count(text, '=')), 0));
  return bytes;
}

}  // namespace

std::optional<std::string> Util::Encrypt(std::string_view text) {
  Bytes message(kNonceBytes + text.size() + kTagBytes);
  std::ranges::copy(text, message.begin() + kNonceBytes);
  // Each message needs a fresh nonce, since repeating one under the same key breaks GCM. It
  // travels in front of the text, where Decrypt finds it.
  if (RAND_bytes(message.data(), kNonceBytes) != 1 || !RunCipher(Direction::Encrypt, message)) return std::nullopt;
  return ToBase64(message);
}

std::optional<std::string> Util::Decrypt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  Bytes message = FromBase64(text);
  if (message.size() < kNonceBytes + kTagBytes || !RunCipher(Direction::Decrypt, message)) return std::nullopt;
  return std::string(message.begin() + kNonceBytes, message.end() - kTagBytes);
}

}  // namespace kestrine
