// The test and sampling column of the simplified log: sampling bars and the hatched range
// marks of the in-situ tests, with their labels.
#include "Drawslog2.h"

#include "Boringlogdata.h"
#include "Simpleboringlogsettingdata.h"
#include "Slogdrawif.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int kAlignLeftMiddle = 17;
constexpr int kDxfType = 2;
constexpr std::int32_t kHatchStep = 50;  // 0.5 mm between the hatch lines

TDepth Middle(const TDepth& upper, const TDepth& lower) {
  return TDepth(static_cast<std::int32_t>((static_cast<std::int64_t>(upper.GetValue()) + lower.GetValue()) / 2));
}

TDepth Span(const TDepth& upper, const TDepth& lower) { return TDepth(lower.GetValue() - upper.GetValue()); }

bool BothSet(const TBasicRangeDepthDataObject& item) { return !item.UpperDepth.IsNoValue() && !item.Depth.IsNoValue(); }
}  // namespace

void TDrawSBorLog::DrawRangeBox(std::int32_t x, const TDepth& top, const TDepth& bottom, std::int32_t width) {
  TSLogDrawIF& f = *FSurface;
  const std::int32_t scale = std::max(1, FSetting->scale);
  // 1. Paper values; the hatch stops short of the outline but on DXF.
  const std::int32_t yt = top.GetValue() / scale;
  const std::int32_t yb = bottom.GetValue() / scale;
  const std::int32_t W = f.GetType() == kDxfType ? width : width - 12;
  // 2. The 45° family u + v = 50 j in the box's own frame (u right, v down), each line clipped
  // to 0..W × 0..H; a box lower than its hatch width keeps the same family inside it.
  if (yt + kHatchStep < yb && W > 0) {
    const std::int32_t H = yb - yt;
    for (std::int32_t c = kHatchStep;; c += kHatchStep) {
      const std::int32_t upperU = std::min(W, c);
      if (c - upperU >= H) break;
      const std::int32_t lowerU = std::max(0, c - H);
      f.MoveTo(x + lowerU, yt + c - lowerU);
      f.LineTo(x + upperU, yt + c - upperU);
    }
  }
  // 3. The outline over it.
  f.Rectangle(x, top, width, Span(top, bottom), false);
}

void TDrawSBorLog::DrawRangeText(std::int32_t x, const TDepth& top, const TDepth& bottom, std::int32_t maxWidth,
                                 const QString& text) {
  if (!FSetting->test_sampling.show_text) return;
  FSurface->DrawStringFit(x, Middle(top, bottom), maxWidth, kAlignLeftMiddle, text);
}

void TDrawSBorLog::DrawTestAndSampling(const TBoringLogData& doc, bool rightArrangement, bool& drawn) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  const TTestAndSamplingSetting& b = s.test_sampling;
  if (!b.show) return;
  TSLogDrawIF& f = *FSurface;
  const TBoringLogDataLists& lists = doc.DataLists;
  // 1. The column's frame.
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(originX + b.x0);
  f.SetFontHeight(s.graph_text_height);
  // 2. Marks and labels.
  const std::int32_t markX = rightArrangement ? 0 : -b.width;
  const std::int32_t labelX = rightArrangement ? b.width : -(b.width + b.text_width);
  // 3. Sampling bars and their names.
  if (b.show_sampling) {
    f.SetBrushColor(0);
    for (const TSampling& item : lists.Samplings)
      if (BothSet(item)) f.Rectangle(markX, item.UpperDepth, b.width, Span(item.UpperDepth, item.Depth), true);
    f.SetBrushColor(0xFFFFFF);
    if (b.show_text)
      for (const TSampling& item : lists.Samplings)
        if (BothSet(item))
          f.DrawStringFit(labelX, Middle(item.UpperDepth, item.Depth), b.text_width, kAlignLeftMiddle, item.SampleNo);
  }
  // 4. Test marks, a kind with its own graph on the page left out.
  if (b.show_test) {
    auto mark = [&](const TDepth& top, const TDepth& bottom, const TDepth& textTop, const TDepth& textBottom,
                    const QString& text) {
      DrawRangeBox(markX, top, bottom, b.width);
      DrawRangeText(labelX, textTop, textBottom, b.text_width, text);
    };
    for (const TPoreLoading& item : lists.PoreLoadings) {
      if (item.Depth.IsNoValue()) continue;
      const TDepth top(item.Depth.GetValue() - 30000);
      const TDepth bottom(item.Depth.GetValue() + 30000);
      mark(top, bottom, item.Depth, item.Depth, u"孔内載荷試験"_s);
    }
    for (const TSiteTest& item : lists.SiteTests)
      if (BothSet(item)) mark(item.UpperDepth, item.Depth, item.UpperDepth, item.Depth, item.TestName);
    if (!s.lugeon.show)
      for (const TLugeon& item : lists.Lugeons)
        if (BothSet(item)) mark(item.UpperDepth, item.Depth, item.UpperDepth, item.Depth, u"ルジオン試験"_s);
    if (!s.n_value.show)
      for (const TSPT& item : lists.SPTs) {
        if (item.UpperDepth.IsNoValue()) continue;
        const std::int32_t mm = item.TotalPenetration.IsNoValue() ? 0 : item.TotalPenetration.GetValue();
        const TDepth bottom(item.UpperDepth.GetValue() + mm * 100);
        mark(item.UpperDepth, bottom, item.UpperDepth, bottom, u"標準貫入試験"_s);
      }
    if (!s.permeability.show)
      for (const TPermeability& item : lists.Permeabilities)
        if (BothSet(item)) mark(item.UpperDepth, item.Depth, item.UpperDepth, item.Depth, u"現場透水試験"_s);
  }
  // 5. Frame back, the column drawn, the cursor at its far edge.
  f.SetOriginX(originX);
  drawn = true;
  XCursor = b.x0 + originX + Direction * b.width;
}
