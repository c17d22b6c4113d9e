#pragma once
// Reading the data sections of an exchange document from コア情報 into the document's item
// lists: the section context every section routine receives, and the frame that calls the
// section readers in the fixed order of the format with its version and form gates, the
// temporary lists of the public form's split sections, the sort after reading and the merges.
//
// The section readers live in the section units. Each registers itself in BedDataReaders()
// (see TBedDataReaders); a section whose reader is not registered is passed over and every
// other section is read as usual.

#include <QString>

#include <vector>

#include "Boringlogdata.h"

class TZrXmlNode;
class TBorElementReader;

// What every data-section routine works on. Made on the stack of ReadBedData or WriteBedData;
// owns nothing.
struct TBedSectionContext {
  TBoringLogDataLists& Lists;
  const TBoringVersion& Version;
  bool Extended;  // the suite's extended form
  // Writing only: the format version number the document's values were read in (0 when not
  // known), for the writers whose stored scale follows the form they were read from.
  int DocumentVersion = 0;
};

// Section readers: the context and the element reader over コア情報 (lookup by name); some
// take a section name and the list to fill, or a temporary list of the public form. Results
// are not examined.
using TBedSectionReader = bool (*)(TBedSectionContext& context, TBorElementReader& data);
using TBedTableReader = bool (*)(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                                 std::vector<TBoringLogTable>& table);
using TBedDepthClassReader = bool (*)(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                                      std::vector<TDepthIntObject>& classes);
using TBedPSWaveReader = bool (*)(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                                  std::vector<TPSWave>& waves);
using TBedTemporaryReader = bool (*)(TBedSectionContext& context, TBorElementReader& data,
                                     std::vector<TDepthIntObject>& temporary);
// Rebuilds a document list from two temporary lists after the sort.
using TBedMerge = bool (*)(TBedSectionContext& context, std::vector<TDepthIntObject>& first,
                           std::vector<TDepthIntObject>& second);

