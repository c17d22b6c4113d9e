/*
 * Lists a report's work days as date and depth texts and writes the records of one chosen date as
 * a document. The date text links the two: it is compared as text with the one made for each day,
 * so an argument must be zero-padded, "2024/05/01" and not "2024/5/1".
 */
#include "Sitereportdatepart.h"

#include <QDate>
#include <QTime>

#include "Bediowritefile.h"
#include "Boringlogdata.h"
#include "Sitereportconvert.h"
#include "Sitereportdata.h"
#include "ZrDateTime.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

QString Digits(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

QString DepthOrDash(const TDepth& depth) { return depth.IsNoValue() ? u"-"_s : depth.GetText() + u'm'; }

}  // namespace

QString SiteDateSlashText(double date) {
  QDate day;
  QTime time;
  ZrSplitDateTimeValue(date, day, time);
  if (!day.isValid()) return QString();
  return Digits(day.year(), 4) + u'/' + Digits(day.month(), 2) + u'/' + Digits(day.day(), 2);
}

QString WorkDayDepthText(const TDateWorkData& day) {
  const TDateSubBoring* record = MainHoleRecord(day);
  if (record == nullptr) return u"-～-"_s;
  return DepthOrDash(record->StartDepth) + u'～' + DepthOrDash(record->EndDepth);
}

void GetWorkDayDateDepths(const TSiteReportData& report, QStringList& dates, QStringList& depths) {
  dates.clear();
  depths.clear();
  for (const std::shared_ptr<TDateWorkData>& day : report.WorkDays) {
    // A value that is no date still adds an empty text, so index i means the same day in both
    // lists.
    dates.append(SiteDateSlashText(day->Date));
    depths.append(WorkDayDepthText(*day));
  }
}

bool WriteDatePartText(const TSiteReportData& report, const QString& date, QString& text) {
  // An empty argument would otherwise match the days whose value is no date, since their text is
  // empty too.
  if (date.isEmpty()) return false;
  TBoringLogData data;
  data.Version = report.Version;
  data.Info = report.Info;
  bool found = false;
  for (const std::shared_ptr<TDateWorkData>& day : report.WorkDays) {
    // The loop goes on after a match: two work days with the same date both put their records into
    // the document.
    if (SiteDateSlashText(day->Date) != date) continue;
    AddWorkDayRecords(*day, data);
    found = true;
  }
  if (!found) return false;
  if (!TBoringVersion::IsFormatVersion(data.Version.Version)) data.Version.Version = 400;
  const TBoringVersion target = data.Version;
  QString written;
  WriteBedText(written, data, target);
  text = written;
  return true;
}

}  // namespace reportbridge
