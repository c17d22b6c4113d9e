/*
 * Draws the depth scale and the block of elevation, thickness and depth texts beside the
 * boundaries of the log. Paper coordinates are in 0.01 mm, and a raw depth divided by the scale
 * gives its distance on paper. Boundary depths are gathered from the lists behind the shown
 * columns, sorted and stripped of duplicates. They then go either to the fixed drawing, where a
 * text shrinks to the gap above it, or through LayoutDepthLabels to the movable one. Both share
 * the block geometry, the elevation formula and the text drawing, and the measuring function
 * repeats the same collection and layout.
 */
#include "Drawdepthcolumns.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrMessage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct TDepthStep {
  int Major;  // raw depth of a labelled step
  int Decimals;
};

// Up to scale 4000 the steps keep labels at least 5 mm apart: at scale 100 the step gives 100000 /
// 100 = 1000 units, or 10 mm, and at 200 it gives 5 mm. Just past a limit the spacing jumps, as
// with 500000 / 201 = 2487 units. A step must be divisible by 10, because the ticks stand at
// tenths of it.
TDepthStep StepOfScale(int scale) {
  if (scale <= 10) return {10000, 1};
  if (scale <= 50) return {50000, 1};
  if (scale <= 200) return {100000, 0};
  if (scale <= 1000) return {500000, 0};
  if (scale <= 2000) return {1000000, 0};
  return {2000000, 0};
}

// A tick at y on the column's left edge and on the log's right border.
void DrawTick(TDrawLog& log, int y, int tick) {
  log.Facade->HLine(0, y, tick);
  log.Facade->HLine(log.LogWidth, y, -tick);
}

// A column absent from the layout counts as hidden, so a FindColumn result can be passed in
// unchecked.
bool IsShown(const TColumnSetting* column) { return column && column->show; }

// Where the elevation, thickness and depth texts centre, the block's origin and width.
struct TDepthBlock {
  // The pointers refer to columns owned by the setting and are null where the layout has no such
  // column, so they must not outlive it.
  const TColumnSetting* Elevation;
  const TColumnSetting* Thickness;
  const TColumnSetting* Depth;
  int OriginX = 0;
  int ElevationX = 0, ThicknessX = 0, DepthX = 0;
  int Width = 0;
};

TDepthBlock DepthBlockOf(const TLogViewerSettingData& setting) {
  TDepthBlock b{setting.FindColumn(ctElevation), setting.FindColumn(ctThickness),
                setting.FindColumn(ctDepth)};
  bool first = true;
  // The shown columns are taken as adjacent, in this order, and the centres are relative to the
  // first shown one. Widths of 1000, 800 and 1000 give centres 500, 1400 and 2300 and a block
  // width of 2800. A hidden column adds no width and its centre stays 0, which is harmless because
  // its text is not drawn.
  for (const TColumnSetting* c : {b.Elevation, b.Thickness, b.Depth}) {
    if (!IsShown(c)) continue;
    if (first) b.OriginX = c->x0;
    first = false;
    const int centre = b.Width + c->width / 2;
    if (c == b.Elevation) b.ElevationX = centre;
    else if (c == b.Thickness) b.ThicknessX = centre;
    else b.DepthX = centre;
    b.Width += c->width;
  }
  return b;
}

// The elevation's base and angle factor; Known false without a mouth elevation.
struct TElevation {
  bool Known = false;
  double K = -1.0;
  double Base = 0.0;
  QString TextAt(TDrawLog& log, const TDepth& d) const {
    const double raw = K * d.GetValue() + Base;
    return log.NumberText(2, TMeter(static_cast<int>(raw)));  // truncated toward zero
  }
};

TElevation ElevationOf(const TLogViewerSettingData& setting, const TBoringLogData& doc) {
  TElevation e;
  const int angle = doc.Info.Angle.GetValue();
  // The angle is in hundredths of a degree and K turns depth along the hole into a change of
  // height. 6000 gives -cos 60° = -0.5, so 10 m of hole lowers the elevation by 5 m, while 12000
  // gives +0.5 and the elevation rises. Outside the range K stays -1, a hole going straight down.
  if (angle >= 1 && angle <= 17999) e.K = -std::cos(angle / 100.0 * std::numbers::pi / 180.0);
  if (doc.Info.CollarElevation.IsNoValue()) return e;
  e.Known = true;
  double correction = 0.0;
  // The correction is subtracted from the collar elevation in raw units. It comes from the
  // borehole data or from the layout, depending on the chosen reference; with another reference,
  // or an unset borehole value, it is 0.
  if (setting.header.show_refer == erkUser) {
    if (!doc.Info.TPCorrection.IsNoValue()) correction = doc.Info.TPCorrection.GetValue();
  } else if (setting.header.show_refer == erkOther) {
    correction = setting.header.elevation_correct;
  }
  e.Base = static_cast<double>(doc.Info.CollarElevation.GetValue()) - correction;
  return e;
}

