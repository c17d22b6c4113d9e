#pragma once
// Lugeon tests: one item per tested section, the pressure steps of all tests in one flat list
// linked to their test by the test number, and the pressure-injection points of one test as a
// working object for the Lugeon sheet and the data-sheet import.

#include <QList>
#include <QString>
#include <cstdint>

#include "Depthdataobject.h"

// One Lugeon test over a depth range: the inherited depth is the lower end of the section,
// UpperDepth its upper end.
class TLugeon : public TBasicRangeDepthDataObject {
 public:
  TLugeon();
  TLugeon(const TLugeon&) = default;
  TLugeon(TLugeon&&) = default;
  TLugeon& operator=(const TLugeon&) = default;
  TLugeon& operator=(TLugeon&&) = default;
  ~TLugeon() override;

  // Links the test to its steps; written with the pattern "0000".
  std::int32_t TestNo = kNoValueInt;
  // 1 at the hole mouth, 2 by a pressure sensor, 9 other; -1 when none was chosen.
  std::int32_t PressureControlCode = -1;
  QString PressureControlMethod;
  // Head-loss corrections of the injection pipe and the packer.
  TExponential HeadLossPipe{2, 2, kNoValueInt};
  TExponential HeadLossPacker{2, 2, kNoValueInt};
  // Upper ends of the axes of the curve: pressure in MPa, injection in L/min/m.
  std::int32_t PressureMaxScale = kNoValueInt;
  std::int32_t InjectionMaxScale = kNoValueInt;
  // Start points of the curve: pressure (MPa, 3 decimals) and injection (L/min/m, 2 decimals).
  TFixFloat PressureStart{3, kNoValueInt, kKindTFixFloat};
  TFixFloat InjectionStart{2, kNoValueInt, kKindTFixFloat};
  // What LugeonValue holds: 1 the Lugeon value, 2 a converted Lugeon value; -1 when none.
  std::int32_t LugeonValueClass = -1;
  TFixFloat LugeonValue{2, kNoValueInt, kKindTFixFloat};
  // MPa.
  TFixFloat CriticalPressure{3, kNoValueInt, kKindTFixFloat};
};

// One pressure step of a Lugeon test. The steps of a test are the records with its test number,
// in list order; a stable sort on operator< keeps that order while grouping the tests.
class TLugeonStep {
 public:
  std::int32_t TestNo = kNoValueInt;
  // Injection pressure of the step in MPa (the effective pressure in the newer exchange forms).
  TFixFloat Pressure{3, kNoValueInt, kKindTFixFloat};
  // Injected flow per metre of section, L/min/m.
  TFixFloat Injection{2, kNoValueInt, kKindTFixFloat};

  // By test number as signed integers: steps without a number come first, steps of one test
  // are equivalent.
  bool operator<(const TLugeonStep& other) const { return TestNo < other.TestNo; }
};

// The points of one test in two parallel lists of equal length; every value keeps the decimal
// places it was added with.
class TLugeonCurve {
 public:
  std::int32_t TestNo = kNoValueInt;
  QList<TFixFloat> Pressures;
  QList<TFixFloat> Injections;

  void AddPoint(const TFixFloat& pressure, const TFixFloat& injection);
  // Removes every point; the test number stays.
  void Clear();
};
