#pragma once
// The base of Wellgauge's two chart drawers: owns the drawing facade through which every line
// and text goes (0.01 mm paper units), keeps the chart setting, and turns a borehole's daily
// water-level readings and drilling progress into one row per observation date.

#include "Basicdataobject.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class TBoringLogData;
class THachCorrection;
class TZrDrawSxfIF;
class TZrMetafile;

namespace wellgauge {

class TGroundwaterLogSettingData;
// Per-date data of the expanded chart, attached to its rows.
class TBasicExpandWaterLevel;

// The kind of a water level: clear water, muddy water, other; -1 on a row without that level.
enum TGWWaterKind : std::int32_t {
  kGWKindNone = -1,
  kGWKindClear = 10,
  kGWKindMuddy = 20,
  kGWKindOther = 90,
};

// 10..19 clear, 20..29 muddy, every other code (the no-value mark included) other.
std::int32_t GWWaterKindOfCode(std::int32_t code);

// One row of the groundwater chart: one observation date.
struct TGWDailyWaterLevel {
  double Date = 0;  // the serial of DateFromYmdText; 0 for a date text that could not be read
  TDepth StartLevel;
  std::int32_t StartKind = kGWKindNone;
  TDepth EndLevel;
  std::int32_t EndKind = kGWKindNone;
  TDepth CasingDepth;
  std::int32_t CasingValue = 0;
  TDepth BottomDepth;
  QString Remarks;
  bool StartIsInitial = false;
  bool EndIsCompletion = false;
  std::shared_ptr<TBasicExpandWaterLevel> Extra;
};

using TGWDailyWaterLevels = QList<TGWDailyWaterLevel>;

class TBasicDrawGWLog {
 public:
  // A facade of its own, on the metafile back end.
  TBasicDrawGWLog();
  // Over a given facade (tests hand in one over a recording back end).
  explicit TBasicDrawGWLog(std::unique_ptr<TZrDrawSxfIF> facade);
  TBasicDrawGWLog(const TBasicDrawGWLog&) = delete;
  TBasicDrawGWLog& operator=(const TBasicDrawGWLog&) = delete;

  virtual std::int32_t DepthToPaper(const TDepth& depth) const = 0;
  virtual std::int32_t LengthToPaper(const TMeter& length) const = 0;
  virtual std::int32_t ScaledToPaper(std::int32_t scaled) const = 0;
  // Called at the end of CollectWaterLevels; the base attaches nothing.
  virtual void CompleteWaterLevels(TGWDailyWaterLevels& rows, const TBoringLogData* doc);
  virtual ~TBasicDrawGWLog();
  // Keeps the setting (not owned) and puts the facade at scale 100; the lookup is not kept.
  virtual void SetSetting(TGroundwaterLogSettingData* setting, THachCorrection* hatch);
  virtual bool SetDrawType(std::int32_t type);
  // Fills the page rectangle (0.01 mm) and gives the page size to the back end; false when
  // nothing can be drawn.
  virtual bool CalcPageRect(const TBoringLogData* doc, std::int32_t& left, std::int32_t& top,
                            std::int32_t& right, std::int32_t& bottom, std::int32_t x) = 0;
  virtual std::int32_t GetPageCount(const TBoringLogData* doc);
  virtual bool DrawPage(const TBoringLogData* doc, std::int32_t page) = 0;

  // The rows of a borehole, one per observation date in the order the readings open them,
  // with the hole bottom and casing of the day's progress carried forward. A null document
  // gives no rows.
  void CollectWaterLevels(TGWDailyWaterLevels& rows, const TBoringLogData* doc);
  // On the printer type each BeginDraw/EndDraw pair is one print job: BeginDraw false when the
  // job cannot start (nothing else is begun), EndDraw false when it was not written; the
  // facade's PrintFailure() then says why. Always true on the other types.
  bool BeginDraw();
  bool EndDraw();
  void SetExtents(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // The facade's metafile (null on any other back end); true.
  bool GetMetafile(TZrMetafile*& metafile) const;
  // The DXF or SXF drawing held by the back end; false on any other.
  bool SaveToFile(const QString& fileName);

  TZrDrawSxfIF& Facade() const { return *FDrawIF; }
  TGroundwaterLogSettingData* Setting() const { return FSetting; }

 protected:
  std::unique_ptr<TZrDrawSxfIF> FDrawIF;
  TGroundwaterLogSettingData* FSetting = nullptr;
  // Working values of the expanded chart.
  std::int32_t FDrawnExtent = 0;
  QString FDatumLabel = QStringLiteral("T.P.");
  std::int32_t FDatumElevation = 0;
};

}  // namespace wellgauge
