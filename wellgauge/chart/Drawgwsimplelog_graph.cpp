// The water level graph of the simple chart.
#include "Drawgwsimplelog.h"

#include "Boringlogdata.h"
#include "Groundwaterlogsettingdata.h"
#include "ZrDrawSxfIF.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace wellgauge {

namespace {

constexpr std::int32_t kNoWaterMark = -9999000;
constexpr std::int32_t kDefaultBottom = 500000;

QString TwoDigits(int n) { return n < 10 ? u'0' + QString::number(n) : QString::number(n); }

QDate DateOfSerial(double serial) { return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(serial))); }

}  // namespace

void TDrawGWSimpleLog::CalcDepthRange(const TGWDailyWaterLevels& rows, std::int32_t& top, std::int32_t& bottom) {
  top = 1000000000;
  bottom = -1000000000;
  auto take = [&](const TDepth& d, bool level) {
    if (d.IsNoValue()) return;
    if (level && d.GetValue() == kNoWaterMark) return;
    top = std::min(top, d.GetValue());
    bottom = std::max(bottom, d.GetValue());
  };
  for (const TGWDailyWaterLevel& row : rows) {
    take(row.StartLevel, true);
    take(row.EndLevel, true);
    take(row.BottomDepth, false);
    take(row.CasingDepth, false);
  }
  if (top > 0) top = 0;
  // A bottom not greater than the top (no value, or only the ground surface) is no range.
  if (bottom <= top) bottom = kDefaultBottom;
}

void TDrawGWSimpleLog::CalcAxis(std::int32_t top, std::int32_t bottom, std::int32_t& step, std::int32_t& axisTop,
                                std::int32_t& axisBottom) {
  const std::int64_t range = static_cast<std::int64_t>(bottom) - top;
  struct TStep {
    std::int64_t below;
    std::int32_t step;
  };
  static constexpr TStep steps[] = {{2000000, 100000},    {4000000, 200000},   {5000000, 500000},
                                    {20000000, 1000000},  {40000000, 2000000}, {50000000, 5000000},
                                    {100000000, 10000000}};
  step = 10000000;  // 1000 m or more keeps the 100 m step
  for (const TStep& s : steps) {
    if (range < s.below) {
      step = s.step;
      break;
    }
  }
  axisBottom = (bottom / step + (bottom % step > 0 ? 1 : 0)) * step;
  if (top >= 0) {
    axisTop = (top / step - (top % step > 0 ? 1 : 0)) * step;
  } else {
    // Above the ground: the next multiple below, so the level stays on the axis.
    axisTop = (top / step - (top % step != 0 ? 1 : 0)) * step;
  }
}

