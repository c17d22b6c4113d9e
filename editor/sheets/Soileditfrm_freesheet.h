#pragma once
// The free sheet ("備考・フリー", panel "フリー"): free lines of information about the
// borehole, one text per row, kept exactly as typed.

#include "Soileditfrm_sheetframe.h"

#include <QPoint>
#include <QString>

// The sheet's store: the document's free texts.
class TFreeData : public soil_edit_sheet::TSheetStore<QString> {};

struct TFreeSheetHolder {
  TFreeSheetHolder();
  TFreeData Store;
  soil_edit_sheet::TSheetFrame Frame;
  // The cell under the mouse at the last hint: the sheet's own, so hovering never becomes the
  // window's editing state (the cell being edited in another grid keeps its previous text).
  QPoint HoveredCell{-1, -1};
};
TFreeSheetHolder& FreeSheetHolder();
