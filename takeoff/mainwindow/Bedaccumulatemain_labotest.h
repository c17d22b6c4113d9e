#pragma once
// The laboratory-test sheet of Stratsum's main window (page "室内試験"): every laboratory test of
// the current boring's samplings (recorded or not), in sampling order and within a sampling in
// list order, under its name in the log file, with the formal name the quantity tables count it
// by (a name of the document's laboratory-test definitions). The position of a test is its index
// in that walk; data row i shows the test at position i.
//
// Unlike the other sheets this one writes each accepted edit into the take-off data at once, so
// storing the boring does nothing for it; undo and redo restore its cells only. Below it the
// definitions are edited ("試験名(正式名称)の追加") and the particle-size tests split
// ("粒度試験仕分け"; nothing without a current boring).

#include <QString>

class QObject;
class TAccumulateData;
class TAdvStringGrid;

namespace stratsum {

class TBedAccumulateForm;

// The grid's columns, the command panel below it and the sheet's own handlers; once, when the
// form is built.
void BuildLaboTestSheet(TBedAccumulateForm& form);
// Fills the sheet (no boring, or no test: one empty row), rebuilds the formal-name choices and
// binds the undo set.
void ShowLaboTestSheet(TBedAccumulateForm& form, TAccumulateData* boring);
// Nothing: accepted edits are already in the data.
void StoreLaboTestSheet(TBedAccumulateForm& form, TAccumulateData& boring);

// True when a record other than the current one has a laboratory test of that data name.
bool IsLaboTestNameUsedElsewhere(const TBedAccumulateForm& form, const QString& dataName);
// The formal name of the boring's tests of the data name: every one (position -1), or only the
// test at the position when its name is the data name.
inline constexpr int kAllLaboTests = -1;
void SetLaboTestFormalName(TAccumulateData& boring, int position, const QString& dataName, const QString& formalName);

// The hint of a column.
QString LaboTestSheetColumnHint(int col);
// The text without the code units up to U+0020 at either end.
QString TrimLaboTestText(const QString& text);

// The sheet's handlers.
void LaboTestSheetSelectCell(TBedAccumulateForm& form, QObject* sender, int col, int row);
void LaboTestSheetCellValidate(TBedAccumulateForm& form, int col, int row, QString& value, bool& valid);
void AddTestButtonClick(TBedAccumulateForm& form);
void ParticleSizeSplitButtonClick(TBedAccumulateForm& form);

}  // namespace stratsum
