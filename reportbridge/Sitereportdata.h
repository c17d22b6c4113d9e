#pragma once
// The in-memory site daily report (ボーリング作業日報, ".srd") that the report reader fills and
// the converter reads: its holes, its work days with one day record per hole, and the
// report-wide lists of SPTs, in-situ tests and samplings.
//
// Ownership: the report owns work days, holes and entries through shared pointers, a hole
// owns its day records; every other link is a plain pointer valid for the life of the report.
// Work days are declared before the holes, so the holes, which take their day records out of
// the work days, go first when the report is destroyed.

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Boringloginfo.h"
#include "Sitejobdata.h"
#include "Sitesubboring.h"
#include "Siteworkday.h"

namespace reportbridge {

// Where AddWorkDay takes today's date from; empty means the local system date.
using TSiteReportClock = std::function<QDate()>;
// Installs the clock (tests fix the date with it) and returns the previous one.
TSiteReportClock SetSiteReportClock(TSiteReportClock clock);

// The holes of a report.
class TSubBorings {
 public:
  // The template (a separate hole with no name) and one main hole named "本孔".
  TSubBorings();
  TSubBorings(const TSubBorings&) = delete;
  TSubBorings& operator=(const TSubBorings&) = delete;

  // Within each hole, makes each day record start where the record before it ended.
  void LinkDepths();

  std::shared_ptr<TSubBoring> Template;  // copied for every added hole; never has day records
  std::vector<std::shared_ptr<TSubBoring>> Items;
};

class TSiteReportData {
 public:
  TSiteReportData();
  TSiteReportData(const TSiteReportData&) = delete;
  TSiteReportData& operator=(const TSiteReportData&) = delete;

  // A new work day dated today (date only) with one day record per hole. A hole carries over
  // from its record of the day before: status, person in charge, assistants, the start depth
  // (the end of that day) and the casings; the first day starts at 0.00000 m. The end depth
  // starts equal to the start depth.
  TDateWorkData* AddWorkDay();
  // A new hole copied from the template, named by the argument or, when that is empty,
  // "別孔" and the number of holes before it; every work day gets a record for it that starts
  // at 0.00000 m with no end.
  TSubBoring* AddSubBoring(const QString& name);

  QString SurveyFile;                      // 調査管理ファイル
  QString Title;                           // "ボーリング作業日報"
  TBoringVersion Version;                  // 400, agency 2
  TBoringLogInfo Info;                     // log style 32
  std::vector<std::shared_ptr<TDateWorkData>> WorkDays;
  TSubBorings SubBorings;
  TRepSPTs SPTs;
  std::vector<std::shared_ptr<TRepSiteTest>> SiteTests;
  TSiteJobDatas SiteTestJobs;              // 原位置試験_試験写真定義
  std::vector<std::shared_ptr<TRepSampling>> Samplings;
  TSiteJobDatas SamplingJobs;              // 試料採取_試料採取写真定義
  std::int32_t ScreenType = 0;             // 0 normal, 1 "simple_soil", 2 "simple_rock"
  bool SettingWorkTime = true;             // 設定_作業時間
  bool SettingAssistantCount = false;      // 設定_助手数
  bool SettingAssistantNames = true;       // 設定_助手名
  bool SettingSPT = true;                  // 設定_標準貫入試験
  bool SettingDrillingInfo = true;         // 設定_削孔情報
  bool SettingShowSuspension = false;      // 設定_休工表示
  QString ImportDefinitionFile;            // 設定_取り込み定義ファイル
  QString OutputDefinitionFile;            // 設定_出力定義ファイル
  QString Remarks;                         // 備考
  std::int32_t DrillingTimeType = 0;       // 1 when 削孔時間_タイプ is "time"
};

}  // namespace reportbridge
