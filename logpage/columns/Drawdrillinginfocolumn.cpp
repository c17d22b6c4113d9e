/*
 * Draws the drilling information column as sub-columns side by side, from a running x that grows
 * by the column width for each one shown, so a hidden one leaves no gap. A band list is copied,
 * its equal neighbours merged, and its bands walked from the log top down, gathering texts and
 * boundary lines in a TPlacedTexts. Gathered items appear when its Draw is called at the end. The
 * days take their own path, as their texts hang on lines instead of band middles.
 */
#include "Drawdrillinginfocolumn.h"

#include "Columncatalogue.h"
#include "Drawholetubecolumns.h"
#include "Drawlogparts.h"
#include "Drawutils.h"
#include "Drawwatersourcecolumns.h"
#include "Logviewersettingdata.h"
#include "Placedtexts.h"

#include <algorithm>
#include <cmath>

namespace {

// Band texts centred in the sub-column at x, one line (pitch g) each about its band's middle,
// placed together inside the log's depth range.
template <class TItem, class TTextOf>
void DrawBandTexts(TDrawLog& log, const std::vector<TItem>& items, int x, int w, int half, int g, TTextOf textOf) {
  TZrDrawIF& f = *log.Facade;
  TPlacedTexts placed(0, log.LogBottomY);
  // The walk follows list order, so items must already be sorted by depth; MergeEqualRuns sees to
  // that in the callers.
  WalkBands(log, items, x, w, [&](const TItem& item, int mid) {
    const QString text = textOf(item);
    // A band without text still returns true, so it keeps its boundary line and the stop at the
    // log bottom.
    if (text.isEmpty()) return true;
    // The block starts half a pitch above the middle: mid 1000 and g 250 give a top of 875. The
    // callback runs later, in Draw, so it holds its own copy of the text.
    placed.Add(mid - g / 2, g, [&f, x, w, half, g, text](int top, double s) {
      f.DrawStringFit(x + half, top + TPlacedTexts::Scaled(g, s) / 2, w, 18, text);
    }, TPlacedTexts::TextSpan(x + half, w, g, text));
    return true;
  }, &placed);
  placed.Draw(f, log.PickBySize(7, 9));
}

}  // namespace

void DrawDayTexts(TDrawLog& log, const std::vector<TDateDrillingInfo>& days, int x, int w, int textWidth, int g) {
  TZrDrawIF& f = *log.Facade;
  TPlacedTexts placed(0, log.LogBottomY);
  // By depth, days of one depth in their order: a day listed out of depth order keeps its
  // text at its own line.
  std::vector<const TDateDrillingInfo*> byDepth;
  byDepth.reserve(days.size());
  // Pointers are sorted instead of records, so the caller's list keeps its order; they stay valid
  // because the list is not changed here.
  for (const TDateDrillingInfo& day : days) byDepth.push_back(&day);
  std::stable_sort(byDepth.begin(), byDepth.end(), [](const TDateDrillingInfo* a, const TDateDrillingInfo* b) {
    return a->DrilledDepth.GetValue() < b->DrilledDepth.GetValue();
  });
  for (const TDateDrillingInfo* listed : byDepth) {
    const TDateDrillingInfo& day = *listed;
    if (day.DrilledDepth.IsNoValue() || day.Date.isEmpty()) continue;
    if (log.BottomDepth < day.DrilledDepth) continue;
    // The number of parts is tested, not their content: a-b-c gives b/c.
    const QStringList parts = day.Date.split(u'-');
    if (parts.size() != 3) continue;
    const int y = log.DepthToY(day.DrilledDepth, false);
    placed.KeepLine(x, y, w);
    const QString text = parts[1] + u'/' + parts[2];
    // Bottom-aligned 0.2 mm above the line: the block is the line of text above that.
    placed.Add(static_cast<long long>(y) - 20 - g, g, [&f, x, textWidth, g, text](int top, double s) {
      // The callback adds the scaled pitch to reach the foot of the block: y 5000 and g 250 put
      // the top at 4730 and, unscaled, the foot at 4980.
      f.DrawStringFit(x + textWidth / 2, top + TPlacedTexts::Scaled(g, s), textWidth, 34, text);
    }, TPlacedTexts::TextSpan(x + textWidth / 2, textWidth, g, text), TPlacedTexts::TAnchor::Foot);
  }
  placed.Draw(f, log.PickBySize(7, 9));
}


QString FormatPressureText(const TFixFloat& value, double factor, int decimals) {
  if (value.IsNoValue() || value.GetValue() == -1) return QString();
  // The stored unit bypasses floating point, so its digits come straight from the fixed-point
  // value.
  if (factor == 1.0) return value.FormatDecimals(decimals);
  const double d = value.GetDouble() * factor;
  if (decimals != 0) {
    TFixFloat shown(static_cast<unsigned short>(decimals));
    shown.SetDouble(d);
    return shown.GetText();
  }
  // With a factor of 1000 and no decimals, 1.5 becomes 1500.
  return QString::number(std::llround(d));
}

