#pragma once
// What the editor's date-wise import asks of a report: its work days as dates with the depth
// range drilled in the main hole, and the part of one date, a borehole document holding only
// that date's daily records.

#include <QString>
#include <QStringList>

namespace reportbridge {

class TDateWorkData;
class TSiteReportData;

// A date value as "yyyy/mm/dd" (its day only); the date 0 gives "1899/12/30", a value that is
// no date the empty text.
QString SiteDateSlashText(double date);

// The start and end depth of the day's main hole, two decimals each, "0.00m～5.20m"; "-" in
// place of an unset depth; "-～-" for a day without a record.
QString WorkDayDepthText(const TDateWorkData& day);

// One date and one depth text per work day, in work-day order.
void GetWorkDayDateDepths(const TSiteReportData& report, QStringList& dates, QStringList& depths);

// The extended exchange XML of a document with the report's version and header and the daily
// records of every work day whose date is `date` ("yyyy/mm/dd"). False, `text` unchanged, when
// no work day has that date.
bool WriteDatePartText(const TSiteReportData& report, const QString& date, QString& text);

}  // namespace reportbridge
