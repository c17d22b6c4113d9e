#pragma once
// The formation and rock body sheet ("地層岩体・時代", panel "地層・岩体区分"): the named
// formations or rock bodies of the borehole, each over a depth range.

#include "Depthdataobject.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's formations and rock bodies.
class TFormationRockData : public soil_edit_sheet::TSheetStore<TRangeDepthTextObject> {};

struct TFormationRockSheetHolder {
  TFormationRockSheetHolder();
  TFormationRockData Store;
  soil_edit_sheet::TSheetFrame Frame;
};
TFormationRockSheetHolder& FormationRockSheetHolder();
