#include "Bediowritedata.h"

#include <algorithm>
#include <utility>

#include "Boriohelper.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

constinit TBedDataWriters gDataWriters{};

template <typename Fn, typename... Args>
void Call(Fn writer, Args&&... args) {
  if (writer != nullptr) writer(std::forward<Args>(args)...);
}

}  // namespace

QString DepthText(const TDepth& depth) { return depth.FormatDecimals(2); }

TBedDataWriters& BedDataWriters() { return gDataWriters; }

bool WriteBedData(TZrXmlNode* root, TBoringLogDataLists& lists, const TBoringVersion& version, bool extended,
                  int documentVersion) {
  const TBedDataWriters& w = gDataWriters;
  TBedSectionContext context{lists, version, extended, documentVersion};
  TZrXmlNode* data = root->AddChild(u"コア情報"_s);
  std::vector<TDepthIntObject> drillingSpeeds;
  std::vector<TDepthIntObject> coreRecoveries;
  std::vector<TDepthIntObject> maxCoreLengths;
  std::vector<TDepthIntObject> rqds;
  const int v = version.Version;

  Call(w.SplitCoreLengthInfo, context, maxCoreLengths, rqds);
  Call(w.SplitCoreDrillingInfo, context, drillingSpeeds, coreRecoveries);

  Call(w.WriteLayerSection, context, data);
  std::stable_sort(lists.ColorTones.begin(), lists.ColorTones.end());
  Call(v == 110 ? w.WriteColourTones110 : w.WriteColourTones, context, data);
  Call(w.WriteObservationRemarks, context, data);
  Call(w.WriteObservationFrameLines, context, data);
  std::stable_sort(lists.SPTs.begin(), lists.SPTs.end());
  Call(v <= 300 ? w.WriteSPTTests10cm : w.WriteSPTTests100mm, context, data);
  Call(w.WriteSPTDetails, context, data);
  Call(w.WriteLugeonTests, context, data);
  Call(w.WriteLugeonDetails, context, data);
  Call(w.WriteDensityConsistencies, context, data);

  Call(w.WriteJudgementTableRows, context, data, u"硬軟区分判定表"_s, lists.HardnessTable);
  Call(w.WriteDepthClasses, context, data, u"硬軟区分"_s, lists.HardnessClasses);
  Call(w.WriteCoreShapeJudgementTable, context, data);
  Call(w.WriteCoreShapeClasses, context, data);
  Call(w.WriteCrackJudgementTable, context, data);
  Call(w.WriteCrackClasses, context, data);
  Call(w.WriteWeatheringJudgementTable, context, data);
  Call(w.WriteWeatheringClasses, context, data);
  Call(w.WriteAlterationJudgementTable, context, data);
  Call(w.WriteAlterationClasses, context, data);
  if (v >= 301) Call(w.WriteExtraJudgementTables, context, data, u"破砕度判定表"_s, lists.CrushingDegreeTables);
  if (v == 400) Call(w.WriteRangeClasses, context, data, u"破砕度"_s, lists.CrushingDegrees);

  Call(w.WriteLoadingTests, context, data);
  Call(w.WritePermeabilityTests, context, data);
  Call(w.WritePSWaveTests, context, data, u"P波試験"_s, lists.PWaves);
  Call(w.WritePSWaveTests, context, data, u"S波試験"_s, lists.SWaves);
  Call(w.WriteOtherSiteTests, context, data);
  Call(w.WriteSamplings, context, data);
  Call(w.WriteGroundClassifications, context, data);
  Call(w.WriteGeologicalAges, context, data);
  Call(w.WriteFormations, context, data);

  const bool public110 = !extended && v == 110;
  std::stable_sort(lists.DateWaterInfos.begin(), lists.DateWaterInfos.end());
  Call(public110 ? w.WriteWaterLevels110 : w.WriteWaterLevels, context, data);
  std::stable_sort(lists.DateDrillingInfos.begin(), lists.DateDrillingInfos.end());
  Call(public110 ? w.WriteDrillingProgress110 : w.WriteDrillingProgress, context, data);

  if (v <= 199) {
    Call(w.WriteHoleProtection110, context, data);
  } else {
    Call(w.WriteHoleProtection, context, data);
    if (extended) {
      Call(w.WriteCoreDrillingInfo, context, data);
    } else {
      Call(w.WriteDrillingSpeeds, context, data, drillingSpeeds);
    }
    Call(w.WriteTubeBits, context, data);
    Call(w.WritePressingConditions, context, data);
    Call(w.WriteRotationSpeeds, context, data);
    Call(w.WriteWaterSupplies, context, data);
  }
  Call(w.WriteFaultZones, context, data);

  if (v >= 200) {
    if (extended) {
      Call(w.WriteCoreLengthInfo, context, data);
    } else {
      Call(w.WriteCoreRecoveries, context, data, coreRecoveries);
      Call(w.WriteMaxCoreLengths, context, data, maxCoreLengths);
      Call(w.WriteRQDs, context, data, rqds);
    }
    if (v == 400) Call(w.WriteCoreMasses, context, data);
    Call(w.WriteExtraJudgementTables, context, data, u"岩級区分判定表"_s, lists.RockClassTables);
    Call(w.WriteDepthClasses, context, data, u"岩級区分"_s, lists.RockClasses);
    Call(w.WriteProtectionTubes, context, data);
    Call(w.WriteMeasuringEquipment, context, data);
    Call(w.WriteGroundwaterLoggings, context, data);
    std::stable_sort(lists.GroundwaterFlowDetails.begin(), lists.GroundwaterFlowDetails.end());
    Call(v <= 399 ? w.WriteGroundwaterLoggingDetails : w.WriteTracerLoggingDetails, context, data);
    Call(w.WriteGroundwaterLoggingResults, context, data);
    Call(w.WriteRemarks, context, data);
  }

  // Free information comes last in every version, one element per text, empty ones included.
  for (const QString& text : lists.FreeInfos) AddTextElement(data, u"フリー情報"_s, text);
  return true;
}
