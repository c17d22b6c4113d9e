/*
 * Lets the user edit a boring's soil layers as rows of sub-layers, and keeps the rows and the
 * layer data in step when either changes shape. A fill writes the layers into the grid and merges
 * the name cells of a layer with several sub-layers; a store reads those merged blocks back to
 * find where each layer ends and recomputes depths and lengths. Split and join change the layer
 * data first and then make the same change to the rows, finding the layer by counting sub-layers
 * from the top. That count holds only while both sides have equally many rows per layer, which is
 * why undo and redo are followed by a resync.
 */
#include "Bedaccumulatemain_soil.h"

#include "Accumulatedata.h"
#include "Bedaccumulatemain.h"
#include "Bedaccumulatemain_common.h"
#include "Boringlistfrm.h"
#include "Cellvalidate.h"
#include "Loadaccumulatedata.h"
#include "Varenadvstringgridhelper.h"
#include "Varenadvstringgridundo.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

using namespace Qt::Literals::StringLiterals;

namespace stratsum {

namespace {

// Counts the fixed column 0 too. It sizes the colour, header and width arrays, so a new column
// needs an entry in each of them as well as in the enum.
constexpr int kSoilColCount = 7;

// The first and second colour of each column (0x00BBGGRR); index by column.
constexpr TColor kFirstColors[kSoilColCount] = {0, 0xE8F8F8, 0xD0E8F0, 0xF0E8E0, 0xD0F8F8, 0xD0F8F8, 0xF0F0B0};
constexpr TColor kSecondColors[kSoilColCount] = {0, 0xF8FFFF, 0xF8FEFF, 0xFFF8F0, 0xF0FFFF, 0xF0FFFF, 0xF9F9E0};

void WriteHeaders(TAdvStringGrid* grid) {
  const QString headers[kSoilColCount] = {QString(),     u"地層名"_s,    u"下端深度"_s, u"岩級区分"_s,
                                          u"土質区分1"_s, u"土質区分2"_s, u"区分1比率"_s};
  for (int col = 0; col < kSoilColCount; ++col) grid->SetCells(col, 0, headers[col]);
}

// True for the first row of a layer: its name cell is not merged or is a block's base.
bool IsLayerFirstRow(const TAdvStringGrid* grid, int row) {
  // For a block merged over rows 3 to 5 only row 3 is true; a layer of one row is not merged and
  // is true as well.
  return !grid->IsMergedCell(kSoilNameCol, row) || grid->IsBaseCell(kSoilNameCol, row);
}

// The rows of the layer beginning at the row: the merged block's height, else 1.
int LayerRowCount(const TAdvStringGrid* grid, int row) {
  // The span counts the rows below the base cell, so a block of three rows has span 2 and gives 2
  // + 1 = 3.
  return grid->IsBaseCell(kSoilNameCol, row) ? grid->CellSpanY(kSoilNameCol, row) + 1 : 1;
}

// The text as a depth; unset when it is none (the empty text included).
TDepth DepthOrUnset(const QString& text) {
  // Turning the conversion error into an unset depth lets callers test IsNoValue() instead of
  // catching; other exceptions still pass through.
  try {
    return TDepth(text);
  } catch (const EZrConvertError&) {
    return TDepth();
  }
}

// Text that is no integer counts as a full share. The range 50 to 100 is checked when a cell is
// edited, not here.
std::int32_t PerOrHundred(const QString& text) {
  int value = 0;
  return CellTextToInt(text, value) ? value : 100;
}

// A sub-layer from its row as the undo follow-up builds it (no length).
TAccumulateSoilSub SubFromRow(const TAdvStringGrid* grid, int row) {
  // The share is taken as shown even when the second class is empty; the rule that it is then 100
  // is applied by StoreSoilSheet, which also computes the length.
  TAccumulateSoilSub sub;
  sub.Depth = DepthOrUnset(grid->Cells(kSoilDepthCol, row));
  sub.rock_class = grid->Cells(kSoilRockClassCol, row);
  sub.type1 = grid->Cells(kSoilType1Col, row);
  sub.type2 = grid->Cells(kSoilType2Col, row);
  sub.type1_per = PerOrHundred(grid->Cells(kSoilPerCol, row));
  return sub;
}

// The layer whose rows begin at firstRow; layers without sub-layers take no rows and are never
// meant. Null when none begins there.
TAccumulateSoil* LayerAtRow(TAccumulateData& data, const TAdvStringGrid* grid, int firstRow) {
  // Rows are counted from the sub-layers, not from the merges. With one fixed row and layers of 2,
  // 0 and 3 sub-layers, layers begin at rows 1 and 3; asking for row 2 gives null, since it lies
  // inside the first layer.
  int row = grid->FixedRows();
  for (TAccumulateSoil& soil : data.rock_soils) {
    if (soil.subs.empty()) continue;
    if (row == firstRow) return &soil;
    row += static_cast<int>(soil.subs.size());
  }
  return nullptr;
}

// Records the whole sheet after rows were inserted or removed, so it must be called once the cells
// and merges have their final state. The document is marked modified even when no recorder is
// bound.
void RecordSoilSheet(TBedAccumulateForm& form) {
  TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(form.SoilSheet->Tag);
  if (set && set->Recorder()) set->Recorder()->RecordChange(form.SoilSheet);
  form.SetModified();
}

// --- the sheet's own handlers ---

void SoilSheetIsFixedCell(int col, bool& isFixed) {
  if (col == kSoilNameCol)
    isFixed = true;
  else if (col > kSoilNameCol && col < kSoilColCount)
    isFixed = false;
}

void SoilSheetGetEditorType(int col, TEditorType& editor) {
  switch (col) {
    case 0: break;
    case kSoilNameCol:
    case kSoilRockClassCol: editor = edNormal; break;
    case kSoilDepthCol: editor = edPositiveFloat; break;
    case kSoilType1Col:
    case kSoilType2Col: editor = edComboList; break;
    case kSoilPerCol: editor = edPositiveNumeric; break;
    default: editor = edNone; break;
  }
}

void SoilSheetGetFloatFormat(int col, bool& isFloat, QString& format) {
  isFloat = col == kSoilDepthCol || col == kSoilPerCol;
  format = col == kSoilDepthCol ? u"0.00"_s : col == kSoilPerCol ? u"0"_s : QString();
}

// Layers alternate between each column's two colours; a layer's further rows take its colour.
void SoilSheetGetCellColor(const TAdvStringGrid* grid, int row, int col, QBrush& brush) {
  // Besides skipping header cells, this keeps the column within the colour arrays and the row
  // within the grid before the merges are queried.
  if (row < grid->FixedRows() || col <= 0 || col >= kSoilColCount || row >= grid->RowCount()) return;
  // Starting at -1 makes the first layer number 0. If rows 1 and 2 are one block and row 3 stands
  // alone, rows 1 and 2 get the first colour and row 3 the second. The count restarts from the top
  // for each cell, so splits and joins need no stored numbering.
  int layer = -1;
  for (int r = grid->FixedRows(); r <= row; ++r)
    if (IsLayerFirstRow(grid, r)) ++layer;
  brush = QBrush(ZrColorToQColor(layer % 2 == 0 ? kFirstColors[col] : kSecondColors[col]));
}

void SoilSheetCellValidate(TBedAccumulateForm& form, int col, int row, QString& value, bool& valid) {
  const QString previous = form.GridCommon.CellText;
  // A rejected depth or share returns before the recording below, so it never enters the undo
  // history or marks the document modified.
  if (col == kSoilDepthCol && !ValidateDepthText(value, previous, false)) {
    valid = false;
    return;
  }
  // The first class is the main one, so its share may not fall below half.
  if (col == kSoilPerCol && !ValidateIntRangeText(value, previous, 50, 100)) {
    valid = false;
    return;
  }
  TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(form.SoilSheet->Tag);
  if (set && set->Recorder() && set->Recorder()->RecordCellChange(form.SoilSheet, col, row, value)) form.SetModified();
}

}  // namespace

QString SoilSheetColumnHint(int col) {
  switch (col) {
    case kSoilNameCol: return u"地層区分です"_s;
    case kSoilDepthCol: return u"積算区分の下端深度です"_s;
    case kSoilRockClassCol: return u"岩級区分です"_s;
    case kSoilType1Col: return u"主な積算上の土質区分を入力してください"_s;
    case kSoilType2Col: return u"互層や玉石混じりの時に、補助的な積算上の土質区分を入力してください"_s;
    case kSoilPerCol: return u"土質区分2を入力した場合、土質区分1の割合を%で入力してください"_s;
    default: return QString();
  }
}

void BuildSoilSheet(TBedAccumulateForm& form) {
  TAdvStringGrid* grid = form.SoilSheet;
  grid->SetColCount(kSoilColCount);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetRowCount(2);
  const int widths[kSoilColCount] = {20, 120, 68, 61, 140, 140, 72};
  for (int col = 0; col < kSoilColCount; ++col) grid->SetColWidth(col, widths[col]);
  WriteHeaders(grid);
  grid->MouseActions.DirectComboDrop = true;
  // Each row stands for an existing sub-layer; rows added by a paste would have no counterpart in
  // the layers.
  grid->Navigation.AllowClipboardRowGrow = false;
  grid->FloatFormatter = [](const QString& pattern, double value) { return FormatFloatPattern(pattern, value); };

  // The handlers hold this plain pointer, so the form has to outlive the grid's use of them.
  TBedAccumulateForm* f = &form;
  grid->OnIsFixedCell = [](QObject*, int, int col, bool& isFixed) { SoilSheetIsFixedCell(col, isFixed); };
  grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) { SoilSheetGetEditorType(col, editor); };
  grid->OnGetEditorProp = [f](QObject*, int col, int) {
    if (col == kSoilType1Col || col == kSoilType2Col) SetGridComboItems(f->SoilSheet, f->SoilTypeChoices);
  };
  grid->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
    SoilSheetGetFloatFormat(col, isFloat, format);
  };
  grid->OnGetCellColor = [](QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
    if (auto* g = qobject_cast<TAdvStringGrid*>(sender)) SoilSheetGetCellColor(g, row, col, brush);
  };
  grid->OnGridHint = [](QObject*, int col, int, QString& hint) { hint = SoilSheetColumnHint(col); };
  grid->OnSelectCell = [f](QObject* sender, int col, int row, bool&) {
    if (!f->GridCommon.SelectCell(sender, col, row)) return;
    ShowStatusText(*f, SoilSheetColumnHint(col));
    SetFocusedImeMode(TZrImeMode::Closed);
  };
  grid->OnCellValidate = [f](QObject*, int col, int row, QString& value, bool& valid) {
    SoilSheetCellValidate(*f, col, row, value, valid);
  };
  grid->OnClipboardPasteDone = [f](QObject* sender, const TGridRect& pasted) {
    f->GridCommon.ClipboardPasteDone(sender, pasted);
  };

  // With the form as context object, Qt drops these connections when the form is destroyed. A
  // second call of this function would connect them again and run each command twice.
  QObject::connect(form.psmSplit, &QAction::triggered, &form, [f] { f->psmSplitClick(); });
  QObject::connect(form.spmJoin, &QAction::triggered, &form, [f] { f->spmJoinClick(); });
  QObject::connect(form.UpdateFromBoring, &QPushButton::clicked, &form, [f] { f->UpdateFromBoringClick(); });
}

