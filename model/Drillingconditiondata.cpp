/*
 * Anchors the drilling record items by defining their constructors and destructors here, and works
 * out pressure conversion factors by way of kPa.
 */
#include "Drillingconditiondata.h"

TDrillingCoreInfo::TDrillingCoreInfo() = default;
TDrillingCoreInfo::~TDrillingCoreInfo() = default;

TTubeBit::TTubeBit() = default;
TTubeBit::~TTubeBit() = default;

TPressingCondition::TPressingCondition() = default;
TPressingCondition::~TPressingCondition() = default;

TWaterSupply::TWaterSupply() = default;
TWaterSupply::~TWaterSupply() = default;

double PressureUnitFactor(std::int32_t target, std::int32_t source) {
  if (target == source) return 1.0;
  double toKpa;
  switch (source) {
    case 1:
    case 2: toKpa = 1.0; break;
    case 3: toKpa = 98.0665; break;
    default: toKpa = 1000.0; break;
  }
  double fromKpa;
  switch (target) {
    case 1:
    case 2: fromKpa = 1.0; break;
    case 3: fromKpa = 0.01019716; break;
    default: fromKpa = 0.001; break;
  }
  // From kgf/cm² (3) to MPa this gives 98.0665 * 0.001 = 0.0980665; codes 1 and 2 differ but still
  // give 1.0.
  return toKpa * fromKpa;
}
