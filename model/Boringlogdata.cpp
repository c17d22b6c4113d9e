/*
 * Puts a document's item lists in order, empties them, and draws (depth, value) series from them.
 * The series methods walk their source list front to back without sorting, so they rely on
 * SortByDepth for depth order. They leave the lists unchanged and write to the caller's vector,
 * which they empty first. Recovery rates and drilling speeds come from DrillingCoreInfos, RQDs and
 * maximum core lengths from CoreLengthInfos.
 */
#include "Boringlogdata.h"

#include <algorithm>

namespace {

// Stable sort by the items' own less-than: equal items keep their order. A list read in
// order (the usual case) is left as it is, without the sort's buffer and moves.
template <class T>
void SortList(std::vector<T>& list) {
  const auto less = [](const T& a, const T& b) { return a < b; };
  if (!std::is_sorted(list.begin(), list.end(), less)) std::stable_sort(list.begin(), list.end(), less);
}

}  // namespace

// LugeonSteps, the judgement tables and FreeInfos are left out and keep their order. The tables
// depend on it, since a layer item refers to the first row with its code. A new list must be added
// here by hand to be sorted.
void TBoringLogDataLists::SortByDepth() {
  SortList(RockSoils);
  SortList(ColorTones);
  SortList(ObservationNotes);
  SortList(ObservationLines);
  SortList(SPTs);
  SortList(SPTDetails);
  SortList(Lugeons);
  SortList(DensityConsistencies);
  SortList(HardnessClasses);
  SortList(CoreShapeClasses);
  SortList(CrackClasses);
  SortList(WeatheringClasses);
  SortList(AlterationClasses);
  SortList(CrushingDegrees);
  SortList(RockClasses);
  SortList(PoreLoadings);
  SortList(Permeabilities);
  SortList(PWaves);
  SortList(SWaves);
  SortList(SiteTests);
  SortList(Samplings);
  SortList(GroundClassifications);
  SortList(GeologicalAges);
  SortList(Formations);
  // Dates compare as text: "2024-10-01" sorts before "2024-9-30" because '1' is below '9', so
  // calendar order needs zero-padded dates.
  SortList(DateWaterInfos);
  SortList(DateDrillingInfos);
  SortList(PoreSizeProtections);
  SortList(DrillingCoreInfos);
  SortList(TubeBits);
  SortList(PressingConditions);
  SortList(RotationSpeeds);
  SortList(WaterSupplies);
  SortList(FaultFractureClasses);
  SortList(CoreLengthInfos);
  SortList(CoreMasses);
  SortList(ProtectionTubes);
  SortList(MeasuringEquipments);
  SortList(GroundwaterFlows);
  SortList(GroundwaterFlowDetails);
  SortList(GroundwaterFlowResults);
  SortList(Remarks);
}

// Replacing the whole object also covers lists added later; pointers and references to items are
// invalid afterwards.
void TBoringLogDataLists::Clear() { *this = TBoringLogDataLists(); }

void TBoringLogDataLists::GetDrillingSpeeds(std::vector<TDepthIntObject>& out, bool depthRequired) const {
  out.clear();
  for (const TDrillingCoreInfo& run : DrillingCoreInfos) {
    if (run.DrillingSpeed.IsNoValue()) continue;
    if (depthRequired && run.Depth.IsNoValue()) continue;
    TDepthIntObject speed;
    speed.Depth = run.Depth;
    speed.Value = run.DrillingSpeed.GetValue();
    out.push_back(speed);
  }
}

namespace {

template <typename TItem, typename TValueOf>
void CopyDepthValues(const std::vector<TItem>& items, std::vector<TDepthIntObject>& list, bool depthRequired,
                     bool skipUnset, TValueOf valueOf) {
  list.clear();
  for (const TItem& item : items) {
    if (depthRequired && item.Depth.IsNoValue()) continue;
    const TTaggedInt& value = valueOf(item);
    // With skipUnset false the unset mark goes through as a value: of two items, one with 80 and
    // one unset, GetRQDs returns both, while GetCoreRecoveryRates would return one.
    if (skipUnset && value.IsNoValue()) continue;
    TDepthIntObject o;
    o.Depth = item.Depth;
    o.Value = value.GetValue();
    list.push_back(o);
  }
}

}  // namespace

void TBoringLogDataLists::GetRQDs(std::vector<TDepthIntObject>& list, bool depthRequired) const {
  CopyDepthValues(CoreLengthInfos, list, depthRequired, false,
                  [](const TCoreLengthInfo& c) -> const TTaggedInt& { return c.RQD; });
}

void TBoringLogDataLists::GetMaxCoreLengths(std::vector<TDepthIntObject>& list, bool depthRequired) const {
  CopyDepthValues(CoreLengthInfos, list, depthRequired, false,
                  [](const TCoreLengthInfo& c) -> const TTaggedInt& { return c.MaxCoreLength; });
}

void TBoringLogDataLists::GetCoreRecoveryRates(std::vector<TDepthIntObject>& list, bool depthRequired) const {
  CopyDepthValues(DrillingCoreInfos, list, depthRequired, true,
                  [](const TDrillingCoreInfo& c) -> const TTaggedInt& { return c.CoreRecovery; });
}
