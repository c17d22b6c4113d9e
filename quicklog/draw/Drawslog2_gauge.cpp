// The drawers on the gauge side of the simplified log: the depth (or elevation) gauge, the
// strainer line of the protection pipe and the groundwater level marks.
#include "Drawslog2.h"

#include "Boringlogdata.h"
#include "Simpleboringlogsettingdata.h"
#include "Slogdrawif.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {
std::int32_t Trunc(double v) { return static_cast<std::int32_t>(v); }
constexpr int kAlignLeftMiddle = 17;
constexpr int kAlignRightMiddle = 20;
constexpr int kAlignCentreBottom = 34;
constexpr int kDxfType = 2;
constexpr std::int32_t kNoWaterLevel = -9999000;  // -99.99 m: a reading without a level

// A depth moved by a raw amount.
TDepth Moved(const TDepth& depth, std::int64_t amount) {
  return TDepth(static_cast<std::int32_t>(depth.GetValue() + amount));
}

void AddMissing(std::vector<TDepth>& depths, const std::vector<TDepthIntObject>& cells) {
  for (const TDepthIntObject& c : cells) {
    bool found = false;
    for (const TDepth& d : depths)
      if (d.GetValue() == c.Depth.GetValue()) {
        found = true;
        break;
      }
    if (!found) depths.push_back(c.Depth);
  }
}

// Where the depth labels beside their ticks go, in the order given: each centred on its
// depth; taken in depth order, a label that would cover one above it (boundaries closer than a
// text height) moves down the least that clears it (PlaceSLogTexts, no bound at the bottom).
// A label of the same depth as one before keeps that label's place: the same text on itself.
std::vector<TDepth> GaugeLabelDepths(const TSLogDrawIF& f, std::int32_t height, const std::vector<TDepth>& depths) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < depths.size(); ++i) {
    bool repeat = false;
    for (std::size_t k : order) repeat = repeat || depths[k].GetValue() == depths[i].GetValue();
    if (!repeat) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&depths](std::size_t a, std::size_t b) { return depths[a].GetValue() < depths[b].GetValue(); });
  const std::int32_t multiplier = std::max(1, f.GetMultiplier());
  const std::int64_t divisor = std::max(1, f.GetDepthDivisor());
  std::vector<TSLogTextSlot> entries;
  for (std::size_t k : order) entries.push_back({f.DepthY(depths[k]), 0});
  const std::vector<TSLogTextPlace> places = PlaceSLogTexts(entries, height * multiplier, 10 * multiplier, -1);
  std::vector<TDepth> out = depths;
  for (std::size_t n = 0; n < order.size(); ++n)
    if (places[n].Centre != entries[n].Centre)
      out[order[n]] = TDepth(static_cast<std::int32_t>(places[n].Centre * divisor));
  for (std::size_t i = 0; i < depths.size(); ++i)
    for (std::size_t k : order)
      if (k < i && depths[k].GetValue() == depths[i].GetValue()) {
        out[i] = out[k];
        break;
      }
  return out;
}

// The month without a leading zero: "05" gives "5", "12" stays "12".
QString MonthText(const QString& month) {
  if (month.size() > 1 && month.front() == u'0') return month.mid(1);
  return month;
}
}  // namespace

// --- depth gauge ---

void TDrawSBorLog::DrawDepthGauge(const TBoringLogData& doc, bool rightArrangement) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  const TDepthGaugeSetting& g = s.depth_gauge;
  if (!g.show) return;
  TSLogDrawIF& f = *FSurface;
  // 1. The gauge's own frame.
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(originX + g.x0);
  // 2. Tick and text places.
  const std::int32_t tick = rightArrangement ? -g.width : g.width;
  const std::int32_t textX = rightArrangement ? -g.width - 30 : g.width + 30;
  const int align = rightArrangement ? kAlignRightMiddle : kAlignLeftMiddle;
  // 3. Font.
  f.SetFontHeight(s.gauge_text_height);
  f.SetFontWidthRatio(75);
  if (g.depth_step == dsLayer) {
    // 4. Every layer boundary, then the classification boundaries not yet marked.
    std::vector<TDepth> depths;
    for (const TRockSoil& layer : doc.DataLists.RockSoils) depths.push_back(layer.Depth);
    if (g.show_classfication) {
      if (s.weather.show) AddMissing(depths, WeatheringCells);
      if (s.alteration.show) AddMissing(depths, AlterationCells);
      if (s.rock_classification.show) AddMissing(depths, RockClassCells);
    }
    if (g.elevation) {
      DrawElevationGauge(doc, tick, textX, align, depths);
    } else {
      const std::vector<TDepth> at = GaugeLabelDepths(f, s.gauge_text_height, depths);
      for (std::size_t i = 0; i < depths.size(); ++i) {
        const TDepth& d = depths[i];
        f.HLine(0, d, tick);
        f.DrawString(textX, at[i], align, DepthText(g.subdecimals, d));
      }
    }
  } else {
    // 5. Texts and ticks at their own steps down to the bottom.
    TDepth bottom = doc.Info.TotalLength;
    if (!doc.DataLists.RockSoils.empty() && doc.DataLists.RockSoils.back().Depth > bottom)
      bottom = doc.DataLists.RockSoils.back().Depth;
    if (g.step > 0)
      for (TDepth d(0); d <= bottom; d = Moved(d, static_cast<std::int64_t>(g.step) * 100))
        f.DrawString(textX, d, align, DepthText(g.subdecimals, d));
    if (g.line_step > 0)
      for (TDepth d(0); d <= bottom; d = Moved(d, static_cast<std::int64_t>(g.line_step) * 100)) f.HLine(0, d, tick);
  }
  // 6. The frame and ratio back.
  f.SetOriginX(originX);
  f.SetFontWidthRatio(100);
}

