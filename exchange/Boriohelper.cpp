#include "Boriohelper.h"

#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "Zrerror.h"
#include "Zrmodifyavailablecharunicode.h"
#include "Zrtextutil.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

bool gReplaceChars = false;
bool gFoldChars = false;

const QString kOwner = u"OWNER"_s;

// The scaled value of an accepted decimal text; a number that does not fit the scaled store
// leaves the value unset.
template <typename Value>
void AssignOrUnset(Value& value, const QString& text) {
  try {
    value = text;
  } catch (const EZrConvertError&) {
    value.SetNoValue();
  }
}

}  // namespace

// ---- plain conversions --------------------------------------------------------------------

namespace {

bool IsAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// An optional sign, then decimal digits only, within the signed 32-bit range.
[[gnu::always_inline]] inline bool ParseIntView(QStringView text, std::int32_t& value) {
  const qsizetype n = text.size();
  if (n == 0) return false;
  const char16_t* p = text.utf16();
  qsizetype i = 0;
  const bool negative = p[0] == u'-';
  if (negative || p[0] == u'+') i = 1;
  if (i >= n) return false;
  std::uint64_t v = 0;
  for (; i < n; ++i) {
    const unsigned digit = static_cast<unsigned>(p[i]) - u'0';
    if (digit > 9) return false;
    v = v * 10 + digit;
    if (v > 2147483648ULL) return false;  // beyond the range whatever the sign
  }
  if (negative) {
    value = static_cast<std::int32_t>(-static_cast<std::int64_t>(v));
    return true;
  }
  if (v > 2147483647ULL) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

// A decimal text taken apart as it would stand made whole (see WholeDecimalText): the integer
// text (empty for the zero a bare point gets, with `sign` set to its sign) and, after a point,
// the fraction text. False for a text IsDecimalText refuses.
struct TDecimalParts {
  QStringView Sign;     // the sign before a bare point, else empty
  QStringView Integer;  // with its sign; empty when a bare point stands first
  QStringView Fraction;
  bool Point = false;
};

bool SplitDecimal(QStringView text, TDecimalParts& parts) {
  if (text.isEmpty()) return false;
  const qsizetype point = text.indexOf(u'.');
  std::int32_t value = 0;
  if (point < 0 || text.size() < 2 || point == text.size() - 1) {
    // No point, "." alone (no integer), or a point at the end, which goes.
    parts.Integer = point < 0 ? text : text.left(point);
    return ParseIntView(parts.Integer, value) && value != kNoValueInt;
  }
  parts.Point = true;
  parts.Fraction = text.sliced(point + 1);
  const bool signedStart = point == 1 && (text[0] == u'+' || text[0] == u'-');
  if (point == 0 || signedStart) {
    parts.Sign = text.left(point);
  } else {
    parts.Integer = text.left(point);
    if (!ParseIntView(parts.Integer, value) || value == kNoValueInt) return false;
  }
  return ParseIntView(parts.Fraction, value) && value != kNoValueInt;
}

// The parts scaled by 10^places as the fixed-point text setter reads the whole text: rounded
// half up on the first dropped digit; false where it raises (a signed fraction, a value
// beyond the store).
bool ScaleDecimal(const TDecimalParts& parts, int places, std::int32_t& out) {
  static constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  QStringView digits = parts.Integer;
  bool negative = parts.Sign == u"-";
  if (!digits.isEmpty() && (digits[0] == u'+' || digits[0] == u'-')) {
    negative = digits[0] == u'-';
    digits = digits.sliced(1);
  }
  std::int64_t whole = 0;
  for (const QChar c : digits) whole = whole * 10 + (c.unicode() - u'0');
  std::int64_t fraction = 0;
  for (const QChar c : parts.Fraction)
    if (!IsAsciiDigit(c)) return false;
  for (int k = 0; k < places; ++k) {
    fraction *= 10;
    if (k < parts.Fraction.size()) fraction += parts.Fraction[k].unicode() - u'0';
  }
  if (places < parts.Fraction.size() && parts.Fraction[places] >= u'5') fraction += 1;
  std::int64_t v = whole * kPowers[places] + fraction;
  if (negative) v = -v;
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max() ||
      v == kNoValueInt)
    return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

// The form nearly every number of a file takes, up to nine digits with an optional point and
// one to nine digits after it, scaled in one pass as ScaleDecimal scales it. False for any
// other text and for a value beyond the store: the general steps decide those.
[[gnu::always_inline]] inline bool ScalePlainDecimal(QStringView text, int places, std::int32_t& out) {
  static constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  const qsizetype n = text.size();
  if (n == 0 || n > 19 || places < 0 || places > 8) return false;
  const char16_t* p = text.utf16();
  qsizetype i = 0;
  std::uint64_t whole = 0;
  for (; i < n; ++i) {
    const unsigned digit = static_cast<unsigned>(p[i]) - u'0';
    if (digit > 9) break;
    whole = whole * 10 + digit;
  }
  if (i == 0 || i > 9) return false;
  std::int64_t fraction = 0;
  if (i < n) {
    if (p[i] != u'.') return false;
    const qsizetype start = i + 1;
    const qsizetype digits = n - start;
    if (digits == 0 || digits > 9) return false;
    const qsizetype used = digits < places ? digits : places;
    for (qsizetype k = 0; k < digits; ++k) {
      const unsigned digit = static_cast<unsigned>(p[start + k]) - u'0';
      if (digit > 9) return false;
      if (k < used) fraction = fraction * 10 + digit;
    }
    fraction *= kPowers[places - used];
    if (places < digits && p[start + places] >= u'5') fraction += 1;
  }
  const std::int64_t v = static_cast<std::int64_t>(whole) * kPowers[places] + fraction;
  if (v > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

// The places of a depth and of a length in metres: the getters scale for them as a constant.
constexpr int kDepthPlaces = 5;

// The element's text scaled by 10^places, or false where the getters leave the value unset.
[[gnu::always_inline]] inline bool ScaledText(QStringView text, int places, std::int32_t& out) {
  if (ScalePlainDecimal(text, places, out)) return true;
  TDecimalParts parts;
  return SplitDecimal(text, parts) && ScaleDecimal(parts, places, out);
}

}  // namespace

bool ParseBorInt(const QString& text, std::int32_t& value) { return ParseIntView(text, value); }

// A decimal text with a bare point made whole: ".70" and "-.5" get their zero ("0.70",
// "-0.5"), "54." loses its point; other texts are given back as they are.
QString WholeDecimalText(const QString& text) {
  const qsizetype point = text.indexOf(u'.');
  if (point < 0 || text.size() < 2) return text;
  if (point == text.size() - 1) return text.left(point);
  const bool signedStart = point == 1 && (text[0] == u'+' || text[0] == u'-');
  if (point == 0 || signedStart) return text.left(point) + u'0' + text.mid(point);
  return text;
}

bool IsDecimalText(const QString& text) {
  TDecimalParts parts;
  return SplitDecimal(text, parts);
}

// ---- the element reader -------------------------------------------------------------------

TBorElementReader::TBorElementReader(TZrXmlNode* parent) : FParent(parent) {
  if (FParent != nullptr) FParent->ResetIteration();
}

bool TBorElementReader::Begin(const QString& name) {
  if (!CheckElementName(FParent, name)) return false;
  if (FParent->Children.empty()) {
    AddWarning(name + u"中にデータが存在しません"_s, QString(), QString());
    return false;
  }
  FParent->ResetIteration();
  return true;
}

TZrXmlNode* TBorElementReader::Next() {
  if (!FFound) {
    FFound = true;
    return FCurrent;
  }
  FCurrent = FParent != nullptr ? FParent->NextChild() : nullptr;
  return FCurrent;
}

namespace {

// Below this many children a scan is as quick as the index.
constexpr std::size_t kIndexedChildren = 32;

// Exact equality of two names, without the general comparison's call. Names the parse shares
// are one text; the names of a section share their prefix, so the last code unit tells most
// of them apart before the comparison of the whole. Inlined into every scan, which would spend
// more on the calls than on the comparisons.
[[gnu::always_inline]] inline bool SameName(const QString& a, const QString& b) {
  const qsizetype n = a.size();
  if (n != b.size()) return false;
  const QChar* pa = a.constData();
  const QChar* pb = b.constData();
  if (pa == pb || n == 0) return true;
  if (pa[n - 1] != pb[n - 1]) return false;
  return ZrSameUnits(reinterpret_cast<const char16_t*>(pa), reinterpret_cast<const char16_t*>(pb), n - 1);
}

// A hash of the code units, four at a time (the last four overlap the ones before when the
// length is no multiple of four): a lookup through the index hashes the name asked for.
std::uint32_t NameHash(const QString& name) {
  const qsizetype n = name.size();
  const char16_t* p = reinterpret_cast<const char16_t*>(name.constData());
  std::uint64_t h = static_cast<std::uint64_t>(n) * 0x9E3779B97F4A7C15ull;
  const auto mix = [&h](std::uint64_t w) { h = (h ^ w) * 0xFF51AFD7ED558CCDull; };
  if (n >= 4) {
    const auto word = [p](qsizetype i) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      return w;
    };
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) mix(word(i));
    if (i < n) mix(word(n - 4));
  } else {
    for (qsizetype i = 0; i < n; ++i) mix(p[i]);
  }
  return static_cast<std::uint32_t>(h >> 32);
}

}  // namespace

inline bool TBorElementReader::IsIndexed() const {
  return FIndex != nullptr && FIndex->NextSame.size() == FParent->Children.size();
}

void TBorElementReader::UpdateIndex() {
  const auto& children = FParent->Children;
  if (FIndex == nullptr) FIndex = std::make_unique<TIndex>();
  std::vector<TNameSlot>& table = FIndex->Slots;
  std::vector<std::int32_t>& nextSame = FIndex->NextSame;
  const std::size_t n = children.size();
  std::size_t size = 16;
  while (size < 2 * n) size *= 2;
  table.assign(size, TNameSlot());
  nextSame.assign(n, -1);
  const std::size_t mask = size - 1;
  // A section's elements stand in a row and share the parse's one text of their name: a child
  // whose name is the text of the child before it goes to that child's slot without a hash.
  const QChar* previousName = nullptr;
  qsizetype previousSize = -1;
  TNameSlot* previousSlot = nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    const QString& name = children[i]->Name;
    if (previousSlot != nullptr && name.constData() == previousName && name.size() == previousSize) {
      nextSame[static_cast<std::size_t>(previousSlot->Last)] = static_cast<std::int32_t>(i);
      previousSlot->Last = static_cast<std::int32_t>(i);
      continue;
    }
    const std::uint32_t hash = NameHash(name);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      TNameSlot& slot = table[at];
      if (slot.First < 0) {
        slot = {hash, static_cast<std::int32_t>(i), static_cast<std::int32_t>(i)};
        previousSlot = &slot;
        break;
      }
      if (slot.Hash == hash && SameName(children[static_cast<std::size_t>(slot.First)]->Name, name)) {
        nextSame[static_cast<std::size_t>(slot.Last)] = static_cast<std::int32_t>(i);
        slot.Last = static_cast<std::int32_t>(i);
        previousSlot = &slot;
        break;
      }
    }
    previousName = name.constData();
    previousSize = name.size();
  }
}

