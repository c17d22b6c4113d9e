// The renderers and page parts whose units have not landed yet: each draws nothing and
// measures 0. In the order TDrawLog calls them; a unit that brings its body removes its line.
#include "Drawlogparts.h"

#include "Drawlog.h"

int GetTitleHeight(TDrawLog& log) { return log.PickBySize(5900 + 1000, 8100 + 2000); }
void GetLogExtent(TDrawLog& log, int& left, int& width) {
  left = log.PickBySize(1400, 900);
  width = log.PickBySize(19000, 27700);
}

void DrawDrillingInfoColumns(TDrawLog&, const TBoringLogData&) {}
int DrawJointTextColumns(TDrawLog&, const TBoringLogData&, int) { return 0; }
void DrawCorePhotoColumn(TDrawLog&, int) {}
void DrawCoreRecoveryColumns(TDrawLog&, const TBoringLogData&) {}
void DrawCoreLengthRQDColumns(TDrawLog&, const TBoringLogData&) {}
void DrawWaterLevelColumn(TDrawLog&, const TBoringLogData&) {}
void DrawSPTColumn(TDrawLog&, const TBoringLogData&) {}
void DrawTestsColumn(TDrawLog&, const TBoringLogData&) {}
void DrawSamplingColumn(TDrawLog&, const TBoringLogData&) {}
void DrawLaboTestColumn(TDrawLog&, const TBoringLogData&) {}
void DrawWaterSourceColumn(TDrawLog&, const TBoringLogData&) {}
void DrawDrainColumn(TDrawLog&, const TBoringLogData&) {}
void DrawDatesWaterColumn(TDrawLog&, const TBoringLogData&) {}
void DrawGroundwaterColumn(TDrawLog&, const TBoringLogData&) {}
void DrawAddonColumns(TDrawLog&, const TBoringLogData&) {}
