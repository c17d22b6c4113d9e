// The renderer's first drawers: the classification cells, the flag above the log and the
// hatched column.
#include "Drawslog2.h"

#include "Borhachif.h"
#include "Boringlogdata.h"
#include "Simpleboringlogsettingdata.h"
#include "Slogdrawif.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {
std::int32_t Trunc(double v) { return static_cast<std::int32_t>(v); }
constexpr int kAlignLeftBottom = 33;
constexpr int kAlignCentre = 18;

// One source list into its cells: copied, or with neighbouring equal codes merged.
void BuildCells(const std::vector<TDepthIntObject>& source, std::vector<TDepthIntObject>& cells, bool combine) {
  if (!combine) {
    cells = source;
    return;
  }
  std::int32_t last = kNoValueInt;
  for (const TDepthIntObject& item : source) {
    if (cells.empty() || item.Value != last) {
      cells.push_back(item);
      last = item.Value;
    } else {
      cells.back().Depth = item.Depth;
    }
  }
}

// The middle of two depths: raw (upper + lower) / 2, truncating.
TDepth Middle(const TDepth& upper, const TDepth& lower) {
  return TDepth(static_cast<std::int32_t>((static_cast<std::int64_t>(upper.GetValue()) + lower.GetValue()) / 2));
}

// A text of the column, wanted at the middle of its interval (top to bottom).
struct TColumnText {
  TDepth top;
  TDepth bottom;
  TDepth middle;
  QString text;
};

// Room kept between a column text and the column's sides (0.01 mm).
constexpr std::int32_t kTextMargin = 30;
}  // namespace

std::vector<TSLogTextPlace> PlaceSLogTexts(const std::vector<TSLogTextSlot>& entries, std::int32_t height,
                                           std::int32_t margin, std::int64_t bottom) {
  struct TBand {
    std::int64_t top, bottom;
  };
  std::vector<TBand> placed;
  std::vector<TSLogTextPlace> out;
  const auto covering = [&placed, margin](std::int64_t top, std::int64_t h) -> const TBand* {
    for (const TBand& b : placed)
      if (top < b.bottom + margin && b.top < top + h + margin) return &b;
    return nullptr;
  };
  const bool bounded = bottom >= 0;
  for (const TSLogTextSlot& slot : entries) {
    // A text taller than its interval is shrunk to it, to 3/5 of its height at the least.
    std::int64_t h = height;
    if (slot.Room > 0 && slot.Room - margin < h) h = std::max<std::int64_t>(slot.Room - margin, height * 3 / 5);
    std::int64_t wanted = slot.Centre - h / 2;
    if (bounded && bottom >= h) wanted = std::clamp<std::int64_t>(wanted, 0, bottom - h);
    std::int64_t top = wanted;
    while (const TBand* b = covering(top, h)) top = b->bottom + margin;
    if (bounded && bottom >= h && top + h > bottom) {
      top = wanted;
      while (const TBand* b = covering(top, h)) top = b->top - margin - h;
      if (top < 0) {
        // No room either way: shrunk into what is left at the column's bottom.
        std::int64_t lowest = 0;
        for (const TBand& b : placed) lowest = std::max(lowest, b.bottom + margin);
        h = std::clamp<std::int64_t>(bottom - lowest, height / 2, h);
        top = std::max<std::int64_t>(0, bottom - h);
      }
    }
    placed.push_back({top, top + h});
    out.push_back({top + h / 2, static_cast<std::int32_t>(h)});
  }
  return out;
}

void TDrawSBorLog::BuildClassificationCells(const TBoringLogData& doc) {
  WeatheringCells.clear();
  AlterationCells.clear();
  RockClassCells.clear();
  const bool combine = FSetting && FSetting->combine_same_cells == 1;
  BuildCells(doc.DataLists.WeatheringClasses, WeatheringCells, combine);
  BuildCells(doc.DataLists.AlterationClasses, AlterationCells, combine);
  BuildCells(doc.DataLists.RockClasses, RockClassCells, combine);
}

