#include "Bedioreaddata.h"

#include "Boriohelper.h"
#include "Zrxmldata.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constinit TBedDataReaders gDataReaders{};

// Calls a section reader when one is registered.
template <typename Fn, typename... Args>
void Call(Fn reader, Args&&... args) {
  if (reader != nullptr) reader(std::forward<Args>(args)...);
}

}  // namespace

TBedDataReaders& BedDataReaders() { return gDataReaders; }

TBedClassSectionNames BedClassSectionNames(int kind, int version) {
  const bool current = version >= 301;
  switch (kind) {
    case 0: return {u"硬軟区分判定表"_s, u"硬軟区分"_s};
    case 1:
      return current ? TBedClassSectionNames{u"ボーリングコアの形状区分判定表"_s, u"ボーリングコアの形状区分"_s}
                     : TBedClassSectionNames{u"コア形状区分判定表"_s, u"コア形状区分"_s};
    case 2:
      return current ? TBedClassSectionNames{u"割れ目の状態区分判定表"_s, u"割れ目の状態区分"_s}
                     : TBedClassSectionNames{u"割れ目区分判定表"_s, u"割れ目区分"_s};
    case 3:
      return current ? TBedClassSectionNames{u"風化の程度区分判定表"_s, u"風化の程度区分"_s}
                     : TBedClassSectionNames{u"風化区分判定表"_s, u"風化区分"_s};
    case 4:
      return current ? TBedClassSectionNames{u"熱水変質の程度区分判定表"_s, u"熱水変質の程度区分"_s}
                     : TBedClassSectionNames{u"変質区分判定表"_s, u"変質区分"_s};
    default: return {};
  }
}

bool ReadBedData(TZrXmlNode* data, TBoringLogDataLists& lists, const TBoringVersion& version, bool extended) {
  const TBedDataReaders& r = gDataReaders;
  TBedSectionContext context{lists, version, extended};
  TBorElementReader reader(data);
  std::vector<TDepthIntObject> drillingSpeeds;
  std::vector<TDepthIntObject> coreRecoveries;
  std::vector<TDepthIntObject> maxCoreLengths;
  std::vector<TDepthIntObject> rqds;
  const int v = version.Version;

  // Layers.
  switch (v) {
    case 110: Call(r.ReadGeologicalDivisions, context, reader); break;
    case 200:
    case 201:
    case 210: Call(r.ReadSoilRockTypes, context, reader); break;
    case 300: Call(r.ReadRockSoilDivisions, context, reader); break;
    case 400: Call(r.ReadEngineeringGeologyNames, context, reader); break;
    default: break;
  }

  // Descriptions and tests.
  Call(v == 110 ? r.ReadColourTones110 : r.ReadColourTones, context, reader);
  Call(r.ReadObservationRemarks, context, reader);
  Call(r.ReadObservationFrameLines, context, reader);
  Call(r.ReadSPTTests, context, reader);
  Call(r.ReadSPTDetails, context, reader);
  Call(r.ReadLugeonTests, context, reader);
  Call(r.ReadLugeonDetails, context, reader);
  Call(r.ReadDensityConsistencies, context, reader);

  // The five judgement tables with their classes.
  std::vector<TBoringLogTable>* tables[] = {&lists.HardnessTable, &lists.CoreShapeTable, &lists.CrackTable,
                                            &lists.WeatheringTable, &lists.AlterationTable};
  std::vector<TDepthIntObject>* classes[] = {&lists.HardnessClasses, &lists.CoreShapeClasses, &lists.CrackClasses,
                                             &lists.WeatheringClasses, &lists.AlterationClasses};
  for (int kind = 0; kind < 5; ++kind) {
    const TBedClassSectionNames names = BedClassSectionNames(kind, v);
    Call(r.ReadJudgementTableRows, context, reader, names.Table, *tables[kind]);
    Call(r.ReadDepthClasses, context, reader, names.Classes, *classes[kind]);
  }
  Call(r.ReadCrushingJudgementTable, context, reader);
  Call(r.ReadCrushingDegrees, context, reader);

  // In-situ tests, samples, geology.
  Call(r.ReadLoadingTests, context, reader);
  Call(r.ReadPermeabilityTests, context, reader);
  Call(r.ReadPSWaveTests, context, reader, u"P波試験"_s, lists.PWaves);
  Call(r.ReadPSWaveTests, context, reader, u"S波試験"_s, lists.SWaves);
  Call(r.ReadOtherSiteTests, context, reader);
  Call(r.ReadSamplings, context, reader);
  if (v == 110) Call(r.SkipSoilTestResults, context, reader);
  Call(r.ReadGroundClassifications, context, reader);
  Call(r.ReadGeologicalAges, context, reader);
  Call(r.ReadFormations, context, reader);

  // Water levels, drilling progress, hole protection and core drilling.
  // The extended writer gives every version the later layout of these two sections.
  const bool public110 = v == 110 && !extended;
  Call(public110 ? r.ReadWaterLevels110 : r.ReadWaterLevels, context, reader);
  Call(public110 ? r.ReadDrillingProgress110 : r.ReadDrillingProgress, context, reader);
  if (v == 110) {
    Call(r.ReadHoleProtection110, context, reader);
  } else {
    Call(r.ReadHoleProtection, context, reader);
    if (extended) {
      Call(r.ReadCoreDrillingInfo, context, reader);
    } else {
      Call(r.ReadDrillingSpeeds, context, reader, drillingSpeeds);
    }
    Call(r.ReadTubeBits, context, reader);
    Call(r.ReadPressingConditions, context, reader);
    Call(r.ReadRotationSpeeds, context, reader);
    Call(r.ReadWaterSupplies, context, reader);
  }
  Call(r.ReadFaultZones, context, reader);

  // Sections of version 200 and later.
  if (v >= 200) {
    if (extended) {
      Call(r.ReadCoreLengthInfo, context, reader);
    } else {
      Call(r.ReadCoreRecoveries, context, reader, coreRecoveries);
      Call(r.ReadMaxCoreLengths, context, reader, maxCoreLengths);
      Call(r.ReadRQDs, context, reader, rqds);
    }
    if (v == 400) Call(r.ReadCoreMasses, context, reader);
    Call(r.ReadRockClassJudgementTable, context, reader);
    Call(r.ReadRockClasses, context, reader);
    Call(r.ReadProtectionTubes, context, reader);
    Call(r.ReadMeasuringEquipment, context, reader);
    Call(r.ReadGroundwaterLoggings, context, reader);
    Call(v > 300 ? r.ReadTracerLoggingDetails : r.ReadGroundwaterLoggingDetails, context, reader);
    Call(r.ReadGroundwaterLoggingResults, context, reader);
    Call(r.ReadRemarks, context, reader);
  }
  Call(r.ReadFreeInfo, context, reader);

  lists.SortByDepth();
  // The public form's split core sections join after the sort.
  if (!extended) {
    Call(r.MergeCoreLengthInfo, context, maxCoreLengths, rqds);
    Call(r.MergeCoreDrillingInfo, context, drillingSpeeds, coreRecoveries);
  }
  return reader.CheckNoExtra();
}