void TDrawSBorLog::DrawElevationGauge(const TBoringLogData& doc, std::int32_t tick, std::int32_t textX, int align,
                                      const std::vector<TDepth>& depths) {
  TSLogDrawIF& f = *FSurface;
  // 1. The caption 1 mm above depth 0, in paper units.
  f.DrawString(textX, -100, align, ElevationLabel + u"(m)"_s);
  // 2. Without a ground elevation only the ticks.
  if (doc.Info.CollarElevation.IsNoValue()) {
    for (const TDepth& d : depths) f.HLine(0, d, tick);
    return;
  }
  // 3. Elevations along the hole's axis.
  double factor = -1.0;
  const std::int32_t a = doc.Info.Angle.GetValue();
  if (a >= 1 && a <= 17999) factor = -std::cos(a * std::numbers::pi / 18000.0);
  const double base = static_cast<double>(doc.Info.CollarElevation.GetValue()) - ElevationCorrection;
  const std::vector<TDepth> at = GaugeLabelDepths(f, FSetting->gauge_text_height, depths);
  for (std::size_t i = 0; i < depths.size(); ++i) {
    const TDepth& d = depths[i];
    f.HLine(0, d, tick);
    const TMeter elevation(Trunc(factor * d.GetValue() + base));
    f.DrawString(textX, at[i], align, DepthText(2, elevation));
  }
}

// --- strainer ---

void TDrawSBorLog::DrawStrainer(const TBoringLogData& doc) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  if (!s.strainer.show) return;
  TSLogDrawIF& f = *FSurface;
  // 1. The line stands at the block's x0.
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(originX + s.strainer.x0);
  // 2. 0.7 mm dashes every 1 mm on paper.
  const std::int64_t sc = s.scale;
  const TDepth dash(static_cast<std::int32_t>(sc * 70));
  TDepth top(0);
  // 3. Section by section.
  for (const TProtectionTube& item : doc.DataLists.ProtectionTubes) {
    if (item.Depth.IsNoValue()) continue;
    const TDepth& d = item.Depth;
    const TDepth length(d.GetValue() - top.GetValue());
    switch (item.PipeTypeCode) {
      case 4:
        f.SetLineWidth(3);
        f.VLine(0, top, length);
        f.SetLineWidth(1);
        break;
      case 3:
        f.VLine(0, top, length);
        break;
      case 2:
        for (TDepth c = top; c.GetValue() < d.GetValue(); c = Moved(c, sc * 100)) f.VLine(0, c, dash);
        break;
      default:
        break;
    }
    top = d;
  }
  // 4. Width, colour and frame back.
  f.SetLineWidth(1);
  f.SetLineColor(0);
  f.SetOriginX(originX);
}

// --- water levels ---