inline std::int32_t TBorElementReader::IndexedFirst(const QString& name) const {
  const auto& children = FParent->Children;
  const std::uint32_t hash = NameHash(name);
  const std::vector<TNameSlot>& table = FIndex->Slots;
  const std::size_t mask = table.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const TNameSlot& slot = table[at];
    if (slot.First < 0) return -1;
    if (slot.Hash == hash && SameName(children[static_cast<std::size_t>(slot.First)]->Name, name)) return slot.First;
  }
}

std::ptrdiff_t TBorElementReader::IndexedFirstChild(const QString& name) {
  if (!IsIndexed()) UpdateIndex();
  return IndexedFirst(name);
}

std::ptrdiff_t TBorElementReader::IndexedNextChild(std::ptrdiff_t position) {
  if (!IsIndexed()) UpdateIndex();
  return FIndex->NextSame[static_cast<std::size_t>(position)];
}

[[gnu::always_inline]] inline TZrXmlNode* TBorElementReader::FindFirstChild(const QString& name) {
  std::ptrdiff_t index = -1;
  const auto& children = FParent->Children;
  if (children.size() < kIndexedChildren) {
    // A scan, leaving the iteration as the parent's FindFirst leaves it.
    for (std::size_t j = 0; j < children.size(); ++j) {
      if (SameName(children[j]->Name, name)) {
        index = static_cast<std::ptrdiff_t>(j);
        break;
      }
    }
  } else {
    index = IndexedFirstChild(name);
  }
  if (index < 0) {
    FParent->ResetIteration();
    return nullptr;
  }
  return FParent->SetIterationIndex(index);
}

