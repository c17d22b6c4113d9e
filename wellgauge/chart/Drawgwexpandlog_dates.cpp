// The date columns right of the hole: per date the open hole, the casing, the inflow and loss
// sections, the added observations and the levels before and after the day's work.
#include "Drawgwexpandlog.h"

#include "Boringlogdata.h"
#include "Groundwaterlogsettingdata.h"
#include "ZrDrawSxfIF.h"
#include "Zrgengo.h"

#include <QDate>

#include <cmath>

namespace wellgauge {

namespace {

// A recorded finding of no water, as opposed to an unset level: it gets a downward arrow at the
// hole bottom, while an unset level draws nothing.
constexpr std::int32_t kNoWaterLevel = -9999000;
// Colours have blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x0000FF is
// red.
constexpr TColor kBlack = 0x000000;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kCyan = 0xFFFF00;
constexpr TColor kGrey = 0x808080;
constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kAddedColour = 0x0000FF;

// Null when the row has no extra data or data of another type, so callers test the result.
const TExpandWaterLevel* ExpandOf(const TGWDailyWaterLevel& row) {
  return dynamic_cast<const TExpandWaterLevel*>(row.Extra.get());
}

QString TwoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// Serials count days from the base date below; the fraction is the time of day and is dropped, so
// 2.75 gives two days after the base.
QDate DateOfSerial(double serial) {
  return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(serial)));
}

// The serial of an added observation's date; 0 (matching no row read from a date) for a
// text that is no date.
double ObservationDate(const QString& text) {
  try {
    return DateFromYmdText(text);
  } catch (const EZrDateConvertError&) {
    return 0;
  }
}

}  // namespace

// An axis takes 1000 plus 300 for each added observation, so two of them make 1600. The 300 must
// equal the step by which DrawWaterLevels moves from one observation to the next, and the rows
// must already have their extra data.
std::int32_t TDrawGWExpandLog::ColumnWidth(const TGWDailyWaterLevel& row) {
  const TExpandWaterLevel* extra = ExpandOf(row);
  return 1000 + (extra ? 300 * static_cast<std::int32_t>(extra->RangeLevels.size()) : 0);
}

std::int32_t TDrawGWExpandLog::FirstColumnX() const {
  if (!ExpandOptions) return 500;
  const TLogSetting& log = ExpandOptions->log;
  // A log column right of the hole pushes the dates out: x0 200 and width 400 give 1100. One on
  // the left has a negative x0 and leaves the default of 500.
  return log.x0 >= 0 ? log.x0 + log.width + 500 : 500;
}

// Gives each row fresh extra data with the flow sections drilled since the previous bottom and the
// added observations of its date. The rows must be in drilling order, since prev is carried from
// one to the next.
void TDrawGWExpandLog::CompleteWaterLevels(TGWDailyWaterLevels& rows, const TBoringLogData* doc) {
  const TGWLogFileItem* entry = nullptr;
  if (FSetting) {
    const TGWLogFileList& files = FSetting->log_files;
    if (files.current_index >= 0 && files.current_index < static_cast<std::int32_t>(files.items.size()))
      entry = &files.items[static_cast<std::size_t>(files.current_index)];
  }
  TDepth prev(0);
  for (TGWDailyWaterLevel& row : rows) {
    auto extra = std::make_shared<TExpandWaterLevel>();
    const TDepth bottom = row.BottomDepth;
    // A row before the first progress record has no hole bottom: no flow sections, and the
    // next row's sections start from the previous bottom.
    if (doc && !bottom.IsNoValue()) {
      for (const TWaterSupply& supply : doc->DataLists.WaterSupplies) {
        // With prev 5, bottom 10 and supplies at 4, 8 and 12, the 4 is passed over, 8 is taken
        // whole and 12 is cut off at 10. The next row takes up the rest of the 12. This needs
        // supplies in ascending depth.
        if (supply.Depth <= prev) continue;
        const bool last = supply.Depth >= bottom;
        if (supply.SupplyVolume != kNoValueInt && supply.DrainVolume != kNoValueInt) {
          TDepthIntObject flow;
          flow.Depth = last ? bottom : supply.Depth;
          // Negative when more water came back than was supplied. The drawing turns that into the
          // upward arrow which the legend labels as inflow, and a positive value into the downward
          // arrow for loss.
          flow.Value = supply.SupplyVolume - supply.DrainVolume;
          extra->Flows.append(flow);
        }
        if (last) break;
      }
    }
    if (entry) {
      for (const TGWAdditionalWaterLevel& added : entry->additional_wl) {
        const double date = ObservationDate(added.date);
        // The test for 0 keeps an unreadable date from matching a row that has no date itself.
        if (date == 0 || date != row.Date) continue;
        TRangeWaterLevel level;
        level.Depth = added.Depth;
        level.UpperDepth = added.UpperDepth;
        level.Level = added.water_level;
        level.Color = kAddedColour;
        extra->RangeLevels.append(level);
      }
    }
    row.Extra = std::move(extra);
    if (!bottom.IsNoValue()) prev = bottom;
  }
}

