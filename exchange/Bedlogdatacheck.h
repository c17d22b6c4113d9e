#pragma once
// The whole-log data check of the editor's "チェック(&H)": one check per item list of a
// collected document, in the order of the document's lists, header first. Every check passes
// each text member of each item through the usable-character check (labelled with the list's
// kind and the row number; a correction raises the corrected flag) and reports each depth
// member deeper than the check depth, when one is set. The Lugeon check also reports points
// without pressure or injection and points whose number no test carries. Findings go to the
// error list; each check answers true when it found nothing.

#include "Boringlogdata.h"

#include <functional>

// The depth the following checks compare depths with (unset: no comparison).
void SetCheckDrillingDepth(const TDepth& depth);
// Clears and reads the flag raised when a check corrected a text of the document.
void ResetCorrectedFlag();
bool WasCorrected();

bool CheckRockSoilSheet(std::vector<TRockSoil>& list, const TBoringVersion& target);
bool CheckColorSheet(std::vector<TDepthTextObject>& list);
bool CheckObservationSheet(std::vector<TRangeDepthTextObject>& list, const TBoringVersion& target);
bool CheckObservationUnderlines(std::vector<TBasicDepthDataObject>& list);
bool CheckSPTSheet(std::vector<TSPT>& list);
bool CheckSPTDetailSheet(std::vector<TSPTDetail>& list);
bool CheckLugeonSheet(std::vector<TLugeon>& tests, std::vector<TLugeonStep>& steps, const TBoringVersion& target);
bool CheckDensityConsistencySheet(std::vector<TDensityConsistency>& list, const TBoringVersion& target);
bool CheckHardnessTable(std::vector<TBoringLogTable>& list, const TBoringVersion& target);
bool CheckCoreShapeTable(std::vector<TBoringLogTable>& list, const TBoringVersion& target);
bool CheckCrackTable(std::vector<TBoringLogTable>& list, const TBoringVersion& target);
bool CheckWeatheringTable(std::vector<TBoringLogTable>& list, const TBoringVersion& target);
bool CheckAlterationTable(std::vector<TBoringLogTable>& list, const TBoringVersion& target);
bool CheckCrushingTable(std::vector<TExtraTable>& list, const TBoringVersion& target);
bool CheckRockClassTable(std::vector<TExtraTable>& list, const TBoringVersion& target);
bool CheckHardnessSheet(std::vector<TDepthIntObject>& list, const TBoringVersion& target);
bool CheckCoreShapeSheet(std::vector<TDepthIntObject>& list, const TBoringVersion& target);
bool CheckCrackSheet(std::vector<TDepthIntObject>& list, const TBoringVersion& target);
bool CheckWeatheringSheet(std::vector<TDepthIntObject>& list, const TBoringVersion& target);
bool CheckAlterationSheet(std::vector<TDepthIntObject>& list, const TBoringVersion& target);
bool CheckCrushingSheet(std::vector<TRangeDepthIntObject>& list, const TBoringVersion& target);
bool CheckRockClassSheet(std::vector<TDepthIntObject>& list, const TBoringVersion& target);
bool CheckLoadingTestSheet(std::vector<TPoreLoading>& list, const TBoringVersion& target);
bool CheckPermeabilitySheet(std::vector<TPermeability>& list);
bool CheckPWaveSheet(std::vector<TPSWave>& list, const TBoringVersion& target);
bool CheckSWaveSheet(std::vector<TPSWave>& list, const TBoringVersion& target);
bool CheckOtherSiteTestSheet(std::vector<TSiteTest>& list);
bool CheckSamplingSheet(std::vector<TSampling>& list, const TBoringVersion& target);
bool CheckEngineeringClassSheet(std::vector<TDepthTextObject>& list, const TBoringVersion& target);
bool CheckGeologicalAgeSheet(std::vector<TGeologicalAge>& list, const TBoringVersion& target);
bool CheckFormationSheet(std::vector<TRangeDepthTextObject>& list, const TBoringVersion& target);
bool CheckDailyWaterLevelSheet(std::vector<TDateWaterInfo>& list, const TBoringVersion& target);
bool CheckDailyDrillingSheet(std::vector<TDateDrillingInfo>& list, const TBoringVersion& target);
bool CheckPoreProtectionSheet(std::vector<TPoreSizeProtection>& list);
bool CheckDrillingWaterSheet(std::vector<TDrillingCoreInfo>& list);
bool CheckTubeBitSheet(std::vector<TTubeBit>& list, const TBoringVersion& target);
bool CheckPressingSheet(std::vector<TPressingCondition>& list);
bool CheckRotationSheet(std::vector<TDepthIntObject>& list);
bool CheckWaterSupplySheet(std::vector<TWaterSupply>& list);
bool CheckFaultSheet(std::vector<TFaultFractureClass>& list, const TBoringVersion& target);
bool CheckMaxCoreRQDSheet(std::vector<TCoreLengthInfo>& list);
bool CheckCoreMassSheet(std::vector<TCoreMass>& list);
bool CheckProtectionTubeSheet(std::vector<TProtectionTube>& list);
bool CheckMeasuringEquipmentSheet(std::vector<TMeasuringEquipment>& list);
bool CheckGroundwaterLoggingSheet(std::vector<TGroundwaterFlow>& tests, std::vector<TGroundwaterFlowDetail>& details);
bool CheckGroundwaterLoggingResults(std::vector<TRangeDepthTextObject>& list);
bool CheckRemarkSheet(std::vector<TRemark>& list);
bool CheckFreeInfoSheet(QStringList& list);

// The whole check of a collected document against the target: the header check, the check
// depth from the header's total drilled length, then every list check in the document's list
// order. `step`, when set, is told each check's name before it runs.
void CheckWholeBedLog(TBoringLogData& document, const TBoringVersion& target,
                      const std::function<void(const char* check)>& step = {});
