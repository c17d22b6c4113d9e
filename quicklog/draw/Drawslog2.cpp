// The renderer's shared depth operations, its set-up, the page layout and the draw order. The
// drawers of the classification cells, the flag and the column are in Drawslog2_column.cpp.
#include "Drawslog2.h"

#include "Borhachif.h"
#include "Boringlogdata.h"
#include "Sborlogaddonmanager.h"
#include "Simpleboringlogsettingdata.h"
#include "Slogdrawif.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int kDxfType = 2;
constexpr std::int32_t kNoLevelDepth = -9999000;  // -99.99 m: a reading without a level

// Truncation towards zero of a floating result that becomes a coordinate.
std::int32_t Trunc(double v) { return static_cast<std::int32_t>(v); }

bool IsSet(const TDepth& d) { return !d.IsNoValue(); }
}  // namespace

// --- TSBorLogDrawCommon ---

std::int32_t TSBorLogDrawCommon::DepthToY(const TDepth& depth, bool clamp) const {
  // Anything deeper than the bottom lands on ClampY, so a caller that clamps cannot draw past the
  // column's end. Otherwise the raw depth, in 0.01 mm, is divided by the scale: 10.00 m is 1000000
  // and gives 10000, or 100 mm of paper, at 1:100.
  if (clamp && BottomDepth < depth) return ClampY;
  return depth.GetValue() / Scale;
}

std::int32_t TSBorLogDrawCommon::DepthToPaper(const TDepth& depth) const { return depth.GetValue() / Scale; }

std::int32_t TSBorLogDrawCommon::ToPaper(std::int32_t value) const { return value / Scale; }

QString TSBorLogDrawCommon::IntText(std::int32_t value) const {
  if (value == -1 || value == kNoValueInt) return QString();
  return QString::number(value);
}

QString TSBorLogDrawCommon::DepthText(int decimals, const TFixFloat& value) const {
  if (value.GetValue() == -1) return QString();
  return value.FormatDecimals(decimals);
}

// --- TDrawSBorLog: set-up ---

TDrawSBorLog::TDrawSBorLog() : TDrawSBorLog(std::make_unique<TSLogDrawIF>()) {}

// FSurface is declared before FHachIF, so the painter, which is given the surface's address in
// SetSetting, is destroyed first. Surface is only a second pointer to the same object for the
// shared base class.
TDrawSBorLog::TDrawSBorLog(std::unique_ptr<TSLogDrawIF> surface)
    : FSurface(std::move(surface)), FHachIF(std::make_unique<TBorHachIF>()) {
  Surface = FSurface.get();
}

TDrawSBorLog::~TDrawSBorLog() = default;

const TSBorLogAdditionalManager& TDrawSBorLog::Addons() const {
  return FAddons ? *FAddons : TSBorLogAdditionalManager::Instance();
}

void TDrawSBorLog::SetDrawType(int type) {
  FSurface->SetType(type);
  // The scale is handed over again after each change of back end, so SetDrawType and SetSetting
  // may come in either order.
  if (FSetting) FSurface->SetScale(FSetting->scale);
}

void TDrawSBorLog::SetSetting(TSimpleBoringLogSettingData* setting, THachCorrection* hachData) {
  FSetting = setting;
  FHachData = hachData;
  // Without a setting the painter keeps its earlier set-up, but CalcLayout and Draw then return
  // false before they use it.
  if (!FSetting) return;
  const TLogSetting& log = FSetting->log;
  // Scale divides every depth, so it is kept at 1 or more even when a setting file holds 0.
  Scale = std::max<std::int32_t>(1, FSetting->scale);
  FHachIF->Setup(FSurface.get(), FHachData);
  FHachIF->SetHachScale(log.hach_size * 0.1);
  // The painter divides depths itself and hands paper units to the surface, which multiplies
  // them by the scale on the DXF back end: so it divides by the scale on every back end.
  FHachIF->SetDepthDivisor(Scale);
  FHachIF->SetPercent(100);
  FHachIF->SetPriority(std::vector<std::int32_t>(log.priority.begin(), log.priority.end()));
  FHachIF->SetExpandDecoration(log.expand_decoration);
  FHachIF->SetTuffeciousByTuffClay(log.tuffecious_by_tuff_clay);
  FHachIF->SetWeatherLineType(log.weather_line_type);
  FHachIF->SetHachColor(log.hach_color != 0);
  FHachIF->SetColumnWidth(log.width);
  FSurface->SetScale(FSetting->scale);
  GaugeTextHeight = FSetting->gauge_text_height;
  GraphTitleHeight = FSetting->graph_title_height;
  GraphGaugeHeight = FSetting->graph_gauge_height;
  GraphTextHeight = FSetting->graph_text_height;
}