// The three texts of one boundary at y, then p = d when the thickness is drawn.
void DrawBoundaryTexts(TDrawLog& log, const TDepthBlock& b, const TElevation& e,
                       const TDepth& d, int y, TDepth& previous) {
  TZrDrawIF& f = *log.Facade;
  if (IsShown(b.Elevation) && e.Known)
    f.DrawStringFit(b.ElevationX, y, b.Elevation->width, 34, e.TextAt(log, d));
  // The thickness is the distance from the last boundary drawn, whichever list that came from:
  // depths 150000 and 420000 give 270000. The caller starts previous at 0, so the first boundary
  // shows its full depth.
  if (IsShown(b.Thickness)) {
    f.DrawStringFit(b.ThicknessX, y, b.Thickness->width, 34,
                    log.NumberText(2, TDepth(d.GetValue() - previous.GetValue())));
    previous = d;
  }
  if (IsShown(b.Depth)) f.DrawStringFit(b.DepthX, y, b.Depth->width, 34, log.NumberText(2, d));
}

void AppendDepths(std::vector<TDepth>& out, const auto& items) {
  for (const auto& item : items) out.push_back(item.Depth);
}

bool AnyShown(const TLogViewerSettingData& s, std::initializer_list<int> kinds) {
  for (int kind : kinds)
    if (IsShown(s.FindColumn(kind))) return true;
  return false;
}

}  // namespace

int MinimumDepthFontSize(const TLogViewerSettingData& setting) {
  return std::max(3, setting.minimam_depth_font_point.GetIntPart());
}

void DrawDepthScaleColumn(TDrawLog& log, const TBoringLogData* doc) {
  const TColumnSetting* column = log.Setting->FindColumn(ctScale);
  if (!column) return;
  log.SetColumnOrigin(column->x0);
  const int scale = log.Scale;
  // The 64-bit products below matter, since scale times paper y can exceed an int: 2000 × 1500000
  // is 3000000000.
  const TDepthStep step = StepOfScale(scale);
  const long long major = step.Major, minor = step.Major / 10;
  const bool limited = doc && !doc->Info.TotalLength.IsNoValue();
  const long long limit = limited ? doc->Info.TotalLength.GetValue() : 0;
  const int longTick = log.PickBySize(150, 200), shortTick = log.PickBySize(100, 120);
  TZrDrawIF& f = *log.Facade;
  f.SetFontSizePt(log.PickBySize(8, 10));
  f.SetFontWidthRatio(100);
  const long long bottom = static_cast<long long>(scale) * log.LogBottomY;
  // The labels' room ends 0.4 mm right of the long tick drawn from the column's left edge: on
  // the narrow page a three-digit label fitted to the column less 1.2 mm would touch it.
  const int room = std::min(column->width - 120, column->width - 20 - longTick - 40);
  long long d = major;
  // On a printed sheet only the major intervals whose ticks or label reach the sheet's band are
  // drawn (a log of thousands of metres would otherwise hand every tick to every sheet).
  long long end = bottom;
  TZrRect visible;
  if (f.GetVisibleRect(visible) && major > 0) {
    const long long reach = 10 * minor / scale + 1000;  // an interval's ticks and its label
    const long long from = (static_cast<long long>(visible.Top) - reach) * scale;
    // Rounds down to a multiple of the major step, so every sheet places its ticks and labels at
    // the same depths as an unrestricted drawing.
    if (from > d) d = from / major * major;
    if (d < major) d = major;
    end = std::min(bottom, (static_cast<long long>(visible.Bottom) + reach) * scale);
  }
  // A label centred on its tick within half its height of the printed sheet's top or bottom
  // edge would be cut there: it is written wholly inside the sheet, its top 0.2 mm below the
  // top edge or its bottom 0.2 mm above the bottom edge (each sheet then shows it whole).
  TZrRect sheet;
  const bool onSheet = f.GetSheetRect(sheet);
  const int halfLabel = static_cast<int>(log.PickBySize(8, 10) * 35.28 * 0.6);
  for (; d <= end; d += major) {
    const int yd = static_cast<int>(d / scale);
    // Each major depth draws the ten ticks of the interval above it, upwards from its own tick;
    // the part below the last major depth is left to the block after the loop.
    for (int i = 0; i < 10; ++i)
      DrawTick(log, yd - static_cast<int>(i * minor / scale), i == 0 || i == 5 ? longTick : shortTick);
    // Below the borehole's end only the label is dropped; the ticks have been drawn already and
    // run on to the log's bottom.
    if (limited && d > limit && !log.Setting->show_below_bottom) continue;
    int y = yd, align = 20;
    if (onSheet && yd + halfLabel > sheet.Top && yd - halfLabel < sheet.Top) {
      y = std::max(yd, sheet.Top) + 20;
      align = 12;
    } else if (onSheet && yd - halfLabel < sheet.Bottom && yd + halfLabel > sheet.Bottom) {
      y = std::min(yd, sheet.Bottom) - 20;
      align = 36;
    }
    f.DrawStringFit(column->width - 20, y, room, align, TDepth(static_cast<int>(d)).FormatDecimals(step.Decimals));
  }
  // Fills the incomplete last interval downwards. At scale 100 with the log's bottom at 12300, the
  // last major tick is at 12000 and ticks follow at 12100 and 12200.
  if (bottom % major != 0) {
    const long long last = bottom / major * major;
    // Above the first major depth the top of the log stays without a tick.
    for (int i = last == 0 ? 1 : 0; i < 10; ++i) {
      const int y = static_cast<int>(last / scale) + static_cast<int>(i * minor / scale);
      if (y >= log.LogBottomY) break;
      DrawTick(log, y, i == 0 || i == 5 ? longTick : shortTick);
    }
  }
}