void ShowSoilSheet(TBedAccumulateForm& form, const TAccumulateData* data, bool recheck) {
  TAdvStringGrid* grid = form.SoilSheet;
  BindSheetUndo(form, grid);
  // The list is refreshed before the recheck, which compares the cells with it, and the combo
  // editors read the same list when they open.
  form.SoilTypeChoices = form.SettingData.soil_type.Names;
  if (recheck) {
    ClearCellsNotInList(form, grid, kSoilType1Col, form.SoilTypeChoices);
    return;
  }
  // The merges and texts of an earlier fill go, headers included.
  grid->SplitAllCells();
  for (int row = 0; row < grid->RowCount(); ++row)
    for (int col = 0; col < grid->ColCount(); ++col) grid->SetCells(col, row, QString());
  WriteHeaders(grid);
  // Rows are counted before any are written, because the grid needs its final size before blocks
  // are merged. Layers of 2, 0 and 3 sub-layers need five rows.
  int rows = 0;
  if (data)
    for (const TAccumulateSoil& soil : data->rock_soils) rows += static_cast<int>(soil.subs.size());
  ResetRowCount(grid, std::max(rows, 1));
  if (data) {
    grid->BeginUpdate();
    int row = grid->FixedRows();
    for (const TAccumulateSoil& soil : data->rock_soils) {
      const int count = static_cast<int>(soil.subs.size());
      if (count == 0) continue;
      grid->SetCells(kSoilNameCol, row, soil.Text);
      if (count > 1) grid->MergeCells(kSoilNameCol, row, 1, count);
      for (int i = 0; i < count; ++i) {
        const TAccumulateSoilSub& sub = soil.subs[static_cast<std::size_t>(i)];
        const int r = row + i;
        // A layer with a single sub-layer shows the layer's own bottom depth; with several, each
        // row shows its sub-layer's. StoreSoilSheet writes the depth back to both.
        grid->SetCells(kSoilDepthCol, r, count == 1 ? soil.Depth.GetText() : sub.Depth.GetText());
        grid->SetCells(kSoilRockClassCol, r, sub.rock_class);
        grid->SetCells(kSoilType1Col, r, sub.type1);
        grid->SetCells(kSoilType2Col, r, sub.type2);
        grid->SetCells(kSoilPerCol, r, IntToTextOrEmpty(sub.type1_per));
      }
      row += count;
    }
    grid->EndUpdate();
  }
  // The cursor goes to the depth column because the name column before it is fixed.
  grid->SetColRow(kSoilDepthCol, grid->FixedRows());
}

