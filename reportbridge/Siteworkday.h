#pragma once
// A work day (作業日) of a site report and the entries that belong to a day but live in the
// report's own lists: standard penetration tests, in-situ tests and samplings. The report owns
// the entries; the day and each entry only point to one another.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "Depthdataobject.h"
#include "Sitejobdata.h"

namespace reportbridge {

class TSiteReportData;
class TDateSubBoring;
class TSPTData;
class TRepSiteTest;
class TRepSampling;

// One work day; the report holds it shared, everything it lists it only points to.
class TDateWorkData {
 public:
  // The report that owns the day (it must own it: the add operations put entries into it).
  explicit TDateWorkData(TSiteReportData* report) : Report(report) {}
  TDateWorkData(const TDateWorkData&) = delete;
  TDateWorkData& operator=(const TDateWorkData&) = delete;

  void SetDate(double date) { Date = date; }
  // A new SPT of this day, in the report's SPT section and in SPTs: start 0.00000 m, no end,
  // step penetration 10 whatever the section's.
  TSPTData* AddSPT();
  // Stores a copy of the test (of the sampling) as one of this day's.
  void AddSiteTest(const TRepSiteTest& test);
  void AddSampling(const TRepSampling& sampling);

  TSiteReportData* Report;               // not owning
  double Date = 0;                       // 作業日_作業日 (days since 1899-12-30)
  QString Weather;                       // 作業日_天候
  std::vector<TDateSubBoring*> SubBorings;  // one per hole, in the order of the report's holes
  std::vector<TSPTData*> SPTs;
  std::vector<TRepSiteTest*> SiteTests;
  std::vector<TRepSampling*> Samplings;
  QString Memo;                          // 作業日_メモ
  std::int32_t Main = 0;                 // 作業日_メイン: index of the day's main hole in SubBorings
};

// The work day an entry belongs to.
class TBasicDateWorkDataRef {
 public:
  explicit TBasicDateWorkDataRef(TDateWorkData* workDay = nullptr) : WorkDay(workDay) {}

  TDateWorkData* WorkDay;  // not owning
};

// A standard penetration test (標準貫入試験): UpperDepth is the start, Depth the end that Calc
// sets.
class TSPTData : public TBasicRangeDepthDataObject, public TBasicDateWorkDataRef {
 public:
  explicit TSPTData(TDateWorkData* workDay = nullptr) : TBasicDateWorkDataRef(workDay) {}
  TSPTData(const TSPTData&) = default;
  TSPTData& operator=(const TSPTData&) = default;
  ~TSPTData() override = default;

  // Sums the steps (a step without penetration counts 30 cm when it is the only one, else
  // StepPenetration) and sets the end to the start plus the penetration. The sums are taken
  // in 64 bits: a total beyond 32 bits is the no-value mark, and so is an end depth that
  // would not fit (or whose start or total has no value).
  void Calc();

  std::int32_t TotalBlows = 0;
  std::int32_t TotalPenetration = 0;   // cm
  std::vector<std::int32_t> Blows;         // 標準貫入試験_打撃回数, one per step
  std::vector<std::int32_t> Penetrations;  // 標準貫入試験_貫入量 in cm; no-value mark for none
  std::int32_t StepPenetration = 10;       // 標準貫入試験_標準貫入量, cm
};

// The SPT section of a report.
class TRepSPTs {
 public:
  // Photo job "標準貫入試験" from the repository (category site_test), else one photo
  // "試験状況".
  TRepSPTs();
  TRepSPTs(const TRepSPTs&) = delete;
  TRepSPTs& operator=(const TRepSPTs&) = delete;

  // A new value goes to the section and every SPT (nothing is recomputed); the current value
  // changes nothing.
  void SetStepPenetration(std::int32_t value);

  TSiteJobData Photo;  // 試験写真
  std::vector<std::shared_ptr<TSPTData>> Items;
  std::int32_t StepPenetration = 10;  // 規定の貫入量, cm
};

// An in-situ test (原位置試験): UpperDepth the top, Depth the bottom, both unset when new.
class TRepSiteTest : public TBasicRangeDepthDataObject, public TBasicDateWorkDataRef {
 public:
  explicit TRepSiteTest(TDateWorkData* workDay = nullptr) : TBasicDateWorkDataRef(workDay) {
    UpperDepth.SetNoValue();
  }
  TRepSiteTest(const TRepSiteTest&) = default;
  TRepSiteTest& operator=(const TRepSiteTest&) = default;
  ~TRepSiteTest() override = default;

  QString Name;        // 原位置試験_試験名
  QString Comment;     // 原位置試験_コメント
  TSiteJobData Photo;  // 原位置試験_写真
};

// A sampling (試料採取): UpperDepth the top, Depth the bottom, both unset when new.
class TRepSampling : public TBasicRangeDepthDataObject, public TBasicDateWorkDataRef {
 public:
  explicit TRepSampling(TDateWorkData* workDay = nullptr) : TBasicDateWorkDataRef(workDay) {
    UpperDepth.SetNoValue();
  }
  TRepSampling(const TRepSampling&) = default;
  TRepSampling& operator=(const TRepSampling&) = default;
  ~TRepSampling() override = default;

  QString SampleNo;    // 試料採取_試料番号
  QString Method;      // 試料採取_採取方法
  QString Comment;     // 試料採取_コメント
  TSiteJobData Photo;  // 試料採取_写真
};

}  // namespace reportbridge
