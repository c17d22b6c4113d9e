// The renderers and page parts whose units have not landed yet: each draws nothing and
// measures 0. In the order TDrawLog calls them; a unit that brings its body removes its line.
#include "Drawlogparts.h"

#include "Drawlog.h"

int DrawJointTextColumns(TDrawLog&, const TBoringLogData&, int) { return 0; }
void DrawCorePhotoColumn(TDrawLog&, int) {}
void DrawCoreRecoveryColumns(TDrawLog&, const TBoringLogData&) {}
void DrawCoreLengthRQDColumns(TDrawLog&, const TBoringLogData&) {}
void DrawSPTColumn(TDrawLog&, const TBoringLogData&) {}
void DrawTestsColumn(TDrawLog&, const TBoringLogData&) {}
void DrawSamplingColumn(TDrawLog&, const TBoringLogData&) {}
void DrawLaboTestColumn(TDrawLog&, const TBoringLogData&) {}
void DrawGroundwaterColumn(TDrawLog&, const TBoringLogData&) {}
void DrawAddonColumns(TDrawLog&, const TBoringLogData&) {}
int DrawSPTGraphBlock(TDrawLog&, const TBoringLogData&, int&, const TViewerSptSetting&, bool) { return 0; }
void DrawSPTGraphBlockBeside(TDrawLog&, const TBoringLogData&, int, const TViewerSptSetting&, TGraphRangeList&) {}
void DrawLugeonGraph(TDrawLog&, const TBoringLogData&, int&, const TViewerLugeonSetting&, TGraphRangeList&, bool) {}
void DrawPSGraph(TDrawLog&, const TBoringLogData&, int&, const TViewerPsSetting&, bool) {}
void DrawGroundwaterGraph(TDrawLog&, const TBoringLogData&, int&, const TViewerGroundwaterSetting&) {}
void DrawBlankTestBlock(TDrawLog&, const TBoringLogData&, int&, const TViewerBlankSetting&) {}