[[gnu::always_inline]] inline TZrXmlNode* TBorElementReader::FindNextChild() {
  const auto& children = FParent->Children;
  const auto n = static_cast<std::ptrdiff_t>(children.size());
  const std::ptrdiff_t position = FParent->IterationIndex();
  if (position < 0 || position >= n) return nullptr;
  // The next child of the name of the child at the position, as the parent's FindNext looks.
  std::ptrdiff_t index = -1;
  if (children.size() < kIndexedChildren) {
    const QString& name = children[static_cast<std::size_t>(position)]->Name;
    for (std::ptrdiff_t j = position + 1; j < n; ++j) {
      if (SameName(children[static_cast<std::size_t>(j)]->Name, name)) {
        index = j;
        break;
      }
    }
  } else {
    index = IsIndexed() ? FIndex->NextSame[static_cast<std::size_t>(position)] : IndexedNextChild(position);
  }
  if (index >= 0) return FParent->SetIterationIndex(index);
  // Not found: the position moves on by one (to the end after the last child).
  FParent->SetIterationIndex(position + 1 < n ? position + 1 : -1);
  return nullptr;
}

inline bool TBorElementReader::TakeLookup(TZrXmlNode* found, const QString& name, bool restart, bool first) {
  if (found != nullptr) {
    FCurrent = found;
    if (first) FMatched = found;
    FFound = true;
    FAskedMissed = false;
  } else {
    FFound = false;
    FAskedMissed = true;
    FMissedName = name;
  }
  FRestart = restart;
  return FFound;
}

