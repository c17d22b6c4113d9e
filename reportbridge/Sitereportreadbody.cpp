/*
 * Reads the 作業日報 element into the report: settings, holes and photo definitions first, then the
 * work days, and the linking of depths last. The holes must exist before the days, because adding
 * a day creates one record per hole and the hole elements are then matched to these records by
 * position. The element helpers leave their target alone when the element is missing, so values
 * carried over from the day before survive a gap. A required section that fails passes false up to
 * the caller, and what was read until then stays in the report.
 */
#include "Sitereportreadbody.h"

#include <QDate>
#include <QTime>

#include "Boriohelper.h"
#include "Sitereportdata.h"
#include "Sitereportreadfile.h"
#include "Sitereportreadholes.h"
#include "Sitereportreadtests.h"
#include "ZrDateTime.h"
#include "Zrgengo.h"
#include "Zrxmldata.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

// ---- values by kind ---------------------------------------------------------------------------

bool ReadTextElement(TBorElementReader& reader, const QString& name, QString& target) {
  if (!reader.Find(name)) return false;
  target = reader.Text();
  return true;
}

bool ReadIntElement(TBorElementReader& reader, const QString& name, std::int32_t def, std::int32_t& target) {
  if (!reader.Find(name)) return false;
  // The default is handed on only for an element that is present; a missing one leaves the target
  // as it was, so the two cases can end in different values.
  target = reader.GetInt(def);
  return true;
}

bool ReadNonNegativeIntElement(TBorElementReader& reader, const QString& name, std::int32_t def,
                               std::int32_t& target) {
  if (!reader.Find(name)) return false;
  target = reader.GetNonNegativeInt(def);
  return true;
}

bool ReadFlagElement(TBorElementReader& reader, const QString& name, bool& target) {
  if (!reader.Find(name)) return false;
  // Any number above 0 sets the flag, so 2 counts the same as 1.
  target = reader.GetNonNegativeInt(0) != 0;
  return true;
}

bool ReadDepthElement(TBorElementReader& reader, const QString& name, TDepth& target) {
  if (!reader.Find(name)) return false;
  target = reader.GetDepth();
  return true;
}

bool SiteDateValue(const QString& text, double& value) {
  QDate date;
  if (!StrToDateWithEra(text, date)) return false;
  // Midnight is used so that the value carries the day alone, in the same form AddWorkDay gives a
  // new day.
  value = ZrDateTimeValue(date, QTime(0, 0));
  return true;
}

bool ReadDateElement(TBorElementReader& reader, const QString& name, double& target) {
  if (!reader.Find(name)) return false;
  // False covers both a missing element and a text that is no date; the target is unchanged in
  // either case.
  return SiteDateValue(reader.Text(), target);
}

// ---- the body ---------------------------------------------------------------------------------

namespace {

// Codes of 孔_作業; any other text leaves the status carried over from the day before.
bool WorkStatusCode(const QString& text, std::int32_t& code) {
  static const struct {
    const char16_t* Text;
    std::int32_t Code;
  } kCodes[] = {{u"未着手", 0}, {u"作業実施", 1}, {u"休工", 2}, {u"作業完了", 3}};
  for (const auto& entry : kCodes) {
    if (text == QStringView(entry.Text)) {
      code = entry.Code;
      return true;
    }
  }
  return false;
}

// One 作業日: the children in their reading order, false at the first required one missing
// or the first section that fails.
bool ReadWorkDay(TSiteReportReadContext& context, TZrXmlNode* element, TDateWorkData& day) {
  TBorElementReader reader(element);
  if (!reader.Find(u"作業日_作業日"_s)) return false;
  double date = 0;
  // An unreadable date becomes 0, no date, because the day would otherwise keep today's date from
  // AddWorkDay and look like a real entry.
  day.SetDate(SiteDateValue(reader.Text(), date) ? date : 0);
  ReadTextElement(reader, u"作業日_天候"_s, day.Weather);
  if (!reader.Find(u"作業日_孔別作業"_s) || !ReadHoleWorks(context, reader.Current(), day)) return false;
  if (!reader.Find(u"作業日_標準貫入試験"_s) || !ReadSPTs(context, reader.Current(), day)) return false;
  if (!reader.Find(u"作業日_原位置試験"_s)) return false;
  // Only a missing element stops the day at this section and the sampling one; the outcome of the
  // call is not tested.
  ReadSiteTests(context, reader.Current(), day);
  if (!reader.Find(u"作業日_試料採取"_s)) return false;
  ReadSamplings(context, reader.Current(), day);
  ReadTextElement(reader, u"作業日_メモ"_s, day.Memo);
  // Any index is stored as read; MainHoleRecord falls back to the first record when it is out of
  // range.
  ReadIntElement(reader, u"作業日_メイン"_s, 0, day.Main);
  return true;
}

}  // namespace

bool ReadSiteReportBody(TZrXmlNode* element, TSiteReportData& report, const QString& dtdVersion) {
  TSiteReportReadContext context(report, dtdVersion);
  return ReadDailyReport(context, element);
}

