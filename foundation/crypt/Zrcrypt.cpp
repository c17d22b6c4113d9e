/*
 * Turns a pass phrase into a 16-byte key and applies the RC4 stream to whole buffers. A TZrCrypt
 * must derive its key before it can transform anything, and keeps it until release, destruction or
 * the next derivation. Temporary hash and cipher states are wiped after use.
 */
#include "Zrcrypt.h"

#include <nettle/arcfour.h>
#include <nettle/sha1.h>

#include <cstring>
#include <string.h>  // explicit_bzero

namespace {

template <typename T>
void Wipe(T& object) {
  // A plain memset before the object's end of life could be optimised away; explicit_bzero is not.
  explicit_bzero(&object, sizeof object);
}

}  // namespace

std::array<unsigned char, 16> ZrCryptKeyOf(const QString& passPhrase) {
  sha1_ctx hash;
  sha1_init(&hash);
  for (QChar c : passPhrase) {  // UTF-16LE code units, two bytes each, no terminator
    const char16_t unit = c.unicode();
    // The bytes are split by hand so the digest doesn't depend on the machine's byte order: U+0041
    // feeds 0x41, 0x00.
    const unsigned char bytes[2] = {static_cast<unsigned char>(unit & 0xFF), static_cast<unsigned char>(unit >> 8)};
    sha1_update(&hash, 2, bytes);
  }
  unsigned char digest[SHA1_DIGEST_SIZE];
  sha1_digest(&hash, SHA1_DIGEST_SIZE, digest);
  std::array<unsigned char, 16> key;
  // SHA-1 yields 20 bytes; the last four are dropped.
  std::memcpy(key.data(), digest, key.size());
  Wipe(digest);
  Wipe(hash);
  return key;
}

void ZrRc4Apply(const unsigned char* key, std::size_t keyLength, unsigned char* output, const unsigned char* input,
                std::size_t length) {
  arcfour_ctx cipher;
  // Setting the key on each call restarts the stream, so a message split over two calls would not
  // match one enciphered whole.
  arcfour_set_key(&cipher, keyLength, key);
  if (length > 0) arcfour_crypt(&cipher, length, output, input);
  Wipe(cipher);
}

TZrCrypt::TZrCrypt() = default;

TZrCrypt::~TZrCrypt() { Release(); }

void TZrCrypt::Release() {
  if (FHasKey) {
    Wipe(FKey);
    FHasKey = false;
  }
  FHasHash = false;
  FHasProvider = false;
}

bool TZrCrypt::DeriveKey(const QString& passPhrase, std::uint32_t hashAlgorithm, std::uint32_t keyAlgorithm,
                         std::uint32_t flags) {
  // The old key goes first, so a refused call leaves no key behind.
  Release();
  FHasProvider = true;
  if (hashAlgorithm != kZrCalgSha1) {
    Release();
    return false;
  }
  FHasHash = true;
  // 0x00800000 gives 128 here, with the low 16 bits zero.
  const std::uint32_t keyBits = flags >> 16;
  if (keyAlgorithm != kZrCalgRc4 || (keyBits != 0 && keyBits != 128) || (flags & 0xFFFF) != 0) return false;
  FKey = ZrCryptKeyOf(passPhrase);
  FHasKey = true;
  return true;
}

bool TZrCrypt::Transform(unsigned char* output, const unsigned char* source, std::uint32_t length) {
  if (!FHasKey) return false;
  // Null buffers are accepted for a zero length.
  if (length > 0 && (output == nullptr || source == nullptr)) return false;
  ZrRc4Apply(FKey.data(), FKey.size(), output, source, length);
  return true;
}

bool TZrCrypt::Encrypt(unsigned char* output, const unsigned char* source, std::uint32_t& length,
                       std::uint32_t bufferSize) {
  if (!FHasKey || bufferSize < length) return false;
  // RC4 keeps the size, so `length` is left as it came.
  return Transform(output, source, length);
}

bool TZrCrypt::Decrypt(unsigned char* output, const unsigned char* source, std::uint32_t& length) {
  return Transform(output, source, length);
}
