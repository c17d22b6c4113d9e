/*
 * Shows the in-situ tests of one boring in a grid, lets the user choose a class for each and
 * writes only that class back. Setup routes the grid's events to the form's methods; a fill binds
 * the undo set, refreshes the shared choice list and then writes the rows. Filling and storing
 * both pair row FixedRows() + i with test i, so the rows must keep the order of the tests in
 * between. An edit reaches the boring only when the sheet is stored; until then the validate
 * handler just records it for undo and marks the document modified.
 */
#include "Bedaccumulatemain_sitetest.h"

#include "Accumulatedata.h"
#include "Bedaccumulatemain.h"
#include "Bedaccumulatemain_common.h"
#include "Varenadvstringgridhelper.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "ZrImeMode.h"

using namespace Qt::Literals::StringLiterals;

namespace stratsum {

namespace {
// SiteTestSheetIsFixedCell and SiteTestSheetGetCellColor use the literal 3 for the columns before
// this one, so moving the class column means changing them too.
constexpr int kClassCol = 4;
}  // namespace

// The list is created at the first call and the same object is returned from then on; a fill
// replaces its contents, not the pointer.
const std::shared_ptr<QStringList>& SiteTestChoices() {
  static const std::shared_ptr<QStringList> choices = std::make_shared<QStringList>();
  return choices;
}

QString SiteTestSheetColumnHint(int col) {
  switch (col) {
    case 1: return u"原位置試験上端深度です"_s;
    case 2: return u"原位置試験下端深度です"_s;
    case 3: return u"原位置試験名です"_s;
    case 4: return u"原位置試験の積算区分を選択してください"_s;
    default: return QString();
  }
}

void SetUpSiteTestSheet(TBedAccumulateForm* form) {
  TAdvStringGrid* grid = form->SiteTestSheet;
  grid->SetColCount(5);
  grid->SetFixedCols(1);
  grid->SetFixedRows(1);
  grid->SetRowCount(2);
  // The widths and headers have five entries each, matching the column count above; the loops
  // index them without a check.
  const int widths[] = {20, 69, 66, 200, 200};
  for (int c = 0; c < 5; ++c) grid->SetColWidth(c, widths[c]);
  const QString headers[] = {QString(), u"上端深度"_s, u"下端深度"_s, u"試験名"_s, u"積算区分"_s};
  for (int c = 0; c < 5; ++c) grid->SetCells(c, 0, headers[c]);
  grid->Navigation.AppendOnArrowDown = true;
  // OnIsFixedCell and OnGetCellColor pass the row before the column, the other cell events the
  // column first. Both are ints, so a swapped pair would still compile.
  grid->OnIsFixedCell = [form](QObject* s, int row, int col, bool& fixed) { form->SiteTestSheetIsFixedCell(s, row, col, fixed); };
  grid->OnGetEditorType = [form](QObject* s, int col, int row, TEditorType& e) { form->SiteTestSheetGetEditorType(s, col, row, e); };
  grid->OnGetEditorProp = [form](QObject* s, int col, int row) { form->SiteTestSheetGetEditorProp(s, col, row); };
  grid->OnGetFloatFormat = [form](QObject* s, int col, int row, bool& isFloat, QString& format) {
    form->SiteTestSheetGetFloatFormat(s, col, row, isFloat, format);
  };
  grid->OnGetCellColor = [form](QObject* s, int row, int col, QBrush& brush, TGridCellFont& font) {
    form->SiteTestSheetGetCellColor(s, row, col, brush, font);
  };
  grid->OnGridHint = [form](QObject* s, int col, int row, QString& hint) { form->SiteTestSheetGridHint(s, col, row, hint); };
  grid->OnSelectCell = [form](QObject* s, int col, int row, bool& can) { form->SiteTestSheetSelectCell(s, col, row, can); };
  grid->OnCellValidate = [form](QObject* s, int col, int row, QString& value, bool& valid) {
    form->SiteTestSheetCellValidate(s, col, row, value, valid);
  };
  grid->OnClipboardPasteDone = [form](QObject* s, const TGridRect& pasted) { form->SiteTestSheetClipboardPasteDone(s, pasted); };
}

void ShowSiteTestSheet(TBedAccumulateForm* form, TAccumulateData* data, bool recheck) {
  TAdvStringGrid* grid = form->SiteTestSheet;
  BindSheetUndo(*form, grid);
  QStringList& choices = *SiteTestChoices();
  // Assigning through the reference changes the shared list itself, and it has to happen before
  // the recheck below compares the cells with it.
  choices = form->SettingData.site_test.Names;
  if (recheck) {
    ClearCellsNotInList(*form, grid, kClassCol, choices);
    return;
  }
  const int fixed = grid->FixedRows();
  if (!data || data->site_tests.empty()) {
    grid->SetRowCount(fixed + 1);
    // The one row left may have been filled for another boring, so its texts are emptied.
    ClearLastRow(grid);
    return;
  }
  // With one fixed row and three tests the grid gets four rows: test 0 stands in row 1 and test 2
  // in row 3.
  grid->SetRowCount(fixed + static_cast<int>(data->site_tests.size()));
  for (std::size_t i = 0; i < data->site_tests.size(); ++i) {
    const TAccumulateSiteTest& test = data->site_tests[i];
    const int row = fixed + static_cast<int>(i);
    grid->SetCells(1, row, test.UpperDepth.GetText());
    grid->SetCells(2, row, test.Depth.GetText());
    grid->SetCells(3, row, test.Text);
    grid->SetCells(kClassCol, row, test.accumulate_test);
  }
}

void StoreSiteTestSheet(TBedAccumulateForm* form, TAccumulateData& data) {
  const TAdvStringGrid* grid = form->SiteTestSheet;
  const int fixed = grid->FixedRows();
  for (std::size_t i = 0; i < data.site_tests.size(); ++i) {
    const int row = fixed + static_cast<int>(i);
    // A test whose row no longer exists keeps its class; an emptied cell is stored as an empty
    // class.
    if (row < grid->RowCount()) data.site_tests[i].accumulate_test = grid->Cells(kClassCol, row);
  }
}

// --- handlers ---

void TBedAccumulateForm::SiteTestSheetIsFixedCell(QObject*, int, int col, bool& isFixed) { isFixed = col <= 3; }

void TBedAccumulateForm::SiteTestSheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  if (col == kClassCol)
    editor = edComboList;
  else if (col > kClassCol)
    editor = edNone;
}

