// The in-hole water level table of the simple chart.
#include "Drawgwsimplelog.h"

#include "Boringlogdata.h"
#include "Groundwaterlogsettingdata.h"
#include "ZrDrawSxfIF.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace wellgauge {

namespace {

constexpr std::int32_t kTableWidth = 17000;
constexpr std::int32_t kNoWaterMark = -9999000;

// "m月d日" of a date serial, by our own formatting.
QString MonthDayText(double serial) {
  const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(serial)));
  return QString::number(date.month()) + u'月' + QString::number(date.day()) + u'日';
}

QString DepthText(const TDepth& d) { return d.IsNoValue() ? QString() : d.GetText(); }

}  // namespace

void TDrawGWSimpleLog::CalcTableColumns(TTableColumns& c, bool withElevation) {
  if (!withElevation) {
    c.Rights = {1800, 4000, 6800, 9000, 11200, 17000};
    c.Centres = {900, 2900, 5400, 7900, 10100, 14100};
    c.GroupCentres = {2900, 5400, 7900, 10100, 14100};
  } else {
    c.Rights = {1800, 3100, 4600, 5900, 7400, 8700, 10200, 11500, 13000, 17000};
    c.Centres = {900, 2450, 3850, 5250, 6650, 8050, 9450, 10850, 12250, 15000};
    c.GroupCentres = {3200, 6000, 8800, 11600, 15000};
  }
}

void TDrawGWSimpleLog::TableRowHeight(std::int32_t r, std::int32_t& rh, double& points) {
  if (r < 9) {
    rh = 450;
    points = 10;
  } else if (r <= 12) {
    rh = 3600 / r;
    points = 9;
  } else if (r <= 70) {
    rh = 300;
    points = 9;
  } else {
    // Only one page of many dates: the table shrinks so that the graph keeps its height.
    rh = 21700 / (r + 2);
    points = 9.0 * rh / 300.0;
  }
}

bool TDrawGWSimpleLog::DrawWaterLevelText(TZrDrawSxfIF& d, std::int32_t x, std::int32_t y, const TDepth& level,
                                          std::int32_t kind, bool colour) {
  if (level.IsNoValue()) return false;
  if (level.GetValue() == kNoWaterMark) {
    d.DrawString(x, y, 18, QStringLiteral("水位なし"));
    return false;
  }
  QString text = level.GetText();
  if (colour) {
    d.SetFontColor(kind == kGWKindMuddy ? 0x808080 : kind == kGWKindClear ? 0xFF0000 : 0x000000);
  } else if (kind == kGWKindMuddy) {
    text = u'(' + text + u')';
  } else if (kind != kGWKindClear) {
    text = u'[' + text + u']';
  }
  d.DrawString(x, y, 18, text);
  d.SetFontColor(0x000000);
  return true;
}

QString TDrawGWSimpleLog::ElevationText(const TDepth& depth) const {
  if (Elevation.IsNoValue() || depth.IsNoValue()) return QString();
  const double scaled = InclinationFactor * depth.GetValue() + Elevation.GetValue();
  TMeter m(static_cast<std::int32_t>(scaled));
  return m.FormatDecimals(2);
}

