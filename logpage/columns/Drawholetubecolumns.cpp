#include "Drawholetubecolumns.h"

#include "Drawdrillinginfocolumn.h"
#include "Drawutils.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Placedtexts.h"
#include "Varennumutil.h"

#include <utility>
#include <vector>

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
  // Each band's diameter and protection form one block about the band's middle; the blocks
  // are placed together inside the log's depth range.
  TPlacedTexts placed(0, log.LogBottomY);
  placed.SetPitch(g);
  WalkBands(log, merged, x, w, [&](const TPoreSizeProtection& r, int mid) {
    const QString diameter = IntToTextOrEmpty(r.HoleDiameter);
    QString protection = ProtectionText(r, oldStyle);
    if (protection.isEmpty()) {
      if (diameter.isEmpty()) return true;
      placed.Add(mid - g / 2, g, [&f, xc, w, g, diameter](int top, double s) {
        f.DrawStringFit(xc, top + TPlacedTexts::Scaled(g, s) / 2, w, 18, diameter);
      }, TPlacedTexts::TextSpan(xc, w, g, diameter));
    } else if (oldStyle) {
      // The diameter centred on the first of n + 1 lines about mid, the vertical protection
      // text from the second.
      if (!diameter.isEmpty()) protection.prepend(u'・');
      const int n = static_cast<int>(protection.size());
      const int first = static_cast<int>(mid - (n + 1) * g / 2.0);
      if (diameter.isEmpty()) {
        placed.Add(first + g, static_cast<long long>(n) * g, [&f, xc, protection](int top, double) {
          f.SetStandardFont(3);
          f.DrawString(xc, top, 10, protection);
          f.SetStandardFont(1);
        }, TPlacedTexts::VerticalSpan(xc, g));
      } else {
        placed.AddRows(first - g / 2, static_cast<long long>(n) * g + g + g / 2,
                   [&f, xc, w, g, diameter, protection](int top, double s) {
                     const int p = TPlacedTexts::Scaled(g, s);
                     f.DrawStringFit(xc, top + p / 2, w, 18, diameter);
                     f.SetStandardFont(3);
                     f.DrawString(xc, top + p / 2 + p, 10, protection);
                     f.SetStandardFont(1);
                   },
                   std::vector<TPlacedTexts::TRow>{
                       TPlacedTexts::TextRow(g / 2, g, TPlacedTexts::TextSpan(xc, w, g, diameter)),
                       {g / 2 + g, n * g + g + g / 2 - (g - TPlacedTexts::TextHeight(g)) / 2,
                        TPlacedTexts::VerticalSpan(xc, g)}});
      }
    } else {
      // Three lines: the diameter, a dot at mid, the code, a pitch and 0.01 mm apart.
      placed.AddRows(mid - (g + 1) - g / 2, 3LL * g + 2, [&f, xc, w, g, diameter, protection](int top, double s) {
        const int p = TPlacedTexts::Scaled(g, s);
        const int centre = top + p / 2 + (p + 1);
        f.DrawStringFit(xc, centre - (p + 1), w, 18, diameter);
        f.DrawString(xc, centre, 18, u"・"_s);
        f.DrawStringFit(xc, centre + (p + 1), w, 18, protection);
      }, std::vector<TPlacedTexts::TRow>{TPlacedTexts::TextRow(g / 2, g, TPlacedTexts::TextSpan(xc, w, g, diameter)),
                                         TPlacedTexts::TextRow(g / 2 + (g + 1), g, TPlacedTexts::VerticalSpan(xc, g)),
                                         TPlacedTexts::TextRow(g / 2 + 2 * (g + 1), g,
                                                               TPlacedTexts::TextSpan(xc, w, g, protection))});
    }
    return true;
  }, &placed);
  placed.Draw(f, log.PickBySize(7, 9));
}

void DrawTubeBitSubColumn(TDrawLog& log, const std::vector<TTubeBit>& records, int x, int w, int g, int half,
                          bool shortNames) {
  std::vector<TTubeBit> merged = records;
  MergeEqualRuns(merged, [](const TTubeBit& a, const TTubeBit& b) { return SameTextPair(a, b); });
  TZrDrawIF& f = *log.Facade;
  const int xc = x + half;
  const QString separator = GetOutputLanguage() == olJapanese ? u"／"_s : u"/"_s;
  if (!shortNames) f.SetStandardFont(3);
  // Each band's texts form one block about the band's middle; the blocks are placed together
  // inside the log's depth range (short runs crowd them). A block of three rows cuts a band
  // line by the row the line meets: a line through the narrow separator keeps its ends.
  const double points = log.PickBySize(7, 9);
  TPlacedTexts placed(0, log.LogBottomY);
  placed.SetPitch(g);
  placed.SetLabel(u"tube and bit"_s);
  WalkBands(log, merged, x, w, [&](const TTubeBit& r, int mid) {
    if (!shortNames) {
      // One vertical text of n characters at pitch g centred on mid.
      QString text = r.CoreTubeName;
      if (!r.CoreTubeName.isEmpty() && !r.BitName.isEmpty()) text += u"／"_s;
      text += r.BitName;
      const int n = static_cast<int>(text.size());
      if (n == 0) return true;
      placed.Add(mid - (n * g) / 2, static_cast<long long>(n) * g,
                 [&f, xc, text](int top, double) { f.DrawString(xc, top, 10, text); },
                 TPlacedTexts::VerticalSpan(xc, g));
      return true;
    }
    const QString tube = GetCoreTubeShortName(r.CoreTubeName);
    const QString bit = GetBitShortName(r.BitName);
    if (bit.isEmpty() || tube.isEmpty()) {
      const QString text = bit.isEmpty() ? tube : bit;
      if (text.isEmpty()) return true;
      placed.Add(mid - g / 2, g, [&f, xc, w, g, text](int top, double s) {
        f.SetStandardFont(1);
        f.DrawStringFit(xc, top + TPlacedTexts::Scaled(g, s) / 2, w, 18, text);
      }, TPlacedTexts::TextSpan(xc, w, g, text));
    } else {
      placed.AddRows(static_cast<long long>(mid) - g - g / 2, 3LL * g,
                 [&f, xc, w, g, tube, bit, separator](int top, double s) {
                   const int p = TPlacedTexts::Scaled(g, s);
                   const int centre = top + p / 2 + p;
                   f.SetStandardFont(1);
                   f.DrawStringFit(xc, centre - p, w, 18, tube);
                   f.DrawStringFit(xc, centre + p, w, 18, bit);
                   f.SetStandardFont(3);
                   f.DrawString(xc, centre, 18, separator);
                 },
                 std::vector<TPlacedTexts::TRow>{
                     TPlacedTexts::TextRow(g / 2, g, TPlacedTexts::TextSpan(xc, w, g, tube)),
                     TPlacedTexts::TextRow(g / 2 + g, g, TPlacedTexts::SeparatorSpan(xc, points)),
                     TPlacedTexts::TextRow(g / 2 + 2 * g, g, TPlacedTexts::TextSpan(xc, w, g, bit))});
    }
    return true;
  }, &placed);
  placed.Draw(f, points);
  f.SetStandardFont(1);
}