void StoreSoilSheet(TBedAccumulateForm& form, TAccumulateData& data) {
  const TAdvStringGrid* grid = form.SoilSheet;
  // Two running values describe the same bottom: this one in centimetres for the lengths, and
  // `top` as a depth for the layer ranges.
  int previousBottom = 0;  // centimetres
  TDepth top(0.0);
  int row = grid->FixedRows();
  for (TAccumulateSoil& soil : data.rock_soils) {
    if (soil.subs.empty()) {
      // Took no row and stays; the next layer counts from its bottom.
      if (!soil.Depth.IsNoValue()) {
        top = soil.Depth;
        // The integer division drops the part below a centimetre: 1234 mm becomes 123.
        previousBottom = soil.Depth.GetMillimetres() / 10;
      }
      continue;
    }
    // When the rows run out, this layer and those after it keep their stored values.
    if (row >= grid->RowCount()) break;
    soil.subs.clear();
    soil.Text = grid->Cells(kSoilNameCol, row);
    const int count = LayerRowCount(grid, row);
    for (int r = row; r < row + count && r < grid->RowCount(); ++r) {
      TAccumulateSoilSub sub;
      sub.Depth = DepthOrUnset(grid->Cells(kSoilDepthCol, r));
      sub.rock_class = grid->Cells(kSoilRockClassCol, r);
      if (sub.Depth.IsNoValue()) {
        sub.length = NewAccumulateLength();  // no depth, no length; the bottom stays
      } else {
        const int bottom = sub.Depth.GetMillimetres() / 10;
        // Bottoms of 1500 mm and 2300 mm give lengths of 150 and 230 - 150 = 80. Cutting each
        // bottom to centimetres before subtracting keeps rounding from adding up over the layers.
        sub.length = NewAccumulateLength(bottom - previousBottom);
        previousBottom = bottom;
      }
      sub.type1 = grid->Cells(kSoilType1Col, r);
      sub.type2 = grid->Cells(kSoilType2Col, r);
      // Without a second class the first one makes up the whole sub-layer, whatever the share cell
      // says.
      sub.type1_per = sub.type2.isEmpty() ? 100 : PerOrHundred(grid->Cells(kSoilPerCol, r));
      soil.subs.push_back(std::move(sub));
    }
    // At least one sub-layer was added, because the row was within the grid and a layer has one
    // row or more, so back() is valid. The last sub-layer's bottom becomes the layer's.
    soil.SetRange(top, soil.subs.back().Depth);
    top = soil.Depth;
    row += count;
  }
}