void TDrawSBorLog::BeginDraw() { FSurface->BeginDraw(); }
void TDrawSBorLog::EndDraw() { FSurface->EndDraw(); }

void TDrawSBorLog::SetExtents(int left, int top, int right, int bottom) {
  FSurface->SetExtents(left, top, right, bottom);
}

bool TDrawSBorLog::GetMetafile(TZrMetafile*& out) const {
  out = FSurface->GetMetafile();
  return true;
}

// Both save methods hand the name to the same surface call; nothing here picks a format.
bool TDrawSBorLog::SaveToFile(const QString& fileName) { return FSurface->SaveToFile(fileName); }
bool TDrawSBorLog::SaveToSxfFile(const QString& fileName) { return FSurface->SaveToFile(fileName); }

// --- layout ---

void TDrawSBorLog::CalcLeftSide(const TBoringLogData& doc, std::int32_t& left, std::int32_t& top) const {
  TSimpleBoringLogSettingData& s = *FSetting;
  // The gauge side lies opposite the results, so its distances are multiplied by the negated
  // direction. The method is const but still writes each x0 into the bound setting. On entry left
  // holds the width already taken on this side, and it grows with each block.
  const std::int32_t g = -Direction;
  std::int32_t gaugeWidth = 0;
  bool gauge = false;
  if (s.depth_gauge.show) {
    gauge = true;
    s.depth_gauge.x0 = left * g;
    const auto n = static_cast<double>(doc.Info.TotalLength.FormatDecimals(s.depth_gauge.subdecimals).size());
    // Characters of the total length at 0.55 of the text height each, plus the tick width and a
    // gap of 10. "25.00" at height 200 with a width of 100 gives 550 + 100 + 10 = 660.
    gaugeWidth = Trunc(n * s.gauge_text_height * 0.55 + s.depth_gauge.width + 10);
    left += gaugeWidth;
  }
  std::int32_t strainerWidth = 0;
  if (s.strainer.show) {
    // With a gauge the strainer line runs inside the gauge's own width, 100 from its start, and
    // takes no extra room. Alone it gets a strip of 200 and runs down the middle.
    if (gauge) {
      s.strainer.x0 = (left - gaugeWidth + 100) * g;
    } else {
      s.strainer.x0 = (left + 100) * g;
      strainerWidth = 200;
      left += strainerWidth;
    }
  }
  TWaterLevelSetting& wl = s.water_level;
  if (!wl.show) return;
  const std::int32_t e = gauge ? gaugeWidth : strainerWidth;
  // The pull-out is measured from where the gauge or strainer strip begins, not from its outer
  // edge. By default it spans the strip plus one mark size: with left 1660, a strip of 660 and
  // size 300, p is 960 and the mark stands at 1960, 300 beyond the strip.
  const std::int32_t p = wl.pullout_width != 0 ? wl.pullout_width : wl.size + e;
  wl.x0 = (left - e + p) * g;

  const auto& copies = s.log_files.water_level_copies;
  // The tab's own copy of the readings is used only when selected and present; otherwise the
  // document's readings count. The Draw flag is honoured only for a copy.
  const bool chosen = s.log_files.selected_water_level && TabIndex >= 0 &&
                      TabIndex < static_cast<int>(copies.size());
  const auto& readings = chosen ? copies[static_cast<std::size_t>(TabIndex)].water_levels : doc.DataLists.DateWaterInfos;
  // Both start at 0, so the mouth of the hole is always within the range and dmin is negative only
  // for water standing above it.
  std::int32_t dmin = 0;
  std::int32_t dmax = 0;
  for (const TDateWaterInfo& r : readings) {
    if (chosen && !r.Draw) continue;
    if (!IsSet(r.WaterLevel) || r.WaterLevel.GetValue() == kNoLevelDepth) continue;
    dmin = std::min(dmin, r.WaterLevel.GetValue());
    dmax = std::max(dmax, r.WaterLevel.GetValue());
  }
  const std::int32_t ymin = dmin / Scale;
  const std::int32_t ymax = dmax / Scale;
  const std::int32_t t = s.gauge_text_height + 100;
  // Room above depth 0 for the highest mark, plus one text line for the date and one for the
  // level. With size 300, water 0.5 m above the mouth at 1:100 and text height 200, that is 240 +
  // 500 + 300 + 300 = 1340.
  top = std::max(top, Trunc(wl.size * 0.8 - ymin) + (wl.show_date ? t : 0) + (wl.show_wl_text ? t : 0));
  // The final 0.5 makes this half the text's width, the part that reaches outward from the mark's
  // x. Ten characters at height 200 give 412.
  auto textWidth = [&](int c) { return Trunc(c * s.gauge_text_height * 0.55 * 0.75 * 0.5); };
  const std::int32_t dateWidth = wl.show_date ? textWidth(wl.show_year ? 10 : 5) : 0;
  std::int32_t levelWidth = 0;
  if (wl.show_wl_text && !doc.DataLists.DateWaterInfos.empty()) {
    auto chars = [](std::int32_t raw) { return static_cast<int>(TDepth(raw).FormatDecimals(2).size()); };
    int c = 4;
    // Depths are negated before they are measured, because the sign takes room as well: a reading
    // at 12.34 m counts as "-12.34", six characters, and c becomes 7.
    if (ymin <= -101) c = chars(-dmin) + 1;
    if (ymax >= 101 && chars(-dmax) >= c) c = chars(-dmax) + 1;
    levelWidth = textWidth(c);
  }
  // The strip must reach at least from the mark to the outer end of its longer text: a mark at
  // 1960 with a half width of 412 needs 2372.
  left = std::max(left, std::max(dateWidth, levelWidth) + (left - e + p));
}