bool TBorElementReader::Find(const QString& name) {
  return TakeLookup(FParent != nullptr ? FindFirstChild(name) : nullptr, name, true, true);
}

bool TBorElementReader::FindNext(const QString& name) {
  if (FParent == nullptr) return TakeLookup(nullptr, name, false, false);
  // A step on in the series keeps the matched element: its name is the name asked for, while
  // the element found bears the name of the child at the parent's position.
  if (FRestart || !IsMatchedName(name)) return TakeLookup(FindFirstChild(name), name, false, true);
  return TakeLookup(FindNextChild(), name, false, false);
}

const QString& TBorElementReader::AskedName() const {
  static const QString kNone;
  if (FAskedMissed) return FMissedName;
  return FMatched != nullptr ? FMatched->Name : kNone;  // the empty name, found by a step on
}

inline bool TBorElementReader::IsMatchedName(const QString& name) const {
  return FMatched != nullptr ? SameName(name, FMatched->Name) : name.isEmpty();
}

bool TBorElementReader::CheckNoExtra() { return true; }

std::size_t TBorElementReader::CountSameFromCurrent() {
  if (FParent == nullptr || FCurrent == nullptr) return 0;
  const auto& children = FParent->Children;
  const std::ptrdiff_t position = FParent->IterationIndex();
  if (position < 0 || position >= static_cast<std::ptrdiff_t>(children.size()) ||
      children[static_cast<std::size_t>(position)].get() != FCurrent)
    return 0;
  std::size_t count = 1;
  if (children.size() < kIndexedChildren) {
    const QString& name = FCurrent->Name;
    for (std::size_t j = static_cast<std::size_t>(position) + 1; j < children.size(); ++j)
      if (SameName(children[j]->Name, name)) ++count;
  } else {
    if (!IsIndexed()) UpdateIndex();
    for (std::int32_t j = FIndex->NextSame[static_cast<std::size_t>(position)]; j >= 0;
         j = FIndex->NextSame[static_cast<std::size_t>(j)])
      ++count;
  }
  return count;
}