void DrawDrillingInfoColumn(TDrawLog& log, const TColumnSetting& column, const TBoringLogDataLists& lists) {
  if (!column.show) return;
  const TLogViewerSettingData& setting = *log.Setting;
  const TDrillingInfoColumnSetting& s = setting.drilling_info;
  TZrDrawIF& f = *log.Facade;
  log.SetColumnOrigin(column.x0);
  f.SetFontWidthRatio(100);
  f.SetFontSizePt(log.PickBySize(7, 9));
  const int w = s.column_width;
  const int half = w / 2;
  const int g = log.PickBySize(250, 350);
  int x = 0;

  if (s.show_date) {
    DrawDayTexts(log, lists.DateDrillingInfos, x, w, w, g);
    x += w;
  }
  if (s.show_speed) {
    std::vector<TDepthIntObject> speeds;
    lists.GetDrillingSpeeds(speeds, true);
    // speeds is filled for this call, so it is merged in place: 10 down to 1 m, 10 to 2 m and 12
    // to 3 m leave two bands, ending at 2 m and 3 m.
    MergeEqualRuns(speeds, SameIntValue);
    DrawBandTexts(log, speeds, x, w, half, g, [&](const TDepthIntObject& i) { return log.IntText(i.Value); });
    x += w;
  }
  if (s.show_pore_size_protection) {
    DrawHoleProtectionSubColumn(log, lists.PoreSizeProtections, x, w, g, half);
    x += w;
  }
  if (s.show_tube_and_bit) {
    DrawTubeBitSubColumn(log, lists.TubeBits, x, w, g, half, s.use_short_name);
    x += w;
  }
  // Pressures are stored in MPa; kPa, kN and kgf show whole numbers.
  const double factor = PressureUnitFactor(s.drilling_unit, duMPa);
  const int unit = s.drilling_unit;
  const int decimals = unit == duKPa || unit == duKN || unit == duKgf ? 0 : 1;
  if (s.show_pressure) {
    // Merging reorders and shortens a list, and lists is const, so a copy is merged.
    std::vector<TPressingCondition> pressures = lists.PressingConditions;
    MergeEqualRuns(pressures, [](const TPressingCondition& a, const TPressingCondition& b) {
      return SameNumberValue(a, b);
    });
    DrawBandTexts(log, pressures, x, w, half, g, [&](const TPressingCondition& p) {
      return FormatPressureText(p.FeedPressure, factor, decimals);
    });
    x += w;
  }
  if (s.show_rotation) {
    std::vector<TDepthIntObject> rotations = lists.RotationSpeeds;
    MergeEqualRuns(rotations, SameIntValue);
    DrawBandTexts(log, rotations, x, w, half, g, [&](const TDepthIntObject& i) { return log.IntText(i.Value); });
    x += w;
  }
  if (s.show_source_pressure) {
    // Merged by the shown text: neighbours that read the same merge even when their values
    // differ.
    std::vector<TDepthTextObject> texts;
    texts.reserve(lists.WaterSupplies.size());
    for (const TWaterSupply& supply : lists.WaterSupplies) {
      TDepthTextObject t;
      t.Depth = supply.Depth;
      t.Text = FormatPressureText(supply.WaterPressure, factor, decimals);
      texts.push_back(t);
    }
    // Pressures of 0.51 and 0.52 that both read 0.5 form one band, and neighbouring unset
    // pressures merge too, as their texts are empty.
    MergeEqualRuns(texts, SameTextValue);
    DrawBandTexts(log, texts, x, w, half, g, [](const TDepthTextObject& t) { return t.Text; });
    x += w;
  }
  if (s.show_source_volumne) {
    std::vector<TWaterSupply> supplies = lists.WaterSupplies;
    DrawWaterSourceVolume(log, supplies, x, w, g, half);
    x += w;
  }
  if (s.show_drai_volume) DrawDrainVolume(log, lists.WaterSupplies, x, w, half);
}

void DrawDrillingInfoColumns(TDrawLog& log, const TBoringLogData& doc) {
  // Both kinds use the same lists and the same drilling_info settings; origin and visibility come
  // from each kind's own column entry. A kind the setting does not hold is passed over.
  for (int kind : {ctDrillingInfo1, ctDrillingInfo2})
    if (const TColumnSetting* column = log.Setting->FindColumn(kind))
      DrawDrillingInfoColumn(log, *column, doc.DataLists);
}
