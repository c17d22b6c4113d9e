/*
 * Computes both sides of the add-on exchange from one table-driven byte mixer, so host and add-on
 * must be built with identical table and arithmetic. The host packs four bytes into a challenge
 * and derives a check value; the add-on's answer is then tested byte by byte. No state is kept
 * between calls.
 */
#include "Initadditional.h"

namespace {

// 64 bytes of our own; M selects an entry with one argument and combines the other with it.
constexpr std::uint8_t kMixTable[64] = {
    0x5A, 0xC3, 0x17, 0x8E, 0x2B, 0xF4, 0x61, 0x9D, 0x3C, 0xA7, 0x08, 0xE5, 0x72, 0x1F, 0xB6, 0x49,
    0xD2, 0x6B, 0x94, 0x0D, 0xE8, 0x37, 0x5F, 0xA0, 0x81, 0x1C, 0xCB, 0x76, 0x23, 0xFE, 0x4A, 0xB3,
    0x65, 0x98, 0x0E, 0xD7, 0x3A, 0xC1, 0x7C, 0x25, 0xEF, 0x52, 0x89, 0x16, 0xBD, 0x40, 0xF3, 0x6E,
    0x11, 0xAC, 0x57, 0xE2, 0x9B, 0x34, 0xC8, 0x7F, 0x06, 0xDA, 0x63, 0xB8, 0x2D, 0x90, 0x4F, 0xF9,
};

// Rotating 0x81 by 1 gives 0x03; a count of 0 or 8 returns the byte unchanged.
constexpr std::uint8_t RotateLeft(std::uint8_t v, unsigned n) {
  n &= 7u;
  return static_cast<std::uint8_t>((v << n) | (v >> ((8u - n) & 7u)));
}

constexpr std::uint8_t Byte(std::uint32_t v, unsigned shift) { return static_cast<std::uint8_t>((v >> shift) & 0xFFu); }

}  // namespace

// The low six bits of `a` pick the entry and its top two bits set the addend and the rotation:
// 0xC5 takes entry 5, adds 3 * 0x3B and rotates by 4. The sum wraps at 256, and swapping the
// arguments generally changes the result.
std::uint8_t AddOnMix(std::uint8_t a, std::uint8_t b) {
  const std::uint8_t entry = kMixTable[a & 0x3Fu];
  const std::uint8_t mixed = static_cast<std::uint8_t>((entry ^ b) + (a >> 6) * 0x3Bu);
  return RotateLeft(mixed, (a >> 6) + 1u);
}

// The packing order differs from the drawing order: 1, 2, 3, 4 gives 0x01030204.
std::uint32_t MakeAddOnChallenge(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  return static_cast<std::uint32_t>(d) | (static_cast<std::uint32_t>(b) << 8) |
         (static_cast<std::uint32_t>(c) << 16) | (static_cast<std::uint32_t>(a) << 24);
}

std::uint32_t AddOnCheckValue(std::uint32_t challenge) {
  const std::uint8_t d = Byte(challenge, 0), b = Byte(challenge, 8), c = Byte(challenge, 16), a = Byte(challenge, 24);
  return static_cast<std::uint32_t>(AddOnMix(d, b)) | (static_cast<std::uint32_t>(AddOnMix(c, a)) << 8);
}

std::uint32_t AnswerAddOnChallenge(std::uint32_t challenge, std::uint8_t freeByte) {
  const std::uint8_t d = Byte(challenge, 0), b = Byte(challenge, 8), c = Byte(challenge, 16), a = Byte(challenge, 24);
  const std::uint8_t top = AddOnMix(freeByte, AddOnMix(d, b));
  return static_cast<std::uint32_t>(AddOnMix(b, d)) | (static_cast<std::uint32_t>(freeByte) << 8) |
         (static_cast<std::uint32_t>(AddOnMix(a, c)) << 16) | (static_cast<std::uint32_t>(top) << 24);
}

bool IsAddOnAnswerValid(std::uint32_t challenge, std::uint32_t answer) {
  const std::uint8_t d = Byte(challenge, 0), b = Byte(challenge, 8), c = Byte(challenge, 16), a = Byte(challenge, 24);
  if (Byte(answer, 0) != AddOnMix(b, d)) return false;
  if (Byte(answer, 16) != AddOnMix(a, c)) return false;
  // The answer's own free byte is fed back in, so its value may vary but the top byte must match
  // it.
  return Byte(answer, 24) == AddOnMix(Byte(answer, 8), AddOnMix(d, b));
}
