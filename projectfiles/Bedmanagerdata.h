#pragma once
// One Siteboard project: the survey-wide values, the borings in project order, the names of
// the project's local coordinate systems, its comment lines and the seven judgement tables
// that travel with it. A plain value: copying copies all of it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "Basicdataobject.h"
#include "Bedmanagerboring.h"
#include "Boringlogtable.h"

class TBedManagerData {
 public:
  TBedManagerData();
  TBedManagerData(const TBedManagerData&) = default;
  TBedManagerData& operator=(const TBedManagerData&) = default;
  ~TBedManagerData();

  // 1 both ministries, 2 land ministry, 3 agriculture ministry, 9998 a program's own, 9999
  // other; -1 not set.
  std::int32_t AgencyKind = -1;
  // The exchange data version times 100 (110, 200, 201, 210, 300, 400); 0 not set.
  std::int32_t ExchangeVersion = 0;
  bool TotalSetByUser = false;
  std::int32_t TotalBorings = 0;
  QString SurveyName;
  QString ProjectName;
  QString AgencyName;
  TaInt TecrisCode;
  bool Published = true;
  QString PublishRemarks;
  // 0 old Japanese datum, 1 JGD2000, 2 JGD2011; -1 not set.
  std::int32_t GeodeticSystem = -1;
  TMeter ReferenceElevation;
  QString ReferenceElevationName;
  QString CompanyName;
  QString CompanyTel;
  std::vector<TBedManagerBoring> Borings;
  QStringList CoordinateDefinitions;
  QStringList Comments;
  // The judgement tables, always handled together and in this order.
  std::vector<TBoringLogTable> HardnessTable;
  std::vector<TBoringLogTable> CoreShapeTable;
  std::vector<TBoringLogTable> CrackStateTable;
  std::vector<TBoringLogTable> WeatheringTable;
  std::vector<TBoringLogTable> AlterationTable;
  std::vector<TExtraTable> CrushingTables;
  std::vector<TExtraTable> RockClassTables;

  // The seven table lists become copies of the source's; nothing else changes.
  void CopyTables(const TBedManagerData& source);
  // Borings with a serial first, by a selection sort with exchange on the serial (so borings of
  // one serial may change places), then those without one in their old order. Always true: the
  // lists are built aside and only exchanged at the end.
  bool SortBoringsBySerial();
};