void TDrawSBorLog::CalcFlagExtent(const TBoringLogData& doc, bool rightArrangement, std::int32_t& rise,
                                  std::int32_t& right, std::int32_t& left) const {
  const TSimpleBoringLogSettingData& s = *FSetting;
  // Measured from the physical right, so the left arrangement mirrors the flag: an angle of 60
  // becomes 120.
  const int theta = rightArrangement ? s.flag_angle : 180 - s.flag_angle;
  const double rad = theta * std::numbers::pi / 180.0;
  const double S = std::sin(rad);
  const double C = std::cos(rad);
  const std::int32_t len = s.flag_length;
  const std::int32_t nm = s.boring_name_height;
  const std::int32_t od = s.other_text_height;
  const auto k = static_cast<double>(doc.Info.BoringName.size());
  const std::int32_t vy = Trunc(S * len);
  const std::int32_t hx = Trunc(C * len);
  // The limit is 91, not 90, so an upright pole takes this branch in both arrangements, since 180
  // - 90 is 90 again.
  if (theta < 91) {
    if (!s.show_boring_name) {
      rise = vy, right = hx, left = 0;
      return;
    }
    // The name runs along the pole, 50 off it, so the corners of its turned box count as well as
    // the pole's tip. An upright pole of 3000 with five characters at height 300 gives w 825, rise
    // 3000, right 50 and left 350.
    const std::int32_t w = Trunc(k * nm * 0.55);
    rise = std::max(Trunc(w * S + C * (nm + 50)), vy);
    right = std::max(Trunc(C * w + 50 * S), hx);
    left = Trunc(S * (nm + 50));
    return;
  }
  // The cosine is negative here, so the subtraction adds the height of the name above the tip.
  rise = s.show_boring_name ? Trunc(vy - C * (nm + 50)) : vy;
  const std::int32_t f = Trunc(C * (len - 200) - S * (od + 50));
  left = std::max(-f, -hx);
  // The name is measured back from the tip towards the foot. Only one longer than the pole makes
  // the bracketed length negative and can so push further to the right; the reach never falls
  // below 0.
  right = s.show_boring_name ? std::max(0, Trunc(S * (nm + 50) + C * Trunc(len - 0.55 * k * nm))) : 0;
}

