#pragma once
// The borehole loading test sheet ("原位置試験" / "孔内載荷試験"): each test depth with its method
// (an entry of the format version's list, or the user's own text), loading pattern, initial
// and yield pressure and three moduli. The moduli are shown in exponent form or as plain
// numbers by the editor setting "pore_loading_value_type"; the store reads both.

#include "Sitetestdata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's loading tests.
class TLoadingData : public soil_edit_sheet::TSheetStore<TPoreLoading> {};

// The method list of a format version (version times 100), in list order with the code each
// entry stores: 11 to 13 from 400 on, 1 to 3 before; "9 その他" (99) always last.
std::vector<soil_edit_sheet::TCodedChoice> LoadingMethodChoices(int version);

// The code a method cell stores: the list position (`index`, -1 for none) gives 1, 2, 3 or 99,
// and from 400 on 1 to 3 become 11 to 13; without a position a non-empty text is 99 (the text
// kept by the caller), an empty one no code (kNoValueInt).
int LoadingMethodCode(int index, const QString& text, int version);

// The sheet's run-long objects: store, frame and the two choice lists of the last set-up.
struct TLoadingSheetHolder {
  TLoadingSheetHolder();
  TLoadingData Store;
  std::shared_ptr<QStringList> Methods;
  std::shared_ptr<QStringList> Patterns;
  std::vector<soil_edit_sheet::TCodedChoice> MethodCodes;
  soil_edit_sheet::TSheetFrame Frame;
};
TLoadingSheetHolder& LoadingSheetHolder();
