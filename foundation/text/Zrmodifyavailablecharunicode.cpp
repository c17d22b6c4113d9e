#include "Zrmodifyavailablecharunicode.h"

#include "Zrcheckavailablecharunicode.h"

#include <algorithm>
#include <string_view>

namespace {
inline bool In(char16_t c, char16_t a, char16_t b) { return c >= a && c <= b; }

// Full-width katakana for the half-width katakana U+FF66..U+FF9D, in order.
constexpr std::u16string_view kHalfWidthKana =
    u"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
static_assert(kHalfWidthKana.size() == 0xFF9D - 0xFF66 + 1);

// Katakana for the circled katakana U+32D0..U+32FE, in order.
constexpr std::u16string_view kCircledKana =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヰヱヲ";
static_assert(kCircledKana.size() == 0x32FE - 0x32D0 + 1);

void Append(std::vector<char16_t>& out, std::u16string_view s) { out.insert(out.end(), s.begin(), s.end()); }

void AppendNumber(std::vector<char16_t>& out, int n) {
  if (n >= 10) out.push_back(char16_t(u'0' + n / 10));
  out.push_back(char16_t(u'0' + n % 10));
}

void AppendParenthesised(std::vector<char16_t>& out, int n) {
  out.push_back(u'(');
  AppendNumber(out, n);
  out.push_back(u')');
}

void AppendParenthesised(std::vector<char16_t>& out, char16_t c) {
  out.push_back(u'(');
  out.push_back(c);
  out.push_back(u')');
}

// The fixed texts of the single units of the table.
std::u16string_view FixedReplacement(char16_t c) {
  switch (c) {
    case 0x24EA: return u"(0)";
    case 0x32FF: return u"令和";
    case 0x337B: return u"平成";
    case 0x337C: return u"昭和";
    case 0x337D: return u"大正";
    case 0x337E: return u"明治";
    case 0x3371: return u"hPa";
    case 0x338E: return u"mg";
    case 0x338F: return u"kg";
    case 0x3395: return u"\u03BCl";
    case 0x3396: return u"ml";
    case 0x3397: return u"dl";
    case 0x3398: return u"kl";
    case 0x339C: return u"mm";
    case 0x339D: return u"cm";
    case 0x339E: return u"km";
    case 0x339F: return u"mm2";
    case 0x33A0: return u"cm2";
    case 0x33A1: return u"m2";
    case 0x33A2: return u"km2";
    case 0x33A3: return u"mm3";
    case 0x33A4: return u"cm3";
    case 0x33A5: return u"m3";
    case 0x33A6: return u"km3";
    case 0x33A7: return u"m/s";
    case 0x33A8: return u"m/s2";
    case 0x33A9: return u"Pa";
    case 0x33AA: return u"kPa";
    case 0x33AB: return u"MPa";
    case 0x33AC: return u"GPa";
    case 0x33D7: return u"pH";
    case 0x2113: return u"L";
    case 0xFF65: return u"\u30FB";
    default: return {};
  }
}

// Applies the substitution rule for an unavailable unit. True when something was appended or the
// last output unit was changed; false when the unit is to be removed.
bool Substitute(char16_t c, std::vector<char16_t>& out) {
  if (In(c, 0xFF01, 0xFF5D)) {
    out.push_back(char16_t(c - 0xFEE0));
    return true;
  }
  if (In(c, 0xFF66, 0xFF9D)) {
    out.push_back(kHalfWidthKana[c - 0xFF66]);
    return true;
  }
  if (c == 0xFF9E) {  // voiced sound mark: raises the kana before it
    if (out.empty()) return false;
    char16_t& last = out.back();
    if (In(last, 0x30AB, 0x30C9) || In(last, 0x30CF, 0x30DB)) {
      last = char16_t(last + 1);
      return true;
    }
    if (last == 0x30A6) {
      last = 0x30F4;
      return true;
    }
    return false;
  }
  if (c == 0xFF9F) {  // semi-voiced sound mark
    if (out.empty()) return false;
    char16_t& last = out.back();
    if (In(last, 0x30CF, 0x30DB)) {
      last = char16_t(last + 2);
      return true;
    }
    return false;
  }
  if (In(c, 0x2460, 0x2473)) {
    AppendParenthesised(out, int(c - 0x245F));
    return true;
  }
  if (In(c, 0x2474, 0x2487)) {
    AppendParenthesised(out, int(c - 0x2473));
    return true;
  }
  if (In(c, 0x2488, 0x249B)) {
    AppendNumber(out, int(c - 0x2487));
    out.push_back(u'.');
    return true;
  }
  if (In(c, 0x249C, 0x24B5)) {
    AppendParenthesised(out, char16_t(u'a' + (c - 0x249C)));
    return true;
  }
  if (In(c, 0x24B6, 0x24CF)) {
    AppendParenthesised(out, char16_t(u'A' + (c - 0x24B6)));
    return true;
  }
  if (In(c, 0x24D0, 0x24E9)) {
    AppendParenthesised(out, char16_t(u'a' + (c - 0x24D0)));
    return true;
  }
  if (In(c, 0x3251, 0x325F)) {
    AppendParenthesised(out, int(c - 0x3251 + 21));
    return true;
  }
  if (In(c, 0x32B1, 0x32BF)) {
    AppendParenthesised(out, int(c - 0x32B1 + 36));
    return true;
  }
  if (In(c, 0x32D0, 0x32FE)) {
    AppendParenthesised(out, kCircledKana[c - 0x32D0]);
    return true;
  }
  const std::u16string_view fixed = FixedReplacement(c);
  if (fixed.empty()) return false;
  Append(out, fixed);
  return true;
}
}  // namespace

bool ModifyAvailableCharUnicode(std::vector<char16_t>& text, std::vector<std::int32_t>& positions,
                                bool substitute, bool toHalfWidth) {
  positions.clear();
  std::vector<char16_t> out;
  // Replacements may be longer than the unit they replace: the buffer grows as needed.
  out.reserve(text.size() + 1);
  for (size_t i = 0; i < text.size() && text[i] != 0; ++i) {
    char16_t c = text[i];
    const auto position = static_cast<std::int32_t>(i + 1);
    if (CheckAvailableCharUnicode(c)) {
      if (substitute && toHalfWidth) {
        if (In(c, 0xFF01, 0xFF5D) && c != 0xFF3C) {
          c = char16_t(c - 0xFEE0);
        } else if (c == 0xFFE5) {
          c = 0x005C;
        }
      }
      out.push_back(c);
    } else if (substitute && Substitute(c, out)) {
      positions.push_back(-position);
    } else {
      positions.push_back(position);
    }
  }
  out.push_back(0);
  text = std::move(out);
  return positions.empty();
}

bool ModifyAvailableCharUnicode(QString& text, std::vector<std::int32_t>& positions, bool substitute,
                                bool toHalfWidth) {
  std::vector<char16_t> buffer(size_t(text.size()) + 1, 0);
  const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
  std::copy(units, units + text.size(), buffer.begin());
  const bool clean = ModifyAvailableCharUnicode(buffer, positions, substitute, toHalfWidth);
  text = QString::fromUtf16(buffer.data(), qsizetype(buffer.size()) - 1);
  return clean;
}
