#include "Drawsamplingcolumn.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Depthlinetexts.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Placedtexts.h"
#include "ZrDrawIF.h"

#include <QStringList>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The search words of the sampling method codes.
QStringList MethodKeys(int code) {
  switch (code) {
    case 100: return {u"標準貫入試験"_s};
    case 200: return {u"水圧式"_s, u"シンウォール"_s, u"固定ピストン"_s};
    case 250: return {u"エクステンションロッド式"_s, u"シンウォール"_s, u"固定ピストン"_s};
    case 300: return {u"ロータリー式二重管"_s, u"デニソン"_s};
    case 350: return {u"ロータリー式スリーブ内蔵二重管"_s};
    case 400: return {u"ロータリー式三重管"_s, u"トリプル"_s};
    case 450: return {u"ロータリー式チューブ"_s};
    case 501: return {u"フリーピストン"_s};
    case 502: return {u"オープンドライブ"_s};
    case 503: return {u"追い切り"_s};
    case 504: return {u"オスターバーグ"_s};
    case 505: return {u"コンポジット"_s};
    case 506: return {u"リジッド"_s};
    case 507: return {u"フォイル"_s};
    case 508: return {u"サンド"_s};
    case 509: return {u"コアバアレル"_s, u"コアバレル"_s};
    case 510: return {u"オーガー"_s};
    default: return {};
  }
}

// The sample lies at least partly above the log's bottom depth and has both depths.
bool IsDrawn(const TDrawLog& log, const TSampling& sample) {
  if (sample.UpperDepth.IsNoValue() || sample.Depth.IsNoValue()) return false;
  return !(log.BottomDepth < sample.UpperDepth);
}

}  // namespace

QString SamplingMethodSymbol(int code, const QString& methodText, const TSamplingColumnSetting& sampling) {
  QStringList keys = MethodKeys(code);
  if (keys.isEmpty()) keys = {methodText};
  const QString& first = keys.front();
  if (first.isEmpty()) return QString();
  for (const TBoringSymbol& entry : sampling.symbols) {
    const QString& method = entry.method;
    if (method.isEmpty()) continue;
    if (method.contains(first) || first.contains(method)) return entry.symbol;
    for (qsizetype k = 1; k < keys.size(); ++k)
      if (method.contains(keys[k])) return entry.symbol;
  }
  return QString();
}

void DrawSamplingColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = log.Setting->FindColumn(ctSampling);
  if (!column || !column->show) return;
  TZrDrawIF& f = *log.Facade;
  const TSamplingColumnSetting& s = log.Setting->sampling;
  const int w0 = s.depth_width, w1 = s.sample_no_width, w2 = s.sampleing_method_width;
  const auto& samples = doc.DataLists.Samplings;
  log.SetColumnOrigin(column->x0);
  f.SetFontWidthRatio(100);
  f.SetFontSizePt(log.PickBySize(6, 8));
  // The samples drawn, in the stored order: a record with the range, number and symbol of one
  // before it anywhere in the list is the same sample recorded again, drawn once.
  struct TDrawn {
    const TSampling* Sample;
    QString Symbol;
  };
  std::vector<TDrawn> drawn;
  for (const TSampling& sample : samples) {
    if (!IsDrawn(log, sample)) continue;
    QString symbol = SamplingMethodSymbol(sample.MethodCode, sample.Method, s);
    const bool copy = std::any_of(drawn.begin(), drawn.end(), [&](const TDrawn& d) {
      return d.Sample->UpperDepth == sample.UpperDepth && d.Sample->Depth == sample.Depth &&
             d.Sample->SampleNo == sample.SampleNo && d.Symbol == symbol;
    });
    if (!copy) drawn.push_back({&sample, std::move(symbol)});
  }
  // The depth lines and texts of every sample placed together down the depth sub-column, in
  // the order of their lines whatever the list's order; a depth written on the same side of
  // the same line as one added before (two samples sharing a top or a bottom) drawn once.
  TDepthLineTexts depths(log, 0, w0 - 20, 4, w0, log.PickBySize(6, 8));
  struct TDepthText {
    int Line;
    bool Lower;
    QString Text;
    bool operator==(const TDepthText&) const = default;
  };
  std::vector<TDepthText> added;
  const auto firstTime = [&added](const TDepthText& t) {
    if (std::find(added.begin(), added.end(), t) != added.end()) return false;
    added.push_back(t);
    return true;
  };
  for (const TDrawn& d : drawn) {
    const TSampling& sample = *d.Sample;
    const int g = log.DepthToY(sample.UpperDepth, false), b = log.DepthToY(sample.Depth, true);
    if (QString top = sample.UpperDepth.FormatDecimals(2); firstTime({g, false, top})) depths.AddUpper(g, w0, top);
    if (b < log.LogBottomY || !(log.BottomDepth < sample.Depth))
      if (QString bottom = sample.Depth.FormatDecimals(2); firstTime({b, true, bottom})) depths.AddLower(b, w0, bottom);
  }
  depths.Draw();
  const double points = log.PickBySize(7, 9);
  f.SetFontSizePt(points);
  // Each sample's number and circled symbol, one block across their two sub-columns (the
  // symbol on its number's row), wanted at the middle of the drawn range, and the samples
  // moved apart where their ranges' middles lie too near for both: by the middle, then in the
  // stored order, always at full size. A sample that meets no other stands at its middle; one
  // with neither number nor symbol draws nothing there and takes no room.
  const int radius = log.PickBySize(150, 200);
  const int pitch = log.PickBySize(250, 350);
  const int symbolX = w0 + w1 + w2 / 2;
  struct TMark {
    int Middle;
    const TSampling* Sample;
    QString Symbol;
  };
  std::vector<TMark> marks;
  for (const TDrawn& d : drawn) {
    if (d.Sample->SampleNo.isEmpty() && d.Symbol.isEmpty()) continue;
    const int t = (log.DepthToY(d.Sample->UpperDepth, false) + log.DepthToY(d.Sample->Depth, true)) / 2;
    marks.push_back({t, d.Sample, d.Symbol});
  }
  std::stable_sort(marks.begin(), marks.end(), [](const TMark& a, const TMark& b) { return a.Middle < b.Middle; });
  // The room: the log, and as far past it as a mark at its middle reaches.
  long long roomTop = 0, roomBottom = log.LogBottomY;
  const auto heightOf = [&](const TMark& m) { return m.Symbol.isEmpty() ? pitch : std::max(pitch, 2 * radius); };
  for (const TMark& m : marks) {
    roomTop = std::min<long long>(roomTop, m.Middle - heightOf(m) / 2);
    roomBottom = std::max<long long>(roomBottom, m.Middle - heightOf(m) / 2 + heightOf(m));
  }
  TPlacedTexts placed(roomTop, roomBottom);
  placed.SetLabel(u"sampling"_s);
  placed.SetFullSize();
  placed.SetPitch(pitch);
  for (const TMark& m : marks) {
    const int h = heightOf(m);
    const TSampling* sample = m.Sample;
    const QString symbol = m.Symbol;
    placed.Add(m.Middle - h / 2, h,
               [&f, sample, symbol, h, w0, w1, w2, symbolX, radius](int top, double) {
                 const int t = top + h / 2;
                 f.DrawStringFit(w0 + w1 / 2, t, w1, 18, sample->SampleNo);
                 if (symbol.isEmpty()) return;
                 f.Circle(symbolX, t, radius, false);
                 f.DrawStringFit(symbolX, t, w2, 18, symbol);
               },
               TPlacedTexts::TSpan{w0, w0 + w1 + w2});
  }
  placed.Draw(f, points);
}