// Draws in passes over all rows, so that pen and font are set once per pass and later passes lie
// on top of earlier ones. Returns the x where a further column would start, which is the first
// column's x when there are no rows.
std::int32_t TDrawGWExpandLog::DrawWaterLevels(const TBoringLogData& doc) {
  const std::int32_t x0 = FirstColumnX();
  if (!ExpandOptions) return x0;
  const TGWExpandModeSetting& o = *ExpandOptions;
  TZrDrawSxfIF& d = *FDrawIF;
  TGWDailyWaterLevels rows;
  CollectWaterLevels(rows, &doc);
  // The axes are fixed before drawing because widths differ from row to row and the passes must
  // agree on them.
  QList<std::int32_t> axes;
  std::int32_t x1 = x0;
  for (const TGWDailyWaterLevel& row : rows) {
    axes.append(x1);
    x1 += ColumnWidth(row);
  }

  d.SetLineWidth(1);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (rows[i].Date == 0) continue;
    const QDate date = DateOfSerial(rows[i].Date);
    d.DrawString(axes[i], -900, 18, TwoDigits(date.month()));
    d.DrawString(axes[i], -600, 18, QStringLiteral("／"));
    d.DrawString(axes[i], -300, 18, TwoDigits(date.day()));
  }

  d.SetStandardFont(2);
  // The quarter turn also holds for the casing, observation and level texts of the later passes.
  d.SetFontAngle(90);
  d.SetFontSizePt(8);
  d.SetLineWidth(1);
  d.SetLineColor(kCyan);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const TGWDailyWaterLevel& row = rows[i];
    if (row.BottomDepth.IsNoValue()) continue;
    const std::int32_t x = axes[i];
    // The open hole begins at the foot of the casing, or at the ground line when the row has no
    // casing.
    const std::int32_t yc = row.CasingDepth.IsNoValue() ? 0 : DepthToPaper(row.CasingDepth);
    const std::int32_t yb = DepthToPaper(row.BottomDepth);
    d.MoveTo(x - 150, yc);
    d.LineTo(x - 150, yb);
    d.LineTo(x + 150, yb);
    d.LineTo(x + 150, yc);
    if (o.show_bottom_depth) d.DrawString(x + 150, yb + 50, 36, row.BottomDepth.GetText());
  }

  d.SetLineWidth(5);
  d.SetLineColor(kBlack);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const TGWDailyWaterLevel& row = rows[i];
    if (row.CasingDepth.IsNoValue()) continue;
    const std::int32_t x = axes[i];
    const std::int32_t yc = DepthToPaper(row.CasingDepth);
    d.MoveTo(x - 150, 0);
    d.LineTo(x - 150, yc);
    d.MoveTo(x + 150, 0);
    d.LineTo(x + 150, yc);
    if (o.show_casing_depth) d.DrawString(x + 150, yc - 50, 33, row.CasingDepth.GetText());
  }

  d.SetLineWidth(2);
  // Axes stand 500 inside their columns, so the ground line is moved back by 500 at both ends:
  // three plain columns from axis 500 give 0 to 3000.
  d.MoveTo(x0 - 500, 0);
  d.LineTo(x1 - 500, 0);

  d.SetLineWidth(2);
  d.SetLineColor(kBlack);
  TDepth prevBottom(0);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const TGWDailyWaterLevel& row = rows[i];
    const std::int32_t x = axes[i];
    const TExpandWaterLevel* extra = ExpandOf(row);
    if (extra && o.show_flow) {
      std::int32_t c = DepthToPaper(prevBottom);
      for (const TDepthIntObject& flow : extra->Flows) {
        const std::int32_t y = DepthToPaper(flow.Depth);
        if (flow.Value != kNoValueInt && flow.Value != 0) {
          d.MoveTo(x - 150, c);
          d.LineTo(x - 200, c + 50);
          d.LineTo(x - 200, y - 50);
          d.LineTo(x - 150, y);
          std::int32_t g = c + 50, h = y - 50;
          // In a tall section the arrow is held to a length of 500 around the middle: c 0 and y
          // 1000 give g 250 and h 750. A shorter section has it run the full height less 50 at
          // each end.
          if (y - c >= 600) {
            const std::int32_t m = (c + y) / 2;
            g = m - 250;
            h = m + 250;
          }
          if (flow.Value < 0) {
            d.MoveTo(x - 250, h);
            d.LineTo(x - 250, g);
            d.LineTo(x - 320, g + 80);
          } else {
            d.MoveTo(x - 250, g);
            d.LineTo(x - 250, h);
            d.LineTo(x - 320, h - 80);
          }
        }
        // A section with zero flow gets no bracket but still moves the start of the next one down.
        c = y;
      }
    }
    if (extra && !extra->RangeLevels.isEmpty()) {
      // The first observation starts far enough right to clear the level mark, which reaches x +
      // 350.
      std::int32_t w = x + 650;
      for (const TRangeWaterLevel& added : extra->RangeLevels) {
        d.SetLineColor(static_cast<TColor>(added.Color));
        const std::int32_t yu = DepthToPaper(added.UpperDepth);
        const std::int32_t yl = DepthToPaper(added.Depth);
        const std::int32_t ym = (yl + yu) / 2;
        d.MoveTo(x + 200, yu);
        d.LineTo(w - 100, yu);
        d.MoveTo(x + 200, yl);
        d.LineTo(w - 100, yl);
        d.MoveTo(w - 200, yu);
        d.LineTo(w - 200, yl);
        d.MoveTo(w - 200, ym);
        d.LineTo(w, ym);
        // An observation without a level shows its range only.
        if (!added.Level.IsNoValue()) {
          const std::int32_t yw = DepthToPaper(added.Level);
          // Continues from the point at the middle of the range where the last line ended, so
          // nothing may move the pen in between.
          d.LineTo(w, yw);
          d.Triangle(w - 100, yw - 150, 200, -150, false);
          d.DrawString(w - 150, yw - 200, 9, added.Level.GetText());
        }
        w += 300;
      }
      d.SetLineColor(kBlack);
    }
    if (!row.BottomDepth.IsNoValue()) prevBottom = row.BottomDepth;
  }

  d.SetLineWidth(2);
  d.SetLineColor(kBlack);
  // The level before work is measured in the hole as the previous row left it, so its mark uses
  // that row's bottom and casing, while the level after work uses the row's own.
  TDepth refBottom;
  TDepth refCasing;
  QList<QPoint> points;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const TGWDailyWaterLevel& row = rows[i];
    QPoint point;
    DrawWaterLevelMark(axes[i], row.StartLevel, row.StartKind, refBottom, refCasing, 0, false, &point);
    // Rows with an unset level or no water leave the point unset; the joining line then runs
    // straight past them.
    if (point.x() != kNoValueInt) points.append(point);
    DrawWaterLevelMark(axes[i], row.EndLevel, row.EndKind, row.BottomDepth, row.CasingDepth, 1,
                       row.EndIsCompletion, nullptr);
    refBottom = row.BottomDepth;
    refCasing = row.CasingDepth;
  }

  if (o.show_wl_line) {
    d.SetLineWidth(2);
    d.SetLineColor(kBlue);
    if (!points.isEmpty()) {
      d.MoveTo(points.first().x(), points.first().y());
      for (qsizetype i = 1; i < points.size(); ++i) d.LineTo(points[i].x(), points[i].y());
    }
  }
  d.SetLineWidth(1);
  d.SetLineColor(kBlack);
  return x1;
}

