/*
 * Shows the recorded samplings of a boring as editable rows and turns the rows back into samplings
 * when the boring is stored. Until then edits live only in the grid and its undo set. Samplings
 * without the record mark never appear in the grid, so storing has to weave them back between the
 * rows. The class column offers the document's sampling names through a property of the grid,
 * renewed at each call of ShowSamplingSheet, which can also just recheck that column.
 */
#include "Bedaccumulatemain_sampling.h"

#include "Accumulatedata.h"
#include "Bedaccumulatemain.h"
#include "Bedaccumulatemain_common.h"
#include "Cellvalidate.h"
#include "Varenadvstringgridhelper.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "Zrconverterror.h"

#include <QBrush>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace stratsum {

namespace {

constexpr int kColUpper = 1;
constexpr int kColLower = 2;
constexpr int kColMethod = 3;
constexpr int kColClass = 4;
// The grid's copy of the document's sampling item list, rebuilt at every fill.
constexpr char kChoicesProperty[] = "SamplingChoices";

// Read afresh for each editor, so it gives the list of the latest ShowSamplingSheet call.
QStringList SamplingChoices(const TAdvStringGrid* grid) { return grid->property(kChoicesProperty).toStringList(); }

// A depth from a cell; unset when the text is not a depth.
TDepth DepthOfCell(const QString& text) {
  TDepth depth;
  if (text.trimmed().isEmpty()) return depth;
  try {
    depth = text;
  } catch (const EZrConvertError&) {
    // Starts again from an unset depth, so nothing of a failed conversion can remain in the
    // result.
    depth = TDepth();
  }
  return depth;
}

// Null when the grid has no undo set yet or the set has no recorder; both callers test for it and
// then record nothing.
TVarenAdvStringGridUndoManager* RecorderOf(const TAdvStringGrid* grid) {
  TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag);
  return set ? set->Recorder() : nullptr;
}

}  // namespace

QString SamplingSheetColumnHint(int col) {
  switch (col) {
    case kColUpper: return u"サンプリング上端深度です"_s;
    case kColLower: return u"サンプリング下端深度です"_s;
    case kColMethod: return u"サンプリング名です"_s;
    case kColClass: return u"サンプリングの積算区分を選択してください"_s;
    default: return QString();
  }
}

void BuildSamplingSheet(TBedAccumulateForm& form) {
  TAdvStringGrid* grid = form.SamplingSheet;
  grid->SetColCount(5);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetRowCount(2);
  const int widths[] = {20, 68, 64, 177, 106};
  const QString headers[] = {QString(), u"上端深度"_s, u"下端深度"_s, u"採取方法"_s, u"積算区分"_s};
  for (int c = 0; c < 5; ++c) {
    grid->SetColWidth(c, widths[c]);
    grid->SetCells(c, 0, headers[c]);
  }
  // Moving down past the last row appends one; OnAutoAddRow below makes that an undo step.
  grid->Navigation.AppendOnArrowDown = true;
  grid->Navigation.AllowClipboardRowGrow = false;

  TBedAccumulateForm* f = &form;
  // The fixed column 0 matches no branch, so the editor type the grid passed in stays.
  grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) {
    if (col == kColUpper || col == kColLower)
      editor = edPositiveFloat;
    else if (col == kColMethod)
      editor = edNormal;
    else if (col == kColClass)
      editor = edComboList;
    else if (col > kColClass)
      editor = edNone;
  };
  grid->OnGetEditorProp = [](QObject* sender, int col, int) {
    auto* g = qobject_cast<TAdvStringGrid*>(sender);
    if (g && col == kColClass) SetGridComboItems(g, SamplingChoices(g));
  };
  grid->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
    // Only the depths are formatted as numbers. The text columns are switched off explicitly, or a
    // method name that looks like a number could be shown with two decimals.
    if (col == kColUpper || col == kColLower) {
      isFloat = true;
      format = u"0.00"_s;
    } else if (col >= kColMethod) {
      isFloat = false;
    }
  };
  grid->OnGetCellColor = [](QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
    if (col == kColUpper || col == kColLower)
      SetStripeBrushColor(sender, row, brush, 0xD0E8F0, 0xF8FEFF);
    else if (col == kColMethod)
      SetStripeBrushColor(sender, row, brush, 0xE8F8F8, 0xF8FFFF);
    else if (col == kColClass)
      SetStripeBrushColor(sender, row, brush, 0xD0F8F8, 0xF0FFFF);
  };
  grid->OnGridHint = [](QObject*, int col, int, QString& hint) { hint = SamplingSheetColumnHint(col); };
  grid->OnSelectCell = [f](QObject* sender, int col, int row, bool& canSelect) {
    SamplingSheetSelectCell(*f, sender, col, row);
    canSelect = true;
  };
  grid->OnCellValidate = [f, grid](QObject*, int col, int row, QString& value, bool& valid) {
    SamplingSheetCellValidate(*f, grid, col, row, value, valid);
  };
  grid->OnAutoAddRow = [f, grid](QObject*, int) { SamplingSheetAutoAddRow(*f, grid); };
  grid->OnClipboardPasteDone = [f](QObject* sender, const TGridRect& pasted) {
    f->GridCommon.ClipboardPasteDone(sender, pasted);
  };
}

