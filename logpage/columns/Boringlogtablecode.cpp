// Classification symbol sets and code texts.
#include "Boringlogtablecode.h"

#include "Boringlogtable.h"
#include "Depthdataobject.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::int32_t kHyphenCode = -1;
// The bound matters for sets with a catch-all group: without it code 1001 would reach
// HardnessSymbol as group 100, class 1 and print "A".
constexpr std::int32_t kLastBuiltInCode = 899;
constexpr std::int32_t kOldEdition = 300;  // editions up to this one use the old standard

// A built-in symbol set: the text of (group, class, edition), class 1..9; empty when none.
using TBuiltInSet = QString (*)(std::int32_t group, std::int32_t cls, std::int32_t edition);

// Holds for one decimal digit only; the callers pass classes from 1 to 9.
QString Digit(std::int32_t cls) { return QString(QChar(u'0' + cls)); }

// The Roman numeral character of 1..9 (U+2160..U+2168).
QString Roman(std::int32_t cls) { return QString(QChar(char16_t(0x2160 + cls - 1))); }

// The group is ignored, so codes 3 and 13 give the same symbol: "γ" at edition 300, "w3" at 301.
QString WeatheringSymbol(std::int32_t, std::int32_t cls, std::int32_t edition) {
  if (edition <= kOldEdition) {
    // α..ε (U+03B1..U+03B5).
    if (cls >= 1 && cls <= 5) return QString(QChar(char16_t(0x03B1 + cls - 1)));
    return QString();
  }
  if (cls >= 1 && cls <= 6) return u'w' + Digit(cls);
  return QString();
}

// Code 23 is group 2, class 3: "3" up to edition 300, "hm3" above it. Code 13 gives "h3" there.
QString AlterationSymbol(std::int32_t group, std::int32_t cls, std::int32_t edition) {
  if (cls < 1 || cls > 4) return QString();
  if (edition <= kOldEdition) return Digit(cls);
  return (group == 2 ? u"hm"_s : u"h"_s) + Digit(cls);
}

// Relies on BasicTableText having turned away classes below 1, since cls - 1 indexes the arrays
// with no lower check.
QString HardnessSymbol(std::int32_t group, std::int32_t cls, std::int32_t) {
  static const char16_t* const kVeryHardFirst[] = {u"VH", u"H", u"M", u"L", u"VL"};
  static const char16_t* const kSoilFirst[] = {u"ES", u"VS", u"S", u"MS", u"W"};
  if (group == 3 || group == 4) {
    // Must come before the lookup, as both arrays hold five entries.
    if (cls > 5) return QString();
    return QString::fromUtf16(group == 3 ? kVeryHardFirst[cls - 1] : kSoilFirst[cls - 1]);
  }
  // Seven letters are available. Class 2 gives "F" in group 6 (code 62) and "B" in a group such as
  // 1 (code 12).
  if (cls > 7) return QString();
  // Group 6 runs backwards: G for class 1.
  return QString(QChar(group == 6 ? u'G' - (cls - 1) : u'A' + (cls - 1)));
}

QString CoreShapeSymbol(std::int32_t, std::int32_t cls, std::int32_t) {
  if (cls > 8) return QString();
  return Roman(cls);
}

QString CrackSymbol(std::int32_t group, std::int32_t cls, std::int32_t edition) {
  // Group 1 keeps its letters in every edition: code 13 is "c" at 300 and at 301. Code 23 is "c"
  // at 300 but "a3" above it.
  if (edition <= kOldEdition || group == 1) {
    if (cls > 4) return QString();
    return QString(QChar(u'a' + (cls - 1)));
  }
  static const char16_t* const kRockSurface[] = {u"rsr", u"rsm", u"rss", u"rwr", u"rwm",
                                                 u"rws", u"rpr", u"rpm", u"rps"};
  switch (group) {
    case 2:
    case 3:
      return u'a' + Digit(cls);
    case 4:
    case 7:
      return u'r' + Digit(cls);
    case 5:
      return Roman(cls);
    case 6:
      // Nine entries cover classes 1 to 9, the full range a last digit can have here, so no upper
      // check is needed.
      return QString::fromUtf16(kRockSurface[cls - 1]);
    default:
      return QString();
  }
}

// The steps shared by the five basic tables: the hyphen, the document's rows, then the set.
QString BasicTableText(const TDepthIntObject& item, const std::vector<TBoringLogTable>& table,
                       std::int32_t edition, TBuiltInSet builtIn) {
  const std::int32_t code = item.Value;
  // Tested before the rows, so a table row with code -1 cannot change the hyphen.
  if (code == kHyphenCode) return u"-"_s;
  if (!table.empty()) {
    for (const TBoringLogTable& row : table) {
      if (row.Code == code) return row.Symbol;
    }
    // A table with rows is final: a code it lacks gives empty text and does not fall back to the
    // built-in set.
    return QString();
  }
  if (code > kLastBuiltInCode) return QString();
  // Code 23 splits into class 3 and group 2. Code 20 has class 0 and code -5 class -5, and both
  // end as empty text below, which keeps the array lookups in the sets from going under index 0.
  const std::int32_t cls = code % 10;  // truncating: a negative code has a class of 0 or below
  const std::int32_t group = code / 10;
  if (cls < 1) return QString();
  return builtIn(group, cls, edition);
}

}  // namespace

QString GetCodeSymbolText(const TDepthIntObject& item, const std::vector<TBoringLogTable>& table,
                          std::int32_t edition) {
  return BasicTableText(item, table, edition, WeatheringSymbol);
}

QString GetTableCodeText(const TDepthIntObject& item, const std::vector<TBoringLogTable>& table,
                         std::int32_t edition) {
  return BasicTableText(item, table, edition, AlterationSymbol);
}

QString GetHardnessCodeText(const TDepthIntObject& item,
                            const std::vector<TBoringLogTable>& table, std::int32_t edition) {
  return BasicTableText(item, table, edition, HardnessSymbol);
}

QString GetCoreShapeCodeText(const TDepthIntObject& item,
                             const std::vector<TBoringLogTable>& table, std::int32_t edition) {
  return BasicTableText(item, table, edition, CoreShapeSymbol);
}

QString GetCrackCodeText(const TDepthIntObject& item, const std::vector<TBoringLogTable>& table,
                         std::int32_t edition) {
  return BasicTableText(item, table, edition, CrackSymbol);
}

QString FindExtraTableSymbol(std::int32_t code, const std::vector<TExtraTable>& tables) {
  if (code == kHyphenCode) return u"-"_s;
  for (const TExtraTable& table : tables) {
    for (const TExtraTableRow& row : table.Rows) {
      if (row.Code == code) return row.Symbol;
    }
  }
  return QString();
}

QString GetRangeItemTableCodeText(const TRangeDepthIntObject& item,
                                  const std::vector<TExtraTable>& tables) {
  return FindExtraTableSymbol(item.Value, tables);
}

QString GetItemTableCodeText(const TDepthIntObject& item, const std::vector<TExtraTable>& tables) {
  return FindExtraTableSymbol(item.Value, tables);
}

void ReplaceFirst(QString& text, const QString& find, const QString& replacement) {
  // An empty search text would be found at position 0, and the replacement would then be inserted
  // in front of the text.
  if (find.isEmpty()) return;
  const qsizetype at = text.indexOf(find, 0, Qt::CaseSensitive);
  if (at < 0) return;
  text.replace(at, find.size(), replacement);
}
