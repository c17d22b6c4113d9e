#pragma once
// The hole diameter and wall protection sheet ("孔径・孔壁保護"): one row per stretch of hole
// with its lower depth, the hole diameter, the protection method (a coded choice or a text of
// one's own) and the reason for it. Two header rows: "孔壁保護" spans the method and reason.

#include "Holeprotectiondata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's hole diameters and wall protections.
class TPoreProtectionData : public soil_edit_sheet::TSheetStore<TPoreSizeProtection> {};

// The protection methods with their codes, in list order.
std::vector<soil_edit_sheet::TCodedChoice> PoreProtectionMethodChoices();
// The reasons offered for a protection (any text is stored).
QStringList PoreProtectionReasonChoices();

// The sheet's run-long objects: store, both choice lists and the frame.
struct TPoreProtectionSheetHolder {
  TPoreProtectionSheetHolder();
  TPoreProtectionData Store;
  std::shared_ptr<QStringList> PoreProtectionMethodList;
  std::shared_ptr<QStringList> PoreProtectionReasonList;
  soil_edit_sheet::TSheetFrame Frame;
};
TPoreProtectionSheetHolder& PoreProtectionSheetHolder();