void CollectSubBoundaryDepths(std::vector<TDepth>& depths, const TLogViewerSettingData& s,
                              const TBoringLogData& doc) {
  const TBoringLogDataLists& l = doc.DataLists;
  if (AnyShown(s, {ctColor})) AppendDepths(depths, l.ColorTones);
  // The combined hardness and consistency column stands in this test and in the density one below,
  // so showing it brings in the boundaries of both lists.
  if (AnyShown(s, {ctHartSediment, ctHardAndConsistency})) AppendDepths(depths, l.HardnessClasses);
  if (AnyShown(s, {ctCoreShape})) AppendDepths(depths, l.CoreShapeClasses);
  if (AnyShown(s, {ctCrackState})) AppendDepths(depths, l.CrackClasses);
  if (AnyShown(s, {ctWeathering1, ctWeathering2})) AppendDepths(depths, l.WeatheringClasses);
  if (AnyShown(s, {ctAltaration1, ctAltaration2})) AppendDepths(depths, l.AlterationClasses);
  if (AnyShown(s, {ctDensity, ctConsistency, ctHardAndConsistency}))
    AppendDepths(depths, l.DensityConsistencies);
  if (AnyShown(s, {ctRockClassification1, ctRockClassification2})) AppendDepths(depths, l.RockClasses);
  if (AnyShown(s, {ctCrushingDegree}))
    for (const TRangeDepthIntObject& r : l.CrushingDegrees) {
      // These items are ranges that need not touch one another, so both ends become boundaries. An
      // item without a usable value adds neither end.
      if (r.Value == kNoValueInt || r.Value == -1) continue;
      depths.push_back(r.UpperDepth);
      depths.push_back(r.Depth);
    }
}

std::vector<TDepth> CollectBoundaryDepths(const TLogViewerSettingData& s, const TBoringLogData& doc) {
  std::vector<TDepth> depths;
  const TColumnSetting* logColumn = s.FindColumn(ctLog);
  const TColumnSetting* nameColumn = s.FindColumn(ctLayerName);
  // Only a column absent from the layout stops the collection. Hidden columns merely leave out the
  // layer depths, and the sub-boundaries can still be collected.
  if (!logColumn || !nameColumn) {
    ShowPlatformMessage(
        QStringLiteral("図模様あるいは工学的地質分類名の欄の設定がありません。\n"
                       "設定データが破損している可能性がありますので、新規作成をして再度設定を行ってください"));
    return depths;
  }
  if (logColumn->show || nameColumn->show) AppendDepths(depths, doc.DataLists.RockSoils);
  const bool soil = s.log_type == ltSoilOldJacic || s.log_type == ltSoilAll2015 ||
                    s.log_type == ltSoilSpt2015;
  if (s.show_sub_depth_line && (!s.hide_sub_depth_line_on_soil || !soil))
    CollectSubBoundaryDepths(depths, s, doc);
  // The sort has to come first, because std::unique removes only neighbouring equals and the
  // drawing code expects depths that run downwards.
  std::stable_sort(depths.begin(), depths.end(),
                   [](const TDepth& a, const TDepth& b) { return TFixFloat::Compare(a, b) < 0; });
  depths.erase(std::unique(depths.begin(), depths.end(),
                           [](const TDepth& a, const TDepth& b) { return a.GetValue() == b.GetValue(); }),
               depths.end());
  // Unset depths have been folded into one entry by now, so removing the front one is enough. This
  // relies on the unset value sorting before the real depths.
  if (!depths.empty() && depths.front().IsNoValue()) depths.erase(depths.begin());
  return depths;
}

