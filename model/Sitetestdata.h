#pragma once
// In-situ test results besides the SPT and Lugeon tests: borehole lateral loading, permeability,
// P- and S-wave velocity logging and any other in-situ test.

#include <QString>
#include <cstdint>

#include "Depthdataobject.h"

// A borehole lateral loading test (pressuremeter or borehole jack) at its test depth.
class TPoreLoading : public TBasicDepthDataObject {
 public:
  TPoreLoading();
  TPoreLoading(const TPoreLoading&) = default;
  TPoreLoading(TPoreLoading&&) = default;
  TPoreLoading& operator=(const TPoreLoading&) = default;
  TPoreLoading& operator=(TPoreLoading&&) = default;
  ~TPoreLoading() override;

  // Apparatus types 1 to 3 (older exchange forms), test methods 11 to 13, 99 other with the
  // method as text; pattern "00".
  TaInt TestMethodCode{kNoValueInt};
  QString TestMethod;
  // For example "単調載荷" or "段階載荷".
  QString LoadingPattern;
  // kN/m², one decimal.
  TFixFloat InitialPressure{1, kNoValueInt, kKindTFixFloat};
  TFixFloat YieldPressure{1, kNoValueInt, kKindTFixFloat};
  TExponential DeformationModulus{2, 2, kNoValueInt};
  TExponential SecantElasticModulus{2, 2, kNoValueInt};
  TExponential TangentElasticModulus{2, 2, kNoValueInt};
};

// A permeability test over a depth interval (inherited depth the lower end, UpperDepth the
// upper end).
class TPermeability : public TBasicRangeDepthDataObject {
 public:
  TPermeability();
  TPermeability(const TPermeability&) = default;
  TPermeability(TPermeability&&) = default;
  TPermeability& operator=(const TPermeability&) = default;
  TPermeability& operator=(TPermeability&&) = default;
  ~TPermeability() override;

  // 1, 2, 3, 10, 20, 30 or 99; -1 when none was chosen.
  std::int32_t TestCode = -1;
  QString TestMethod;
  // m/s.
  TExponential Coefficient{2, 2, kNoValueInt};
};

// One velocity interval of P-wave or S-wave logging; the document keeps a list of each.
class TPSWave : public TBasicRangeDepthDataObject {
 public:
  TPSWave();
  TPSWave(const TPSWave&) = default;
  TPSWave(TPSWave&&) = default;
  TPSWave& operator=(const TPSWave&) = default;
  TPSWave& operator=(TPSWave&&) = default;
  ~TPSWave() override;

  // How the wave was generated.
  QString ExcitationMethod;
  // m/s.
  std::int32_t Velocity = kNoValueInt;
};

// Any other in-situ test over an interval, as a name and a result typed with its unit.
class TSiteTest : public TBasicRangeDepthDataObject {
 public:
  TSiteTest();
  TSiteTest(const TSiteTest&) = default;
  TSiteTest(TSiteTest&&) = default;
  TSiteTest& operator=(const TSiteTest&) = default;
  TSiteTest& operator=(TSiteTest&&) = default;
  ~TSiteTest() override;

  QString TestName;
  QString TestResult;
};