void TDrawGWExpandLog::DrawWaterLevelMark(std::int32_t x, const TDepth& level, std::int32_t kind,
                                          const TDepth& refBottom, const TDepth& refCasing, std::int32_t side,
                                          bool completion, QPoint* point) {
  if (point) *point = QPoint(kNoValueInt, kNoValueInt);
  if (level.IsNoValue()) return;
  TZrDrawSxfIF& d = *FDrawIF;
  // Mirrors the offsets: the level before work goes left of the axis and the one after work goes
  // right.
  const std::int32_t s = side == 0 ? -1 : 1;
  if (level.GetValue() == kNoWaterLevel) {
    d.SetLineColor(kBlack);
    d.SetFontColor(kBlack);
    if (refBottom.IsNoValue()) return;
    const std::int32_t y = DepthToPaper(refBottom);
    d.MoveTo(x + 150 * s, y);
    d.LineTo(x + 350 * s, y);
    d.LineTo(x + 350 * s, y + 200);
    d.MoveTo(x + 430 * s, y + 120);
    d.LineTo(x + 350 * s, y + 200);
    d.LineTo(x + 270 * s, y + 120);
    return;
  }
  const TColor colour = kind == kGWKindMuddy ? kGrey : kind == kGWKindClear ? kBlue : kBlack;
  d.SetLineColor(colour);
  d.SetFontColor(colour);
  // Only marks on the right are ever filled, so the brush is left alone for the left side.
  if (side == 1) d.SetBrushColor(kind == kGWKindMuddy ? kSilver : kind == kGWKindClear ? kCyan : kGrey);
  const std::int32_t y = DepthToPaper(level);
  if (point) *point = QPoint(x + 350 * s, y);
  const std::int32_t yc = refCasing.IsNoValue() ? 0 : DepthToPaper(refCasing);
  // Paper y grows downwards, so this is a level above the casing foot. The line leaves the hole at
  // the foot and rises outside the casing, for instance from 2000 up to 1200; a level in the open
  // hole gets a straight line.
  if (!refCasing.IsNoValue() && yc > y) {
    d.MoveTo(x + 150 * s, yc);
    d.LineTo(x + 350 * s, yc);
    d.LineTo(x + 350 * s, y);
  } else {
    d.MoveTo(x + 150 * s, y);
    d.LineTo(x + 350 * s, y);
  }
  d.Triangle(x + 250 * s, y - 150, 200 * s, -150, side == 1 && !completion);
  // A level at completion is told apart by a second, smaller triangle inside an unfilled one.
  if (completion) d.Triangle(x + 300 * s, y - 112, 100 * s, -75, false);
  if (side == 1) d.DrawString(x + 200, y - 200, 9, level.GetText());
  else d.DrawString(x - 200, y - 200, 33, level.GetText());
}

}  // namespace wellgauge
