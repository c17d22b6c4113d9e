#pragma once
// The site-test sheet of Stratsum's main window (`SiteTestSheet`, page "原位置試験"): one row per
// in-situ test of the current boring with its depths and its name in the log, read-only, and
// the take-off class it is counted under (column 4, a drop-down of the document's site-test
// names), the one column the user edits. The classes go back into the boring's tests by row
// position; rows beyond the last test are never stored.
//
// The choice list lives for the whole run, as does the sheet's undo set (the window's for this
// grid, with a history of its own), bound to the grid's Tag at every fill.

#include <QString>
#include <QStringList>

#include <memory>

class TAccumulateData;

namespace stratsum {

class TBedAccumulateForm;

// The sheet's columns, headers, settings and handlers; once, when the window is built.
void SetUpSiteTestSheet(TBedAccumulateForm* form);

// Binds the undo set and rebuilds the choices from the document's site-test list; with
// `recheck` only empties the class cells whose text is no longer a choice. Otherwise one row
// per test of `data`, or one empty row without data or tests.
void ShowSiteTestSheet(TBedAccumulateForm* form, TAccumulateData* data, bool recheck);
// Column 4 of data row i into test i's take-off class, for the boring's tests only.
void StoreSiteTestSheet(TBedAccumulateForm* form, TAccumulateData& data);

// The input hint of a column (cell hint and status bar).
QString SiteTestSheetColumnHint(int col);

// The run-long choices of column 4.
const std::shared_ptr<QStringList>& SiteTestChoices();

}  // namespace stratsum