int LayoutDepthLabels(const std::vector<TDepth>& depths, TDrawLog& log, int fontSize, int minSize,
                      std::vector<TDepthLabelSlot>& labels) {
  // Label heights follow from 29.6 units per point, truncated: 6 pt gives 177, 8 pt 236 and 3 pt
  // 88. The same factor turns a gap back into a font size further down.
  const int hn = static_cast<int>(29.6 * fontSize), hmin = static_cast<int>(29.6 * minSize);
  labels.clear();
  int previousLine = 0;
  for (size_t i = 0; i < depths.size(); ++i) {
    TDepthLabelSlot slot;
    slot.Depth = depths[i];
    slot.LineY = slot.LabelY = log.DepthToY(depths[i], false);
    slot.Gap = i == 0 ? 0 : slot.LineY - previousLine;
    slot.FontSize = fontSize;
    slot.LabelHeight = hn;
    previousLine = slot.LineY;
    labels.push_back(slot);
  }
  const size_t n = labels.size();
  // Works downwards and settles each label against the final position of the one above; the first
  // is measured from y 0. The gap is taken afresh here because the previous step may have moved
  // either label. It can be negative when the label above was pushed past this line. The remedies
  // run from mildest to strongest: use spare room below, then above, then shrink a pair, then
  // force the minimum size.
  for (size_t i = 0; i < n; ++i) {
    const int p = i == 0 ? 0 : labels[i - 1].LabelY;
    TDepthLabelSlot& s = labels[i];
    const int g = s.LabelY - p;
    s.Gap = g;
    if (g >= s.LabelHeight) continue;
    const int need = s.LabelHeight - g;
    TDepthLabelSlot* next = i + 1 < n ? &labels[i + 1] : nullptr;
    TDepthLabelSlot* prev = i > 0 ? &labels[i - 1] : nullptr;
    // The last label has nothing below it and simply moves down, possibly beyond the log's bottom.
    // Handling it first also guarantees that next is not null in the branches that follow.
    if (!next) {
      s.LabelY = p + s.LabelHeight;
    } else if (next->Gap - next->LabelHeight >= need) {
      s.LabelY = p + s.LabelHeight;
      // The next label keeps its place and gives up only the room it has to spare, so its gap must
      // shrink along with the move.
      next->Gap = next->LabelY - s.LabelY;
    } else if (prev && prev->Gap - prev->LabelHeight >= need) {
      // This label stays on its line while the one above moves up by the missing amount, which its
      // own spare gap covers.
      prev->LabelY -= need;
      prev->Gap -= need;
    } else if (g + next->Gap >= 2 * hmin) {
      // The two gaps are shared equally. At 8 pt with gaps of 100 and 200, half the sum is 150, so
      // the size becomes 5 and the height 148. This label goes to p + 148, and the next one, still
      // on its line, has 152 left, enough for its new height.
      const int size = static_cast<int>((g + next->Gap) * 0.5 / 29.6);
      const int h = static_cast<int>(29.6 * size);
      s.FontSize = next->FontSize = size;
      s.LabelHeight = next->LabelHeight = h;
      s.LabelY = p + h;
      s.Gap = h;
    } else if (prev && g + prev->Gap >= 2 * hmin) {
      const int size = static_cast<int>((g + prev->Gap) * 0.5 / 29.6);
      const int h = static_cast<int>(29.6 * size);
      s.FontSize = prev->FontSize = size;
      s.LabelHeight = prev->LabelHeight = h;
      // Here the room comes from above: this label stays and the previous one moves up until
      // exactly one reduced height lies between them.
      prev->LabelY = s.LabelY - h;
      s.Gap = h;
    } else {
      // Not even two minimum labels fit, so both are stacked and run downwards past their lines.
      // With p = 1000, lines at 1040 and 1100 and a minimum height of 88, the labels land at 1088
      // and 1176. The next pass finds a gap of exactly 88 and leaves that label alone.
      s.FontSize = next->FontSize = minSize;
      s.LabelHeight = next->LabelHeight = hmin;
      s.Gap = hmin;
      s.LabelY = p + hmin;
      next->LabelY = s.LabelY + hmin;
    }
  }
  return n == 0 ? 0 : labels.back().LabelY;
}