bool ReadDailyReport(TSiteReportReadContext& context, TZrXmlNode* element) {
  if (element == nullptr || element->Kind != xkElement || element->Name != u"作業日報"_s) return false;
  ReadSiteReportSettings(context, element);
  if (!ReadHoleInformation(context, element)) return false;
  ReadSPTPhotoDefinition(context, element);
  ReadSiteTestPhotoDefinitions(context, element);
  ReadSamplingPhotoDefinitions(context, element);
  if (!ReadWorkDays(context, element)) return false;

  TSiteReportData& report = *context.Report;
  TBorElementReader reader(element);
  ReadTextElement(reader, u"調査管理ファイル"_s, report.SurveyFile);
  ReadTextElement(reader, u"備考"_s, report.Remarks);
  // Another text sets the type to 0, while a missing element keeps the present value.
  if (reader.Find(u"削孔時間_タイプ"_s)) report.DrillingTimeType = reader.Text() == u"time"_s ? 1 : 0;
  // This has to wait until the last day is read, since it needs the end depths. From the second
  // day on, a start depth given in the file yields to the end of the day before.
  report.SubBorings.LinkDepths();
  return true;
}

bool ReadSamplingPhotoDefinitions(TSiteReportReadContext& context, TZrXmlNode* body) {
  TBorElementReader reader(body);
  if (!reader.Find(u"試料採取"_s)) return true;
  std::vector<TSiteJobData>& jobs = context.Report->SamplingJobs.Jobs;
  // Cleared only once 試料採取 is found: a report without that section keeps the jobs it had, while a
  // section without definitions leaves the list empty.
  jobs.clear();
  TBorElementReader sampling(reader.Current());
  if (!sampling.Find(u"試料採取_試料採取写真定義"_s)) return true;
  TBorElementReader definitions(sampling.Current());
  while (definitions.FindNext(u"試料採取写真定義"_s)) {
    TSiteJobData job;
    ReadSiteJobElement(definitions.Current(), job);
    jobs.push_back(std::move(job));
  }
  return true;
}

bool ReadWorkDays(TSiteReportReadContext& context, TZrXmlNode* body) {
  TBorElementReader reader(body);
  if (!reader.Find(u"日別作業"_s)) return true;
  TBorElementReader days(reader.Current());
  while (days.FindNext(u"作業日"_s)) {
    // The day joins the report before its content is read, so that the carried-over values are in
    // place for the file to overwrite. A day that fails therefore stays in the report, partly
    // filled, and ends the reading.
    TDateWorkData* day = context.Report->AddWorkDay();
    if (!ReadWorkDay(context, days.Current(), *day)) return false;
  }
  return true;
}

bool ReadHoleWorks(TSiteReportReadContext& context, TZrXmlNode* element, TDateWorkData& day) {
  TBorElementReader works(element);
  std::size_t n = 0;
  while (works.FindNext(u"作業日_孔"_s)) {
    // Elements beyond the number of holes are ignored without failing: with two holes, a third
    // 作業日_孔 is not read. With too few elements, the remaining records keep their carried-over
    // values.
    if (n >= day.SubBorings.size()) return true;
    TDateSubBoring& record = *day.SubBorings[n];
    record.RockSoils.clear();
    record.Drillings.clear();
    TZrXmlNode* work = works.Current();

    TBorElementReader reader(work);
    if (reader.Find(u"孔_作業"_s)) WorkStatusCode(reader.Text(), record.WorkStatus);
    ReadTextElement(reader, u"作業日_作業開始時間"_s, record.StartTime);
    ReadTextElement(reader, u"作業日_作業終了時間"_s, record.EndTime);
    ReadTextElement(reader, u"孔_ボーリング責任者"_s, record.Foreman);
    ReadIntElement(reader, u"孔_助手人数"_s, 0, record.AssistantCount);
    ReadTextElement(reader, u"孔_助手"_s, record.Assistants);
    ReadDepthElement(reader, u"孔_開始深度"_s, record.StartDepth);
    // Without this element the end stays what AddWorkDay made it, the end of the day before or 0
    // on the first day, even if a different start was read above.
    if (reader.Find(u"孔_終了深度"_s)) record.SetEndDepth(reader.GetDepth());
    ReadTextElement(reader, u"孔_メモ"_s, record.Memo);

    ReadCasings(context, work, record.Casings);
    ReadRedrilling(work, record.Redrilling);
    ReadWaterLevels(work, record.WaterLevels);
    ReadRockSoils(work, record);
    // Of a hole's sections only this one can stop the reading, and with it the whole day.
    if (!ReadDrillings(work, record)) return false;

    if (reader.Find(u"孔_その他作業"_s)) {
      TBorElementReader jobs(reader.Current());
      while (jobs.FindNext(u"作業"_s)) {
        TSiteJobData job;
        ReadSiteJobElement(jobs.Current(), job);
        // Appended behind any jobs the record already holds, unlike the rock and drilling lists,
        // which are emptied first.
        record.Jobs.Jobs.push_back(std::move(job));
      }
    }
    ++n;
  }
  return true;
}

}  // namespace reportbridge
