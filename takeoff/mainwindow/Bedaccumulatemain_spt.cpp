/*
 * Lists a boring's penetration tests in a grid where only the soil class can be changed. Setup
 * connects the grid's events to the form; a fill binds the undo set, renews the shared list of
 * class names and writes one row per test, and a store copies the class column back. Test i
 * belongs to row FixedRows() + i in both directions, so nothing may reorder the rows between a
 * fill and a store. Edits stay in the grid until then and are meanwhile only recorded for undo.
 */
#include "Bedaccumulatemain_spt.h"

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
// The store, the drop-down and the stripe colours go by this column, while SPTSheetIsFixedCell
// names the last read-only column as 3; the two must stay next to each other.
constexpr int kClassCol = 4;
}  // namespace

// One list serves the whole run: the function-local static is built at the first call, and callers
// share the object behind the pointer.
const std::shared_ptr<QStringList>& SptClassChoices() {
  static const std::shared_ptr<QStringList> choices = std::make_shared<QStringList>();
  return choices;
}

QString SptColumnHint(int col) {
  switch (col) {
    case 1: return u"標準貫入試験上端深度です"_s;
    case 2: return u"標準貫入試験下端深度です"_s;
    case 3: return u"試験範囲および予備撃ち等(推定)範囲における土質区分です"_s;
    case 4: return u"標準貫入試験の積算区分を選択してください"_s;
    default: return QString();
  }
}

void SetUpSptSheet(TBedAccumulateForm* form) {
  TAdvStringGrid* grid = form->SPTSheet;
  grid->SetColCount(5);
  grid->SetFixedCols(1);
  grid->SetFixedRows(1);
  grid->SetRowCount(2);
  // Widths and headers are indexed up to the column count set above, so all three must change
  // together.
  const int widths[] = {20, 71, 70, 142, 114};
  for (int c = 0; c < 5; ++c) grid->SetColWidth(c, widths[c]);
  const QString headers[] = {QString(), u"上端深度"_s, u"下端深度"_s, u"地層名(分布cm)"_s, u"土質区分"_s};
  for (int c = 0; c < 5; ++c) grid->SetCells(c, 0, headers[c]);
  grid->Navigation.AppendOnArrowDown = true;
  grid->OnClipboardPasteDone = [form](QObject* s, const TGridRect& pasted) { form->SPTSheetClipboardPasteDone(s, pasted); };
  // The colour and fixed-cell events give the row first, unlike the other cell events here; the
  // forwarding lambdas have to keep each event's own order.
  grid->OnGetCellColor = [form](QObject* s, int row, int col, QBrush& brush, TGridCellFont& font) {
    form->SPTSheetGetCellColor(s, row, col, brush, font);
  };
  grid->OnIsFixedCell = [form](QObject* s, int row, int col, bool& fixed) { form->SPTSheetIsFixedCell(s, row, col, fixed); };
  grid->OnGetEditorType = [form](QObject* s, int col, int row, TEditorType& e) { form->SPTSheetGetEditorType(s, col, row, e); };
  grid->OnGetFloatFormat = [form](QObject* s, int col, int row, bool& isFloat, QString& format) {
    form->SPTSheetGetFloatFormat(s, col, row, isFloat, format);
  };
  grid->OnGetEditorProp = [form](QObject* s, int col, int row) { form->SPTSheetGetEditorProp(s, col, row); };
  grid->OnGridHint = [form](QObject* s, int col, int row, QString& hint) { form->SPTSheetGridHint(s, col, row, hint); };
  grid->OnSelectCell = [form](QObject* s, int col, int row, bool& can) { form->SPTSheetSelectCell(s, col, row, can); };
  grid->OnCellValidate = [form](QObject* s, int col, int row, QString& value, bool& valid) {
    form->SPTSheetCellValidate(s, col, row, value, valid);
  };
}