QString TBorElementReader::Text() const { return FCurrent != nullptr ? FCurrent->Text : QString(); }

std::int32_t TBorElementReader::GetInt(std::int32_t def) const {
  if (FCurrent == nullptr || FCurrent->Text.isEmpty()) return def;
  const QStringView text = FCurrent->Text;
  std::int32_t value = 0;
  if (ParseIntView(text, value)) return value;
  // A decimal text whose fraction digits are all zero ("80.00") holds an integer too, and so
  // does one with a point at its end ("54.").
  const qsizetype point = text.indexOf(u'.');
  if (point < 0) return def;
  if (text.size() >= 2 && point == text.size() - 1) return ParseIntView(text.left(point), value) ? value : def;
  TDecimalParts parts;
  if (text.size() < 2 || !SplitDecimal(text, parts)) return def;
  for (const QChar c : parts.Fraction) {
    if (c != u'0') return def;
  }
  if (parts.Integer.isEmpty()) return 0;
  return ParseIntView(parts.Integer, value) ? value : def;
}

std::int32_t TBorElementReader::GetNonNegativeInt(std::int32_t def) const {
  const std::int32_t value = GetInt(def);
  return value < 0 ? def : value;
}

TTaggedInt TBorElementReader::GetTaggedInt(std::int32_t defValue, std::int32_t defTag) const {
  const std::int32_t value = GetInt(defValue);
  if (value == kNoValueInt) return TTaggedInt(kNoValueInt, kTagOther);
  std::int32_t tag = GetOwnerTag(FCurrent);
  if (tag == kTagOther) tag = defTag;
  return TTaggedInt(value, tag);
}

TFixFloat TBorElementReader::GetFixFloat(unsigned short places) const {
  TFixFloat value(places);
  std::int32_t scaled = 0;
  if (FCurrent != nullptr && ScaledText(FCurrent->Text, places, scaled)) value.SetRawValue(scaled);
  return value;
}

TMeter TBorElementReader::GetMeter() const {
  TMeter value;
  if (FCurrent == nullptr) return value;
  const int places = value.GetPlaces();
  std::int32_t scaled = 0;
  if (places == kDepthPlaces ? ScaledText(FCurrent->Text, kDepthPlaces, scaled)
                             : ScaledText(FCurrent->Text, places, scaled))
    value.SetRawValue(scaled);
  return value;
}

TDepth TBorElementReader::GetDepth() const {
  // A depth read from a text bears the kind of its text constructor, an unset one that of the
  // default constructor.
  static const TDepth kFromText{QString()};
  if (FCurrent == nullptr) return TDepth();
  // A depth keeps five places: the scaling is made for that count (any other takes the general one).
  const int places = kFromText.GetPlaces();
  std::int32_t scaled = 0;
  if (!(places == kDepthPlaces ? ScaledText(FCurrent->Text, kDepthPlaces, scaled)
                               : ScaledText(FCurrent->Text, places, scaled)))
    return TDepth();
  TDepth depth = kFromText;
  depth.SetRawValue(scaled);
  return depth;
}

TExponential TBorElementReader::GetExponential() const {
  TExponential value(2, 2);
  const QString text = Text();
  if (text.isEmpty()) return value;
  const qsizetype p = text.toUpper().indexOf(u'E');
  bool accepted = false;
  if (p >= 0) {
    std::int32_t exponent = 0;
    accepted = IsDecimalText(text.left(p)) && ParseBorInt(text.mid(p + 1), exponent) && exponent >= -99 &&
               exponent <= 99;
  } else {
    accepted = IsDecimalText(text);
  }
  if (accepted) AssignOrUnset(value, p >= 0 ? WholeDecimalText(text.left(p)) + text.mid(p) : WholeDecimalText(text));
  return value;
}

bool TBorElementReader::ReportRequired() const {
  AddWarning(AskedName() + u"は必須です"_s, QString(), QString());
  return false;
}

