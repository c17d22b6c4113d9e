/*
 * Builds the コア情報 element by running the section writers in one fixed sequence, so the order of
 * the calls is the order of the sections in the output. The version number and the extended flag
 * choose between alternative writers and leave out sections a version does not have. The lists,
 * version and flags travel in one context object that each section writer receives with the parent
 * element. Lists ordered by date, and a few others, are sorted here just before use, while the
 * depth lists of the core sections are sorted by their own writers.
 */
#include "Bediowritedata.h"

#include <algorithm>

#include "Bediowritedata_core.h"
#include "Bediowritedata_descriptions.h"
#include "Bediowritedata_layers.h"
#include "Bediowritetests.h"
#include "Boriohelper.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

QString DepthText(const TDepth& depth) { return depth.FormatDecimals(2); }

bool WriteBedData(TZrXmlNode* root, TBoringLogDataLists& lists, const TBoringVersion& version, bool extended,
                  int documentVersion) {
  TBedSectionContext context{lists, version, extended, documentVersion};
  TZrXmlNode* data = root->AddChild(u"コア情報"_s);
  std::vector<TDepthIntObject> drillingSpeeds;
  std::vector<TDepthIntObject> coreRecoveries;
  std::vector<TDepthIntObject> maxCoreLengths;
  std::vector<TDepthIntObject> rqds;
  const int v = version.Version;

  // Both splits run whatever the version, but their four lists are written only in the public form
  // from version 200 on. They take the records in stored order; the writers further down sort each
  // list by depth.
  SplitCoreLengthInfo(context, maxCoreLengths, rqds);
  SplitCoreDrillingInfo(context, drillingSpeeds, coreRecoveries);

  WriteLayerSection(context, data);
  // A stable sort keeps entries that compare equal in their stored order, so writing the same
  // document again does not shuffle them.
  std::stable_sort(lists.ColorTones.begin(), lists.ColorTones.end());
  if (v == 110) {
    WriteColourTones110(context, data);
  } else {
    WriteColourTones(context, data);
  }
  WriteObservationRemarks(context, data);
  WriteObservationFrameLines(context, data);
  std::stable_sort(lists.SPTs.begin(), lists.SPTs.end());
  // Version 300 still takes the 10 cm form; 301 is the first to take the 100 mm form.
  if (v <= 300) {
    WriteSPTTests10cm(context, data);
  } else {
    WriteSPTTests100mm(context, data);
  }
  WriteSPTDetails(context, data);
  WriteLugeonTests(context, data);
  WriteLugeonDetails(context, data);
  WriteDensityConsistencies(context, data);

  WriteJudgementTableRows(context, data, u"硬軟区分判定表"_s, lists.HardnessTable);
  WriteDepthClasses(context, data, u"硬軟区分"_s, lists.HardnessClasses);
  WriteCoreShapeJudgementTable(context, data);
  WriteCoreShapeClasses(context, data);
  WriteCrackJudgementTable(context, data);
  WriteCrackClasses(context, data);
  WriteWeatheringJudgementTable(context, data);
  WriteWeatheringClasses(context, data);
  WriteAlterationJudgementTable(context, data);
  WriteAlterationClasses(context, data);
  if (v >= 301) WriteExtraJudgementTables(context, data, u"破砕度判定表"_s, lists.CrushingDegreeTables);
  if (v == 400) WriteRangeClasses(context, data, u"破砕度"_s, lists.CrushingDegrees);

  WriteLoadingTests(context, data);
  WritePermeabilityTests(context, data);
  WritePSWaveTests(context, data, u"P波試験"_s, lists.PWaves);
  WritePSWaveTests(context, data, u"S波試験"_s, lists.SWaves);
  WriteOtherSiteTests(context, data);
  WriteSamplings(context, data);
  WriteGroundClassifications(context, data);
  WriteGeologicalAges(context, data);
  WriteFormations(context, data);

  // An extended document of version 110 keeps the newer layout for water levels and drilling
  // progress, so both conditions are needed.
  const bool public110 = !extended && v == 110;
  std::stable_sort(lists.DateWaterInfos.begin(), lists.DateWaterInfos.end());
  // The 110 writer also searches the drilling progress list, which at this point is still in
  // stored order because its sort follows below.
  if (public110) {
    WriteWaterLevels110(context, data);
  } else {
    WriteWaterLevels(context, data);
  }
  std::stable_sort(lists.DateDrillingInfos.begin(), lists.DateDrillingInfos.end());
  if (public110) {
    WriteDrillingProgress110(context, data);
  } else {
    WriteDrillingProgress(context, data);
  }

  if (v <= 199) {
    WriteHoleProtection110(context, data);
  } else {
    WriteHoleProtection(context, data);
    // The extended form keeps speed and recovery together in one record. The public form writes
    // the speeds here and the recoveries only after the fault zones.
    if (extended) {
      WriteCoreDrillingInfo(context, data);
    } else {
      WriteDrillingSpeeds(context, data, drillingSpeeds);
    }
    WriteTubeBits(context, data);
    WritePressingConditions(context, data);
    WriteRotationSpeeds(context, data);
    WriteWaterSupplies(context, data);
  }
  WriteFaultZones(context, data);

  // Up to version 199 the document ends with the fault zones, followed only by the free
  // information.
  if (v >= 200) {
    if (extended) {
      WriteCoreLengthInfo(context, data);
    } else {
      WriteCoreRecoveries(context, data, coreRecoveries);
      WriteMaxCoreLengths(context, data, maxCoreLengths);
      WriteRQDs(context, data, rqds);
    }
    if (v == 400) WriteCoreMasses(context, data);
    WriteExtraJudgementTables(context, data, u"岩級区分判定表"_s, lists.RockClassTables);
    WriteDepthClasses(context, data, u"岩級区分"_s, lists.RockClasses);
    WriteProtectionTubes(context, data);
    WriteMeasuringEquipment(context, data);
    WriteGroundwaterLoggings(context, data);
    std::stable_sort(lists.GroundwaterFlowDetails.begin(), lists.GroundwaterFlowDetails.end());
    if (v <= 399) {
      WriteGroundwaterLoggingDetails(context, data);
    } else {
      WriteTracerLoggingDetails(context, data);
    }
    WriteGroundwaterLoggingResults(context, data);
    WriteRemarks(context, data);
  }

  // Free information comes last in every version, one element per text, empty ones included.
  for (const QString& text : lists.FreeInfos) AddTextElement(data, u"フリー情報"_s, text);
  return true;
}