bool TDrawSBorLog::CalcLayout(const TBoringLogData* doc, int tabIndex, bool rightArrangement, TSLogPageRect& page,
                              std::int32_t& pageWidth) {
  // A scale the scale box refuses (a setting file may still hold it) lays out nothing.
  if (!FSetting || !doc || FSetting->scale < 1) return false;
  TSimpleBoringLogSettingData& s = *FSetting;
  Scale = s.scale;
  const std::int32_t d = rightArrangement ? 1 : -1;
  // CalcLeftSide reads Direction, Scale and TabIndex from the members, so all three must be set
  // before step 3.
  Direction = d;
  // Extents from the origin, all as positive distances: L on the gauge side, R on the results
  // side, T above depth 0, and B below it. L is the physical left only in the right arrangement.
  std::int32_t L = 0;
  std::int32_t R = 0;
  std::int32_t T = 0;
  auto widen = [this](std::int32_t& B, const TDepth& depth) {
    if (IsSet(depth)) B = std::max(B, depth.GetValue() / Scale);
  };

  // 1. Tab and the drilled length.
  TabIndex = tabIndex;
  std::int32_t B = std::max(0, doc->Info.TotalLength.GetValue() / Scale);

  // 2. The column, on the flag's side of the origin or on the results side.
  if (s.log.show) {
    const std::int32_t w = s.log.width;
    const bool flagRight = s.flag_side == 1;
    if (flagRight) {
      L = w;
      // Unlike the other blocks, the column stores its physical left edge. With width 1000 on the
      // gauge side it spans -1000 to 0 in the right arrangement and 0 to 1000 in the left one.
      s.log.x0 = rightArrangement ? -w : 0;
    } else {
      R += w;
      s.log.x0 = rightArrangement ? 0 : -w;
    }
    if (!doc->DataLists.RockSoils.empty()) widen(B, doc->DataLists.RockSoils.back().Depth);
  }

  // 3. Depth gauge, strainer and water levels on the gauge side.
  CalcLeftSide(*doc, L, T);

  // 4. Test and sampling column.
  if (s.test_sampling.show) {
    // The pattern for the columns on this side: a block starts at the R reached so far, then adds
    // its own width. A hidden block adds nothing, so the next one closes up.
    s.test_sampling.x0 = R * d;
    R += s.test_sampling.width + (s.test_sampling.show_text ? s.test_sampling.text_width : 0);
    std::int32_t ymin = 0;
    std::int32_t ymax = 0;
    auto take = [&](std::int32_t raw) {
      ymin = std::min(ymin, raw / Scale);
      ymax = std::max(ymax, raw / Scale);
    };
    for (const TPoreLoading& t : doc->DataLists.PoreLoadings) {
      if (!IsSet(t.Depth)) continue;
      // A pore loading test is given 0.3 m (30000 raw) above and below its depth. One at 0.1 m
      // therefore reaches 0.2 m above the mouth and raises T by up to 200 at 1:100.
      take(t.Depth.GetValue() - 30000);
      take(t.Depth.GetValue() + 30000);
    }
    auto takeRange = [&](const TBasicRangeDepthDataObject& t) {
      // A range with either end missing takes no part in the extent.
      if (!IsSet(t.Depth) || !IsSet(t.UpperDepth)) return;
      take(t.UpperDepth.GetValue());
      take(t.Depth.GetValue());
    };
    for (const TPermeability& t : doc->DataLists.Permeabilities) takeRange(t);
    for (const TSiteTest& t : doc->DataLists.SiteTests) takeRange(t);
    T = std::max(T, -ymin);
    B = std::max(B, ymax);
  }

  // 5. Weathering, alteration and rock-class columns.
  const std::pair<TClassificationSetting*, const std::vector<TDepthIntObject>*> classes[] = {
      {&s.weather, &doc->DataLists.WeatheringClasses},
      {&s.alteration, &doc->DataLists.AlterationClasses},
      {&s.rock_classification, &doc->DataLists.RockClasses}};
  for (const auto& [block, list] : classes) {
    if (!block->show) continue;
    block->x0 = R * d;
    R += block->width;
    // Only the last entry is looked at, so the list has to be in order of depth for B to cover it
    // all.
    if (!list->empty()) widen(B, list->back().Depth);
  }

  // 6. Add-on columns of the depth-text kind (column ids: the add-on's id + 0, 1, ...).
  const TSBorLogAdditionalManager& addons = Addons();
  // A column's own width comes first; the add-on's general width stands in when that is 0 or less.
  auto addonWidth = [&](const TSBorLogAdditionalInfo& a, std::int32_t column) {
    const std::int32_t own = a.GetColumnWidth(column);
    return own > 0 ? own : a.CalcWidth();
  };
  for (int i = 0; i < addons.Count(); ++i) {
    const TSBorLogAdditionalInfo& a = *addons.GetItem(i);
    for (std::int32_t c = a.Id; c < a.Id + a.GetColumnCount(); ++c)
      if (a.IsDepthTextColumn(c)) R += std::max(0, addonWidth(a, c));
  }

  // 7. Result graphs.
  if (s.show_result) {
    if (s.lugeon.show) {
      s.lugeon.x0 = R * d;
      R += s.lugeon.width;
    }
    // Cells hold 0 for empty, 1 for the N value, 2 for RQD and 3 for PS. A group or index outside
    // 0 to 2 leaves the graph out, and when two graphs claim one cell the later code takes it.
    int grid[3][3] = {};
    TBasicSLogGroupSetting* const graphs[4] = {nullptr, &s.n_value, &s.rqd, &s.ps_wave};
    for (int code = 1; code <= 3; ++code) {
      const TBasicSLogGroupSetting& g = *graphs[code];
      if (g.show && g.group >= 0 && g.group < 3 && g.index >= 0 && g.index < 3) grid[g.group][g.index] = code;
    }
    if (s.n_value.show && !doc->DataLists.SPTs.empty()) widen(B, doc->DataLists.SPTs.back().Depth);
    if (s.rqd.show) {
      std::vector<TDepthIntObject> rqds;
      doc->DataLists.GetRQDs(rqds, true);
      if (!rqds.empty()) widen(B, rqds.back().Depth);
    }
    if (s.ps_wave.show) {
      if (!doc->DataLists.PWaves.empty()) widen(B, doc->DataLists.PWaves.back().Depth);
      if (!doc->DataLists.SWaves.empty()) widen(B, doc->DataLists.SWaves.back().Depth);
    }
    const std::int32_t arrow = s.n_value.graph_setting.arrow == 2 ? 200 : 0;
    // Graphs sharing a position stack their captions upward. With title height 300 and gauge
    // height 200 the first caption sits at 0 and h becomes 800; the second sits at -800 and h
    // becomes 900 + 800 = 1700.
    const std::int32_t base = s.graph_title_height + s.graph_gauge_height + 300;
    const std::int32_t base2 = s.graph_title_height + s.graph_gauge_height + 400;
    for (int position = 0; position < 3; ++position) {
      const std::int32_t x = R * d;
      std::int32_t h = 0;
      bool any = false;
      bool holdsN = false;
      for (int index = 0; index < 3; ++index) {
        const int code = grid[position][index];
        if (code == 0) continue;
        TBasicSLogGroupSetting& g = *graphs[code];
        if (!any) {
          g.caption_y0 = 0;
          h = base;
        } else {
          g.caption_y0 = -h;
          h = base2 + h;
        }
        // P and S waves shown together need a second title and gauge, 600 more with those heights.
        // It is added after caption_y0 is set, so it raises only what is stacked above.
        if (code == 3 && s.ps_wave.show_p_wave && s.ps_wave.show_s_wave)
          h += s.graph_title_height + s.graph_gauge_height + 100;
        g.x0 = x;
        any = true;
        holdsN = holdsN || code == 1;
      }
      // Every position advances by the PS block's width (all three default to the same).
      if (any) R += s.ps_wave.width + (holdsN ? arrow : 0) + 100;
      T = std::max(T, h);
    }
    if (s.permeability.show) {
      s.permeability.x0 = (R + 100) * d;
      R += s.permeability.width + 100;
      // caption_y0 comes from the setting and is not computed here; a negative value lies above
      // depth 0 and so adds to T.
      T = std::max(T, Trunc(s.graph_text_height * 2.5 - s.permeability.caption_y0 + 100));
    }
  }

  // 8. Add-on columns of the other kind.
  for (int i = 0; i < addons.Count(); ++i) {
    const TSBorLogAdditionalInfo& a = *addons.GetItem(i);
    for (std::int32_t c = a.Id; c < a.Id + a.GetColumnCount(); ++c) {
      if (a.IsDepthTextColumn(c)) continue;
      const std::int32_t w = addonWidth(a, c);
      // These columns get a gap of 100 each, while the depth-text columns of step 6 stand edge to
      // edge.
      if (w > 0) R += w + 100;
    }
  }

  // 9. The flag: its rise above depth 0 and its reach to either side.
  if (s.show_flag) {
    std::int32_t rise = 0;
    std::int32_t toRight = 0;
    std::int32_t toLeft = 0;
    CalcFlagExtent(*doc, rightArrangement, rise, toRight, toLeft);
    T = std::max(T, rise + s.flag_height);
    // CalcFlagExtent answers in physical left and right, so the sides are mapped back to L and R
    // here. The flag shares the space of the columns, hence the maximum rather than a sum.
    std::int32_t& physicalLeft = rightArrangement ? L : R;
    std::int32_t& physicalRight = rightArrangement ? R : L;
    physicalLeft = std::max(physicalLeft, toLeft);
    physicalRight = std::max(physicalRight, toRight);
  }

  // 10. Add-on columns that draw themselves take no more room than steps 6 and 8 gave them.

  // 11. The page.
  page.Left = pageWidth;
  page.Top = 0;
  // The origin stands 200 in from the left edge and 200 below the top, which leaves 800 on the
  // right and 600 at the bottom. With L 1660, R 3000 and pageWidth 0, Right is 5660 and originX is
  // 1860.
  page.Right = page.Left + L + R + 1000;
  page.Bottom = B + T + 800;
  const std::int32_t originX = (rightArrangement ? L : R) + 200;
  const std::int32_t originY = T + 200;
  const int type = FSurface->GetType();
  // Right is counted from x 0, not from this page's left edge, so the size also covers pages laid
  // out to the left of this one.
  if (type == 0 || type == 1 || type == 4) FSurface->SetPageSize(page.Right, page.Bottom);
  XCursor = page.Left + originX;
  OriginY = page.Top + originY;
  pageWidth = page.Right + 500;

  // 12. The elevation label and correction.
  ElevationLabel = QStringLiteral("T.P.");
  ElevationCorrection = 0;
  if (s.elevation_type == 3) {
    ElevationLabel = s.elevation_refer;
    ElevationCorrection = s.elevation_correct;
  } else if (s.elevation_type == 2) {
    ElevationLabel = doc->Info.HeightDatum;
    if (!doc->Info.TPCorrection.IsNoValue()) ElevationCorrection = doc->Info.TPCorrection.GetValue();
    else if (ElevationLabel.isEmpty()) ElevationLabel = QStringLiteral("T.P.");
  }
  // Only the label is replaced; the correction chosen above stays in force.
  if (s.override_datum_symbol && !s.elevation_refer.isEmpty()) ElevationLabel = s.elevation_refer;

  // 13. The origin: on DXF at the elevation of the hole mouth, so y reads as elevation.
  if (type == kDxfType) {
    if (!doc->Info.CollarElevation.IsNoValue()) {
      // With the mouth at 12.50 m and no correction, e is 1250000, or 12500 on paper at 1:100. For
      // T 1700 and B 10000, Top becomes -1700 - 12500 = -14200, and Bottom moves from 12500 to
      // -1700.
      const std::int32_t e = doc->Info.CollarElevation.GetValue() - ElevationCorrection;
      FSurface->SetOrigin(page.Left + originX, TDepth(-e));
      page.Top = -T - e / Scale;
    } else {
      FSurface->SetOrigin(page.Left + originX, 0);
      page.Top = -T;
    }
    // Bottom still holds the page height at this point, so it can be shifted only after Top has
    // its final value.
    page.Bottom += page.Top;
  } else {
    FSurface->SetOrigin(page.Left + originX, T + 200);
  }
  return true;
}

