#pragma once
// The geological age sheet ("地層岩体・時代", panel "地質時代区分"): the geological time of
// depth ranges. Its layout follows the document's format version: below 2.00 the grid is off;
// up to 2.10 a five-digit time code with a name; from 3.00 a name with the nine-digit upper and
// lower limits of the age of formation and of metamorphism.

#include "Samplingdata.h"
#include "Soileditfrm_sheetframe.h"

#include <QString>

// The sheet's store: the document's geological ages.
class TFormationEraData : public soil_edit_sheet::TSheetStore<TGeologicalAge> {};

// The two layouts of the grid, and none below 2.00.
enum class TFormationEraLayout { None, CodeName, NameLimits };
TFormationEraLayout FormationEraLayoutOf(int version);

struct TFormationEraSheetHolder {
  TFormationEraSheetHolder();
  TFormationEraData Store;
  // Its column table is the layout of the last set-up from 2.00 on (at first the 3.00 one).
  soil_edit_sheet::TSheetFrame Frame;
};
TFormationEraSheetHolder& FormationEraSheetHolder();

// The prompt of a column in the layout of the version; empty for column 0, a column outside the
// layout and any column below 2.00.
QString GetFormationEraHint(int col, int version);
