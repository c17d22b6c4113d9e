#include "Drawsitetests.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Placedtexts.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTextGap = 20;
constexpr int kCentreBottom = 34;
constexpr int kCentreTop = 10;
constexpr int kRightTop = 12;
constexpr int kRawPerMillimetre = 100;  // TDepth holds 0.00001 m

const QString kSptName = u"標準貫入試験"_s;
const QString kLugeonName = u"ルジオン試験"_s;
const QString kLoadingNameOld = u"孔内水平載荷試験"_s;
const QString kLoadingName = u"孔内載荷試験"_s;
const QString kPermeabilityName = u"透水試験"_s;

TSiteTest Entry(const QString& name, const TDepth& top, const TDepth& bottom, const QString& result) {
  TSiteTest entry;
  entry.TestName = name;
  entry.UpperDepth = top;
  entry.Depth = bottom;
  entry.TestResult = result;
  return entry;
}

QString LoadingText(const TExponential& modulus, bool exponentForm) {
  if (exponentForm) return modulus.GetText();
  const double v = modulus.GetDouble();
  return FormatFloatPattern(v < 10 ? u"0.00"_s : v < 100 ? u"0.0"_s : u"0"_s, v);
}

bool IsOldLogStyle(int logType) {
  return logType == ltRockOldJacic || logType == ltSoilOldJacic || logType == ltSlideOld;
}

// 1 cm/sec, 2 m/sec; "default" follows the log style.
int PermeabilityUnit(const TLogViewerSettingData& s) {
  const int unit = s.graph_tests.permeability_unit;
  if (unit == puCm || unit == puM) return unit;
  return IsOldLogStyle(s.log_type) ? puCm : puM;
}

}  // namespace

bool SiteTestNText(const TSPT& spt, QString& result) {
  if (spt.TotalBlows.IsNoValue() || spt.TotalPenetration.IsNoValue()) return false;
  const int b = spt.TotalBlows.GetValue();
  const int p = spt.TotalPenetration.GetValue();
  QString text;
  if (p == 0) {
    if (b != 0) return false;
    text = FormatFloatPattern(u"0.0"_s, 0.0);
  } else if (p == 300) {
    text = QString::number(b);
  } else {
    const double n = b * 300.0 / p;
    text = FormatFloatPattern(n < 10 ? u"0.0"_s : u"0"_s, n);
  }
  result = u"N="_s + text;
  return true;
}

void CollectSiteTestEntries(TDrawLog& log, TSiteTestEntries& entries, const TBoringLogData& doc) {
  entries.clear();
  const TLogViewerSettingData& s = *log.Setting;
  const TGraphTestsSetting& graphs = s.graph_tests;
  const TBoringLogDataLists& l = doc.DataLists;

  if (!graphs.spt.show && !graphs.combine_spt_lugeon && !graphs.combine_spt_ps) {
    for (const TSPT& spt : l.SPTs) {
      QString result;
      if (!SiteTestNText(spt, result)) continue;
      TDepth bottom;
      if (!spt.UpperDepth.IsNoValue())
        bottom = TDepth(spt.UpperDepth.GetValue() + spt.TotalPenetration.GetValue() * kRawPerMillimetre);
      entries.push_back(Entry(kSptName, spt.UpperDepth, bottom, result));
    }
  }
  if (!graphs.lugeon.show && !graphs.combine_spt_lugeon) {
    for (const TLugeon& lugeon : l.Lugeons) {
      QString result;
      if (!lugeon.LugeonValue.IsNoValue()) {
        const QString value = lugeon.LugeonValue.GetText();
        result = lugeon.LugeonValueClass == 2 ? u"Lu=("_s + value + u") l/min/m"_s : u"Lu="_s + value + u"l/min/m"_s;
      }
      entries.push_back(Entry(kLugeonName, lugeon.UpperDepth, lugeon.Depth, result));
    }
  }
  const QString loadingName = IsOldLogStyle(s.log_type) ? kLoadingNameOld : kLoadingName;
  for (const TPoreLoading& loading : l.PoreLoadings) {
    QString result;
    if (!loading.DeformationModulus.IsNoValue())
      result = LoadingText(loading.DeformationModulus, graphs.pore_loading_exp) + u"kN/m2"_s;
    entries.push_back(Entry(loadingName, loading.Depth, loading.Depth, result));
  }
  const int unit = PermeabilityUnit(s);
  for (const TPermeability& test : l.Permeabilities) {
    QString result;
    if (!test.Coefficient.IsNoValue()) {
      if (unit == puCm) {
        // m/s to cm/s on the exponent alone, so the mantissa's digits stay as entered.
        TExponential cm = test.Coefficient;
        cm.SetExponent(cm.GetExponent() + 2);
        result = cm.GetText() + u"cm/sec"_s;
      } else {
        result = test.Coefficient.GetText() + u"m/sec"_s;
      }
    }
    entries.push_back(Entry(kPermeabilityName, test.UpperDepth, test.Depth, result));
  }
  entries.insert(entries.end(), l.SiteTests.begin(), l.SiteTests.end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TSiteTest& a, const TSiteTest& b) { return a.Depth < b.Depth; });
}

