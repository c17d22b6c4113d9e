#include "Drawwaterlevelcolumns.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Placedtexts.h"
#include "ZrDrawIF.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNotMeasured = -9999000;  // -99.99 m
constexpr TColor kBlack = 0;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kDarkRed = 0x000080;

// Month and day ("04/05") of a date text of exactly three parts joined by "-"; else empty.
QString MonthDayText(const QString& date) {
  const QStringList parts = date.split(u'-');
  if (parts.size() != 3) return QString();
  return parts[1] + u'/' + parts[2];
}

// The readings the water level column draws: the layout's copy for the file being drawn (in
// the preview, the previewed borehole's list), each only when its own draw flag is set, or,
// when there is none or it is empty, the document's readings.
std::vector<TDateWaterInfo> ChooseWaterLevels(const TDrawLog& log, const TBoringLogData& doc, bool& useDrawFlag) {
  const TLogViewerSettingData& setting = *log.Setting;
  const TViewerLogFileSetting& files = setting.log_files;
  std::vector<TDateWaterInfo> readings;
  useDrawFlag = false;
  if (files.selected_water_level) {
    const int i = log.DocIndex;
    const auto copies = static_cast<long long>(files.water_level_copies.size());
    if (i != 0) {
      if (i > 0 && i < files.files.size() && i < copies) {
        readings = files.water_level_copies[i].water_levels;
        useDrawFlag = true;
      }
    } else if (setting.preview_mode) {
      readings = files.current.water_levels;
      useDrawFlag = true;
    } else if (!files.files.isEmpty() && copies > 0) {
      readings = files.water_level_copies.front().water_levels;
      useDrawFlag = true;
    }
  }
  if (readings.empty()) readings = doc.DataLists.DateWaterInfos;
  return readings;
}

// Line and symbol colour by the kind of water in the hole (the tens digit of the code).
TColor WaterColor(std::int32_t code) {
  switch ((code % 100) / 10) {
    case 1: return kBlue;
    case 2: return kBlack;
    default: return kDarkRed;
  }
}

}  // namespace

void DrawWaterLevelColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = log.Setting->FindColumn(ctWaterLevel);
  if (!column || !column->show) return;
  const TViewerWaterLevelSetting& s = log.Setting->water_level;
  TZrDrawIF& f = *log.Facade;
  log.SetColumnOrigin(column->x0);
  f.SetFontSizePt(log.PickBySize(7, 9));
  f.SetFontWidthRatio(100);
  bool useDrawFlag = false;
  const std::vector<TDateWaterInfo> readings = ChooseWaterLevels(log, doc, useDrawFlag);
  f.SetLineColor(kBlack);
  f.SetFontColor(kBlack);
  const int w = column->width;
  const int c = w / 2;
  // The readings drawn, in their order, then by depth: their lines and signs stay at their
  // depths, a reading above the ground at the log top; their texts are placed together.
  std::vector<std::pair<int, const TDateWaterInfo*>> drawn;
  for (const TDateWaterInfo& r : readings) {
    const TDepth& depth = r.WaterLevel;
    if (depth.IsNoValue()) continue;
    if (useDrawFlag && !r.Draw) continue;
    if (depth.GetValue() == kNotMeasured) continue;
    // No water level; negative codes and the unset mark keep a negative remainder.
    if (r.WaterLevelTypeCode % 10 == 1) continue;
    if (log.BottomDepth.IsNoValue() || log.BottomDepth < depth) continue;
    drawn.emplace_back(std::max(0, log.DepthToY(depth, false)), &r);
    if (s.show_only_first) break;
  }
  std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const double points = log.PickBySize(7, 9);
  const int pitch = log.PickBySize(250, 300);     // from the date's foot to the depth's
  const int dateRise = log.PickBySize(350, 400);  // the date's foot above the line
  // The readings into a placement, each reading's texts above its line where they fit there
  // under the log top at the least scale the placement may draw them at: drawn at full size
  // where they fit so, else smaller above the line where that keeps them within reach, or
  // passed on below the sign as any texts out of reach.
  const auto fill = [&](TPlacedTexts& placed, double least) {
    placed.SetPitch(pitch);
    for (const auto& entry : drawn) {
      const int y = entry.first;
      const TDateWaterInfo& r = *entry.second;
      const bool coloured = s.coloring;
      const TColor color = WaterColor(r.WaterLevelTypeCode);
      placed.Keep([&f, coloured, color, c, y] {
        if (coloured) f.SetLineColor(color);
        f.MoveTo(c, y);
        f.LineTo(c - 100, y - 80);
        f.LineTo(c + 100, y - 80);
        f.LineTo(c, y);
      });
      placed.KeepLine(0, y, w);
      // No text on the sign (0.8 mm either side of its line, 0.2 mm to spare).
      placed.AddObstacle(y - 100, y + 100);
      // The sign's two strokes under the line.
      placed.KeepLine(c - 80, y + 40, 160);
      placed.KeepLine(c - 50, y + 80, 100);
      const QString depth = r.WaterLevel.FormatDecimals(2);
      const QString date = s.show_date && !r.Date.isEmpty() ? MonthDayText(r.Date) : QString();
      const TPlacedTexts::TSpan span = TPlacedTexts::TextSpan(c, w, pitch, depth).United(
          date.isEmpty() ? TPlacedTexts::TSpan{} : TPlacedTexts::TextSpan(c, w, pitch, date));
      // Above the line: the date's foot dateRise above it, the depth's 1 mm. Where that rises
      // above the log top even at the least scale (a reading at or above the ground among
      // them), below the sign: from 1 mm under the line, the date over the depth as above it.
      const int rows = date.isEmpty() ? 1 : 2;
      // Above the line, the texts' height from the top of the date (or the depth) to the depth's foot.
      const int rise = rows == 2 ? dateRise - 100 + pitch : pitch;
      const bool above = y - 100 - TPlacedTexts::ScaledHeight(rise, least) >= 0;
      const long long top = above ? y - 100 - rise : y + 100;
      const long long height = above ? rise : static_cast<long long>(rows) * pitch;
      placed.Add(top, height, [&f, coloured, color, c, w, above, rows, pitch, rise, dateRise, depth, date](int t, double sc) {
        if (coloured) f.SetFontColor(color);
        if (above) {
          const int foot = t + TPlacedTexts::Scaled(rise, sc);
          f.DrawStringFit(c, foot, w, 34, depth);
          if (rows == 2) f.DrawStringFit(c, foot - TPlacedTexts::Scaled(dateRise - 100, sc), w, 34, date);
        } else if (rows == 2) {
          f.DrawStringFit(c, t, w, 10, date);
          f.DrawStringFit(c, t + TPlacedTexts::Scaled(pitch, sc), w, 10, depth);
        } else {
          f.DrawStringFit(c, t, w, 10, depth);
        }
      }, span, above ? TPlacedTexts::TAnchor::Foot : TPlacedTexts::TAnchor::Top);
    }
  };
  TPlacedTexts placed(0, log.LogBottomY);
  fill(placed, TPlacedTexts::kLeastLocalScale);
  // Where the texts together are taller than the column's room, they may be drawn smaller still.
  if (const double least = placed.LeastScale(); least < TPlacedTexts::kLeastLocalScale) {
    placed = TPlacedTexts(0, log.LogBottomY);
    fill(placed, least);
  }
  placed.Draw(f, points);
  f.SetLineColor(kBlack);
  f.SetFontColor(kBlack);
}

void FillDatesWaterRow(TDatesWaterRow& row, const TDateDrillingInfo& day) {
  row.DrilledDepth = day.DrilledDepth;
  row.Date = day.Date;
  TDepth casing(0);
  for (const TCasingBottom& bottom : day.CasingBottoms)
    if (bottom.Depth.GetValue() > casing.GetValue()) casing = bottom.Depth;
  row.CasingDepth = casing;
  row.StartWaterLevel = TDepth();
  row.EndWaterLevel = TDepth();
}

void SetDatesWaterLevels(TDatesWaterRow& row, const std::vector<TDateWaterInfo>& readings) {
  for (const TDateWaterInfo& r : readings) {
    if (r.Date != row.Date) continue;
    const TDepth level = r.WaterLevel.GetValue() == kNotMeasured ? TDepth() : r.WaterLevel;
    if (r.DrillingStateCode == 3)
      row.EndWaterLevel = level;
    else if (r.DrillingStateCode == 1)
      row.StartWaterLevel = level;
  }
}

void DrawDatesWaterColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = log.Setting->FindColumn(ctDatesWaterInfo);
  if (!column || !column->show) return;
  TZrDrawIF& f = *log.Facade;
  log.SetColumnOrigin(column->x0);
  f.SetFontSizePt(log.PickBySize(7, 9));
  f.SetFontWidthRatio(100);
  const TDatesWaterColumnSetting& s = log.Setting->dates_water;
  const int a = s.date_width, b = s.water_level_width, c = s.casing_width;
  const int w = column->width;
  std::vector<TDatesWaterRow> rows;
  rows.reserve(doc.DataLists.DateDrillingInfos.size());
  for (const TDateDrillingInfo& day : doc.DataLists.DateDrillingInfos) {
    TDatesWaterRow row;
    FillDatesWaterRow(row, day);
    SetDatesWaterLevels(row, doc.DataLists.DateWaterInfos);
    rows.push_back(row);
  }
  // By drilled depth, days of one depth in their order: each band runs from the next shallower
  // day's line, so that a day listed out of depth order writes its texts in its own band.
  std::stable_sort(rows.begin(), rows.end(), [](const TDatesWaterRow& x, const TDatesWaterRow& y) {
    return x.DrilledDepth.GetValue() < y.DrilledDepth.GetValue();
  });
  // Every text takes the date sub-column's width as its limit. The texts of each sub-column
  // (dates, casing depths, the pair of water levels with their short rule) are placed together
  // inside the log's depth range, so days ending at almost one depth stand one below the other.
  const int g = log.PickBySize(250, 350);
  TPlacedTexts dates(0, log.LogBottomY), casings(0, log.LogBottomY), levels(0, log.LogBottomY);
  levels.SetPitch(g);
  int prev = 0;
  for (const TDatesWaterRow& row : rows) {
    if (row.DrilledDepth.IsNoValue()) continue;
    const int y = log.DepthToY(row.DrilledDepth, true);
    if (y == prev) continue;
    // The day's line across, in each sub-column's part kept clear of that sub-column's texts.
    dates.KeepLine(0, y, a);
    levels.KeepLine(a, y, b);
    casings.KeepLine(a + b, y, w - a - b);
    const int mid = (prev + y) / 2;
    if (!row.Date.isEmpty()) {
      const QString text = MonthDayText(row.Date);
      dates.Add(mid - g / 2, g, [&f, a, g, text](int top, double s) {
        f.DrawStringFit(a / 2, top + TPlacedTexts::Scaled(g, s) / 2, a, 18, text);
      }, TPlacedTexts::TextSpan(a / 2, a, g, text));
    }
    if (row.CasingDepth.GetValue() > 0) {
      const QString text = row.CasingDepth.FormatDecimals(2);
      casings.Add(mid - g / 2, g, [&f, a, b, c, g, text](int top, double s) {
        f.DrawStringFit(a + b + c / 2, top + TPlacedTexts::Scaled(g, s) / 2, a, 18, text);
      }, TPlacedTexts::TextSpan(a + b + c / 2, a, g, text));
    }
    // The day at or below the log bottom gets its line, date and casing, and ends the column.
    if (y == log.LogBottomY) break;
    if (!row.StartWaterLevel.IsNoValue() || !row.EndWaterLevel.IsNoValue()) {
      const QString start = row.StartWaterLevel.FormatDecimals(2), end = row.EndWaterLevel.FormatDecimals(2);
      levels.Add(mid - 20 - g, 2LL * g + 40, [&f, a, b, g, start, end](int top, double s) {
        const int centre = top + TPlacedTexts::Scaled(g, s) + 20;
        f.DrawStringFit(a + b / 2, centre - 20, a, 34, start);
        f.DrawStringFit(a + b / 2, centre + 20, a, 10, end);
        f.HLine(a + 100, centre, b - 200);
      }, TPlacedTexts::TextSpan(a + b / 2, a, g, start).United(TPlacedTexts::TextSpan(a + b / 2, a, g, end)));
    }
    prev = y;
  }
  const double points = log.PickBySize(7, 9);
  dates.Draw(f, points);
  casings.Draw(f, points);
  levels.Draw(f, points);
  f.SetLineColor(kBlack);
  f.SetFontColor(kBlack);
}