bool TBorElementReader::ReportUndefined() const {
  AddWarning(u"このバージョンにおいて"_s + AskedName() + u"は定義されていません"_s, QString(), QString());
  return false;
}

// ---- section names -------------------------------------------------------------------------

namespace {

// A text whose characters stay where they are as long as the process lives: one without data
// of its own, a literal or a name of the parse's name table (which is never freed). A text
// made with fromRawData over a buffer that goes away must never be handed to the names here.
bool IsLiteralText(const QString& text) { return !text.data_ptr().isMutable() && !text.isNull(); }

// The names made of a literal stem (with its separator, or -1 for a whole prefix) and a literal
// suffix, for the thread.
struct TLiteralNameKey {
  const QChar* Stem;
  qsizetype StemSize;
  int Separator;
  const QChar* Suffix;
  qsizetype SuffixSize;
  bool operator==(const TLiteralNameKey&) const = default;
};
struct TLiteralNameHash {
  std::size_t operator()(const TLiteralNameKey& k) const noexcept {
    std::size_t h = std::hash<const void*>()(k.Stem);
    h = h * 31 + std::hash<const void*>()(k.Suffix);
    return h ^ (std::size_t(k.StemSize) << 20) ^ (std::size_t(k.SuffixSize) << 8) ^ std::size_t(k.Separator);
  }
};
std::unordered_map<TLiteralNameKey, QString, TLiteralNameHash>& LiteralNames() {
  thread_local std::unordered_map<TLiteralNameKey, QString, TLiteralNameHash> names;
  return names;
}

}  // namespace

void TBorPrefixedNames::NoteStem(int separator) {
  if (IsLiteralText(FPrefix)) {
    FStem = FPrefix.constData();
    FStemSize = FPrefix.size();
    FStemSeparator = separator;
  }
}

const QString& TBorPrefixedNames::Prefix() {
  if (!FPrefixMade) {
    FPrefix += FSeparator;
    FPrefixMade = true;
  }
  return FPrefix;
}

const QString& TBorPrefixedNames::operator()(const QString& suffix) {
  const QChar* const at = suffix.constData();
  const qsizetype size = suffix.size();
  const int inlineCount = FCount < kInlineNames ? FCount : kInlineNames;
  for (int i = 0; i < inlineCount; ++i) {
    if (FFirst[i].Suffix == at && FFirst[i].Size == size) return *FFirst[i].Name;
  }
  for (const TKnown& more : FMore) {
    if (more.Suffix == at && more.Size == size) return *more.Name;
  }
  const QString* name;
  if (FStem != nullptr && IsLiteralText(suffix)) {
    const TLiteralNameKey key{FStem, FStemSize, FStemSeparator, at, size};
    auto [it, made] = LiteralNames().try_emplace(key);
    if (made) it->second = Prefix() + suffix;
    name = &it->second;
  } else {
    FOwned.push_back(std::make_unique<std::pair<QString, QString>>(suffix, Prefix() + suffix));
    name = &FOwned.back()->second;
  }
  const TKnown known{at, size, name};
  if (FCount < kInlineNames) FFirst[FCount] = known;
  else FMore.push_back(known);
  ++FCount;
  return *name;
}

// ---- free functions -----------------------------------------------------------------------

bool BorCaseMappedIs(const QString& text, QLatin1StringView word, bool lower) {
  for (const QChar c : text) {
    // Outside ASCII a letter may map to several (toUpper("ﬅ") is "ST"): the mapping decides.
    if (c.unicode() >= 0x80) return (lower ? text.toLower() : text.toUpper()) == word;
  }
  return text.size() == word.size() && QStringView(text).compare(word, Qt::CaseInsensitive) == 0;
}

void RestartLookup(TBorElementReader& data, const QString& section) { data.Find(section); }

