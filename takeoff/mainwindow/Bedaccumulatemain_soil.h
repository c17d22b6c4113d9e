#pragma once
// The layer sheet of Stratsum's main window: one row per sub-layer of the current boring's
// take-off layers, a layer's rows under one merged name cell, with its bottom depth, rock
// class, one or two ground classes and the first one's share; the layers split at a typed
// depth and sub-layers joined from its popup; the boring read again from its file.
//
// A layer without sub-layers takes no row: filling, storing and the undo follow-up walk only
// the layers that have sub-layers, in step with the rows; the others stay as they are.

#include <QString>

class TAccumulateData;

namespace stratsum {

class TBedAccumulateForm;

// The columns of the sheet.
enum TSoilSheetColumn : int {
  kSoilNameCol = 1,
  kSoilDepthCol = 2,
  kSoilRockClassCol = 3,
  kSoilType1Col = 4,
  kSoilType2Col = 5,
  kSoilPerCol = 6,
};

// Lays out SoilSheet (columns, headers, editors, colours, hints, checks) and connects the split,
// join and reload commands.
void BuildSoilSheet(TBedAccumulateForm& form);
// Binds the sheet's undo set and takes the ground-class list from the document; with recheck
// only empties the first-class cells that left the list. Else fills the rows from the boring,
// one empty row without one.
void ShowSoilSheet(TBedAccumulateForm& form, const TAccumulateData* data, bool recheck);
// The boring's sub-layers and layer depths from the rows; lengths in whole centimetres.
void StoreSoilSheet(TBedAccumulateForm& form, TAccumulateData& data);
// After undo or redo: the current tab's layers take as many sub-layers as their rows show.
void SyncSoilLayersFromSheet(TBedAccumulateForm& form);
// The input hint of a column ("" for others).
QString SoilSheetColumnHint(int col);

}  // namespace stratsum
