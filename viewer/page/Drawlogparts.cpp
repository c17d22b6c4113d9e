// The renderers and page parts whose units have not landed yet: each draws nothing and
// measures 0. In the order TDrawLog calls them; a unit that brings its body removes its line.
#include "Drawlogparts.h"

#include "Drawlog.h"

void DrawDrillingInfoColumns(TDrawLog&, const TBoringLogData&) {}
void DrawCorePhotoColumn(TDrawLog&, int) {}
void DrawCoreRecoveryColumns(TDrawLog&, const TBoringLogData&) {}
void DrawCoreLengthRQDColumns(TDrawLog&, const TBoringLogData&) {}
void DrawWaterLevelColumn(TDrawLog&, const TBoringLogData&) {}
void DrawSamplingColumn(TDrawLog&, const TBoringLogData&) {}
void DrawLaboTestColumn(TDrawLog&, const TBoringLogData&) {}
void DrawWaterSourceColumn(TDrawLog&, const TBoringLogData&) {}
void DrawDrainColumn(TDrawLog&, const TBoringLogData&) {}
void DrawDatesWaterColumn(TDrawLog&, const TBoringLogData&) {}
void DrawAddonColumns(TDrawLog&, const TBoringLogData&) {}