void TBedAccumulateForm::SiteTestSheetGetEditorProp(QObject* sender, int col, int) {
  // The items are taken from the list whenever the grid asks for them, so names changed by a later
  // fill appear without new wiring.
  if (col == kClassCol) SetGridComboItems(qobject_cast<TAdvStringGrid*>(sender), *SiteTestChoices());
}

void TBedAccumulateForm::SiteTestSheetGetFloatFormat(QObject*, int, int, bool& isFloat, QString&) { isFloat = false; }

void TBedAccumulateForm::SiteTestSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
  if (col > 3) SetStripeBrushColor(sender, row, brush, 0xD0F8F8, 0xF0FFFF);
}

void TBedAccumulateForm::SiteTestSheetGridHint(QObject*, int col, int, QString& hint) {
  hint = SiteTestSheetColumnHint(col);
}

void TBedAccumulateForm::SiteTestSheetSelectCell(QObject* sender, int col, int row, bool&) {
  if (!GridCommon.SelectCell(sender, col, row)) return;
  ShowStatusText(*this, SiteTestSheetColumnHint(col));
  SetFocusedImeMode(TZrImeMode::Closed);
}

void TBedAccumulateForm::SiteTestSheetCellValidate(QObject*, int col, int row, QString& value, bool& valid) {
  valid = true;
  // The document counts as modified only when the recorder reports a recorded change; without an
  // undo set or recorder nothing is marked.
  if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(SiteTestSheet->Tag))
    if (set->Recorder() && set->Recorder()->RecordCellChange(SiteTestSheet, col, row, value)) SetModified();
}

void TBedAccumulateForm::SiteTestSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted) {
  GridCommon.ClipboardPasteDone(sender, pasted);
}

}  // namespace stratsum
