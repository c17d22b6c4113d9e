#pragma once
// The permeability test sheet ("原位置試験" / "現場透水試験"): each tested depth range with its
// method (a coded entry of the list, or the user's own text) and the coefficient of
// permeability in exponent form. The grid shows the coefficient in the unit of the radio pair
// above it (m/sec or cm/sec); the store always holds m/sec.

#include "Sitetestdata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's permeability tests.
class TPermeabilityData : public soil_edit_sheet::TSheetStore<TPermeability> {};

// The method list of a format version (version times 100), in list order: entries 4 and 5
// change their wording at version 2.10; "99 その他" is always last.
std::vector<soil_edit_sheet::TCodedChoice> PermeabilityMethodChoices(int version);

// Moves a coefficient's exponent by `steps` powers of ten, the mantissa untouched (never
// through a double). False, with the value left alone, when the exponent would leave its range.
bool ShiftPermeabilityExponent(TExponential& value, int steps);

// The sheet's run-long objects: store, frame and the method list of the last set-up.
struct TPermeabilitySheetHolder {
  TPermeabilitySheetHolder();
  TPermeabilityData Store;
  std::shared_ptr<QStringList> Methods;
  std::vector<soil_edit_sheet::TCodedChoice> MethodCodes;
  soil_edit_sheet::TSheetFrame Frame;
};
TPermeabilitySheetHolder& PermeabilitySheetHolder();
