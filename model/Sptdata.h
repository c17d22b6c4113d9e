#pragma once
// Standard penetration tests: the result item with the blows and penetrations of the three
// 100 mm intervals, and the detail item with one record per blow. Both are range items: the
// upper depth is the start of the test, the inherited depth its lower end. Penetrations are
// in millimetres (1 mm = 100 depth units).

#include <QString>

#include <cstdint>
#include <vector>

#include "Basicdataobject.h"
#include "Depthdataobject.h"

// One blow of a test.
class TSPTDetailData {
 public:
  TSPTDetailData() = default;
  TSPTDetailData(const TSPTDetailData&) = default;
  TSPTDetailData& operator=(const TSPTDetailData&) = default;
  virtual ~TSPTDetailData() = default;

  // Usable in the sums: blow number and penetration both set.
  bool IsUsable() const { return !BlowNumber.IsNoValue() && !Penetration.IsNoValue(); }

  TaInt BlowNumber;             // running number of the blow within the test
  TaInt Penetration;            // mm of this blow
  TaInt CumulativePenetration;  // mm from the start of the test
  QString Remark;
  bool Rejected = false;
};

class TSPTDetail : public TBasicRangeDepthDataObject {
 public:
  TSPTDetail() = default;
  TSPTDetail(const TSPTDetail&) = default;
  TSPTDetail& operator=(const TSPTDetail&) = default;
  ~TSPTDetail() override = default;

  // Appends a copy (also of a record of this detail).
  void AddData(const TSPTDetailData& data);
  // Cumulative penetrations of the records with a penetration, and the lower depth
  // (start depth + the sum); the lower depth has no value when the start depth has none.
  void UpdateDepths();

  std::vector<TSPTDetailData> Data;  // in blow order
  std::int32_t Ident = -1;           // carried with the item; set and read by the editor
};

class TSPT : public TBasicRangeDepthDataObject {
 public:
  TSPT();
  TSPT(const TSPT&) = default;
  TSPT& operator=(const TSPT&) = default;
  ~TSPT() override = default;

  // Every value without a value (tag 0), the remark empty; the depths stay.
  void Clear();
  // The interval values from the blow records of the detail (whose cumulative penetrations and
  // lower depth are updated on the way). False when the intervals do not add up to the totals;
  // the item is then left cleared.
  bool SetFromDetail(TSPTDetail& detail);
  // The lower depth from the start and the total penetration: unset without a start; the start
  // itself without a total penetration (a self-sinking test) or where the sum leaves the range.
  void UpdateEndDepth();

  bool Flag = false;
  TTaggedInt Blows[3];        // 0-100, 100-200, 200-300 mm
  TTaggedInt Penetration[3];  // mm of each interval
  TTaggedInt TotalBlows;
  TTaggedInt TotalPenetration;  // mm
  QString Remark;
  std::int32_t CountedBlows = kNoValueInt;        // records not rejected with a blow number above 0
  std::int32_t CountedPenetration = kNoValueInt;  // mm of the records not rejected
};