void SyncSoilLayersFromSheet(TBedAccumulateForm& form) {
  const int tab = form.BoringTabs->currentIndex();
  if (tab < 0 || form.SettingData.datas.empty() || tab >= static_cast<int>(form.SettingData.datas.size())) return;
  const TAdvStringGrid* grid = form.SoilSheet;
  if (grid->RowCount() <= grid->FixedRows()) return;
  TAccumulateData& data = form.SettingData.datas[static_cast<std::size_t>(tab)];
  int row = grid->FixedRows();
  for (TAccumulateSoil& soil : data.rock_soils) {
    if (soil.subs.empty()) continue;
    if (row >= grid->RowCount()) break;
    const int count = LayerRowCount(grid, row);
    // Only layers whose count differs are rebuilt: one with three sub-layers whose block shows two
    // rows gets two new ones read from those rows. An unmerged row stands for exactly one
    // sub-layer. Where the counts agree, the sub-layers are left alone and take the restored texts
    // at the next store.
    if (grid->IsBaseCell(kSoilNameCol, row) ? static_cast<int>(soil.subs.size()) != count : soil.subs.size() > 1) {
      soil.subs.clear();
      for (int r = row; r < row + count && r < grid->RowCount(); ++r) soil.subs.push_back(SubFromRow(grid, r));
    }
    // Advances by the rows the grid shows, since the old sub-layer count may be the one that was
    // out of step.
    row += count;
  }
}

