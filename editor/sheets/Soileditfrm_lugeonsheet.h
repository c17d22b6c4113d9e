#pragma once
// The Lugeon test sheet ("原位置試験" / "ルジオン試験"): the tests in the upper grid under a
// two-row header, and in the lower grid the pressure and injection points of the test selected
// above. A point belongs to its test by the test number alone: the sheet groups the document's
// flat point list by number while editing and writes back only the points whose number a test
// still carries.

#include "Lugeondata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's tests (Items, in upper-grid order), the point sets (one per
// test number, in the order the numbers first occur) and the flag "the lower grid holds edits
// its point set has not taken yet".
class TLugeonSheetData : public soil_edit_sheet::TSheetStore<TLugeon> {
 public:
  void Clear() override {
    Items.clear();
    Curves.clear();
    DetailChanged = false;
  }
  bool DetailChanged = false;
  std::vector<TLugeonCurve> Curves;
};

// Replaces the set's points with the lower grid's rows, in row order: column 1 a pressure with
// three decimals, column 2 an injection rate with two (unreadable text gives an unset value). A
// row whose two cells are both empty gives no point.
void ReadLugeonDetailGrid(const TAdvStringGrid* grid, TLugeonCurve& set);

// The sheet's run-long objects: store, the two grids' frames, the pressure-control and
// Lugeon-value class lists, and the test whose points the lower grid shows (-1 for none).
struct TLugeonSheetHolder {
  TLugeonSheetHolder();
  TLugeonSheetData Store;
  std::shared_ptr<QStringList> PressureControls;
  std::shared_ptr<QStringList> ValueClasses;
  soil_edit_sheet::TSheetFrame MainFrame;
  soil_edit_sheet::TSheetFrame DetailFrame;
  int CurrentTestNo = -1;
};
TLugeonSheetHolder& LugeonSheetHolder();
