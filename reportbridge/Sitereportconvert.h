#pragma once
// A site report as a borehole document: the report's format version and borehole header, and
// for every work day the progress of the day's main hole (its end depth and casings) and the
// water levels read in it. Nothing else of the report is carried over.

#include <QString>

#include <cstdint>

class TBoringLogData;

namespace reportbridge {

class TDateSubBoring;
class TDateWorkData;
class TSiteReportData;

// The day record of the day's main hole: the record at Main, the first one when Main is out of
// range; null when the day has no record at all.
const TDateSubBoring* MainHoleRecord(const TDateWorkData& day);

// A date value as "yyyy-mm-dd" (its day only); empty for the date 0 (no date given) and for a
// value that is no date.
QString SiteDateIsoText(double date);

// The state code of a water level reading in the borehole document for a work state of the
// report: 1 作業前, 3 作業後, 4 完了水位, 9 any other state (初期水位 and other texts), -1 none.
std::int32_t WaterStateCode(std::int32_t workState);

// Appends the day's progress (one TDateDrillingInfo: date, end depth, casing bottoms with
// their diameters) and its water levels (one TDateWaterInfo each: date, level, state code) of
// the main hole to the document's daily lists. A day without a record adds nothing.
void AddWorkDayRecords(const TDateWorkData& day, TBoringLogData& data);

// The report's version and header, then the records of every work day in work-day order.
void BuildSiteReportLog(const TSiteReportData& report, TBoringLogData& data);

// The borehole document of the report as extended exchange XML text, at the report's version;
// a version that is none of the format's becomes 4.00, its agency kept. Always true.
bool WriteSiteReportBedText(const TSiteReportData& report, QString& text);

}  // namespace reportbridge