void TDrawSBorLog::DrawFlag(const TBoringLogData& doc, bool rightArrangement) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  if (!s.show_flag) return;
  TSLogDrawIF& f = *FSurface;
  const TBoringLogInfo& info = doc.Info;
  const std::int32_t h = s.flag_height;
  const std::int32_t L = s.flag_length;
  const std::int32_t Hn = s.boring_name_height;
  const std::int32_t Ho = s.other_text_height;
  const int theta = rightArrangement ? s.flag_angle : 180 - s.flag_angle;
  const double rad = theta * std::numbers::pi / 180.0;
  const double sn = std::sin(rad);
  const double c = std::cos(rad);

  // 1, 2. The pole and the slanted line from its top.
  f.VLine(0, 0, -h);
  f.LineTo(Trunc(L * c), Trunc(-h - L * sn));
  // 3. Texts run along the line and read from its left end.
  f.SetFontAngle(theta < 91 ? theta : theta + 180);
  // 4. The boring name 0.5 mm above the line's left end.
  if (s.show_boring_name) {
    f.SetFontHeight(Hn);
    if (theta < 91)
      f.DrawString(Trunc(-50 * sn), Trunc(-h - 50 * c), kAlignLeftBottom, info.BoringName);
    else
      f.DrawString(Trunc(50 * sn + L * c), Trunc(-h - L * sn + 50 * c), kAlignLeftBottom, info.BoringName);
  }
  // 5, 6. The information lines below the line, one step apart.
  f.SetFontHeight(Ho);
  f.SetFontWidthRatio(75);
  std::int32_t px = 0;
  std::int32_t py = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  if (theta < 91) {
    px = Trunc(200 * c + (Ho + 200) * sn);
    py = Trunc(-h - 200 * sn + (Ho + 200) * c);
    if (theta < 45) {
      dy = Trunc((Ho + 50) / c);
    } else {
      dx = Trunc((Ho + 50) * sn);
      dy = Trunc((Ho + 50) * c);
    }
  } else {
    px = Trunc((L - 200) * c - (Ho + 200) * sn);
    py = Trunc(-h - (L - 200) * sn - (Ho + 200) * c);
    if (theta >= 136) {
      dy = Trunc(-(Ho + 50) / c);
    } else {
      dx = Trunc(-(Ho + 50) * sn);
      dy = Trunc(-(Ho + 50) * c);
    }
  }
  auto line = [&](const QString& text) {
    f.DrawString(px, py, kAlignLeftBottom, text);
    px += dx;
    py += dy;
  };
  // 7. Elevation.
  if (s.show_elevation) {
    QString text = ElevationLabel;
    if (!info.CollarElevation.IsNoValue())
      text += u" "_s + TMeter(info.CollarElevation.GetValue() - ElevationCorrection).FormatDecimals(2) + u"m"_s;
    line(text);
  }
  // 8. Drilled length.
  if (s.show_depth) line(s.depth_label + info.TotalLength.FormatDecimals(2) + u"m"_s);
  // 9. Latitude and longitude: two lines and an empty step.
  if (s.show_coordinate) {
    const TCoodinate longitude = info.GetLongitude();
    const TCoodinate latitude = info.GetLatitude();
    if (longitude.GetValue() > 0 && latitude.GetValue() > 0) {
      line(u"北緯 = "_s + latitude.GetText());
      line(u"東経 = "_s + longitude.GetText());
    } else {
      auto value = [](const TCoodinate& v, const QString& plus, const QString& minus) {
        if (v.IsNoValue()) return QString();
        return (v.GetValue() < 0 ? minus : plus) + v.GetText();
      };
      line(u"Lat.  = "_s + value(latitude, u"N."_s, u"S."_s));
      line(u"Long. = "_s + value(longitude, u"E."_s, u"W."_s));
    }
    px += dx;
    py += dy;
  }
  // 10. Drilling angle and azimuth.
  if (s.show_angle_dir) {
    const TFixFloat& angle = info.Angle;
    if (angle.IsNoValue() || angle.GetValue() == 0 || angle.GetIntPart() == 180) {
      line(u"角度 = 0°"_s);
    } else {
      line(u"方向 = N"_s + (info.Bearing.IsNoValue() ? u"0"_s : info.Bearing.GetText()) + u"°"_s);
      line(u"角度 = "_s + angle.GetText() + u"°"_s);
    }
  }
  // 11. Restore.
  f.SetFontAngle(0);
  f.SetFontWidthRatio(100);
}

