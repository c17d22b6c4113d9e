#pragma once
// The borehole document: format version, header record, the fifty item lists and the add-on
// data. A plain value: it owns everything it holds, and copying it copies every item (the
// add-on data objects are shared between copies, as their store does).

#include <QString>
#include <QStringList>

#include <vector>

#include "Additionaldatastore.h"
#include "Boringlogtable.h"
#include "Boringloginfo.h"
#include "Coreevaluationdata.h"
#include "Dailyrecorddata.h"
#include "Depthdataobject.h"
#include "Drillingconditiondata.h"
#include "Equipmentremarkdata.h"
#include "Groundwaterflowdata.h"
#include "Holeprotectiondata.h"
#include "Lugeondata.h"
#include "Rocksoil.h"
#include "Samplingdata.h"
#include "Sitetestdata.h"
#include "Sptdata.h"

// The item lists of a document, each holding its items by value. The comment before each list
// gives its number and the exchange section it serves; "sorted" marks the lists that
// SortByDepth orders.
class TBoringLogDataLists {
 public:
  TBoringLogDataLists() = default;
  TBoringLogDataLists(const TBoringLogDataLists&) = default;
  TBoringLogDataLists& operator=(const TBoringLogDataLists&) = default;
  // Takes the other's lists over; the other is left with valid, unspecified lists.
  TBoringLogDataLists(TBoringLogDataLists&&) = default;
  TBoringLogDataLists& operator=(TBoringLogDataLists&&) = default;
  // Destroys the lists from the last to the first.
  virtual ~TBoringLogDataLists() = default;

  // Sorts every list marked sorted, in member order, by its items' own order (depth, the bottom
  // of a range, or the date text); unstable. The other lists keep the order of adding.
  void SortByDepth();
  // Empties every list (assigns a freshly built object).
  void Clear();

  // The drilling speed of every core drilling run (list 35) in list order whose speed is set
  // and, with depthRequired, whose depth is set: (the run's depth, the speed). Clears out first.
  void GetDrillingSpeeds(std::vector<TDepthIntObject>& out, bool depthRequired) const;

  // The core graph's three series as (depth, value) items, in list order; the output is
  // emptied first. With depthRequired, items whose depth is unset are left out. Values are
  // copied unchanged (the unset mark and -1 included), except that a core drilling record
  // without a recovery rate is always left out.
  void GetRQDs(std::vector<TDepthIntObject>& list, bool depthRequired) const;
  void GetMaxCoreLengths(std::vector<TDepthIntObject>& list, bool depthRequired) const;
  void GetCoreRecoveryRates(std::vector<TDepthIntObject>& list, bool depthRequired) const;

