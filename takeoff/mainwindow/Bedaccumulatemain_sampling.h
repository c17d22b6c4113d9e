#pragma once
// The sampling sheet of Stratsum's main window (page "サンプリング"): the recorded samplings of
// the current boring with their depths, method names and take-off classes (a name of the
// document's sampling item list). Samplings not recorded (samples kept only for their
// laboratory tests) take no row and keep their place in the boring's list.
//
// Storing pairs the rows with the recorded samplings by position: the n-th row with text takes
// the id and laboratory tests of the n-th recorded sampling; a row past them becomes a new
// recorded sampling without id or tests; samplings left over after the last row are kept as
// they were. Removing rows therefore never removes samplings.

#include <QString>

class QObject;
class TAccumulateData;
class TAdvStringGrid;

namespace stratsum {

class TBedAccumulateForm;

// The grid's columns and the sheet's own handlers; once, when the form is built.
void BuildSamplingSheet(TBedAccumulateForm& form);
// Fills the sheet (no boring: one empty row) and binds its undo set; with `recheck` only the
// take-off classes that left the sampling list are emptied.
void ShowSamplingSheet(TBedAccumulateForm& form, TAccumulateData* boring, bool recheck);
// Rebuilds the boring's sampling list from the rows.
void StoreSamplingSheet(TBedAccumulateForm& form, TAccumulateData& boring);

// The input hint of a column.
QString SamplingSheetColumnHint(int col);

// The sheet's handlers.
void SamplingSheetSelectCell(TBedAccumulateForm& form, QObject* sender, int col, int row);
void SamplingSheetCellValidate(TBedAccumulateForm& form, TAdvStringGrid* grid, int col, int row, QString& value,
                               bool& valid);
void SamplingSheetAutoAddRow(TBedAccumulateForm& form, TAdvStringGrid* grid);

}  // namespace stratsum
