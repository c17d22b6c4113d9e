#pragma once
// A hole (孔) of a site report and its day records: what was done in the hole on one work day,
// with the re-drilling of that day. A hole owns its day records; the work days only point to
// them, and a hole takes its records out of their work days when it goes.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "Basicdataobject.h"
#include "Sitedateitems.h"
#include "Sitejobdata.h"

namespace reportbridge {

class TDateWorkData;
class TSubBoring;

// The re-drilling of a day (孔_再掘削).
class TDateRedrilling {
 public:
  bool Done = false;   // 再掘削_実施
  TDepth StartDepth;   // 再掘削_開始深度
  TDepth EndDepth;     // 再掘削_終了深度
  QString Reason;      // 再掘削_実施理由
};

// One hole on one work day.
class TDateSubBoring {
 public:
  explicit TDateSubBoring(TDateWorkData* workDay) : WorkDay(workDay) {}
  TDateSubBoring(const TDateSubBoring&) = delete;
  TDateSubBoring& operator=(const TDateSubBoring&) = delete;

  // Sets EndDepth and, when the hole holds this record and a record after it, that record's
  // StartDepth.
  void SetEndDepth(const TDepth& depth);

  TDateWorkData* WorkDay;            // not owning
  TSubBoring* SubBoring = nullptr;   // not owning; set by the creator
  std::int32_t WorkStatus = 0;       // 孔_作業: 0 未着手, 1 作業実施, 2 休工, 3 作業完了
  QString StartTime;                 // 作業日_作業開始時間
  QString EndTime;                   // 作業日_作業終了時間
  QString Foreman;                   // 孔_ボーリング責任者
  std::int32_t AssistantCount = 1;   // 孔_助手人数
  QString Assistants;                // 孔_助手
  TDepth StartDepth;                 // 孔_開始深度
  TDepth EndDepth;                   // 孔_終了深度
  std::vector<TDateCasing> Casings;  // 孔_ケーシング情報
  TDateRedrilling Redrilling;        // 孔_再掘削
  std::vector<TDateWaterLevel> WaterLevels;  // 孔_水位情報
  std::vector<TDateRockSoil> RockSoils;      // 孔_地質土質
  std::vector<TDateDrilling> Drillings;      // 孔_削孔情報
  QString Memo;                      // 孔_メモ
  TSiteJobDatas Jobs;                // 孔_その他作業
};

// One hole of the report.
class TSubBoring {
 public:
  // The photo jobs "検尺" and "残尺" (pre-specified; from the repository, category
  // inspection, else one photo of the job's name each) and the job list of type "本孔" for
  // the main hole, "別孔" otherwise, filled from the repository's photo set.
  explicit TSubBoring(bool isMain);
  // Every field; the copy's Dates hold the same day records.
  TSubBoring(const TSubBoring& other) = default;
  TSubBoring& operator=(const TSubBoring&) = delete;
  // Takes each of its day records out of its work day's list, then releases the records.
  ~TSubBoring();

  bool IsMain;
  QString Name;             // 孔_孔名
  TDepth BottomDepth;       // 孔_下端深度
  TDepth PlannedLength;     // 孔_計画削孔長
  QString Plan;             // 孔_計画
  std::vector<std::shared_ptr<TDateSubBoring>> Dates;  // in work-day order
  QString StopCriterion;    // 孔_掘り止め基準
  bool Stopped = false;     // 孔_掘り止め
  QString StopReason;       // 孔_掘り止め理由
  double StopDate = 0;      // 孔_掘り止め日
  bool RodChecked = false;  // 孔_検尺
  TDepth RodCheckDepth;     // 孔_検尺深度
  std::int32_t SelfCheck = 0;  // 1 checked without a witness (自主検尺), 0 witnessed
  QString Witness;          // 孔_立会人
  double RodCheckDate = 0;  // 孔_検尺実施日
  TSiteJobData RodCheckPhotos;      // 孔_検尺写真
  TSiteJobData RemainingRodPhotos;  // 孔_残尺写真
  bool Completed = false;       // 孔_作業完了
  double CompletionDate = 0;    // 孔_作業完了日
  QString CompletionProcess;    // 孔_完了処理
  TSiteJobDatas Jobs;           // 孔_作業定義
};

}  // namespace reportbridge
