#pragma once
// The column renderers and title-block entry points the page drawer calls, by their own names.
// Each renderer is a free function of the drawer and the document; its own unit, mostly in
// logpage/columns, brings the body.

#include "Depthdataobject.h"

#include <vector>

class TBoringLogData;
class TDrawLog;
class TViewerBlankSetting;
class TViewerGroundwaterSetting;
class TViewerLugeonSetting;
class TViewerPsSetting;
class TViewerSptSetting;

// Title block: the page y of the frame's bottom edge (6900 on the 210 mm page, 10100 on the
// 297 mm page), and the left edge and width of the log area ((1400, 19000), (900, 27700)).
int GetTitleHeight(TDrawLog& log);
void GetLogExtent(TDrawLog& log, int& left, int& width);

// Kind 0, also without a document.
void DrawDepthScaleColumn(TDrawLog& log, const TBoringLogData* doc);
// Kinds 4, 36 and 44, 42: drawn before the frame.
void DrawLogColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawDrillingInfoColumns(TDrawLog& log, const TBoringLogData& doc);
void DrawProtectionTubeColumn(TDrawLog& log, const TBoringLogData& doc);
// The text columns laid out together; measure 1 only measures. The lowest y their texts reach.
int DrawJointTextColumns(TDrawLog& log, const TBoringLogData& doc, int measure);
// Kinds 31 and 47 by the document's index among the open documents.
void DrawCorePhotoColumn(TDrawLog& log, int boreholeIndex);
// Kinds 1 to 3, and the lowest y of their labels.
void DrawDepthColumns(TDrawLog& log, const TBoringLogData& doc);
void DrawDepthColumnsMovable(TDrawLog& log, const TBoringLogData& doc);
int MeasureDepthColumns(TDrawLog& log, const TBoringLogData& doc);
void DrawCoreRecoveryColumns(TDrawLog& log, const TBoringLogData& doc);
void DrawCoreLengthRQDColumns(TDrawLog& log, const TBoringLogData& doc);
void DrawWaterLevelColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawSPTColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawGeologicalAgeColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawStratumDivisionColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawTestsColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawSamplingColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawLaboTestColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawWaterSourceColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawDrainColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawDatesWaterColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawBoreProtectionColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawGroundwaterColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawMeasuringEquipmentColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawRemarkColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawDateColumn(TDrawLog& log, const TBoringLogData& doc);
void DrawAddonColumns(TDrawLog& log, const TBoringLogData& doc);

// The graphs of the graph-test column (kind 32), in the column's running x: each draws at x
// and moves it past its width when it draws. The Lugeon graph fills the depth ranges that the
// SPT graph beside it in the SPT-Lugeon chart reads.
using TGraphRangeList = std::vector<TBasicRangeDepthDataObject>;
int DrawSPTGraphBlock(TDrawLog& log, const TBoringLogData& doc, int& x, const TViewerSptSetting& spt, bool force);
void DrawSPTGraphBlockBeside(TDrawLog& log, const TBoringLogData& doc, int x, const TViewerSptSetting& spt,
                             TGraphRangeList& ranges);
void DrawLugeonGraph(TDrawLog& log, const TBoringLogData& doc, int& x, const TViewerLugeonSetting& lugeon,
                     TGraphRangeList& ranges, bool combined);
void DrawPSGraph(TDrawLog& log, const TBoringLogData& doc, int& x, const TViewerPsSetting& ps, bool combined);
void DrawGroundwaterGraph(TDrawLog& log, const TBoringLogData& doc, int& x, const TViewerGroundwaterSetting& groundwater);
void DrawBlankTestBlock(TDrawLog& log, const TBoringLogData& doc, int& x, const TViewerBlankSetting& blank);