void ShowSamplingSheet(TBedAccumulateForm& form, TAccumulateData* boring, bool recheck) {
  TAdvStringGrid* grid = form.SamplingSheet;
  BindSheetUndo(form, grid);
  grid->setProperty(kChoicesProperty, form.SettingData.sampling.Names);
  // A recheck keeps all rows and depths as typed and only empties classes that have left the list:
  // when the list loses "B", a row with class "B" keeps its other cells. It returns before the
  // refill, which would overwrite edits not yet stored.
  if (recheck) {
    ClearCellsNotInList(form, grid, kColClass, form.SettingData.sampling.Names);
    return;
  }
  // Closes an open editor before the rows change, so that its text cannot land in a row that now
  // belongs to another sampling.
  grid->CancelInplaceEdit();
  std::vector<const TAccumulateSampling*> shown;
  if (boring)
    for (const TAccumulateSampling& sampling : boring->samplings)
      if (sampling.record) shown.push_back(&sampling);
  const int first = grid->FixedRows();
  if (shown.empty()) {
    grid->SetRowCount(first + 1);
    ClearLastRow(grid);
    return;
  }
  grid->SetRowCount(first + static_cast<int>(shown.size()));
  grid->BeginUpdate();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int row = first + static_cast<int>(i);
    grid->SetCells(kColUpper, row, shown[i]->UpperDepth.GetText());
    grid->SetCells(kColLower, row, shown[i]->Depth.GetText());
    grid->SetCells(kColMethod, row, shown[i]->Text);
    grid->SetCells(kColClass, row, shown[i]->accumulate_test);
  }
  grid->EndUpdate();
}

// Pairs by order, not by depth: the nth filled row takes over the id and tests of the nth recorded
// sampling. With H hidden and the old list H, A, B, the first row puts H back and pairs with A,
// the second pairs with B, and the result is again H, A, B.
void StoreSamplingSheet(TBedAccumulateForm& form, TAccumulateData& boring) {
  const TAdvStringGrid* grid = form.SamplingSheet;
  // The old list is moved out and the vector replaced at the end, so pointers into
  // boring.samplings taken before this call are no longer valid.
  std::vector<TAccumulateSampling> old = std::move(boring.samplings);
  std::vector<TAccumulateSampling> rebuilt;
  std::size_t index = 0;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    // A blank row is skipped without moving the index on, so it uses up no old sampling and the
    // rows after it keep their partners.
    if (!RowHasText(grid, row)) continue;
    // Hidden samplings keep their order relative to the shown ones.
    while (index < old.size() && !old[index].record) rebuilt.push_back(old[index++]);
    TAccumulateSampling sampling;
    sampling.record = true;
    sampling.UpperDepth = DepthOfCell(grid->Cells(kColUpper, row));
    sampling.Depth = DepthOfCell(grid->Cells(kColLower, row));
    sampling.Text = grid->Cells(kColMethod, row);
    sampling.accumulate_test = grid->Cells(kColClass, row);
    // Rows beyond the old samplings are new and start with a default id and no tests.
    if (index < old.size()) {
      sampling.id = old[index].id;
      sampling.tests = old[index].tests;
    }
    rebuilt.push_back(std::move(sampling));
    ++index;
  }
  for (; index < old.size(); ++index) rebuilt.push_back(std::move(old[index]));
  boring.samplings = std::move(rebuilt);
}

void SamplingSheetSelectCell(TBedAccumulateForm& form, QObject* sender, int col, int row) {
  // When GridCommon does not accept the selection, the status text and the input method stay as
  // they were.
  if (!form.GridCommon.SelectCell(sender, col, row)) return;
  ShowStatusText(form, SamplingSheetColumnHint(col));
  SetFocusedImeMode(col == kColMethod ? TZrImeMode::Open : TZrImeMode::Closed);
}

void SamplingSheetCellValidate(TBedAccumulateForm& form, TAdvStringGrid* grid, int col, int row, QString& value,
                               bool& valid) {
  valid = true;
  // Only depths are checked. The value and the text the cell had when selected both go to the
  // check, and a refused depth leaves before anything is recorded.
  if ((col == kColUpper || col == kColLower) && !ValidateDepthText(value, form.GridCommon.CellText, false)) {
    valid = false;
    return;
  }
  TVarenAdvStringGridUndoManager* recorder = RecorderOf(grid);
  // The new text is passed along with the cell position, and the modified mark follows only when
  // the recorder took a step.
  if (recorder && recorder->RecordCellChange(grid, col, row, value)) form.SetModified();
}

// The added row becomes a step of its own, so undo can remove it. The document is not marked
// modified here; a row left blank is skipped when the sheet is stored.
void SamplingSheetAutoAddRow(TBedAccumulateForm& form, TAdvStringGrid* grid) {
  Q_UNUSED(form);
  if (TVarenAdvStringGridUndoManager* recorder = RecorderOf(grid)) recorder->RecordChange(grid);
}

}  // namespace stratsum
