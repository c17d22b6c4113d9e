#pragma once
// The header record of a borehole (everything not positioned by depth) and the version of the
// exchange format a document follows.

#include <QString>

#include <cstdint>
#include <vector>

#include "Basicdataobject.h"

// Agency variants of a format version.
inline constexpr int kAgencyNone = -1;
inline constexpr int kAgencyMlitAndMoA = 1;  // both ministries
inline constexpr int kAgencyMlit = 2;        // land ministry
inline constexpr int kAgencyMoA = 3;         // agriculture ministry
inline constexpr int kAgencyProgram = 9998;
inline constexpr int kAgencyOther = 9999;

class TBoringVersion {
 public:
  // Version times 100 (110 ... 400, 0 in a new document); agency variant -1.
  explicit TBoringVersion(int version = 0) : Version(version), Agency(kAgencyNone) {}
  TBoringVersion(const TBoringVersion&) = default;
  TBoringVersion& operator=(const TBoringVersion&) = default;
  virtual ~TBoringVersion() = default;

  // Version x 10000 + agency variant (2010003 for 2.01 of the agriculture ministry).
  int GetNumber() const { return Version * 10000 + Agency; }
  // Version = n / 10000, variant = n mod 10000; except that a number GetNumber made with
  // variant -1 (3999999 for 4.00) reads back as that version with variant -1: when n / 10000
  // is no version of the format and (n + 1) / 10000 is. 2009999 stays 2.00 "Other" (it is also
  // 2.01 without variant).
  void SetNumber(int n) {
    if (!IsFormatVersion(n / 10000) && IsFormatVersion((n + 1) / 10000)) {
      Version = (n + 1) / 10000;
      Agency = kAgencyNone;
      return;
    }
    Version = n / 10000;
    Agency = n % 10000;
  }
  // 110, 200, 201, 210, 300 or 400.
  static constexpr bool IsFormatVersion(int version) {
    return version == 110 || version == 200 || version == 201 || version == 210 || version == 300 || version == 400;
  }

  std::int32_t Version;
  std::int32_t Agency;
};

// One position entry.
class TLongLatInfo {
 public:
  TLongLatInfo() = default;

  std::int32_t GeodeticSystem = -1;
  QString SecondText;  // copied with the entry; the exchange files do not carry it
  TCoodinate Longitude;
  TCoodinate Latitude;
  std::int32_t AcquisitionMethod = -1;
  QString AcquisitionMethodDescription;
  std::int32_t ReadingPrecision = 0;
  std::int32_t VersionNumber = 0;  // TBoringVersion::GetNumber of the document it was read from

  // The version the entry is written and checked under: its own number, or the target when it
  // names no format version (0, or -1 from a new document: an entry made in memory and never
  // read from a file).
  TBoringVersion VersionFor(const TBoringVersion& target) const {
    TBoringVersion own;
    own.SetNumber(VersionNumber);
    return own.Version == 0 ? target : own;
  }
};

// A local coordinate: its definition and the coordinate text.
struct TLocalCoordinate {
  QString Definition;
  QString Coordinate;
};

class TBoringLogInfo {
 public:
  // The defaults, with one default position entry.
  TBoringLogInfo();

  // The geodetic system code of the first position entry, -1 without one.
  int GetGeodeticSystem() const;
  // Sets it on the first entry, appending a default entry when there is none.
  void SetGeodeticSystem(int code);
  // Copies of the first entry's coordinates; no value without an entry.
  TCoodinate GetLongitude() const;
  TCoodinate GetLatitude() const;
  // The three orders of the standard regional mesh code from the first entry's position
  // (all without a value for a missing, unset or negative coordinate).
  void ComputeFromLongLat();

  std::int32_t PublicFlagCode = 1;
  QString PublicFlagRemark;
  QString SurveyName;
  QString ProjectName;
  QString BoringName;
  std::int32_t BoringSerialNumber = kNoValueInt;
  std::int32_t BoringTotalCount = kNoValueInt;
  TaInt SurveyPurpose;
  TaInt SurveyTarget;
  std::vector<TLongLatInfo> LongLatInfos;
  std::vector<TLocalCoordinate> LocalCoordinates;
  QString SurveyAddress;
  std::int32_t LocationCode1 = kNoValueInt;  // mesh code, first order (four digits)
  std::int32_t LocationCode2 = kNoValueInt;  // second order (two digits)
  std::int32_t LocationCode3 = kNoValueInt;  // third order (two digits)
  QString AgencyName;
  TaInt AgencyCode;
  QString SurveyStart;  // yyyy-mm-dd
  QString SurveyEnd;
  QString CompanyName;
  QString CompanyTel;
  QString ChiefEngineerName;
  QString SiteAgentName;
  QString CoreAppraiserName;
  QString BoringManagerName;
  QString DeliveryManagerName;
  QString ChiefEngineerNumber;
  QString SiteAgentNumber;
  QString CoreAppraiserNumber;
  QString BoringManagerNumber;
  QString DeliveryManagerNumber;
  TMeter CollarElevation;
  TMeter Height;
  TMeter TPCorrection;
  QString HeightDatum;
  TDepth TotalLength;
  bool AutoTotalLength = true;
  std::int32_t LogStyle = 0;
  TFixFloat Angle{2};
  TFixFloat Bearing{2};
  TFixFloat GroundSlope{2};
  QString MachineName;
  QString MachineCapacity;
  std::int32_t DrillingMethod = -1;
  QString EngineName;
  std::int32_t EnginePower = kNoValueInt;
  QString EnginePowerUnit;
  std::int32_t HammerDropToolCode = -1;
  QString HammerDropToolName;
  std::int32_t NValueRecorderCode = -1;
  QString NValueRecorderName;
  QString PumpName;
  std::int32_t PumpPower = kNoValueInt;
  QString PumpPowerUnit;
  std::int32_t ScaffoldTypeCode = -1;
  QString ConstructionBureau;
  QString Prefecture;
  QString PortName;
  QString Investigator;
  QString ScaffoldTypeName;
  QString ReferenceNumber;
};
