/*
 * Reads the sections of one data element into the item lists by calling the section readers in a
 * fixed order, choosing by format version and by public or extended form which reader and which
 * section names apply. One element reader is handed through all of them, together with a context
 * that refers to the lists, the version and the form. What the public form splits into separate
 * depth-and-value sections is first collected in local vectors and joined into records after the
 * sort. The results of the single readers are not used; the returned value is that of the closing
 * check.
 */
#include "Bedioreaddata.h"

#include "Bedioreaddata_core.h"
#include "Bedioreaddata_descriptions.h"
#include "Bedioreaddata_layers.h"
#include "Bedioreadtests.h"
#include "Boriohelper.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

// The longer names apply from version 301 on, while kind 0 has the same pair throughout. Kind 2
// gives 割れ目区分判定表 and 割れ目区分 at version 300, but 割れ目の状態区分判定表 and 割れ目の状態区分 at 400. A kind outside 0
// to 4 gives two empty names.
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
  TBedSectionContext context{lists, version, extended};
  TBorElementReader reader(data);
  std::vector<TDepthIntObject> drillingSpeeds;
  std::vector<TDepthIntObject> coreRecoveries;
  std::vector<TDepthIntObject> maxCoreLengths;
  std::vector<TDepthIntObject> rqds;
  const int v = version.Version;

  // Layers.
  switch (v) {
    case 110: ReadGeologicalDivisions(context, reader); break;
    case 200:
    case 201:
    case 210: ReadSoilRockTypes(context, reader); break;
    case 300: ReadRockSoilDivisions(context, reader); break;
    case 400: ReadEngineeringGeologyNames(context, reader); break;
    // The versions are compared exactly, so one that is not listed reads no layers here, while the
    // sections below are still read.
    default: break;
  }

  // Descriptions and tests.
  if (v == 110) {
    ReadColourTones110(context, reader);
  } else {
    ReadColourTones(context, reader);
  }
  ReadObservationRemarks(context, reader);
  ReadObservationFrameLines(context, reader);
  ReadSPTTests(context, reader);
  ReadSPTDetails(context, reader);
  ReadLugeonTests(context, reader);
  ReadLugeonDetails(context, reader);
  ReadDensityConsistencies(context, reader);

  // The five judgement tables with their classes.
  std::vector<TBoringLogTable>* tables[] = {&lists.HardnessTable, &lists.CoreShapeTable, &lists.CrackTable,
                                            &lists.WeatheringTable, &lists.AlterationTable};
  // The index joins these pointers with the tables above and with the kinds of
  // BedClassSectionNames, so the three orders must change together.
  std::vector<TDepthIntObject>* classes[] = {&lists.HardnessClasses, &lists.CoreShapeClasses, &lists.CrackClasses,
                                             &lists.WeatheringClasses, &lists.AlterationClasses};
  for (int kind = 0; kind < 5; ++kind) {
    const TBedClassSectionNames names = BedClassSectionNames(kind, v);
    ReadJudgementTableRows(context, reader, names.Table, *tables[kind]);
    ReadDepthClasses(context, reader, names.Classes, *classes[kind]);
  }
  // Crushing stays out of the loop because its tables hold rows with several descriptions and its
  // classes have an upper depth as well as a lower one.
  ReadCrushingJudgementTable(context, reader);
  ReadCrushingDegrees(context, reader);

  // In-situ tests, samples, geology.
  ReadLoadingTests(context, reader);
  ReadPermeabilityTests(context, reader);
  ReadPSWaveTests(context, reader, u"P波試験"_s, lists.PWaves);
  ReadPSWaveTests(context, reader, u"S波試験"_s, lists.SWaves);
  ReadOtherSiteTests(context, reader);
  ReadSamplings(context, reader);
  if (v == 110) SkipSoilTestResults(context, reader);
  ReadGroundClassifications(context, reader);
  ReadGeologicalAges(context, reader);
  ReadFormations(context, reader);

  // Water levels, drilling progress, hole protection and core drilling.
  // The extended writer gives every version the later layout of these two sections.
  const bool public110 = v == 110 && !extended;
  if (public110) {
    ReadWaterLevels110(context, reader);
  } else {
    ReadWaterLevels(context, reader);
  }
  if (public110) {
    ReadDrillingProgress110(context, reader);
  } else {
    ReadDrillingProgress(context, reader);
  }
  // In version 110 the supplied fluid is part of each hole protection entry, so
  // ReadHoleProtection110 fills the water supply list too and the separate sections of the other
  // branch are not read.
  if (v == 110) {
    ReadHoleProtection110(context, reader);
  } else {
    ReadHoleProtection(context, reader);
    if (extended) {
      ReadCoreDrillingInfo(context, reader);
    } else {
      ReadDrillingSpeeds(context, reader, drillingSpeeds);
    }
    ReadTubeBits(context, reader);
    ReadPressingConditions(context, reader);
    ReadRotationSpeeds(context, reader);
    ReadWaterSupplies(context, reader);
  }
  ReadFaultZones(context, reader);

  // Sections of version 200 and later.
  if (v >= 200) {
    if (extended) {
      ReadCoreLengthInfo(context, reader);
    } else {
      ReadCoreRecoveries(context, reader, coreRecoveries);
      ReadMaxCoreLengths(context, reader, maxCoreLengths);
      ReadRQDs(context, reader, rqds);
    }
    if (v == 400) ReadCoreMasses(context, reader);
    ReadRockClassJudgementTable(context, reader);
    ReadRockClasses(context, reader);
    ReadProtectionTubes(context, reader);
    ReadMeasuringEquipment(context, reader);
    ReadGroundwaterLoggings(context, reader);
    if (v > 300) {
      ReadTracerLoggingDetails(context, reader);
    } else {
      ReadGroundwaterLoggingDetails(context, reader);
    }
    ReadGroundwaterLoggingResults(context, reader);
    ReadRemarks(context, reader);
  }
  ReadFreeInfo(context, reader);

  lists.SortByDepth();
  // The public form's split core sections join after the sort.
  if (!extended) {
    // Each merge replaces its whole target list, so running it for the extended form would wipe
    // out what ReadCoreLengthInfo and ReadCoreDrillingInfo have read. For version 110 the four
    // vectors are empty and so are both results. The joined records come out in depth order
    // without another sort.
    MergeCoreLengthInfo(context, maxCoreLengths, rqds);
    MergeCoreDrillingInfo(context, drillingSpeeds, coreRecoveries);
  }
  return reader.CheckNoExtra();
}