// --- the popup's commands and the reload ---

void TBedAccumulateForm::psmSplitClick() {
  // Splits the layer at the cursor. The layer data is split first and the rows follow only if that
  // succeeded, so a depth that cannot split the layer leaves the sheet unchanged.
  if (!CurrentData || CurrentData->rock_soils.empty()) return;
  const QString text = ZrInputBox(u"層区分の分割"_s, u"分割深度を入力してください"_s, QString(), this);
  const TDepth depth = DepthOrUnset(text);
  if (depth.IsNoValue()) {
    ShowPlatformMessage(text + u"は深度として見なされません"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return;
  }
  TAdvStringGrid* grid = SoilSheet;
  int first = grid->Row();
  int baseCol = 0;
  // The call writes the block's base row into `first`; when there is no block, the cursor row is
  // put back in case it was overwritten.
  if (!grid->BaseCell(kSoilNameCol, first, baseCol, first)) first = grid->Row();
  const int span = grid->CellSpanY(kSoilNameCol, first);
  TAccumulateSoil* soil = LayerAtRow(*CurrentData, grid, first);
  if (!soil) return;
  const int t = SplitAccumulateSoilAt(*soil, depth);
  if (t < 0) {
    ShowPlatformMessage(u"不明のエラーが発生しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return;
  }
  const QString name = grid->Cells(kSoilNameCol, first);
  // For a block beginning at row 3 and t = 1 the new row is row 4. A layer of one row always gets
  // the new row above it.
  const int at = span > 0 ? first + t : first;
  // The block is dissolved before the insertion and merged again below with its new height.
  if (span > 0) grid->SplitCells(kSoilNameCol, first);
  grid->InsertRows(at, 1);
  if (at == first) {
    grid->SetCells(kSoilNameCol, first, name);
    grid->SetCells(kSoilNameCol, first + 1, QString());  // the name moved up
  }
  // Only the depth and a full share are filled in here.
  grid->SetCells(kSoilDepthCol, at, depth.GetText());
  grid->SetCells(kSoilPerCol, at, u"100"_s);
  // The sub-layers already include the new one, so their number is the block's new height.
  grid->MergeCells(kSoilNameCol, first, 1, static_cast<int>(soil->subs.size()));
  RecordSoilSheet(*this);
}

void TBedAccumulateForm::spmJoinClick() {
  if (!CurrentData || CurrentData->rock_soils.empty()) return;
  TAdvStringGrid* grid = SoilSheet;
  const int row = grid->Row();
  // A layer's first row has no row of the same layer above it, so joining there would cross into
  // another layer. This also refuses layers of a single row.
  if (IsLayerFirstRow(grid, row)) {
    ShowPlatformMessage(u"その位置では結合できません"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return;
  }
  if (ShowPlatformMessage(u"一つ上の行と結合します"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
      ZrMsgYes)
    return;
  int first = row;
  int baseCol = 0;
  grid->BaseCell(kSoilNameCol, row, baseCol, first);
  const int span = grid->CellSpanY(kSoilNameCol, first);
  TAccumulateSoil* soil = LayerAtRow(*CurrentData, grid, first);
  if (!soil) return;
  // The index is that of the sub-layer one above the cursor: in a block starting at row 3 with the
  // cursor on row 5 it is 5 - 1 - 3 = 1. It has to be worked out before the rows move.
  MergeAccumulateSoilAt(*soil, row - 1 - first);
  const QString name = grid->Cells(kSoilNameCol, first);
  grid->SplitCells(kSoilNameCol, first);
  // The upper of the two rows goes, so the joined row keeps the depth and classes shown in the
  // cursor's row.
  grid->RemoveRows(row - 1, 1);
  // The row above may have been the one holding the name.
  grid->SetCells(kSoilNameCol, first, name);
  // The span was read before the removal and now equals the remaining rows: three rows had span 2
  // and leave two. With span 1 a single row is left, which stays unmerged.
  if (span > 1) grid->MergeCells(kSoilNameCol, first, 1, span);
  RecordSoilSheet(*this);
}

void TBedAccumulateForm::UpdateFromBoringClick() {
  if (!CurrentData) {
    ShowPlatformMessage(u"ボーリングファイルが設定されていません"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return;
  }
  QString path = CurrentData->org_file;
  if (!QFileInfo(path).isFile()) {
    if (ShowPlatformMessage(path + u"は存在しません。他のファイルを読み込みしますか?"_s, QString(), TZrMsgButtons::YesNo,
                            TZrMsgIcon::Question) != ZrMsgYes)
      return;
    OpenBoringDialog->MultiSelect = false;
    const bool chosen = OpenBoringDialog->Execute();
    // Multiple selection is restored before the result is tested, so a cancelled dialog also
    // leaves the shared dialog as it was.
    OpenBoringDialog->MultiSelect = true;
    if (!chosen) return;
    path = OpenBoringDialog->FileName;
  }
  if (ShowPlatformMessage(u"データはリセットされます。\n読み込みし直ししても良いですか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  // Loading goes into a separate object, so a failed read leaves the current boring untouched.
  TAccumulateData fresh;
  if (!LoadAccumulateDataFromFile(path, fresh, SettingData)) {
    ShowPlatformMessage(u"読み込みに失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return;
  }
  *CurrentData = fresh;
  SetModified();
  // The path and file stamp are set after the copy, which would otherwise overwrite them; the path
  // may be the newly chosen file.
  CurrentData->org_file = path;
  CurrentData->date_time_stump = TBoringListForm::FileStamp(path);
  ShowBoring();
}

// Undo and redo restored the layer sheet's rows.
void TBedAccumulateForm::SoilSheetRestored() { SyncSoilLayersFromSheet(*this); }

}  // namespace stratsum
