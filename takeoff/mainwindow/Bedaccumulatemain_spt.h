#pragma once
// The SPT sheet of Stratsum's main window (`SPTSheet`, page "標準貫入試験"): one row per SPT of
// the current boring with its depths and the layers over its range, read-only, and the
// take-off ground class it is counted under (column 4, a drop-down of the document's SPT
// ground classes), the one column the user edits. `TBedAccumulateForm::FillSptSheet` and
// `TBedAccumulateForm::StoreSptSheet` fill it and write the classes back by row position.
// The grid is disabled while the boring has take-off data but no SPT.
//
// The class list lives for the whole run, as does the sheet's undo set (the window's for this
// grid, with a history of its own), bound to the grid's Tag at every fill.

#include <QString>
#include <QStringList>

#include <memory>

namespace stratsum {

class TBedAccumulateForm;

// The sheet's columns, headers, settings and handlers; once, when the window is built.
void SetUpSptSheet(TBedAccumulateForm* form);

// The input hint of a column (cell hint and status bar).
QString SptColumnHint(int col);

// The run-long choices of column 4.
const std::shared_ptr<QStringList>& SptClassChoices();

}  // namespace stratsum