// The section readers in the order of the frame. Null entries are skipped.
struct TBedDataReaders {
  // layer section, one per version
  TBedSectionReader ReadGeologicalDivisions = nullptr;      // 110: 地質区分
  TBedSectionReader ReadSoilRockTypes = nullptr;            // 200, 201, 210: 土質岩種区分
  TBedSectionReader ReadRockSoilDivisions = nullptr;        // 300: 岩石土区分
  TBedSectionReader ReadEngineeringGeologyNames = nullptr;  // 400: 工学的地質区分名現場土質名
  // descriptions
  TBedSectionReader ReadColourTones110 = nullptr;
  TBedSectionReader ReadColourTones = nullptr;              // 色調
  TBedSectionReader ReadObservationRemarks = nullptr;       // 観察記事
  TBedSectionReader ReadObservationFrameLines = nullptr;    // 観察記事枠線
  // tests
  TBedSectionReader ReadSPTTests = nullptr;                 // 標準貫入試験
  TBedSectionReader ReadSPTDetails = nullptr;               // 標準貫入試験詳細データ
  TBedSectionReader ReadLugeonTests = nullptr;              // ルジオン試験
  TBedSectionReader ReadLugeonDetails = nullptr;            // ルジオン試験詳細データ
  TBedSectionReader ReadDensityConsistencies = nullptr;     // 相対密度稠度
  // core classification: five table/class pairs, then crushing
  TBedTableReader ReadJudgementTableRows = nullptr;
  TBedDepthClassReader ReadDepthClasses = nullptr;
  TBedSectionReader ReadCrushingJudgementTable = nullptr;   // 破砕度判定表
  TBedSectionReader ReadCrushingDegrees = nullptr;          // 破砕度
  // in-situ tests
  TBedSectionReader ReadLoadingTests = nullptr;
  TBedSectionReader ReadPermeabilityTests = nullptr;        // 透水試験
  TBedPSWaveReader ReadPSWaveTests = nullptr;               // P波試験, S波試験
  TBedSectionReader ReadOtherSiteTests = nullptr;           // その他原位置試験
  // samples and geology
  TBedSectionReader ReadSamplings = nullptr;
  TBedSectionReader SkipSoilTestResults = nullptr;          // 110: 土質試験結果
  TBedSectionReader ReadGroundClassifications = nullptr;
  TBedSectionReader ReadGeologicalAges = nullptr;           // 地質時代
  TBedSectionReader ReadFormations = nullptr;
  // water and drilling records
  TBedSectionReader ReadWaterLevels110 = nullptr;
  TBedSectionReader ReadWaterLevels = nullptr;              // 孔内水位
  TBedSectionReader ReadDrillingProgress110 = nullptr;
  TBedSectionReader ReadDrillingProgress = nullptr;         // 掘削工程 / 削孔工程
  TBedSectionReader ReadHoleProtection110 = nullptr;
  TBedSectionReader ReadHoleProtection = nullptr;           // 孔径孔壁保護
  TBedSectionReader ReadCoreDrillingInfo = nullptr;         // extended: コア掘進情報
  TBedTemporaryReader ReadDrillingSpeeds = nullptr;         // public: 掘進速度 / 削孔速度
  TBedSectionReader ReadTubeBits = nullptr;                 // コアチューブビット
  TBedSectionReader ReadPressingConditions = nullptr;       // 給圧条件
  TBedSectionReader ReadRotationSpeeds = nullptr;           // 回転数
  TBedSectionReader ReadWaterSupplies = nullptr;            // 送水条件
  TBedSectionReader ReadFaultZones = nullptr;
  // version 200 and later
  TBedSectionReader ReadCoreLengthInfo = nullptr;           // extended: コア長情報
  TBedTemporaryReader ReadCoreRecoveries = nullptr;         // public: コア採取率
  TBedTemporaryReader ReadMaxCoreLengths = nullptr;         // public: 最大コア長
  TBedTemporaryReader ReadRQDs = nullptr;                   // public: RQD
  TBedSectionReader ReadCoreMasses = nullptr;               // 400: コア質量
  TBedSectionReader ReadRockClassJudgementTable = nullptr;  // 岩級区分判定表
  TBedSectionReader ReadRockClasses = nullptr;              // 岩級区分
  TBedSectionReader ReadProtectionTubes = nullptr;          // 保孔管
  TBedSectionReader ReadMeasuringEquipment = nullptr;       // 計測機器
  TBedSectionReader ReadGroundwaterLoggings = nullptr;
  TBedSectionReader ReadTracerLoggingDetails = nullptr;     // above 300
  TBedSectionReader ReadGroundwaterLoggingDetails = nullptr;
  TBedSectionReader ReadGroundwaterLoggingResults = nullptr;
  TBedSectionReader ReadRemarks = nullptr;                  // 備考
  // every version
  TBedSectionReader ReadFreeInfo = nullptr;                 // フリー情報
  // public form, after the sort: (maximum core lengths, RQD values), (drilling speeds, core recoveries)
  TBedMerge MergeCoreLengthInfo = nullptr;
  TBedMerge MergeCoreDrillingInfo = nullptr;
};

// The process-wide table. Section units register their readers from a static initialiser of
// their own, for example:
//   const bool kRegistered = [] { BedDataReaders().ReadSPTTests = &ReadSPTTests; return true; }();
TBedDataReaders& BedDataReaders();

// The names of the five judgement-table/class pairs by version (up to 300, from 301).
struct TBedClassSectionNames {
  QString Table;
  QString Classes;
};
// Kind 0 hardness, 1 core shape, 2 crack state, 3 weathering, 4 alteration.
TBedClassSectionNames BedClassSectionNames(int kind, int version);

// Reads every section of the data element into the lists (null: no element, nothing read),
// sorts the depth-keyed lists and, in the public form, merges the split core sections.
// Always true.
bool ReadBedData(TZrXmlNode* data, TBoringLogDataLists& lists, const TBoringVersion& version, bool extended);
