#include "Drawholetubecolumns.h"

#include "Drawdrillinginfocolumn.h"
#include "Drawutils.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Varennumutil.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using TShortName = std::pair<const char16_t*, const char16_t*>;

constexpr TShortName kTubeShortNames[] = {{u"シングル", u"S"}, {u"ダブル", u"D"}, {u"トリプル", u"T"}};
constexpr TShortName kBitShortNames[] = {
    {u"メタル", u"MC"}, {u"ダイヤ", u"DB"}, {u"トリコン", u"TB"}, {u"ケーシング", u"CC"}, {u"ウィング", u"WB"}};

template <std::size_t N>
QString ShortName(const QString& name, const TShortName (&table)[N]) {
  if (name == u"-"_s) return QString();
  for (const TShortName& entry : table)
    if (name.contains(QString::fromUtf16(entry.first))) return QString::fromUtf16(entry.second);
  return name;
}

// The wall protection of a record: empty for an unset code; the word of codes 1 to 3 or the
// record's method text (old styles), B1 to B3 or B4 (2015 styles).
QString ProtectionText(const TPoreSizeProtection& r, bool oldStyle) {
  const std::int32_t code = r.WallProtectionCode;
  if (code == kNoValueInt) return QString();
  const bool known = code >= 1 && code <= 3;
  if (oldStyle) return known ? GetBoreProtectionText(code - 1) : r.WallProtectionMethod;
  return known ? u"B"_s + QString::number(code) : u"B4"_s;
}

}  // namespace

bool TPlacedTexts::Clear(long long top, long long height) const {
  for (const auto& [t, b] : FBlocks)
    if (top < b && top + height > t) return false;
  return true;
}

int TPlacedTexts::Place(long long top, long long height) {
  // Down: past the bottom of every block in the way, until none is; up likewise.
  long long down = top;
  for (size_t guard = 0; guard <= FBlocks.size() && !Clear(down, height); ++guard)
    for (const auto& [t, b] : FBlocks)
      if (down < b && down + height > t) down = b;
  long long up = top;
  for (size_t guard = 0; guard <= FBlocks.size() && !Clear(up, height); ++guard)
    for (const auto& [t, b] : FBlocks)
      if (up < b && up + height > t) up = t - height;
  const bool upward = Clear(up, height) && up >= 0 && top - up < down - top;
  const long long at = upward ? up : down;
  FBlocks.push_back({at, at + height});
  return static_cast<int>(at - top);
}

QString GetCoreTubeShortName(const QString& name) { return ShortName(name, kTubeShortNames); }

QString GetBitShortName(const QString& name) { return ShortName(name, kBitShortNames); }

void DrawHoleProtectionSubColumn(TDrawLog& log, const std::vector<TPoreSizeProtection>& records, int x, int w,
                                 int g, int half) {
  std::vector<TPoreSizeProtection> merged = records;
  MergeEqualRuns(merged, [](const TPoreSizeProtection& a, const TPoreSizeProtection& b) {
    return SameCodedValue(a, b);
  });
  TZrDrawIF& f = *log.Facade;
  const bool oldStyle = IsOldLogStyle(log.Setting->log_type);
  const int xc = x + half;
  WalkBands(log, merged, x, w, [&](const TPoreSizeProtection& r, int mid) {
    const QString diameter = IntToTextOrEmpty(r.HoleDiameter);
    QString protection = ProtectionText(r, oldStyle);
    if (protection.isEmpty()) {
      f.DrawStringFit(xc, mid, w, 18, diameter);
    } else if (oldStyle) {
      // The diameter above the vertical protection text: n + 1 lines about mid.
      if (!diameter.isEmpty()) protection.prepend(u'・');
      const int n = static_cast<int>(protection.size());
      const int top = static_cast<int>(mid - (n + 1) * g / 2.0);
      f.DrawStringFit(xc, top, w, 18, diameter);
      f.SetStandardFont(3);
      f.DrawString(xc, top + g, 10, protection);
      f.SetStandardFont(1);
    } else {
      f.DrawStringFit(xc, mid - (g + 1), w, 18, diameter);
      f.DrawString(xc, mid, 18, u"・"_s);
      f.DrawStringFit(xc, mid + (g + 1), w, 18, protection);
    }
    return true;
  });
}

void DrawTubeBitSubColumn(TDrawLog& log, const std::vector<TTubeBit>& records, int x, int w, int g, int half,
                          bool shortNames) {
  std::vector<TTubeBit> merged = records;
  MergeEqualRuns(merged, [](const TTubeBit& a, const TTubeBit& b) { return SameTextPair(a, b); });
  TZrDrawIF& f = *log.Facade;
  const int xc = x + half;
  const QString separator = GetOutputLanguage() == olJapanese ? u"／"_s : u"/"_s;
  if (!shortNames) f.SetStandardFont(3);
  // A band's text block that would overprint the blocks of the bands before (short runs) is
  // moved the least that clears them.
  TPlacedTexts placed;
  const auto place = [&](long long top, long long height) { return placed.Place(top, height); };
  WalkBands(log, merged, x, w, [&](const TTubeBit& r, int mid) {
    if (!shortNames) {
      // One vertical text of n characters at pitch g centred on mid.
      QString text = r.CoreTubeName;
      if (!r.CoreTubeName.isEmpty() && !r.BitName.isEmpty()) text += u"／"_s;
      text += r.BitName;
      const int n = static_cast<int>(text.size());
      const int top = mid - (n * g) / 2;
      f.DrawString(xc, n > 0 ? top + place(top, static_cast<long long>(n) * g) : top, 10, text);
      return true;
    }
    const QString tube = GetCoreTubeShortName(r.CoreTubeName);
    const QString bit = GetBitShortName(r.BitName);
    f.SetStandardFont(1);
    if (bit.isEmpty()) {
      const int at = tube.isEmpty() ? mid : mid + place(mid - g / 2, g);
      f.DrawStringFit(xc, at, w, 18, tube);
    } else if (tube.isEmpty()) {
      const int at = mid + place(mid - g / 2, g);
      f.DrawStringFit(xc, at, w, 18, bit);
    } else {
      const int at = mid + place(static_cast<long long>(mid) - g - g / 2, 3LL * g);
      f.DrawStringFit(xc, at - g, w, 18, tube);
      f.DrawStringFit(xc, at + g, w, 18, bit);
      f.SetStandardFont(3);
      f.DrawString(xc, at, 18, separator);
    }
    return true;
  });
  f.SetStandardFont(1);
}