void DrawSiteTestEntries(TDrawLog& log, const TSiteTestEntries& entries, int width) {
  TZrDrawIF& draw = *log.Facade;
  const int centre = width / 2;
  const int g = log.PickBySize(250, 350);
  const double points = log.PickBySize(7, 9);
  // The lines stay at their depths; every text is a block of one line pitch wanted where its
  // line puts it, and the blocks are placed together in the order of their lines (a range's
  // middle counting as the line of its name and result) and wanted tops: a text that would
  // overprint another moves the least that clears it, inside the log, and the depths read
  // down the column in the order of their lines.
  // A depth written above its line ends at that line at the latest (else it reads as the
  // lower depth of the band above): the texts before it move up within the placement's reach,
  // not above the line over them, then are drawn smaller with it down to the least local
  // scale; past that it stands below its line, in its order.
  std::vector<TPlacedTexts::TLineText> wanted;
  TPlacedTexts placed(0, log.LogBottomY);
  placed.SetLabel(u"site tests"_s);
  long long line = 0;  // the line of the texts added next
  const auto text = [&](long long top, int x, int align, const QString& t) {
    if (t.isEmpty()) return;
    // Drawn at the same point of its block as wanted: the foot, the top or the middle.
    const int v = align & 56;
    const int at = v == 32 ? g : v == 16 ? g / 2 : 0;
    TPlacedTexts::TSpan span = TPlacedTexts::TextSpan(x, width, g, t);
    if ((align & 6) == 4) span = {x - (span.Right - span.Left), x, span.Natural, 1};  // right-aligned at x
    wanted.push_back({line, top,
                      [&draw, x, at, align, width, t](int blockTop, double s) {
                        draw.DrawStringFit(x, blockTop + TPlacedTexts::Scaled(at, s), width, align, t);
                      },
                      span, -1,
                      v == 32   ? TPlacedTexts::TAnchor::Foot
                      : v == 16 ? TPlacedTexts::TAnchor::Middle
                                : TPlacedTexts::TAnchor::Top});
  };
  for (const TSiteTest& entry : entries) {
    if (entry.UpperDepth.IsNoValue() || entry.Depth.IsNoValue() || log.BottomDepth < entry.UpperDepth) continue;
    const int c = log.DepthToY(entry.UpperDepth, false);
    placed.KeepLine(0, c, width);
    line = c;
    // The upper depth above its line, or below it where it would rise above the log top.
    const TLineTextAnchor upper = AboveLineAnchor(c, points);
    const int below = upper.Below() ? g : 0;  // what the moved depth takes from the texts below it
    text(upper.Below() ? upper.Y : upper.Y - g, centre, upper.Align, entry.UpperDepth.FormatDecimals(2));
    if (!upper.Below() && !wanted.empty() && wanted.back().Line == c) wanted.back().Latest = c;
    if (entry.UpperDepth.GetValue() == entry.Depth.GetValue()) {
      text(c + kTextGap + below, centre, kCentreTop, entry.TestName);
      text(c + g + kTextGap + below, width, kRightTop, entry.TestResult);
      continue;
    }
    const int e = log.DepthToY(entry.Depth, true);
    placed.KeepLine(0, e, width);
    const int m = (e + c) / 2;
    line = m;
    text(m - g, centre, kCentreBottom, entry.TestName);
    text(m, width, kRightTop, entry.TestResult);
    line = e;
    text(e + kTextGap, centre, kCentreTop, entry.Depth.FormatDecimals(2));
  }
  placed.AddByLines(wanted, g);
  placed.Draw(draw, points);
}

void DrawTestsColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = log.Setting->FindColumn(ctTests);
  if (!column || !column->show) return;
  TSiteTestEntries entries;
  CollectSiteTestEntries(log, entries, doc);
  log.SetColumnOrigin(column->x0);
  log.Facade->SetFontWidthRatio(100);
  log.Facade->SetFontSizePt(log.PickBySize(7, 9));
  DrawSiteTestEntries(log, entries, column->width);
}