void DrawDepthColumns(TDrawLog& log, const TBoringLogData& doc) {
  const TLogViewerSettingData& s = *log.Setting;
  const TDepthBlock b = DepthBlockOf(s);
  // Returning before the collection also avoids its message about missing columns when there is
  // nothing to draw.
  if (b.Width == 0) return;  // none of the three shown
  const TElevation e = ElevationOf(s, doc);
  const std::vector<TDepth> depths = CollectBoundaryDepths(s, doc);
  log.SetColumnOrigin(b.OriginX);
  TZrDrawIF& f = *log.Facade;
  const int normal = log.PickBySize(6, 8), threshold = log.PickBySize(190, 250);
  const int minSize = MinimumDepthFontSize(s);
  f.SetFontSizePt(normal);
  f.SetFontWidthRatio(100);
  int m = 0;
  TDepth p(0);
  for (const TDepth& d : depths) {
    const int y = log.DepthToY(d, false);
    if (y > log.LogBottomY) continue;
    // The text must fit between the previous boundary and this one. At a normal size of 6 pt a gap
    // of 120 gives 4 pt, and a gap of 60 would give 2 but is raised to the minimum. The threshold
    // lies where the division still yields the normal size, 190 / 29.6 = 6.4, so the size does not
    // jump there.
    f.SetFontSizePt(y - m > threshold ? normal : std::max(static_cast<int>((y - m) / 29.6), minSize));
    DrawBoundaryTexts(log, b, e, d, y, p);
    f.HLine(0, y, b.Width);
    m = y;
  }
}

void DrawDepthColumnsMovable(TDrawLog& log, const TBoringLogData& doc) {
  const TLogViewerSettingData& s = *log.Setting;
  const TDepthBlock b = DepthBlockOf(s);
  if (b.Width == 0) return;
  const TElevation e = ElevationOf(s, doc);
  std::vector<TDepthLabelSlot> labels;
  LayoutDepthLabels(CollectBoundaryDepths(s, doc), log, log.PickBySize(6, 8),
                    MinimumDepthFontSize(s), labels);
  log.SetColumnOrigin(b.OriginX);
  TZrDrawIF& f = *log.Facade;
  f.SetFontWidthRatio(100);
  TDepth p(0);
  for (const TDepthLabelSlot& slot : labels) {
    // The boundary's own line decides whether it is drawn; its label may have been moved below the
    // log's bottom.
    if (slot.LineY > log.LogBottomY) continue;
    f.SetFontSizePt(slot.FontSize);
    DrawBoundaryTexts(log, b, e, slot.Depth, slot.LabelY, p);
    if (slot.LabelY == slot.LineY) {
      f.HLine(0, slot.LineY, b.Width);
    } else {
      // A moved label is tied to its boundary by a bent line: it leaves the true depth at the left
      // edge, runs at the label's height from 0.5 mm inside and returns to the true depth at the
      // right edge.
      f.MoveTo(0, slot.LineY);
      f.LineTo(50, slot.LabelY);
      f.LineTo(b.Width - 50, slot.LabelY);
      f.LineTo(b.Width, slot.LineY);
    }
  }
}

int MeasureDepthColumns(TDrawLog& log, const TBoringLogData& doc) {
  const TLogViewerSettingData& s = *log.Setting;
  const std::vector<TDepth> depths = CollectBoundaryDepths(s, doc);
  if (depths.empty()) return 0;
  if (!s.allow_depth_bottom_down) return log.DepthToY(depths.back(), false);
  std::vector<TDepthLabelSlot> labels;
  // The sizes passed here must match those in DrawDepthColumnsMovable, or the measured bottom
  // would differ from the drawn one.
  return LayoutDepthLabels(depths, log, log.PickBySize(6, 8), MinimumDepthFontSize(s), labels);
}
