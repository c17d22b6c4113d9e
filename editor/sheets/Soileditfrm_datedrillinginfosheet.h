#pragma once
// The daily drilling sheet ("日々の情報", panel "掘進情報"): one row per working day with the
// date, the depth drilled to and the depth of the casing bottom.

#include "Dailyrecorddata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's daily drilling records.
class TDateDrillingInfoData : public soil_edit_sheet::TSheetStore<TDateDrillingInfo> {};

// The sheet's run-long objects: its store and its frame (columns, undo set).
struct TDateDrillingInfoSheetHolder {
  TDateDrillingInfoSheetHolder();
  TDateDrillingInfoData Store;
  soil_edit_sheet::TSheetFrame Frame;
};
TDateDrillingInfoSheetHolder& DateDrillingInfoSheetHolder();
