#include "Drawwaterlevelcolumns.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Drawwatertubelegend.h"
#include "Logviewersettingdata.h"
#include "Placedtexts.h"
#include "ZrDrawIF.h"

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
  for (const TDateWaterInfo& r : readings) {
    const TDepth& depth = r.WaterLevel;
    if (depth.IsNoValue()) continue;
    if (useDrawFlag && !r.Draw) continue;
    if (depth.GetValue() == kNotMeasured) continue;
    // No water level; negative codes and the unset mark keep a negative remainder.
    if (r.WaterLevelTypeCode % 10 == 1) continue;
    if (log.BottomDepth.IsNoValue() || log.BottomDepth < depth) continue;
    const int y = log.DepthToY(depth, false);
    if (s.coloring) {
      const TColor color = WaterColor(r.WaterLevelTypeCode);
      f.SetLineColor(color);
      f.SetFontColor(color);
    }
    f.HLine(0, y, w);
    DrawWaterLevelSign(f, c, y);
    f.DrawStringFit(c, y - 100, w, 34, depth.FormatDecimals(2));
    if (s.show_date && !r.Date.isEmpty())
      f.DrawStringFit(c, y - log.PickBySize(350, 400), w, 34, MonthDayText(r.Date));
    if (s.show_only_first) break;
  }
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
  // Every text takes the date sub-column's width as its limit. The texts of each sub-column
  // (dates, casing depths, the pair of water levels with their short rule) are placed together
  // inside the log's depth range, so days ending at almost one depth stand one below the other.
  const int g = log.PickBySize(250, 350);
  TPlacedTexts dates(0, log.LogBottomY), casings(0, log.LogBottomY), levels(0, log.LogBottomY);
  int prev = 0;
  for (const TDatesWaterRow& row : rows) {
    if (row.DrilledDepth.IsNoValue()) continue;
    const int y = log.DepthToY(row.DrilledDepth, true);
    if (y == prev) continue;
    f.HLine(0, y, w);
    const int mid = (prev + y) / 2;
    if (!row.Date.isEmpty()) {
      const QString text = MonthDayText(row.Date);
      dates.Add(mid - g / 2, g, [&f, a, g, text](int top, double s) {
        f.DrawStringFit(a / 2, top + TPlacedTexts::Scaled(g, s) / 2, a, 18, text);
      });
    }
    if (row.CasingDepth.GetValue() > 0) {
      const QString text = row.CasingDepth.FormatDecimals(2);
      casings.Add(mid - g / 2, g, [&f, a, b, c, g, text](int top, double s) {
        f.DrawStringFit(a + b + c / 2, top + TPlacedTexts::Scaled(g, s) / 2, a, 18, text);
      });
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
      });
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