const TSurveyCompanyPerson kSurveyCompanyPeople[4] = {
    {u"調査会社_主任技師", &TBoringLogInfo::ChiefEngineerName, &TBoringLogInfo::ChiefEngineerNumber},
    {u"調査会社_現場代理人", &TBoringLogInfo::SiteAgentName, &TBoringLogInfo::SiteAgentNumber},
    {u"調査会社_コア鑑定者", &TBoringLogInfo::CoreAppraiserName, &TBoringLogInfo::CoreAppraiserNumber},
    {u"調査会社_ボーリング責任者", &TBoringLogInfo::BoringManagerName, &TBoringLogInfo::BoringManagerNumber},
};

bool CheckElementName(const TZrXmlNode* element, const QString& name) {
  if (element != nullptr && element->Name == name) return true;
  AddWarning(name + u"がありません"_s, QString(), QString());
  return false;
}

std::int32_t GetOwnerTag(const TZrXmlNode* element) {
  if (element == nullptr) return kTagOther;
  if (element->Attribute.Text.isEmpty()) return kTagUser;  // no attributes: no OWNER
  const QString owner = element->Attribute.GetValue(kOwner);
  if (owner.isEmpty() || owner == u"USER"_s) return kTagUser;
  return kTagAuto;
}

void SetOwnerAttribute(TZrXmlNode* element, std::int32_t tag) {
  if (element == nullptr) return;
  const QString value = tag == kTagAuto ? u"AUTO"_s : tag == kTagUser ? u"USER"_s : u"OTHER"_s;
  element->Attribute.SetValue(kOwner, value);
}

TZrXmlNode* AddTextElement(TZrXmlNode* parent, const QString& name, const QString& text) {
  TZrXmlNode* child = parent->AddChild(name);
  child->Text = text;
  return child;
}

TZrXmlNode* AddTaggedIntElement(TZrXmlNode* parent, const QString& name, const TTaggedInt& value) {
  TZrXmlNode* child = AddTextElement(parent, name, value.GetText());
  SetOwnerAttribute(child, value.GetTag());
  return child;
}

void SetAgencyAttributes(TZrXmlNode* element, const TBoringVersion& version) {
  if (element == nullptr) return;
  QString agency;
  switch (version.Agency) {
    case kAgencyMlitAndMoA: agency = u"MlitAndMoA"_s; break;
    case kAgencyMlit: agency = u"Mlit"_s; break;
    case kAgencyMoA: agency = u"MoA"_s; break;
    default: agency = u"Other"_s; break;
  }
  element->Attribute.Text = u"agency=\""_s + agency + u"\" version=\""_s + QString::number(version.Version) + u'"';
}

// ---- character checks ---------------------------------------------------------------------

void SetAvailableCharMode(bool replace, bool fold) {
  gReplaceChars = replace;
  gFoldChars = fold;
}

bool GetAvailableCharMode() { return gReplaceChars; }

bool CheckAvailableChars(QString& text, const QString& label) {
  std::vector<char16_t> buffer(text.utf16(), text.utf16() + text.size());
  buffer.push_back(0);
  std::vector<std::int32_t> positions;
  ModifyAvailableCharUnicode(buffer, positions, gReplaceChars, gFoldChars);
  if (positions.empty()) return true;
  const QString original = text;
  for (const std::int32_t position : positions) {
    const std::int32_t n = position < 0 ? -position : position;
    const QString suffix = position < 0 ? u"を修正しました"_s : u"は利用可能文字でありません"_s;
    const QString character = n >= 1 && n <= original.size() ? QString(original[n - 1]) : QString();
    AddError(u"["_s + QString::number(n) + u"文字目]'"_s + character + u"'"_s + suffix, label, original);
  }
  size_t length = 0;
  while (length < buffer.size() && buffer[length] != 0) ++length;
  text = QString(reinterpret_cast<const QChar*>(buffer.data()), static_cast<qsizetype>(length));
  return false;
}

bool CheckRequiredText(const QString& text, const QString& label) {
  if (!text.isEmpty()) return true;
  AddError(u"データが設定されていません"_s, label, QString());
  return false;
}

std::int32_t GetElementUIntDef(const TBorElementReader& reader, std::int32_t def) {
  if (reader.Current() == nullptr) return def;
  const QString text = reader.Text();
  std::int32_t value = 0;
  if (text.isEmpty() || !ParseBorInt(text, value)) return def;
  return value < 0 ? def : value;
}
