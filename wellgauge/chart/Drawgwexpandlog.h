#pragma once
// The detailed CAD chart: one borehole at the scale of the setting on a page that follows the
// data. The flag at the hole mouth, the log column with its hatches, the depth gauge and the
// strainer left of the hole, one column per observation date right of it and the legend box.
// For DXF the page sits at the hole mouth's real elevation.
//
// One class in sources by topic: the layout and page order here, the flag in
// Drawgwexpandlog_flag.cpp, the left columns in Drawgwexpandlog_columns.cpp, the date columns
// in Drawgwexpandlog_dates.cpp and the legend in Drawgwexpandlog_legend.cpp.

#include "Basicdrawgwlog.h"
#include "Depthdataobject.h"
#include "ZrColor.h"

#include <QList>
#include <QPoint>

#include <memory>

class TBorHachIF;

namespace wellgauge {

class TGWExpandModeSetting;

// The per-date data a drawer attaches to a row.
class TBasicExpandWaterLevel {
 public:
  TBasicExpandWaterLevel() = default;
  TBasicExpandWaterLevel(const TBasicExpandWaterLevel&) = default;
  TBasicExpandWaterLevel& operator=(const TBasicExpandWaterLevel&) = default;
  virtual ~TBasicExpandWaterLevel() = default;
};

// One added observation over a depth range: the inherited depth is the lower end.
class TRangeWaterLevel : public TBasicRangeDepthDataObject {
 public:
  TRangeWaterLevel() = default;
  TRangeWaterLevel(const TRangeWaterLevel&) = default;
  TRangeWaterLevel& operator=(const TRangeWaterLevel&) = default;
  ~TRangeWaterLevel() override = default;

  std::int32_t Color = 0;
  TDepth Level;
};

// The flow sections (where a section ends, supply minus return) and the added observations
// of one date.
class TExpandWaterLevel : public TBasicExpandWaterLevel {
 public:
  TExpandWaterLevel() = default;
  ~TExpandWaterLevel() override = default;

  QList<TDepthIntObject> Flows;
  QList<TRangeWaterLevel> RangeLevels;
};

class TDrawGWExpandLog : public TBasicDrawGWLog {
 public:
  TDrawGWExpandLog();
  explicit TDrawGWExpandLog(std::unique_ptr<TZrDrawSxfIF> facade);
  ~TDrawGWExpandLog() override;

  // Scaled value / scale, truncated toward zero.
  std::int32_t DepthToPaper(const TDepth& depth) const override;
  std::int32_t LengthToPaper(const TMeter& length) const override;
  std::int32_t ScaledToPaper(std::int32_t scaled) const override;
  // A new TExpandWaterLevel on every row: the flow sections passed that day and the added
  // observations of its date.
  void CompleteWaterLevels(TGWDailyWaterLevels& rows, const TBoringLogData* doc) override;
  // The base, then the hatch painter and the facade's scale from the options.
  void SetSetting(TGroundwaterLogSettingData* setting, THachCorrection* hatch) override;
  // The base, then the scale again on the new back end.
  bool SetDrawType(std::int32_t type) override;
  // The page rectangle and the facade's origin at the hole mouth; writes log.x0,
  // depth_gauge.x0 and strainer.x0 into the setting. False without a setting.
  bool CalcPageRect(const TBoringLogData* doc, std::int32_t& left, std::int32_t& top, std::int32_t& right,
                    std::int32_t& bottom, std::int32_t x) override;
  // On the printer, a chart larger than the sheet's printable area is shrunk to fit it whole
  // (one factor for both axes) and the scale it is printed at is written below it
  // ("縮尺 1:250"); a chart that fits prints at its own scale.
  bool DrawPage(const TBoringLogData* doc, std::int32_t page) override;

  // The scale denominator; a setting's scale below 1 draws at 1:100.
  std::int32_t Scale() const;

  // The flag (Drawgwexpandlog_flag.cpp).
  void DrawFlag(const TBoringLogData& doc);
  void CalcFlagExtents(const TBoringLogData& doc, std::int32_t& left, std::int32_t& right, std::int32_t& top) const;

  // The left columns (Drawgwexpandlog_columns.cpp).
  void PlaceLeftColumns(const TBoringLogData& doc, std::int32_t& left);
  void DrawLogColumn(const TBoringLogData& doc);
  void DrawDepthGauge(const TBoringLogData& doc);
  void DrawStrainer(const TBoringLogData& doc);
  void DrawStrainerPipes(const TBoringLogData& doc);

  // The date columns (Drawgwexpandlog_dates.cpp): the x right of the last column.
  std::int32_t DrawWaterLevels(const TBoringLogData& doc);
  // One mark left (side 0) or right (side 1) of the column axis x; the point, when given,
  // receives the end of the level line, or (kNoValueInt, kNoValueInt) when none is drawn.
  void DrawWaterLevelMark(std::int32_t x, const TDepth& level, std::int32_t kind, const TDepth& refBottom,
                          const TDepth& refCasing, std::int32_t side, bool completion, QPoint* point);
  // The axis of the first date column.
  std::int32_t FirstColumnX() const;
  static std::int32_t ColumnWidth(const TGWDailyWaterLevel& row);

  // The legend box at the origin (Drawgwexpandlog_legend.cpp).
  void DrawLegend();
  void DrawLegendSample(std::int32_t x, std::int32_t y, const QString& text, TColor colour, TColor fill);

  std::unique_ptr<TBorHachIF> HachPainter;
  TGWExpandModeSetting* ExpandOptions = nullptr;

  std::int32_t DrawnExtent() const { return FDrawnExtent; }

 private:
  // The page rectangle of the last CalcPageRect (0.01 mm, page coordinates).
  std::int32_t FPageRect[4] = {0, 0, 0, 0};
  // The scale denominator of the last page printed shrunk; 0 when it printed at its own scale.
  std::int32_t FPrintedScale = 0;

 public:
  const QString& DatumLabel() const { return FDatumLabel; }
  std::int32_t DatumElevation() const { return FDatumElevation; }
};

}  // namespace wellgauge