  std::vector<TRockSoil> RockSoils;                        // 0 layers, sorted
  std::vector<TDepthTextObject> ColorTones;                // 1 色調, sorted
  std::vector<TRangeDepthTextObject> ObservationNotes;     // 2 観察記事, sorted
  std::vector<TBasicDepthDataObject> ObservationLines;     // 3 観察記事枠線, sorted
  std::vector<TSPT> SPTs;                                  // 4 標準貫入試験, sorted
  std::vector<TSPTDetail> SPTDetails;                      // 5 標準貫入試験詳細データ, sorted
  std::vector<TLugeon> Lugeons;                            // 6 ルジオン試験, sorted
  std::vector<TLugeonStep> LugeonSteps;                    // 7 ルジオン試験詳細データ
  std::vector<TDensityConsistency> DensityConsistencies;   // 8 相対密度稠度, sorted
  std::vector<TBoringLogTable> HardnessTable;              // 9 硬軟区分判定表
  std::vector<TBoringLogTable> CoreShapeTable;             // 10 コア形状区分判定表
  std::vector<TBoringLogTable> CrackTable;                 // 11 割れ目区分判定表
  std::vector<TBoringLogTable> WeatheringTable;            // 12 風化区分判定表
  std::vector<TBoringLogTable> AlterationTable;            // 13 変質区分判定表
  std::vector<TExtraTable> CrushingDegreeTables;           // 14 破砕度判定表
  std::vector<TExtraTable> RockClassTables;                // 15 岩級区分判定表
  std::vector<TDepthIntObject> HardnessClasses;            // 16 硬軟区分, sorted
  std::vector<TDepthIntObject> CoreShapeClasses;           // 17 コア形状区分, sorted
  std::vector<TDepthIntObject> CrackClasses;               // 18 割れ目区分, sorted
  std::vector<TDepthIntObject> WeatheringClasses;          // 19 風化区分, sorted
  std::vector<TDepthIntObject> AlterationClasses;          // 20 変質区分, sorted
  std::vector<TRangeDepthIntObject> CrushingDegrees;       // 21 破砕度, sorted
  std::vector<TDepthIntObject> RockClasses;                // 22 岩級区分, sorted
  std::vector<TPoreLoading> PoreLoadings;                  // 23 孔内載荷試験, sorted
  std::vector<TPermeability> Permeabilities;               // 24 透水試験, sorted
  std::vector<TPSWave> PWaves;                             // 25 P波試験, sorted
  std::vector<TPSWave> SWaves;                             // 26 S波試験, sorted
  std::vector<TSiteTest> SiteTests;                        // 27 その他原位置試験, sorted
  std::vector<TSampling> Samplings;                        // 28 試料採取, sorted
  std::vector<TDepthTextObject> GroundClassifications;     // 29 地盤分類, sorted
  std::vector<TGeologicalAge> GeologicalAges;              // 30 地質時代, sorted
  std::vector<TRangeDepthTextObject> Formations;           // 31 地層区分, sorted
  std::vector<TDateWaterInfo> DateWaterInfos;              // 32 掘削状況, sorted by date
  std::vector<TDateDrillingInfo> DateDrillingInfos;        // 33 掘削工程, sorted by date
  std::vector<TPoreSizeProtection> PoreSizeProtections;    // 34 孔径孔壁保護, sorted
  std::vector<TDrillingCoreInfo> DrillingCoreInfos;        // 35 コア掘進情報, sorted
  std::vector<TTubeBit> TubeBits;                          // 36 コアチューブビット, sorted
  std::vector<TPressingCondition> PressingConditions;      // 37 給圧条件, sorted
  std::vector<TDepthIntObject> RotationSpeeds;             // 38 回転数, sorted
  std::vector<TWaterSupply> WaterSupplies;                 // 39 送水条件, sorted
  std::vector<TFaultFractureClass> FaultFractureClasses;   // 40 断層区分, sorted
  std::vector<TCoreLengthInfo> CoreLengthInfos;            // 41 コア長情報, sorted
  std::vector<TCoreMass> CoreMasses;                       // 42 コア質量, sorted
  std::vector<TProtectionTube> ProtectionTubes;            // 43 保孔管, sorted
  std::vector<TMeasuringEquipment> MeasuringEquipments;    // 44 計測機器, sorted
  std::vector<TGroundwaterFlow> GroundwaterFlows;          // 45 地下水流動層検層, sorted
  std::vector<TGroundwaterFlowDetail> GroundwaterFlowDetails;  // 46 its detail data, sorted
  std::vector<TRangeDepthTextObject> GroundwaterFlowResults;   // 47 its judgement results, sorted
  std::vector<TRemark> Remarks;                            // 48 備考, sorted
  QStringList FreeInfos;                                   // 49 フリー情報, one text per element
};

class TBoringLogData {
 public:
  // Version 0 (variant -1), an empty header record, empty lists, the add-on data objects of
  // the loaded data add-ons, no core data file.
  TBoringLogData() = default;
  TBoringLogData(const TBoringLogData&) = default;
  // Member by member, in member order.
  TBoringLogData& operator=(const TBoringLogData&) = default;
  // Takes the other's header and lists over (the add-on data objects are shared, as a copy
  // shares them); the other is left valid but unspecified.
  TBoringLogData(TBoringLogData&&) = default;
  TBoringLogData& operator=(TBoringLogData&&) = default;
  virtual ~TBoringLogData() = default;

  TBoringVersion Version{0};
  TBoringLogInfo Info;
  TBoringLogDataLists DataLists;
  TAdditionalDataStore AdditionalData;
  // The element "core_data_file" of the extended exchange XML: the core photo data file of the
  // boring.
  QString CoreDataFile;
};