// --- the draw order ---

bool TDrawSBorLog::Draw(const TBoringLogData* doc, int tabIndex, bool rightArrangement) {
  if (!FSetting || !doc || FSetting->scale < 1) return false;
  const TSimpleBoringLogSettingData& s = *FSetting;
  // 1. Tab and the version the classification codes are read by.
  TabIndex = tabIndex;
  CodeVersion = s.GetLogVersion(*doc);
  // 2. The bottom: the drilled length, or the last layer when it lies deeper.
  Scale = s.scale;
  // Clamping is off because BottomDepth and ClampY still belong to the last drawing. A hole of
  // 20.00 m whose last layer ends at 20.35 m gets BottomY 20350 at 1:100.
  BottomY = DepthToY(doc->Info.TotalLength, false);
  BottomDepth = doc->Info.TotalLength;
  if (!doc->DataLists.RockSoils.empty() && BottomDepth < doc->DataLists.RockSoils.back().Depth) {
    BottomDepth = doc->DataLists.RockSoils.back().Depth;
    BottomY = DepthToY(BottomDepth, false);
  }
  ClampY = BottomY;
  // 3. Direction, text heights and scale.
  Direction = rightArrangement ? 1 : -1;
  // Read again here because the setting is bound by pointer and may have changed since SetSetting.
  OtherDataHeight = s.other_text_height;
  GaugeTextHeight = s.gauge_text_height;
  GraphTitleHeight = s.graph_title_height;
  GraphGaugeHeight = s.graph_gauge_height;
  GraphTextHeight = s.graph_text_height;
  // 4. Cells, font, line width; no fault ranges left from the last drawing.
  BuildClassificationCells(*doc);
  FSurface->SetStandardFont(2);
  FSurface->SetLineWidth(1);
  FHachIF->ClearRanges();
  // 5. The flag, the column and the columns beside it.
  ColumnDrawn = !s.log.show;
  DrawFlag(*doc, rightArrangement);
  DrawLogColumn(*doc);
  DrawDepthGauge(*doc, rightArrangement);
  DrawStrainer(*doc);
  DrawWaterLevels(*doc, rightArrangement);
  DrawTestAndSampling(*doc, rightArrangement, ColumnDrawn);
  // ColumnDrawn passes by reference from one drawer to the next. The calls follow the order in
  // which CalcLayout stacked the columns, so a change to one order must be made in the other too.
  DrawClassification(WeatheringCells, doc->DataLists.WeatheringTable, s.weather, rightArrangement, ColumnDrawn,
                     QStringLiteral("風化"));
  DrawClassification(AlterationCells, doc->DataLists.AlterationTable, s.alteration, rightArrangement, ColumnDrawn,
                     QStringLiteral("変質"));
  DrawRockClass(*doc, rightArrangement, ColumnDrawn);
  DrawDepthTextColumns(*doc, rightArrangement, ColumnDrawn);
  // 6. The results.
  if (s.show_result) {
    DrawLugeon(*doc, rightArrangement);
    // The frame comes before its graphs, so their lines are drawn over it.
    DrawResultGrid(rightArrangement);
    DrawNValueGraph(*doc, rightArrangement);
    DrawRQD(*doc, rightArrangement);
    DrawPSWave(*doc, rightArrangement);
    DrawPermeability(*doc, rightArrangement);
  }
  // 7. The columns the add-ons draw themselves.
  DrawAddonColumns();
  return true;
}
