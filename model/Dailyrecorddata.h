#pragma once
// The daily record of a boring: the groundwater level read in the hole and how far the hole and
// its casings had advanced. Both are keyed by their date text (yyyy-mm-dd, empty for none) and
// order by it.

#include <QList>
#include <QString>
#include <cstdint>

#include "Depthdataobject.h"

// One groundwater level reading.
class TDateWaterInfo {
 public:
  QString Date;
  // When the level was read: 1 start of the day's work, 2 during work, 3 end of the day's work,
  // 4 after the hole was finished, 9 other; -1 when none was chosen.
  std::int32_t DrillingStateCode = -1;
  QString DrillingState;
  // Depth of the water surface below ground; -99.99 m stands for a level that was not measured.
  TDepth WaterLevel{kNoValueInt};
  // Tens digit the kind of water (1 clear, 2 muddy, 9 other), units digit the kind of level
  // (1 none, 2 unconfined, 3 confined, 4 perched, 5 artesian, 9 other).
  std::int32_t WaterLevelTypeCode = kNoValueInt;
  QString WaterLevelTypeRemark;
  // Whether the water level column of the log draws this reading.
  bool Draw = true;

  // Ordinal comparison of the date texts (UTF-16 code units, no locale): the order of the days
  // for yyyy-mm-dd texts, an empty date before every other.
  bool operator<(const TDateWaterInfo& other) const;
};

// The bottom of one casing string on a given day.
class TCasingBottom {
 public:
  TDepth Depth{kNoValueInt};
  std::int32_t Size = kNoValueInt;
};

// The drilling progress of one day, with the casings in the hole that day in order.
class TDateDrillingInfo {
 public:
  QString Date;
  // Depth reached at the end of the day.
  TDepth DrilledDepth{kNoValueInt};
  QList<TCasingBottom> CasingBottoms;

  // As for TDateWaterInfo: by the date text, ordinal.
  bool operator<(const TDateDrillingInfo& other) const;
};
