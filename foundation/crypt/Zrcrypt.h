#pragma once
// The pass-phrase cipher of the enciphered master and reference files: RC4 under a 128-bit key
// that is the first 16 bytes of the SHA-1 digest of the pass phrase's UTF-16LE code units (no
// terminator, no salt). Each Encrypt or Decrypt call is one whole message: it starts at the
// beginning of the key stream, the output is as long as the input, and enciphering and
// deciphering are the same operation.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

// The algorithm and flag values the callers pass to DeriveKey (the numbers the stored files
// were made with).
inline constexpr std::uint32_t kZrCalgSha1 = 0x8004;
inline constexpr std::uint32_t kZrCalgRc4 = 0x6801;
inline constexpr std::uint32_t kZrKeyLength128 = 0x00800000;  // 128 in the upper 16 bits

class TZrCrypt {
 public:
  TZrCrypt();
  ~TZrCrypt();  // releases (and wipes) the key
  TZrCrypt(const TZrCrypt&) = delete;
  TZrCrypt& operator=(const TZrCrypt&) = delete;

  // Gives back the key and the hash state; a second call does nothing.
  void Release();
  // Makes the key from the pass phrase. Only SHA-1 with RC4 and a 128-bit key (length bits 128,
  // or 0 for the default of 128; no further flags) is supported; anything else gives false.
  bool DeriveKey(const QString& passPhrase, std::uint32_t hashAlgorithm, std::uint32_t keyAlgorithm,
                 std::uint32_t flags);
  bool HasKey() const { return FHasKey; }

  // Enciphers `length` bytes from `source` into `output` (which may be `source` itself);
  // `length` receives the output length. False, with `output` untouched, when no key is held
  // or `bufferSize` is below `length`.
  bool Encrypt(unsigned char* output, const unsigned char* source, std::uint32_t& length, std::uint32_t bufferSize);
  // The same for deciphering; the caller gives an output of at least `length` bytes.
  bool Decrypt(unsigned char* output, const unsigned char* source, std::uint32_t& length);

 private:
  bool FHasProvider = false;  // nothing to acquire here; kept for the calling sequence
  bool FHasHash = false;
  bool FHasKey = false;
  std::array<unsigned char, 16> FKey{};

  bool Transform(unsigned char* output, const unsigned char* source, std::uint32_t length);
};

// The 16 key bytes for a pass phrase (first 16 bytes of SHA-1 over its UTF-16LE code units).
std::array<unsigned char, 16> ZrCryptKeyOf(const QString& passPhrase);
// RC4 over a buffer with a raw key, from the start of the key stream (output may be input).
void ZrRc4Apply(const unsigned char* key, std::size_t keyLength, unsigned char* output,
                const unsigned char* input, std::size_t length);
