#pragma once
// The values each page of Siteboard's main window shows, one record per page (a row list with
// one row per boring of the project, in boring order), and the seven working stores that hold
// them for the whole run. The records are plain values; a store's Clear assigns a fresh record.
// A store's GridChanged flag means that its page must be read back from its grid.

#include "Basicdataobject.h"
#include "Basictabstoredata.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace bedmanager {

// The common information panel.
struct TBedManagerCommonInfo {
  QString SurveyName;
  QString ProjectName;
  QString AgencyName;
  QString TecrisCodeText;  // eight digits with leading zeros, empty without a code
  bool Published = true;
  QString PublishRemarks;
};

struct TBedManagerBasicInfoRow {
  QString Name;
  std::int32_t Serial = kNoValueInt;
  TaInt Purpose;
  TaInt Target;
  QString StartDate;
  QString EndDate;
  std::int32_t LogKind = 0;
};

// The basic information page.
struct TBedManagerBasicInfo {
  bool TotalSetByUser = false;
  std::int32_t TotalBorings = kNoValueInt;
  std::vector<TBedManagerBasicInfoRow> Rows;
};

struct TBedManagerCoodinateRow {
  QString Address;
  QString LongitudeDegrees;
  QString LongitudeMinutes;
  QString LongitudeSeconds;
  QString LatitudeDegrees;
  QString LatitudeMinutes;
  QString LatitudeSeconds;
  std::int32_t AcquisitionMethod = -1;
  QString AcquisitionDescription;
  std::int32_t ReadingAccuracy = kNoValueInt;
};

// The position page (GeodeticSystem, Rows) and the local coordinates page
// (BoringLocalCoordinates, CoordinateDefinitions), one instance each.
struct TBedManagerCoodinate {
  std::int32_t GeodeticSystem = -1;
  std::vector<TBedManagerCoodinateRow> Rows;
  std::vector<QStringList> BoringLocalCoordinates;
  QStringList CoordinateDefinitions;
};

struct TBedManagerDrillingRow {
  TMeter CollarElevation;
  TMeter Height;
  TDepth DrilledLength;
  TFixFloat Angle{2, kNoValueInt, kKindTFixFloat};
  TFixFloat Direction{2, kNoValueInt, kKindTFixFloat};
  TFixFloat GroundSlope{2, kNoValueInt, kKindTFixFloat};
};

// The drilling page.
struct TBedManagerDrilling {
  TMeter ReferenceElevation;
  QString ReferenceElevationName;
  std::vector<TBedManagerDrillingRow> Rows;
};

struct TBedManagerCompanyRow {
  QString SiteAgentName;
  QString CoreAppraiserName;
  QString BoringLeaderName;
  QString DeliveryManagerName;
  QString SiteAgentRegistration;
  QString CoreAppraiserRegistration;
  QString BoringLeaderRegistration;
  QString DeliveryManagerRegistration;
};

// The company page; the chief engineer is one for the whole project.
struct TBedManagerCompany {
  QString CompanyName;
  QString CompanyTel;
  QString ChiefEngineerName;
  QString ChiefEngineerRegistration;
  std::vector<TBedManagerCompanyRow> Rows;
};

struct TBedManagerMachineRow {
  std::int32_t HammerDropCode = -1;
  QString HammerDropName;
  std::int32_t NValueRecorderCode = -1;
  QString NValueRecorderName;
  QString MachineName;
  QString MachineCapacity;
  std::int32_t MachineMethod = -1;
  QString EngineName;
  std::int32_t EnginePower = kNoValueInt;
  QString EngineUnit;
  QString PumpName;
  std::int32_t PumpCapacity = kNoValueInt;
  QString PumpUnit;
  std::int32_t TowerKind = -1;
};

// The machine page.
struct TBedManagerMachine {
  std::vector<TBedManagerMachineRow> Rows;
};

// A page's working store: its record, the modified flag and the needs-reading flag.
template <class TRecord>
class TTabStore : public TBasicTabStoreData {
 public:
  void Clear() override { Data = TRecord(); }
  TRecord Data;
};

class TCommonInfoData : public TTabStore<TBedManagerCommonInfo> {};
class TBasicInfoData : public TTabStore<TBedManagerBasicInfo> {};
class TCoodinateData : public TTabStore<TBedManagerCoodinate> {};
class TLocalCoodinateData : public TTabStore<TBedManagerCoodinate> {};
class TDrillingData : public TTabStore<TBedManagerDrilling> {};
class TTempCompanyData : public TTabStore<TBedManagerCompany> {};
class TTempMachineData : public TTabStore<TBedManagerMachine> {};

}  // namespace bedmanager
