#pragma once
// The drilling record of a cored hole, run by run and stretch by stretch: core drilling
// progress, core tube and bit, feed pressure and drilling water. The depth of each item is the
// lower end of its run or stretch. Pressures are kept in MPa.

#include <QString>
#include <cstdint>

#include "Depthdataobject.h"

// One coring run.
class TDrillingCoreInfo : public TBasicDepthDataObject {
 public:
  TDrillingCoreInfo();
  TDrillingCoreInfo(const TDrillingCoreInfo&) = default;
  TDrillingCoreInfo(TDrillingCoreInfo&&) = default;
  TDrillingCoreInfo& operator=(const TDrillingCoreInfo&) = default;
  TDrillingCoreInfo& operator=(TDrillingCoreInfo&&) = default;
  ~TDrillingCoreInfo() override;

  // Centimetres per hour; origin tag 99 until someone sets it.
  TTaggedInt DrillingSpeed{kNoValueInt, 99};
  // Length drilled in the run, centimetres.
  TTaggedInt AdvanceLength{kNoValueInt, 0};
  // Core obtained in the run, centimetres.
  std::int32_t CoreLength = kNoValueInt;
  // Percent; origin tag 99 until someone sets it.
  TTaggedInt CoreRecovery{kNoValueInt, 99};
  // Clock times (hours and minutes) of the run.
  QString StartTime;
  QString EndTime;
};

class TTubeBit : public TBasicDepthDataObject {
 public:
  TTubeBit();
  TTubeBit(const TTubeBit&) = default;
  TTubeBit(TTubeBit&&) = default;
  TTubeBit& operator=(const TTubeBit&) = default;
  TTubeBit& operator=(TTubeBit&&) = default;
  ~TTubeBit() override;

  QString CoreTubeName;
  QString BitName;
};

class TPressingCondition : public TBasicDepthDataObject {
 public:
  TPressingCondition();
  TPressingCondition(const TPressingCondition&) = default;
  TPressingCondition(TPressingCondition&&) = default;
  TPressingCondition& operator=(const TPressingCondition&) = default;
  TPressingCondition& operator=(TPressingCondition&&) = default;
  ~TPressingCondition() override;

  // Pressure on the bit, MPa.
  TFixFloat FeedPressure{4, kNoValueInt, kKindTFixFloat};
};

class TWaterSupply : public TBasicDepthDataObject {
 public:
  TWaterSupply();
  TWaterSupply(const TWaterSupply&) = default;
  TWaterSupply(TWaterSupply&&) = default;
  TWaterSupply& operator=(const TWaterSupply&) = default;
  TWaterSupply& operator=(TWaterSupply&&) = default;
  ~TWaterSupply() override;

  // MPa.
  TFixFloat WaterPressure{4, kNoValueInt, kKindTFixFloat};
  // Litres per minute pumped in and returned.
  std::int32_t SupplyVolume = kNoValueInt;
  std::int32_t DrainVolume = kNoValueInt;
  // 1 no water, 2 clear water, 3 drilling mud, 4 surfactant, 5 thickener, 9 other (with the
  // kind as text); -1 when none is given.
  std::int32_t WaterKindCode = -1;
  QString WaterKind;
};

// The factor by which a pressure in the source unit is multiplied to give it in the target unit.
// Unit codes: 1 and 2 kPa (kN/m²), 3 kgf/cm², every other code MPa. Equal codes give exactly 1;
// otherwise the factor goes through kPa with the constants 98.0665 (kgf/cm² to kPa) and
// 0.01019716 (kPa to kgf/cm²), so a round trip through kgf/cm² is not exactly 1.
double PressureUnitFactor(std::int32_t target, std::int32_t source);
