#pragma once
// The simple A4 groundwater chart: portrait pages with the in-hole water level table, the water
// level graph below it and, on the first page, the legend box. This unit holds the drawer, the
// page size, the page count, the page frame and the elevation datum.

#include "Basicdrawgwlog.h"
#include "ZrColor.h"

namespace wellgauge {

struct TGWSimpleModeSetting;

// Where a page's rows come from: at least 8 rows a page; 14 a page over several pages unless
// all dates share one page.
struct TGWSimplePageLayout {
  std::int32_t RowsPerPage = 8;
  std::int32_t PageCount = 1;
};

class TDrawGWSimpleLog : public TBasicDrawGWLog {
 public:
  TDrawGWSimpleLog() = default;
  explicit TDrawGWSimpleLog(std::unique_ptr<TZrDrawSxfIF> facade) : TBasicDrawGWLog(std::move(facade)) {}

  // Scaled value x DepthScale, truncated toward zero.
  std::int32_t DepthToPaper(const TDepth& depth) const override;
  std::int32_t LengthToPaper(const TMeter& length) const override;
  std::int32_t ScaledToPaper(std::int32_t scaled) const override;
  void SetSetting(TGroundwaterLogSettingData* setting, THachCorrection* hatch) override;
  // (x, 0, x + 21000, 29700); the page size goes to the screen, metafile and SXF back ends.
  bool CalcPageRect(const TBoringLogData* doc, std::int32_t& left, std::int32_t& top, std::int32_t& right,
                    std::int32_t& bottom, std::int32_t x) override;
  std::int32_t GetPageCount(const TBoringLogData* doc) override;
  bool DrawPage(const TBoringLogData* doc, std::int32_t page) override;

  // The rows a page and the page count for n dates under the current options.
  TGWSimplePageLayout PageLayout(std::int32_t n) const;
  // The datum of a page: label, hole-mouth elevation and the inclination factor.
  void CalcDatum(const TBoringLogData& doc);
  // The header line's datum text, "T.P.=12.35m"; empty while the elevation is unset.
  QString ElevationHeaderText() const;
  // Legend box position for n dates: 0 left, 1 right.
  std::int32_t LegendPosition(std::int32_t n) const;

  // The in-hole water level table (its own source): returns its height.
  struct TTableColumns {
    QList<std::int32_t> Rights, Centres, GroupCentres;
  };
  std::int32_t DrawObservationTable(const TGWDailyWaterLevels& rows, std::int32_t r, std::int32_t first,
                                    std::int32_t end, const TBoringLogData& doc);
  static void CalcTableColumns(TTableColumns& columns, bool withElevation);
  // Row height and point size for r rows a page.
  static void TableRowHeight(std::int32_t r, std::int32_t& rh, double& points);
  static bool DrawWaterLevelText(TZrDrawSxfIF& d, std::int32_t x, std::int32_t y, const TDepth& level,
                                 std::int32_t kind, bool colour);
  QString ElevationText(const TDepth& depth) const;

  // The water level graph (its own source).
  static void CalcDepthRange(const TGWDailyWaterLevels& rows, std::int32_t& top, std::int32_t& bottom);
  // The tick step and the axis ends of a depth range (scaled values).
  static void CalcAxis(std::int32_t top, std::int32_t bottom, std::int32_t& step, std::int32_t& axisTop,
                       std::int32_t& axisBottom);
  void DrawObservationGraph(const TGWDailyWaterLevels& rows, std::int32_t r, std::int32_t first, std::int32_t end,
                            const TBoringLogData& doc, std::int32_t height);
  void DrawWaterLevelMark(std::int32_t x, const TDepth& level, std::int32_t kind, const TDepth& refBottom,
                          const TDepth& refCasing, std::int32_t side, bool completion);

  // The legend box at the current origin; nothing without show_legend.
  void DrawLegend();
  void DrawLegendKindSample(std::int32_t x, std::int32_t y, const QString& text, TColor colour, TColor fill);

  const TGWSimpleModeSetting* SimpleOptions = nullptr;
  double DepthScale = 0;
  double InclinationFactor = -1.0;
  TMeter Elevation;
  QString ElevationLabel;
};

}  // namespace wellgauge
