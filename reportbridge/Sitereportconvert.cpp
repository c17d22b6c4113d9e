/*
 * Turns a site report into a borehole document: version and header are copied, then each work day
 * appends one progress row and its water levels under a shared date text. Of a day's records only
 * the main hole's is used. Because the day step appends, it can be run for all days or for a
 * selection of them on the same document. The version is settled just before the text is written.
 */
#include "Sitereportconvert.h"

#include <QDate>
#include <QTime>

#include "Boringlogdata.h"
#include "Bediowritefile.h"
#include "Sitereportdata.h"
#include "ZrDateTime.h"

namespace reportbridge {

namespace {

// Pads with leading zeros, 5 at width 2 giving "05"; a longer number is not cut.
QString Digits(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

}  // namespace

const TDateSubBoring* MainHoleRecord(const TDateWorkData& day) {
  if (day.SubBorings.empty()) return nullptr;
  // With two records, Main 1 gives the second, while 2 or -1 gives the first.
  const std::size_t main = day.Main >= 0 && static_cast<std::size_t>(day.Main) < day.SubBorings.size()
                               ? static_cast<std::size_t>(day.Main)
                               : 0;
  return day.SubBorings[main];
}

QString SiteDateIsoText(double date) {
  // The value 0 also stands for a real day, 1899-12-30, so it has to be caught before the split.
  if (date == 0) return QString();
  QDate day;
  QTime time;
  ZrSplitDateTimeValue(date, day, time);
  if (!day.isValid()) return QString();
  return Digits(day.year(), 4) + u'-' + Digits(day.month(), 2) + u'-' + Digits(day.day(), 2);
}

std::int32_t WaterStateCode(std::int32_t workState) {
  switch (workState) {
    case 0: return -1;
    case 1: return 1;  // 作業前
    case 2: return 3;  // 作業後
    case 5: return 4;  // 完了水位
    default: return 9;
  }
}

void AddWorkDayRecords(const TDateWorkData& day, TBoringLogData& data) {
  const TDateSubBoring* record = MainHoleRecord(day);
  if (record == nullptr) return;
  const QString date = SiteDateIsoText(day.Date);

  TDateDrillingInfo progress;
  progress.Date = date;
  progress.DrilledDepth = record->EndDepth;
  for (const TDateCasing& casing : record->Casings) {
    TCasingBottom bottom;
    bottom.Depth = casing.BottomDepth;
    bottom.Size = casing.Diameter;
    progress.CasingBottoms.append(bottom);
  }
  // Appended even when the record has no casings, so a day with a record gives exactly one
  // progress row.
  data.DataLists.DateDrillingInfos.push_back(progress);

  for (const TDateWaterLevel& level : record->WaterLevels) {
    TDateWaterInfo reading;
    reading.Date = date;
    reading.WaterLevel = level.Level;
    reading.DrillingStateCode = WaterStateCode(level.WorkState);
    data.DataLists.DateWaterInfos.push_back(reading);
  }
}

void BuildSiteReportLog(const TSiteReportData& report, TBoringLogData& data) {
  data.Version = report.Version;
  data.Info = report.Info;
  for (const std::shared_ptr<TDateWorkData>& day : report.WorkDays) AddWorkDayRecords(*day, data);
}

bool WriteSiteReportBedText(const TSiteReportData& report, QString& text) {
  TBoringLogData data;
  BuildSiteReportLog(report, data);
  // Changed in the local document only; the report keeps the version it was read with.
  if (!TBoringVersion::IsFormatVersion(data.Version.Version)) data.Version.Version = 400;
  const TBoringVersion target = data.Version;
  return WriteBedText(text, data, target);
}

}  // namespace reportbridge