void TDrawGWSimpleLog::DrawObservationGraph(const TGWDailyWaterLevels& rows, std::int32_t r, std::int32_t first,
                                            std::int32_t end, const TBoringLogData&, std::int32_t height) {
  TZrDrawSxfIF& d = *FDrawIF;
  const bool colour = SimpleOptions && SimpleOptions->show_color;
  const bool legend = SimpleOptions && SimpleOptions->show_legend;
  TDepth fixedTop, fixedBottom;
  if (FSetting && FSetting->fix_depth_range) {
    fixedTop = FSetting->top;
    fixedBottom = FSetting->bottom;
  }
  std::int32_t top = fixedTop.GetValue();
  std::int32_t bottom = fixedBottom.GetValue();
  if (fixedTop.IsNoValue() || fixedBottom.IsNoValue() || bottom <= top) CalcDepthRange(rows, top, bottom);

  d.SetStandardFont(1);
  d.SetFontSizePt(r == 8 && !legend ? 10 : 9);
  d.DrawString(8500, -50, 34, QStringLiteral("水位観測図"));
  d.VLine(0, 0, height);
  d.VLine(17000, 0, height);
  d.HLine(0, 0, 17000);
  d.HLine(0, height, 17000);

  std::int32_t step = 0, axisTop = 0, axisBottom = 0;
  CalcAxis(top, bottom, step, axisTop, axisBottom);
  DepthScale = static_cast<double>(height - 1800) / static_cast<double>(axisBottom - axisTop);
  const std::int32_t yT = ScaledToPaper(axisTop);
  int ox = 0, oy = 0;
  d.GetOrigin(ox, oy);
  d.SetOrigin(ox + 1000, oy + 1300 - yT);

  d.SetStandardFont(2);
  d.SetFontSizePt(10);
  d.VLine(0, yT, ScaledToPaper(axisBottom - axisTop));
  std::int32_t s = 1200;
  if (r <= 12) {
    d.HLine(0, 0, 15000);
  } else {
    d.HLine(0, 0, 16000);
    s = 15500 / r;
  }
  d.DrawString(0, yT - 550, 36, QStringLiteral("GL-"));
  d.DrawString(0, yT - 200, 36, QStringLiteral("(m)"));
  for (std::int32_t v = axisTop; v <= axisBottom; v += step) {
    const std::int32_t y = ScaledToPaper(v);
    d.HLine(-100, y, 100);
    d.DrawString(-120, y, 20, QString::number(v / 100000));
  }

  d.SetLineWidth(1);
  const std::int32_t last = std::min<std::int32_t>(end, static_cast<std::int32_t>(rows.size()));
  for (std::int32_t i = first; i < last; ++i) {
    const std::int32_t x = 500 + (i - first) * s;
    if (rows[i].Date == 0) continue;
    const QDate date = DateOfSerial(rows[i].Date);
    d.DrawString(x, yT - 900, 18, TwoDigits(date.month()));
    d.DrawString(x, yT - 600, 18, QStringLiteral("／"));
    d.DrawString(x, yT - 300, 18, TwoDigits(date.day()));
  }

  d.SetStandardFont(2);
  d.SetFontAngle(90);
  d.SetFontSizePt(8);
  d.SetLineWidth(1);
  d.SetLineColor(colour ? 0xFFFF00 : 0x808080);
  for (std::int32_t i = first; i < last; ++i) {
    const TGWDailyWaterLevel& row = rows[i];
    if (row.BottomDepth.IsNoValue()) continue;
    const std::int32_t c = 650 + (i - first) * s;
    const std::int32_t yb = DepthToPaper(row.BottomDepth);
    const std::int32_t yc = row.CasingDepth.IsNoValue() ? 0 : DepthToPaper(row.CasingDepth);
    d.MoveTo(c - 300, yc);
    d.LineTo(c - 300, yb);
    d.LineTo(c, yb);
    d.LineTo(c, yc);
  }
  d.SetLineWidth(5);
  d.SetLineColor(0x000000);
  for (std::int32_t i = first; i < last; ++i) {
    const TGWDailyWaterLevel& row = rows[i];
    if (row.CasingDepth.IsNoValue()) continue;
    const std::int32_t c = 650 + (i - first) * s;
    const std::int32_t yc = DepthToPaper(row.CasingDepth);
    d.MoveTo(c - 300, 0);
    d.LineTo(c - 300, yc);
    d.MoveTo(c, 0);
    d.LineTo(c, yc);
  }
  d.SetLineWidth(2);
  d.SetLineColor(0x000000);
  TDepth prevBottom, prevCasing;
  for (std::int32_t i = first; i < last; ++i) {
    const TGWDailyWaterLevel& row = rows[i];
    const std::int32_t x = 500 + (i - first) * s;
    DrawWaterLevelMark(x, row.StartLevel, row.StartKind, prevBottom, prevCasing, 0, false);
    DrawWaterLevelMark(x, row.EndLevel, row.EndKind, row.BottomDepth, row.CasingDepth, 1, row.EndIsCompletion);
    prevBottom = row.BottomDepth;
    prevCasing = row.CasingDepth;
  }
  d.SetFontAngle(0);
}

void TDrawGWSimpleLog::DrawWaterLevelMark(std::int32_t x, const TDepth& level, std::int32_t kind,
                                          const TDepth& refBottom, const TDepth& refCasing, std::int32_t side,
                                          bool completion) {
  if (level.IsNoValue()) return;
  TZrDrawSxfIF& d = *FDrawIF;
  const std::int32_t dir = side == 0 ? -1 : 1;
  if (level.GetValue() == kNoWaterMark) {
    d.SetLineColor(0x000000);
    d.SetFontColor(0x000000);
    if (refBottom.IsNoValue()) return;
    const std::int32_t y = DepthToPaper(refBottom);
    d.MoveTo(x + 150 * dir, y);
    d.LineTo(x + 350 * dir, y);
    d.LineTo(x + 350 * dir, y + 200);
    d.MoveTo(x + 430 * dir, y + 120);
    d.LineTo(x + 350 * dir, y + 200);
    d.LineTo(x + 270 * dir, y + 120);
    return;
  }
  QString text = level.GetText();
  const bool colour = SimpleOptions && SimpleOptions->show_color;
  if (!colour) {
    if (kind == kGWKindMuddy) text = u'(' + text + u')';
    else if (kind != kGWKindClear) text = u'[' + text + u']';
    d.SetBrushColor(0x808080);
  } else {
    const TColor c = kind == kGWKindMuddy ? 0x808080 : kind == kGWKindClear ? 0xFF0000 : 0x000000;
    d.SetLineColor(c);
    d.SetFontColor(c);
    if (side == 1) d.SetBrushColor(kind == kGWKindMuddy ? 0xC0C0C0 : kind == kGWKindClear ? 0xFFFF00 : 0x808080);
  }
  const std::int32_t y = DepthToPaper(level);
  if (!refCasing.IsNoValue() && DepthToPaper(refCasing) > y) {
    const std::int32_t yc = DepthToPaper(refCasing);
    d.MoveTo(x + 150 * dir, yc);
    d.LineTo(x + 350 * dir, yc);
    d.LineTo(x + 350 * dir, y);
  } else {
    d.MoveTo(x + 150 * dir, y);
    d.LineTo(x + 350 * dir, y);
  }
  d.Triangle(x + 250 * dir, y - 150, 200 * dir, -150, side == 1 && !completion);
  if (completion) d.Triangle(x + 300 * dir, y - 112, 100 * dir, -75, false);
  if (side == 1) d.DrawString(x + 200, y - 200, 9, text);
  else d.DrawString(x - 200, y - 200, 33, text);
}