void TBedAccumulateForm::FillSptSheet(TAccumulateData* data) {
  TAdvStringGrid* grid = SPTSheet;
  BindSheetUndo(*this, grid);
  QStringList& choices = *SptClassChoices();
  // The list is emptied and refilled in place, so holders of the shared pointer see the new names
  // and none of the old ones remain.
  choices.clear();
  for (const QString& name : SettingData.soil_type_spt.Names) choices.append(name);
  const int fixed = grid->FixedRows();
  if (data && !data->spts.empty()) {
    // An earlier boring without tests may have disabled the sheet, so it is enabled again before
    // filling.
    grid->setEnabled(true);
    // Two tests and one fixed row make three rows, with test 0 in row 1 and test 1 in row 2.
    grid->SetRowCount(fixed + static_cast<int>(data->spts.size()));
    for (std::size_t i = 0; i < data->spts.size(); ++i) {
      const TAccumulateSPT& spt = data->spts[i];
      const int row = fixed + static_cast<int>(i);
      grid->SetCells(1, row, spt.UpperDepth.GetText());
      grid->SetCells(2, row, spt.Depth.GetText());
      grid->SetCells(3, row, spt.Text);
      grid->SetCells(kClassCol, row, spt.accumulate_soil);
    }
    return;
  }
  // A boring without tests disables the sheet; with no boring at all the enabled state is left as
  // it was. Either way one empty row remains.
  if (data) grid->setEnabled(false);
  grid->SetRowCount(fixed + 1);
  ClearLastRow(grid);
}

void TBedAccumulateForm::StoreSptSheet(TAccumulateData& data) {
  const int fixed = SPTSheet->FixedRows();
  for (std::size_t i = 0; i < data.spts.size(); ++i) {
    const int row = fixed + static_cast<int>(i);
    // Depths and layer text are read-only and not copied back. If the grid has fewer rows than
    // there are tests, the tests past its end keep their class.
    if (row < SPTSheet->RowCount()) data.spts[i].accumulate_soil = SPTSheet->Cells(kClassCol, row);
  }
}

// --- handlers ---

void TBedAccumulateForm::SPTSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted) {
  GridCommon.ClipboardPasteDone(sender, pasted);
}

void TBedAccumulateForm::SPTSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
  // Columns 0 to 3 keep the brush they came with, which sets the editable column apart.
  if (col >= kClassCol) SetStripeBrushColor(sender, row, brush, 0xD0F8F8, 0xF0FFFF);
}

void TBedAccumulateForm::SPTSheetIsFixedCell(QObject*, int, int col, bool& isFixed) { isFixed = col <= 3; }

void TBedAccumulateForm::SPTSheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  if (col == kClassCol)
    editor = edComboList;
  else if (col > kClassCol)
    editor = edNone;
}

void TBedAccumulateForm::SPTSheetGetFloatFormat(QObject*, int, int, bool& isFloat, QString&) { isFloat = false; }

void TBedAccumulateForm::SPTSheetGetEditorProp(QObject* sender, int col, int) {
  // Reading the shared list at each request means a later fill needs no change to the editor.
  if (col == kClassCol) SetGridComboItems(qobject_cast<TAdvStringGrid*>(sender), *SptClassChoices());
}

void TBedAccumulateForm::SPTSheetGridHint(QObject*, int col, int, QString& hint) { hint = SptColumnHint(col); }

void TBedAccumulateForm::SPTSheetSelectCell(QObject* sender, int col, int row, bool&) {
  // When the common selection handling returns false, the status text and input method are left
  // alone.
  if (!GridCommon.SelectCell(sender, col, row)) return;
  ShowStatusText(*this, SptColumnHint(col));
  SetFocusedImeMode(TZrImeMode::Closed);
}

// Every text is accepted here, the list drop-down being what limits the choice. SetModified runs
// only if the recorder confirms a recorded change.
void TBedAccumulateForm::SPTSheetCellValidate(QObject*, int col, int row, QString& value, bool& valid) {
  valid = true;
  if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(SPTSheet->Tag))
    if (set->Recorder() && set->Recorder()->RecordCellChange(SPTSheet, col, row, value)) SetModified();
}

}  // namespace stratsum
