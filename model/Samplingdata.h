#pragma once
// Samples taken over a depth interval and the geological age of the ground over an interval.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "Depthdataobject.h"

// A sample with its method and the laboratory tests done on it (inherited depth the lower end
// of the interval, UpperDepth the upper end).
class TSampling : public TBasicRangeDepthDataObject {
 public:
  TSampling();
  TSampling(const TSampling&) = default;
  TSampling(TSampling&&) = default;
  TSampling& operator=(const TSampling&) = default;
  TSampling& operator=(TSampling&&) = default;
  ~TSampling() override;

  // Name or number of the sample.
  QString SampleNo;
  // 100 to 510 or 999; -1 when none was chosen.
  std::int32_t MethodCode = -1;
  QString Method;
  // One text per laboratory test, in order.
  QStringList TestNames;
};

// The geological age of an interval, as a name and as codes of the geological time table.
class TGeologicalAge : public TBasicRangeDepthDataObject {
 public:
  TGeologicalAge();
  TGeologicalAge(const TGeologicalAge&) = default;
  TGeologicalAge(TGeologicalAge&&) = default;
  TGeologicalAge& operator=(const TGeologicalAge&) = default;
  TGeologicalAge& operator=(TGeologicalAge&&) = default;
  ~TGeologicalAge() override;

  // The time code of the exchange forms before 3.00.
  std::int32_t OldCode = kNoValueInt;
  QString Name;
  // Nine-digit time-unit codes (pattern "000000000").
  std::int32_t FormationAgeUpper = kNoValueInt;
  std::int32_t FormationAgeLower = kNoValueInt;
  std::int32_t MetamorphicAgeUpper = kNoValueInt;
  std::int32_t MetamorphicAgeLower = kNoValueInt;
};
