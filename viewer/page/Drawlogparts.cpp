// The renderers and page parts whose units have not landed yet: each draws nothing and
// measures 0. In the order TDrawLog calls them; a unit that brings its body removes its line.
#include "Drawlogparts.h"

#include "Drawlog.h"

void DrawCorePhotoColumn(TDrawLog&, int) {}
void DrawCoreRecoveryColumns(TDrawLog&, const TBoringLogData&) {}
void DrawCoreLengthRQDColumns(TDrawLog&, const TBoringLogData&) {}
void DrawSamplingColumn(TDrawLog&, const TBoringLogData&) {}
void DrawLaboTestColumn(TDrawLog&, const TBoringLogData&) {}