void TDrawGWSimpleLog::DrawLegendKindSample(std::int32_t x, std::int32_t y, const QString& text, TColor colour,
                                            TColor fill) {
  TZrDrawSxfIF& d = *FDrawIF;
  d.SetLineColor(colour);
  d.SetBrushColor(fill);
  d.SetFontColor(colour);
  d.MoveTo(x + 400, y + 400);
  d.LineTo(x + 150, y + 400);
  d.LineTo(x + 150, y + 193);
  d.Triangle(x, y, 300, -193, false);
  d.MoveTo(x + 550, y + 400);
  d.LineTo(x + 800, y + 400);
  d.LineTo(x + 800, y + 193);
  d.Triangle(x + 650, y, 300, -193, true);
  d.DrawString(x + 1300, y + 210, 17, text);
}

void TDrawGWSimpleLog::DrawLegend() {
  if (!SimpleOptions || !SimpleOptions->show_legend) return;
  const bool colour = SimpleOptions->show_color;
  TZrDrawSxfIF& d = *FDrawIF;
  auto polyline = [&d](std::initializer_list<std::pair<int, int>> points) {
    bool firstPoint = true;
    for (const auto& [x, y] : points) {
      if (firstPoint) d.MoveTo(x, y);
      else d.LineTo(x, y);
      firstPoint = false;
    }
  };
  d.SetLineColor(0x000000);
  d.SetFontColor(0x000000);
  d.SetStandardFont(2);
  d.SetFontSizePt(9);
  d.DrawString(2200, -20, 34, QStringLiteral("凡例"));
  d.SetLineWidth(2);
  d.VLine(0, 0, 5000);
  d.VLine(4400, 0, 5000);
  d.HLine(0, 0, 4400);
  d.HLine(0, 5000, 4400);
  d.SetStandardFont(2);
  d.SetFontSizePt(9);
  d.DrawString(2175, 250, 18, QStringLiteral("10"));
  d.DrawString(2175, 600, 18, QStringLiteral("／"));
  d.DrawString(2175, 950, 18, QStringLiteral("20"));
  d.SetStandardFont(1);
  d.SetFontSizePt(8);
  d.SetLineWidth(1);
  polyline({{1410, 770}, {1990, 500}});
  polyline({{1768, 527}, {1990, 500}, {1847, 662}});
  d.DrawString(1400, 770, 20, QStringLiteral("観測日"));
  d.SetLineWidth(5);
  d.VLine(2050, 1250, 750);
  d.VLine(2300, 1250, 750);
  d.SetLineWidth(1);
  polyline({{2750, 900}, {2300, 1350}});
  polyline({{2380, 1150}, {2300, 1350}, {2500, 1250}});
  d.DrawString(2800, 900, 17, QStringLiteral("ケーシング"));
  d.SetLineColor(colour ? 0xFFFF00 : 0x808080);
  polyline({{2050, 2000}, {2050, 2500}, {2300, 2500}, {2300, 2000}});
  d.SetLineColor(0x000000);
  polyline({{2750, 2750}, {2300, 2500}});
  polyline({{2531, 2544}, {2300, 2500}, {2453, 2680}});
  d.DrawString(2800, 2750, 17, QStringLiteral("裸孔部"));
  polyline({{2050, 1850}, {1800, 1850}, {1800, 1643}});
  d.Triangle(1650, 1450, 300, -193, false);
  d.DrawString(1640, 1450, 20, QStringLiteral("作業前水位"));
  d.SetBrushColor(0x808080);
  polyline({{2300, 1900}, {2550, 1900}, {2550, 1693}});
  d.Triangle(2400, 1500, 300, -193, true);
  d.DrawString(2750, 1450, 17, QStringLiteral("作業後水位"));
  polyline({{2300, 2400}, {2550, 2400}, {2550, 2193}});
  d.Triangle(2400, 2000, 300, -193, false);
  d.Triangle(2465, 2030, 170, -110, false);
  d.DrawString(2750, 1950, 17, QStringLiteral("施工後水位"));
  polyline({{2050, 2300}, {1800, 2300}, {1800, 2600}});
  polyline({{1660, 2450}, {1800, 2600}, {1940, 2450}});
  d.DrawString(1640, 2450, 20, QStringLiteral("水位なし"));
  if (colour) {
    DrawLegendKindSample(375, 3050, QStringLiteral("清水位"), 0xFF0000, 0xFFFF00);
    DrawLegendKindSample(375, 3700, QStringLiteral("泥水位"), 0x808080, 0xC0C0C0);
    DrawLegendKindSample(375, 4350, QStringLiteral("その他"), 0x000000, 0x808080);
  } else {
    DrawLegendKindSample(375, 3050, QStringLiteral("清水位"), 0x000000, 0x808080);
    DrawLegendKindSample(375, 3700, QStringLiteral("(泥水位)"), 0x000000, 0x808080);
    DrawLegendKindSample(375, 4350, QStringLiteral("[その他]"), 0x000000, 0x808080);
  }
}

}  // namespace wellgauge
