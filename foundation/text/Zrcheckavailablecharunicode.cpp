#include "Zrcheckavailablecharunicode.h"

#include <cstdint>

namespace {
#include "Zrrepertoiretables.inc"

template <int N>
inline bool TestBit(const std::uint16_t (&table)[N], int first, char16_t c) {
  const int offset = int(c) - first;
  return (table[offset >> 4] >> (offset & 15)) & 1u;
}

inline bool In(char16_t c, char16_t a, char16_t b) { return c >= a && c <= b; }
}  // namespace

bool CheckAvailableCharUnicode(char16_t c) {
  if (In(c, 0xD800, 0xDFFF)) return false;
  if (c <= 0x007E) return c >= 0x0020 || c == 0x0009 || c == 0x000A || c == 0x000D;
  if (In(c, 0x3041, 0x3093) || In(c, 0x30A1, 0x30F6)) return true;
  if (In(c, 0x4E00, 0x9FA0)) return TestBit(kKanjiBits, kKanjiBitsFirst, c);
  if (In(c, 0x0391, 0x03A9) || In(c, 0x03B1, 0x03C9)) return c != 0x03A2 && c != 0x03C2;
  if (In(c, 0x2010, 0x266F)) return TestBit(kSymbolBits, kSymbolBitsFirst, c);
  if (In(c, 0x0410, 0x044F)) return true;
  if (In(c, 0x3000, 0x3015)) return c != 0x3004;
  if (In(c, 0x30FB, 0x30FE)) return true;
  if (In(c, 0xFF01, 0xFFE5)) return TestBit(kFullWidthBits, kFullWidthBitsFirst, c);
  if (In(c, 0x309B, 0x309E)) return true;
  switch (c) {
    case 0x0401: case 0x0451: case 0x00A7: case 0x00A8: case 0x00B0:
    case 0x00B1: case 0x00B4: case 0x00B6: case 0x00D7: case 0x00F7:
      return true;
    default:
      return false;
  }
}
