/*
 * Turns a borehole's dated water readings into chart rows and passes page and output calls to the
 * one facade the object owns. CollectWaterLevels runs in order: readings open and fill the rows,
 * drilling progress is matched to them by date serial, and missing depths are then carried down.
 * The finished rows go to the virtual CompleteWaterLevels, where a derived drawer adds its own
 * data.
 */
#include "Basicdrawgwlog.h"

#include "Boringlogdata.h"
#include "ZrDrawSxfIF.h"
#include "Zrgengo.h"

namespace wellgauge {

namespace {

constexpr std::int32_t kStateStart = 1;
constexpr std::int32_t kStateDuring = 2;
constexpr std::int32_t kStateEnd = 3;
constexpr std::int32_t kStateCompleted = 4;

// The serial of a date text; 0 for a text that is no date (the empty text included), so that
// such a reading still opens its row and no progress record matches it.
double GWDateSerial(const QString& text) {
  try {
    return DateFromYmdText(text);
  } catch (const EZrDateConvertError&) {
    return 0;
  }
}

bool IsInitialLevelRemark(const QString& remark) { return remark == u"初期水位"; }

}  // namespace

std::int32_t GWWaterKindOfCode(std::int32_t code) {
  if (code >= 10 && code <= 19) return kGWKindClear;
  if (code >= 20 && code <= 29) return kGWKindMuddy;
  return kGWKindOther;
}

TBasicDrawGWLog::TBasicDrawGWLog() : FDrawIF(std::make_unique<TZrDrawSxfIF>()) {}

TBasicDrawGWLog::TBasicDrawGWLog(std::unique_ptr<TZrDrawSxfIF> facade) : FDrawIF(std::move(facade)) {
  // The other methods use FDrawIF without a check, so a null argument is replaced by a default
  // facade here.
  if (!FDrawIF) FDrawIF = std::make_unique<TZrDrawSxfIF>();
}

TBasicDrawGWLog::~TBasicDrawGWLog() = default;

void TBasicDrawGWLog::CompleteWaterLevels(TGWDailyWaterLevels&, const TBoringLogData*) {}

void TBasicDrawGWLog::SetSetting(TGroundwaterLogSettingData* setting, THachCorrection*) {
  FSetting = setting;
  FDrawIF->SetScale(100);
}

bool TBasicDrawGWLog::SetDrawType(std::int32_t type) { return FDrawIF->SetType(type); }

std::int32_t TBasicDrawGWLog::GetPageCount(const TBoringLogData*) { return 1; }

void TBasicDrawGWLog::CollectWaterLevels(TGWDailyWaterLevels& rows, const TBoringLogData* doc) {
  rows.clear();
  if (!doc) return;
  QString lastDate;
  for (const TDateWaterInfo& reading : doc->DataLists.DateWaterInfos) {
    const std::int32_t state = reading.DrillingStateCode;
    const std::int32_t kind = GWWaterKindOfCode(reading.WaterLevelTypeCode);
    const QString& remark = reading.WaterLevelTypeRemark;
    // Compared only with the date that opened the last row, so readings of one date share a row
    // only when they are adjacent: dates A, B, A give three rows.
    if (reading.Date != lastDate) {
      // Such a reading leaves lastDate alone, so a later reading of the same date with a state
      // from 1 to 4 can still open the row.
      if (state < kStateStart || state > kStateCompleted) continue;
      TGWDailyWaterLevel row;
      row.Date = GWDateSerial(reading.Date);
      if (state == kStateStart || (state == kStateDuring && IsInitialLevelRemark(remark))) {
        row.StartLevel = reading.WaterLevel;
        row.StartKind = kind;
        row.StartIsInitial = state == kStateDuring;
      } else if (state == kStateEnd || state == kStateCompleted) {
        row.EndLevel = reading.WaterLevel;
        row.EndKind = kind;
        row.EndIsCompletion = state == kStateCompleted;
      }
      row.Remarks = remark;
      lastDate = reading.Date;
      rows.append(row);
      continue;
    }
    // lastDate starts empty, so readings with an empty date ahead of the first dated one arrive
    // here with no row, and last() needs a non-empty list.
    if (rows.isEmpty()) continue;
    TGWDailyWaterLevel& row = rows.last();
    switch (state) {
      case kStateStart:
        if (row.StartLevel.IsNoValue()) {
          row.StartLevel = reading.WaterLevel;
          row.StartKind = kind;
        }
        break;
      case kStateDuring:
        if (row.StartLevel.IsNoValue() && IsInitialLevelRemark(remark)) {
          row.StartLevel = reading.WaterLevel;
          row.StartKind = kind;
          row.StartIsInitial = true;
        }
        break;
      case kStateEnd:
        if (row.EndLevel.IsNoValue()) {
          row.EndLevel = reading.WaterLevel;
          row.EndKind = kind;
        }
        break;
      case kStateCompleted:
        // Start and end readings only fill an empty level, but completion replaces what is there:
        // an end level of 5.20 followed by a completion at 5.35 leaves 5.35.
        row.EndLevel = reading.WaterLevel;
        row.EndKind = kind;
        row.EndIsCompletion = true;
        break;
      default:
        break;
    }
    // Runs for every state, so a reading whose level was not taken still adds its remark.
    if (!remark.isEmpty()) {
      if (!row.Remarks.isEmpty()) row.Remarks += u' ';
      row.Remarks += remark;
    }
  }

  for (const TDateDrillingInfo& progress : doc->DataLists.DateDrillingInfos) {
    const double date = GWDateSerial(progress.Date);
    // 0 marks an unreadable date; without this test such a record would match every row whose own
    // date was unreadable.
    if (date == 0) continue;
    // No break on a match: a date that opened two rows fills both, and a later record of the same
    // date overwrites the earlier depth.
    for (TGWDailyWaterLevel& row : rows) {
      if (row.Date != date) continue;
      row.BottomDepth = progress.DrilledDepth;
      if (!progress.CasingBottoms.isEmpty()) {
        row.CasingDepth = progress.CasingBottoms.first().Depth;
        row.CasingValue = progress.CasingBottoms.first().Size;
      }
    }
  }

  // Bottom depths of 3 m, none, 7 m become 3, 3, 7; rows before the first known depth stay unset.
  TDepth lastBottom;
  TDepth lastCasing;
  for (TGWDailyWaterLevel& row : rows) {
    if (row.BottomDepth.IsNoValue()) row.BottomDepth = lastBottom;
    else lastBottom = row.BottomDepth;
    if (row.CasingDepth.IsNoValue()) row.CasingDepth = lastCasing;
    else lastCasing = row.CasingDepth;
  }

  CompleteWaterLevels(rows, doc);
}

bool TBasicDrawGWLog::BeginDraw() {
  if (FDrawIF->GetType() == 3 && !FDrawIF->BeginPrint()) return false;
  FDrawIF->BeginDraw();
  return true;
}

bool TBasicDrawGWLog::EndDraw() {
  // Closes in the reverse order of BeginDraw: first the drawing, then, on type 3 only, the print
  // job.
  FDrawIF->EndDraw();
  return FDrawIF->GetType() != 3 || FDrawIF->EndPrint();
}

void TBasicDrawGWLog::SetExtents(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  FDrawIF->SetExtents(left, top, right, bottom);
}

bool TBasicDrawGWLog::GetMetafile(TZrMetafile*& metafile) const {
  metafile = FDrawIF->GetMetafile();
  return true;
}

bool TBasicDrawGWLog::SaveToFile(const QString& fileName) { return FDrawIF->SaveToFile(fileName); }

}  // namespace wellgauge
