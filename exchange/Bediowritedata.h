#pragma once
// Writing the data sections of an exchange document: the frame appends コア情報 to the root
// and calls the section writers in the fixed order of the format with its version and form
// gates, sorts the five lists the format wants in order, splits the core records into the
// temporary lists of the public form and writes the free information last.
//
// The section writers live in the section units and register themselves in BedDataWriters();
// a section whose writer is not registered is left out and every other one is written.

#include <QString>

#include <vector>

#include "Bedioreaddata.h"

class TZrXmlNode;

// The text of a depth element in every section writer: metres with two decimals.
QString DepthText(const TDepth& depth);

// Section writers: the context and the data element コア情報; some take a section name and
// a list, or a temporary list of the public form. Writers never fail.
using TBedSectionWriter = bool (*)(TBedSectionContext& context, TZrXmlNode* data);
using TBedTableWriter = bool (*)(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                                 std::vector<TBoringLogTable>& table);
using TBedDepthClassWriter = bool (*)(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                                      std::vector<TDepthIntObject>& classes);
using TBedExtraTableWriter = bool (*)(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                                      std::vector<TExtraTable>& tables);
using TBedRangeClassWriter = bool (*)(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                                      std::vector<TRangeDepthIntObject>& classes);
using TBedPSWaveWriter = bool (*)(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                                  std::vector<TPSWave>& waves);
using TBedTemporaryWriter = bool (*)(TBedSectionContext& context, TZrXmlNode* data,
                                     std::vector<TDepthIntObject>& temporary);
// Fills two temporary lists from a document list (both run before writing, in either form).
using TBedSplit = bool (*)(TBedSectionContext& context, std::vector<TDepthIntObject>& first,
                           std::vector<TDepthIntObject>& second);

// The section writers in the order of the frame. Null entries are skipped.
struct TBedDataWriters {
  // (maximum core lengths, RQD values), then (drilling speeds, core recoveries)
  TBedSplit SplitCoreLengthInfo = nullptr;
  TBedSplit SplitCoreDrillingInfo = nullptr;
  TBedSectionWriter WriteLayerSection = nullptr;  // picks its section by version
  TBedSectionWriter WriteColourTones110 = nullptr;
  TBedSectionWriter WriteColourTones = nullptr;
  TBedSectionWriter WriteObservationRemarks = nullptr;
  TBedSectionWriter WriteObservationFrameLines = nullptr;
  TBedSectionWriter WriteSPTTests10cm = nullptr;   // up to 300
  TBedSectionWriter WriteSPTTests100mm = nullptr;  // above 300
  TBedSectionWriter WriteSPTDetails = nullptr;
  TBedSectionWriter WriteLugeonTests = nullptr;
  TBedSectionWriter WriteLugeonDetails = nullptr;
  TBedSectionWriter WriteDensityConsistencies = nullptr;
  TBedTableWriter WriteJudgementTableRows = nullptr;  // 硬軟区分判定表
  TBedDepthClassWriter WriteDepthClasses = nullptr;   // 硬軟区分, 岩級区分
  TBedSectionWriter WriteCoreShapeJudgementTable = nullptr;
  TBedSectionWriter WriteCoreShapeClasses = nullptr;
  TBedSectionWriter WriteCrackJudgementTable = nullptr;
  TBedSectionWriter WriteCrackClasses = nullptr;
  TBedSectionWriter WriteWeatheringJudgementTable = nullptr;
  TBedSectionWriter WriteWeatheringClasses = nullptr;
  TBedSectionWriter WriteAlterationJudgementTable = nullptr;
  TBedSectionWriter WriteAlterationClasses = nullptr;
  TBedExtraTableWriter WriteExtraJudgementTables = nullptr;  // 破砕度判定表, 岩級区分判定表
  TBedRangeClassWriter WriteRangeClasses = nullptr;          // 破砕度
  TBedSectionWriter WriteLoadingTests = nullptr;
  TBedSectionWriter WritePermeabilityTests = nullptr;
  TBedPSWaveWriter WritePSWaveTests = nullptr;  // P波試験, S波試験
  TBedSectionWriter WriteOtherSiteTests = nullptr;
  TBedSectionWriter WriteSamplings = nullptr;
  TBedSectionWriter WriteGroundClassifications = nullptr;
  TBedSectionWriter WriteGeologicalAges = nullptr;
  TBedSectionWriter WriteFormations = nullptr;
  TBedSectionWriter WriteWaterLevels110 = nullptr;  // public 110; reads the drilling progress too
  TBedSectionWriter WriteWaterLevels = nullptr;
  TBedSectionWriter WriteDrillingProgress110 = nullptr;
  TBedSectionWriter WriteDrillingProgress = nullptr;
  TBedSectionWriter WriteHoleProtection110 = nullptr;  // up to 199
  TBedSectionWriter WriteHoleProtection = nullptr;
  TBedSectionWriter WriteCoreDrillingInfo = nullptr;     // extended
  TBedTemporaryWriter WriteDrillingSpeeds = nullptr;     // public
  TBedSectionWriter WriteTubeBits = nullptr;
  TBedSectionWriter WritePressingConditions = nullptr;
  TBedSectionWriter WriteRotationSpeeds = nullptr;
  TBedSectionWriter WriteWaterSupplies = nullptr;
  TBedSectionWriter WriteFaultZones = nullptr;
  TBedSectionWriter WriteCoreLengthInfo = nullptr;       // extended
  TBedTemporaryWriter WriteCoreRecoveries = nullptr;     // public
  TBedTemporaryWriter WriteMaxCoreLengths = nullptr;     // public
  TBedTemporaryWriter WriteRQDs = nullptr;               // public
  TBedSectionWriter WriteCoreMasses = nullptr;           // 400
  TBedSectionWriter WriteProtectionTubes = nullptr;
  TBedSectionWriter WriteMeasuringEquipment = nullptr;
  TBedSectionWriter WriteGroundwaterLoggings = nullptr;
  TBedSectionWriter WriteGroundwaterLoggingDetails = nullptr;  // up to 399
  TBedSectionWriter WriteTracerLoggingDetails = nullptr;       // 400 and later
  TBedSectionWriter WriteGroundwaterLoggingResults = nullptr;
  TBedSectionWriter WriteRemarks = nullptr;
};

// The process-wide table; registered like BedDataReaders().
TBedDataWriters& BedDataWriters();

// Appends コア情報 to the root and writes every section into it; reorders the colour tone,
// SPT, water level, drilling progress and groundwater logging detail lists in place.
// Always true.
// `documentVersion` is the version number the document was read in (0 when not known).
bool WriteBedData(TZrXmlNode* root, TBoringLogDataLists& lists, const TBoringVersion& version, bool extended,
                  int documentVersion = 0);
