#pragma once
// The groundwater columns: every water level reading with its symbol, depth and date (kind 29
// "water_level"), and the working days with their start- and end-of-day levels and the casing
// depth (kind 39 "dates_water_info"). The entries DrawWaterLevelColumn and
// DrawDatesWaterColumn are declared with the other renderers in Drawlogparts.h.

#include "Dailyrecorddata.h"

#include <QString>

#include <vector>

// One working day of the dates-and-water column.
struct TDatesWaterRow {
  TDepth DrilledDepth;
  QString Date;
  TDepth StartWaterLevel;  // unset when not read
  TDepth EndWaterLevel;    // unset when not read
  TDepth CasingDepth;
};

// Depth and date of the day; the deepest casing bottom deeper than 0 (else 0); both levels
// unset.
void FillDatesWaterRow(TDatesWaterRow& row, const TDateDrillingInfo& day);
// The levels of the readings whose date text equals the row's exactly: kind 1 the start of
// work, kind 3 the end, a later reading replacing an earlier one; -99.99 m reads as unset.
void SetDatesWaterLevels(TDatesWaterRow& row, const std::vector<TDateWaterInfo>& readings);
