#pragma once
// Groundwater flow logging with a tracer: one item per logging run, one per measuring depth
// with its resistivity readings, linked to the run by the logging number; and the readings of
// one run as they are imported or edited before they become detail items.

#include <QList>
#include <cstdint>

#include "Depthdataobject.h"

// One logging run over a section (inherited depth the lower end, UpperDepth the upper end).
class TGroundwaterFlow : public TBasicRangeDepthDataObject {
 public:
  TGroundwaterFlow();
  TGroundwaterFlow(const TGroundwaterFlow&) = default;
  TGroundwaterFlow(TGroundwaterFlow&&) = default;
  TGroundwaterFlow& operator=(const TGroundwaterFlow&) = default;
  TGroundwaterFlow& operator=(TGroundwaterFlow&&) = default;
  ~TGroundwaterFlow() override;

  // The detail items of the run carry the same number; written with the pattern "0000".
  std::int32_t LoggingNo = kNoValueInt;
  // Depth of the hole at the time of the logging.
  TDepth DrilledDepth{kNoValueInt};
  // Water level in the hole before the logging.
  TDepth WaterLevel{kNoValueInt};
  // 1 natural water level method, 2 pumping method, 9 other; -1 when none is given.
  std::int32_t MethodCode = -1;
  // Concentration of the injected solution in percent, one decimal.
  TFixFloat Concentration{1, kNoValueInt, kKindTFixFloat};
  // Minutes after the injection at which readings were taken, in order.
  QList<std::int32_t> MeasuringTimes;
};

// The readings of one measuring depth of a run.
class TGroundwaterFlowDetail : public TBasicDepthDataObject {
 public:
  TGroundwaterFlowDetail();
  TGroundwaterFlowDetail(const TGroundwaterFlowDetail&) = default;
  TGroundwaterFlowDetail(TGroundwaterFlowDetail&&) = default;
  TGroundwaterFlowDetail& operator=(const TGroundwaterFlowDetail&) = default;
  TGroundwaterFlowDetail& operator=(TGroundwaterFlowDetail&&) = default;
  ~TGroundwaterFlowDetail() override;

  std::int32_t LoggingNo = kNoValueInt;
  // Resistivity readings: before the injection, right after it, then one per measuring time
  // of the run, in the order of those times.
  QList<std::int32_t> Readings;
};

// The readings of one measuring depth while a run is imported or edited.
class TGroundwaterFlowDetailData : public TBasicDepthDataObject {
 public:
  TGroundwaterFlowDetailData();
  TGroundwaterFlowDetailData(const TGroundwaterFlowDetailData&) = default;
  TGroundwaterFlowDetailData(TGroundwaterFlowDetailData&&) = default;
  TGroundwaterFlowDetailData& operator=(const TGroundwaterFlowDetailData&) = default;
  TGroundwaterFlowDetailData& operator=(TGroundwaterFlowDetailData&&) = default;
  ~TGroundwaterFlowDetailData() override;

  // Same meaning and order as TGroundwaterFlowDetail::Readings.
  QList<std::int32_t> Readings;
};

// All readings of one run, one row per measuring depth in the order read or entered.
class TGroundwaterFlowDetails {
 public:
  std::int32_t LoggingNo = kNoValueInt;
  QList<TGroundwaterFlowDetailData> Rows;
};