std::int32_t TDrawGWSimpleLog::DrawObservationTable(const TGWDailyWaterLevels& rows, std::int32_t r,
                                                    std::int32_t first, std::int32_t end,
                                                    const TBoringLogData&) {
  const bool withElevation = SimpleOptions && SimpleOptions->show_elevation;
  const bool colour = SimpleOptions && SimpleOptions->show_color;
  const bool legend = SimpleOptions && SimpleOptions->show_legend;
  TTableColumns c;
  CalcTableColumns(c, withElevation);
  std::int32_t rh = 0;
  double points = 0;
  TableRowHeight(r, rh, points);
  const std::int32_t h = (r + 2) * rh;
  TZrDrawSxfIF& d = *FDrawIF;
  d.SetFontSizePt(points);
  d.SetLineWidth(1);

  d.VLine(1800, 0, h);
  d.DrawString(c.Centres[0], rh, 18, QStringLiteral("観測日"));
  const QString groups[] = {QStringLiteral("孔底深度"), QStringLiteral("ケーシング深度"), QStringLiteral("作業前水位"),
                            QStringLiteral("作業後水位")};
  for (int g = 0; g < 4; ++g) d.DrawString(c.GroupCentres[g], rh / 2, 18, groups[g]);
  d.DrawString(c.GroupCentres[4], rh, 18, QStringLiteral("備考"));

  const std::int32_t subY = rh / 2 + rh;
  if (!withElevation) {
    for (int k = 1; k <= 4; ++k) {
      d.DrawString(c.Centres[k], subY, 18, QStringLiteral("GL-(m)"));
      d.VLine(c.Rights[k], 0, h);
    }
  } else {
    for (int k = 1; k <= 7; k += 2) {
      d.DrawString(c.Centres[k], subY, 18, QStringLiteral("GL-(m)"));
      d.DrawString(c.Centres[k + 1], subY, 18, ElevationLabel + QStringLiteral("(m)"));
      d.VLine(c.Rights[k], rh, h - rh);
      d.VLine(c.Rights[k + 1], 0, h);
    }
  }
  d.MoveTo(1800, rh);
  d.LineTo(withElevation ? 13000 : 11200, rh);
  for (std::int32_t k = 0; k < r; ++k) d.HLine(0, (k + 2) * rh, kTableWidth);

  d.SetLineWidth(3);
  d.VLine(0, 0, h);
  d.VLine(kTableWidth, 0, h);
  d.HLine(0, 0, kTableWidth);
  d.HLine(0, h, kTableWidth);
  d.SetLineWidth(1);

  d.SetStandardFont(1);
  std::int32_t y = rh / 2 + 2 * rh;
  const std::int32_t last = std::min<std::int32_t>(end, static_cast<std::int32_t>(rows.size()));
  for (std::int32_t i = first; i < last; ++i, y += rh) {
    const TGWDailyWaterLevel& row = rows[i];
    if (row.Date != 0) d.DrawString(c.Centres[0], y, 18, MonthDayText(row.Date));
    if (!withElevation) {
      d.DrawString(c.Centres[1], y, 18, DepthText(row.BottomDepth));
      d.DrawString(c.Centres[2], y, 18, DepthText(row.CasingDepth));
      DrawWaterLevelText(d, c.Centres[3], y, row.StartLevel, row.StartKind, colour);
      DrawWaterLevelText(d, c.Centres[4], y, row.EndLevel, row.EndKind, colour);
      if (!row.Remarks.isEmpty()) d.DrawString(c.Centres[5], y, 18, row.Remarks);
    } else {
      d.DrawString(c.Centres[1], y, 18, DepthText(row.BottomDepth));
      d.DrawString(c.Centres[2], y, 18, ElevationText(row.BottomDepth));
      d.DrawString(c.Centres[3], y, 18, DepthText(row.CasingDepth));
      d.DrawString(c.Centres[4], y, 18, ElevationText(row.CasingDepth));
      if (DrawWaterLevelText(d, c.Centres[5], y, row.StartLevel, row.StartKind, colour))
        d.DrawString(c.Centres[6], y, 18, ElevationText(row.StartLevel));
      if (DrawWaterLevelText(d, c.Centres[7], y, row.EndLevel, row.EndKind, colour))
        d.DrawString(c.Centres[8], y, 18, ElevationText(row.EndLevel));
      if (!row.Remarks.isEmpty()) d.DrawString(c.Centres[9], y, 18, row.Remarks);
    }
  }

  if (legend) {
    d.SetFontSizePt(9);
    if (!colour) {
      d.DrawString(kTableWidth, h + 50, 12, QStringLiteral("0.00:清水、(0.00):泥水、[0.00]:その他"));
    } else {
      d.SetFontColor(0xFF0000);
      d.DrawString(14800, h + 50, 9, QStringLiteral("清水"));
      d.SetFontColor(0x808080);
      d.DrawString(15500, h + 50, 9, QStringLiteral("泥水"));
      d.SetFontColor(0x000000);
      d.DrawString(16200, h + 50, 9, QStringLiteral("その他"));
    }
    d.SetFontColor(0x000000);
  }
  return h;
}

}  // namespace wellgauge