void TDrawSBorLog::DrawWaterLevels(const TBoringLogData& doc, bool rightArrangement) {
  const TSimpleBoringLogSettingData& s = *FSetting;
  const TWaterLevelSetting& w = s.water_level;
  if (!w.show) return;
  TSLogDrawIF& f = *FSurface;
  // 1. Frame and font.
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(originX + w.x0);
  f.SetFontHeight(s.graph_text_height);
  f.SetFontWidthRatio(75);
  // 2. The column edge facing the symbols.
  std::int32_t edge = s.log.x0 - w.x0;
  if (!rightArrangement) edge += s.log.width;
  // 3. The tab's chosen readings when a choice is in use and has any, else the document's.
  const TSimpleLogFileSetting& files = s.log_files;
  const bool chosen = files.selected_water_level;
  TDateWaterInfoList readings = doc.DataLists.DateWaterInfos;
  bool useFlags = false;
  if (chosen && TabIndex >= 0 && TabIndex < static_cast<int>(files.files.size()) &&
      TabIndex < static_cast<int>(files.water_level_copies.size()) &&
      !files.water_level_copies[TabIndex].water_levels.empty()) {
    readings = files.water_level_copies[TabIndex].water_levels;
    useFlags = true;
  }
  // 4. Reading by reading: the sign and lines at the level; the texts (the level, then the
  // date above it) gathered as one block ending at the sign's top.
  const std::int32_t A = w.size;
  const std::int64_t sc = s.scale;
  const double k = FSurface->GetType() == kDxfType ? 1.2 : 1.0;
  const std::int32_t rise = Trunc(-0.6 * A);
  const std::int32_t line = Trunc(s.graph_text_height * k);  // one text as the back end draws it
  struct TLevelTexts {
    TDepth Level;
    std::int64_t SignTop;  // raw depth units
    TColor Color;
    QStringList Texts;  // from the lowest up
  };
  std::vector<TLevelTexts> blocks;
  std::vector<std::pair<std::int64_t, std::int64_t>> signs;  // top, bottom of every drawn sign
  TColor color = 0;
  for (const TDateWaterInfo& r : readings) {
    if (useFlags && !r.Draw) continue;
    if (r.WaterLevel.GetValue() == kNoWaterLevel || r.WaterLevel.IsNoValue()) continue;
    if (w.coloring) {
      const std::int32_t code = r.WaterLevelTypeCode;
      color = code >= 10 && code <= 19 ? 0xFF0000 : code >= 20 && code <= 29 ? 0x808080 : 0;
      f.SetLineColor(color);
    }
    const TDepth& d = r.WaterLevel;
    f.Triangle(-(A / 2), Moved(d, sc * rise), A, rise, false);
    f.HLine(-(A / 2), d, A);
    f.HLine(Trunc(-0.4 * A), Moved(d, sc * Trunc(0.2 * A)), Trunc(0.8 * A));
    f.HLine(Trunc(-0.25 * A), Moved(d, sc * Trunc(0.4 * A)), Trunc(0.5 * A));
    if (w.pullout_width > 0) f.HLine(0, d, edge);
    signs.push_back({d.GetValue() + sc * rise, d.GetValue() + sc * Trunc(0.4 * A)});
    TLevelTexts block{d, signs.back().first, color, {}};
    if (w.show_wl_text) block.Texts << d.GetText() + u"m"_s;
    if (w.show_date && !r.Date.isEmpty()) {
      const QStringList parts = r.Date.split(u'-');
      QString text = r.Date;
      if (parts.size() >= 3) {
        text = w.show_year ? parts[0] + u'/' + parts[1] + u'/' + parts[2] : MonthText(parts[1]) + u'/' + parts[2];
      }
      block.Texts << text;
    }
    if (!block.Texts.isEmpty()) blocks.push_back(block);
    if (w.show_only_first) break;
  }
  // The blocks in depth order, each as tall as the tallest, 0.1 mm apart and clear of every
  // sign drawn (from its triangle's top to its lowest line), a reading's without texts too:
  // from the deepest up, each ends at its own sign's top or above the block below it, moved on
  // above any sign it would reach into; where that takes the shallowest above the log top,
  // from the shallowest down instead, each starting at its sign's top or below the block above
  // it, moved on below any sign in its way. The signs and lines stay at the levels.
  std::stable_sort(blocks.begin(), blocks.end(), [](const TLevelTexts& a, const TLevelTexts& b) {
    return a.Level.GetValue() < b.Level.GetValue();
  });
  qsizetype rows = 0;
  for (const TLevelTexts& b : blocks) rows = std::max(rows, b.Texts.size());
  const std::int64_t height = sc * rows * line;  // raw depth units
  const std::int64_t gap = sc * 10;
  const auto intoSign = [&signs, height](std::int64_t foot) -> const std::pair<std::int64_t, std::int64_t>* {
    for (const auto& sign : signs)
      if (foot > sign.first && foot - height < sign.second) return &sign;
    return nullptr;
  };
  std::vector<std::int64_t> feet(blocks.size());
  std::int64_t limit = std::numeric_limits<std::int64_t>::max();
  for (std::size_t i = blocks.size(); i-- > 0;) {
    std::int64_t foot = std::min(blocks[i].SignTop, limit);
    while (const auto* sign = intoSign(foot)) foot = sign->first - gap;
    feet[i] = foot;
    limit = foot - height - gap;
  }
  if (!blocks.empty() && feet.front() - height < 0) {
    std::int64_t least = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      std::int64_t foot = std::max(blocks[i].SignTop, least + height);
      while (const auto* sign = intoSign(foot)) foot = sign->second + gap + height;
      feet[i] = foot;
      least = foot + gap;
    }
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (w.coloring) f.SetLineColor(blocks[i].Color);
    TDepth v(static_cast<std::int32_t>(feet[i]));
    for (const QString& text : blocks[i].Texts) {
      f.DrawString(0, v, kAlignCentreBottom, text);
      v = Moved(v, -sc * line);
    }
  }
  // 5. Colour, ratio and frame back.
  f.SetLineColor(0);
  f.SetFontWidthRatio(100);
  f.SetOriginX(originX);
}