void TDrawSBorLog::DrawLogColumn(const TBoringLogData& doc) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  const TLogSetting& log = s.log;
  if (!log.show) return;
  TSLogDrawIF& f = *FSurface;
  TBorHachIF& hach = *FHachIF;
  const std::int32_t w = log.width;
  // 1. Into the column's frame.
  int savedX = 0;
  f.GetOriginX(savedX);
  f.SetOriginX(savedX + log.x0);
  // 2. Fault and fracture zones, drawn over the hatches in step 6.
  for (const TFaultFractureClass& zone : doc.DataLists.FaultFractureClasses)
    hach.AddRange(zone.CharacterCode, zone.UpperDepth, zone.Depth);
  // 3.
  f.SetFontHeight(s.graph_text_height);
  f.SetFontWidthRatio(75);
  // 4. Hatches and the boundaries between layers.
  const std::int32_t colour = log.hach_color == hcDivision ? 0xFFFFFF : 0;
  TDepth top(0);
  bool first = true;
  for (const TRockSoil& layer : doc.DataLists.RockSoils) {
    hach.DrawLayer(layer, top, layer.Depth, colour);
    if (!first) f.HLine(0, top, w);
    first = false;
    top = layer.Depth;
  }
  // 5. Texts in the middle of their intervals, fitted to the column (PlaceSLogTexts): no
  // wider than its inside, inside its depth range and clear of each other.
  std::vector<TColumnText> texts;
  switch (log.show_boring_log_text) {
    case ctRockSoil: {
      TDepth upper(0);
      for (const TRockSoil& layer : doc.DataLists.RockSoils) {
        texts.push_back({upper, layer.Depth, Middle(upper, layer.Depth), layer.Symbol});
        upper = layer.Depth;
      }
      break;
    }
    case ctEngineer: {
      TDepth upper(0);
      for (const TDepthTextObject& item : doc.DataLists.GroundClassifications) {
        texts.push_back({upper, item.Depth, Middle(upper, item.Depth), item.Text});
        upper = item.Depth;
      }
      break;
    }
    case ctDivision:
      for (const TRangeDepthTextObject& item : doc.DataLists.Formations)
        texts.push_back({item.UpperDepth, item.Depth, Middle(item.UpperDepth, item.Depth), item.Text});
      break;
    default:
      break;
  }
  // Empty texts show nothing and take no room.
  std::erase_if(texts, [](const TColumnText& t) { return t.text.isEmpty(); });
  if (!texts.empty()) {
    // Placed in the surface's own y (the depth's raw value over the divisor; paper lengths times
    // the multiplier).
    const std::int64_t divisor = std::max(1, f.GetDepthDivisor());
    const std::int32_t multiplier = std::max(1, f.GetMultiplier());
    std::vector<TSLogTextSlot> entries;
    for (const TColumnText& t : texts) entries.push_back({f.DepthY(t.middle), f.DepthY(t.bottom) - f.DepthY(t.top)});
    const std::int32_t height = s.graph_text_height;
    const auto places = PlaceSLogTexts(entries, height * multiplier, kTextMargin * multiplier, f.DepthY(top));
    const int cx = w / 2;
    const int inside = std::max(1, w - 2 * kTextMargin);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const auto& [centre, h] = places[i];
      // Unmoved, the text keeps its exact middle depth.
      const TDepth at =
          centre == entries[i].Centre ? texts[i].middle : TDepth(static_cast<std::int32_t>(centre * divisor));
      const std::int32_t shown = h / multiplier;
      if (shown != height) f.SetFontHeight(shown);
      // No wider than the column's inside: the ratio that fits it, measured at full width (the
      // measure takes the back end's own lengths), when that is below the column's 75 %.
      f.SetFontWidthRatio(100);
      f.SetFontWidthRatio(std::clamp(f.CalcTextWidthRatio(inside * multiplier, texts[i].text), 1, 75));
      f.DrawString(cx, at, kAlignCentre, texts[i].text);
      if (shown != height) f.SetFontHeight(height);
    }
  }
  f.SetFontWidthRatio(75);
  // 6. The fault marks over the column.
  hach.DrawRanges();
  // 7. The outline on top.
  const TDepth zero(0);
  f.MoveTo(0, zero);
  f.LineTo(0, top);
  f.LineTo(w, top);
  f.LineTo(w, zero);
  f.LineTo(0, zero);
  // 8. Restore.
  f.SetOriginX(savedX);
  f.SetFontWidthRatio(100);
  ColumnDrawn = true;
}
