#pragma once
// The groundwater flow logging sheet ("原位置試験" / "地下水検層"): the tests in the test grid,
// in the detail grid the resistivity readings of the test selected there, one row per depth
// and one column per measurement (before the injection, right after it, then one per measuring
// time, whose minutes stand in the time title row 1), and the judged depth ranges beside them.

#include "Soileditfrm_groundwater_class.h"
#include "Soileditfrm_sheetframe.h"

#include <QString>
#include <QStringList>

#include <memory>

class TAdvStringGrid;

// Reads the detail grid: the times from column 4 of row 1 up to the first empty title, then
// one reading per data row (row 2 on) with text in it, the depth of column 1 and one value for
// every column from 2 on (an empty cell 0). Everything is read into a fresh set first: only when
// every cell converts does the set take the times and readings (its number stays) and the
// result is true. Otherwise the set is left as it was, `fault` (when given) names the cell's
// row and text, and the result is false.
bool ReadGroundwaterDetailGrid(const TAdvStringGrid* grid, TTempGroundwaterFlowDetails& set,
                               QString* fault = nullptr);

// The hints of the three grids by cell; empty outside their columns.
QString GroundwaterMainHint(int col);
QString GroundwaterDetailHint(int row, int col);
QString GroundwaterResultHint(int col);

// The sheet's run-long objects: the store, the method and judgement choice lists, one frame
// (with its grid's own undo set) per grid, and whether the detail grid is open for a test.
struct TGroundwaterSheetHolder {
  TGroundwaterSheetHolder();
  TGroundwaterSheetData Store;
  std::shared_ptr<QStringList> Methods;
  std::shared_ptr<QStringList> Judgements;
  soil_edit_sheet::TSheetFrame MainFrame;
  soil_edit_sheet::TSheetFrame DetailFrame;
  soil_edit_sheet::TSheetFrame ResultFrame;
  bool DetailEnabled = false;
};
TGroundwaterSheetHolder& GroundwaterSheetHolder();
