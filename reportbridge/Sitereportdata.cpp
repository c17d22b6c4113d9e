/*
 * Builds and extends the grid of a site report, with one record for a work day and a hole. The
 * hole's Dates owns the record and the day's SubBorings only points to it; a new record is put
 * into both in the same step. Adding a day carries values over from the day before, adding a hole
 * gives the existing days a record for it, and LinkDepths aligns the start depths once the end
 * depths are known.
 */
#include "Sitereportdata.h"

#include <QTime>

#include <utility>

#include "ZrDateTime.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

TSiteReportClock& Clock() {
  static TSiteReportClock clock;
  return clock;
}

QDate Today() {
  const TSiteReportClock& clock = Clock();
  return clock ? clock() : QDate::currentDate();
}

}  // namespace

TSiteReportClock SetSiteReportClock(TSiteReportClock clock) { return std::exchange(Clock(), std::move(clock)); }

TSubBorings::TSubBorings() : Template(std::make_shared<TSubBoring>(false)) {
  auto main = std::make_shared<TSubBoring>(true);
  main->Name = u"本孔"_s;
  Items.push_back(std::move(main));
}

void TSubBorings::LinkDepths() {
  for (const std::shared_ptr<TSubBoring>& hole : Items) {
    if (hole->Dates.empty()) continue;
    // The first record keeps its own start. With day one from 0.00 to 5.20 and day two from 5.00
    // to 8.00, day two is changed to start at 5.20; end depths are not touched.
    TDepth previousEnd = hole->Dates.front()->EndDepth;
    for (std::size_t i = 1; i < hole->Dates.size(); ++i) {
      TDateSubBoring& record = *hole->Dates[i];
      if (record.StartDepth.GetValue() != previousEnd.GetValue()) record.StartDepth.SetRawValue(previousEnd.GetValue());
      previousEnd = record.EndDepth;
    }
  }
}

TSiteReportData::TSiteReportData() : Title(u"ボーリング作業日報"_s), Version(0) {
  Version.Version = 400;
  Version.Agency = kAgencyMlit;
  Info.LogStyle = 32;
}

TDateWorkData* TSiteReportData::AddWorkDay() {
  auto day = std::make_shared<TDateWorkData>(this);
  // Today's date is a starting value; the report reader replaces it with the date from the file.
  day->SetDate(ZrDateTimeValue(Today(), QTime(0, 0)));
  // Taken before the new day is appended, while back() is still the day before.
  const TDateWorkData* previous = WorkDays.empty() ? nullptr : WorkDays.back().get();

  for (std::size_t i = 0; i < SubBorings.Items.size(); ++i) {
    TSubBoring* hole = SubBorings.Items[i].get();
    auto record = std::make_shared<TDateSubBoring>(day.get());
    record->SubBoring = hole;
    // Every day has one record per hole; a day that lacks one (a hole taken out after it)
    // gives the new record nothing to carry over.
    const TDateSubBoring* before =
        previous && i < previous->SubBorings.size() ? previous->SubBorings[i] : nullptr;
    if (!before) {
      record->StartDepth.SetRawValue(0);
    } else {
      record->WorkStatus = before->WorkStatus;
      record->Foreman = before->Foreman;
      record->AssistantCount = before->AssistantCount;
      record->Assistants = before->Assistants;
      record->StartDepth = before->EndDepth;
      record->Casings = before->Casings;
    }
    // Not yet in the hole's list: only this record changes.
    record->SetEndDepth(TDepth(record->StartDepth));
    // The hole takes ownership here, which keeps the plain pointer stored in the day valid.
    hole->Dates.push_back(record);
    day->SubBorings.push_back(record.get());
  }

  WorkDays.push_back(day);
  return day.get();
}

TSubBoring* TSiteReportData::AddSubBoring(const QString& name) {
  // With only 本孔 present the count is 1, so the first unnamed added hole becomes 別孔1.
  const std::size_t before = SubBorings.Items.size();
  auto hole = std::make_shared<TSubBoring>(*SubBorings.Template);
  hole->Name = name.isEmpty() ? u"別孔"_s + QString::number(before) : name;
  SubBorings.Items.push_back(hole);
  // Walked in work-day order, because LinkDepths treats neighbouring entries of Dates as
  // consecutive days.
  for (const std::shared_ptr<TDateWorkData>& day : WorkDays) {
    auto record = std::make_shared<TDateSubBoring>(day.get());
    record->StartDepth.SetRawValue(0);
    record->SubBoring = hole.get();
    hole->Dates.push_back(record);
    day->SubBorings.push_back(record.get());
  }
  return hole.get();
}

}  // namespace reportbridge
