// The sampling sheet: its columns, the method lists of both format generations, the test list
// file, the row writer and the walk that gathers a sample's rows; the steps the main form
// calls, with the cell events of the test columns (all of them behave as column 5).

#include "Soileditfrm_sampleingsheet.h"

#include "Boringcombolist.h"
#include "Cellvalidate.h"
#include "Soileditfrm.h"
#include "Varenadvstringgrid_common.h"
#include "Varenbasiclogsetting.h"

#include <QFileInfo>

#include <algorithm>

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace soil_edit_form_sampleing_sheet {

std::vector<TCodedChoice> SamplingMethodChoices(int version) {
  if (version < 400) {
    return {{100, u"100 標準貫入試験"_s},
            {200, u"200 固定ピストン式(水圧式)"_s},
            {250, u"250 固定ピストン式(エクステンションロッド式)"_s},
            {300, u"300 ロータリー式二重管サンプラー(デニソン)"_s},
            {350, u"350 ロータリー式スリーブ内蔵二重管サンプラー"_s},
            {400, u"400 ロータリー式三重管サンプラー"_s},
            {501, u"501 フリーピストン式シンウォールサンプラー"_s},
            {502, u"502 オープンドライブサンプラー"_s},
            {503, u"503 追い切りサンプラー"_s},
            {504, u"504 水圧式（オスターバーグ型）サンプラー"_s},
            {505, u"505 コンポジットサンプラー"_s},
            {506, u"506 リジッドサンプラー"_s},
            {507, u"507 フォイルサンプラー"_s},
            {508, u"508 サンドサンプラー"_s},
            {509, u"509 コアバアレルによるサンプリング"_s},
            {510, u"510 オーガー"_s},
            {999, u"999 その他"_s}};
  }
  return {{100, u"100 標準貫入試験"_s},
          {200, u"200 固定ピストン式シンウォールサンプラー 水圧式"_s},
          {250, u"250 固定ピストン式シンウォールサンプラー エクテンションロッド式"_s},
          {300, u"300 ロータリー式二重管サンプラー"_s},
          {350, u"350 ロータリー式スリーブ内蔵二重管サンプラー"_s},
          {400, u"400 ロータリー式三重管サンプラー"_s},
          {450, u"450 ロータリー式チューブサンプリング"_s},
          {501, u"フリーピストン式シンウォールサンプラー"_s},
          {502, u"オープンドライブサンプラー"_s},
          {503, u"追い切りサンプラー"_s},
          {504, u"水圧式（オスターバーグ型）サンプラー"_s},
          {505, u"コンポジットサンプラー"_s},
          {506, u"リジッドサンプラー"_s},
          {507, u"フォイルサンプラー"_s},
          {508, u"サンドサンプラー"_s},
          {509, u"コアバアレルによるサンプリング"_s},
          {510, u"オーガー"_s},
          {999, u"999 その他"_s}};
}

namespace {

std::vector<TSheetColumn> SamplingColumns(const TSamplingSheetHolder& sheet) {
  return {
      {u"上端深度"_s, 69, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"上端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"下端深度"_s, 62, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"試料番号"_s, 83, edNormal, false, 0xE8F8F8, 0xF8FFFF, u"試料名を入力してください。"_s, imOpen,
       TCellCheck::None, {}},
      {u"採取方法"_s, 282, edComboEdit, false, 0xF0F0B0, 0xF9F9E0,
       u"採取方法を選択するか直接入力してください。\nなお岩盤調査の場合は特に記入の必要はありません。"_s, imOpen,
       TCellCheck::Choice, sheet.SamplingMethodList},
      {u"室内土質試験"_s, kTestColWidth, edComboEdit, false, 0xF8F8F8, 0xFEFEFE,
       u"試料を用いて実施した室内試験を選択するか直接入力してください。\n複数の試験を記入する場合には、下のセルに入力してください。"_s,
       imOpen, TCellCheck::Choice, sheet.LaboratoryTestList},
  };
}

TSamplingSheetHolder gSamplingSheet;

// The column of the table a grid column behaves as: every test column as the first one.
int TableCol(int col) { return std::min(col, kFirstTestCol); }

// The method a text of one format generation lacks.
const QString& TubeSamplingText() {
  static const QString text = u"ロータリー式チューブサンプリング"_s;
  return text;
}

void WriteSamplingRow(TAdvStringGrid* grid, int row, const TSampling& item) {
  grid->SetCells(1, row, DepthToCellText(item.UpperDepth));
  grid->SetCells(2, row, DepthToCellText(item.Depth));
  grid->SetCells(3, row, item.SampleNo);
  QString method = item.Method;
  if (method.isEmpty()) {
    method = ChoiceTextOfCode(gSamplingSheet.MethodCodes, item.MethodCode);
    if (method.isEmpty() && item.MethodCode == 450) method = TubeSamplingText();
  }
  grid->SetCells(4, row, method);
  for (int i = 0; i < item.TestNames.size(); ++i) grid->SetCells(kFirstTestCol + i, row, item.TestNames[i]);
}

// The non-empty test cells of a row, in column order.
void AppendTests(const TAdvStringGrid* grid, int row, QStringList& tests) {
  for (int col = kFirstTestCol; col < grid->ColCount(); ++col) {
    const QString text = grid->Cells(col, row);
    if (!text.isEmpty()) tests << text;
  }
}

// A sample from its first row; the method's code from the list of the version in force.
TSampling ReadSamplingRow(const TAdvStringGrid* grid, int row, const std::vector<TCodedChoice>& methods) {
  TSampling item;
  item.UpperDepth = CellTextToDepth(grid->Cells(1, row));
  item.Depth = CellTextToDepth(grid->Cells(2, row));
  item.SampleNo = grid->Cells(3, row);
  const int index = FindComboIndex(grid, 4, row, ChoiceTexts(methods));
  if (index >= 0 && index < static_cast<int>(methods.size())) {
    item.MethodCode = methods[static_cast<std::size_t>(index)].Code;
  } else {
    item.Method = grid->Cells(4, row);
    item.MethodCode = item.Method.isEmpty() ? -1 : 999;
  }
  AppendTests(grid, row, item.TestNames);
  return item;
}

// The walk over the data rows: a row with text in columns 1 to 4 starts a sample, the rows
// below it empty there add their tests to it (empty rows among them); a row with no text at
// all before any sample is passed over.
// A sample on one row that still shows what the load wrote gives its loaded item (a method
// code with a text of its own stays a pair); a row showing nothing, outside a sample, gives back
// a loaded sample that showed nothing, while any is left.
std::vector<TSampling> ReadSamplings(const TAdvStringGrid* grid, int version, const TSamplingData& store) {
  const std::vector<TCodedChoice> methods = SamplingMethodChoices(version);
  std::vector<TSampling> items;
  std::vector<bool> taken(store.LoadedRows.size(), false);
  TLoadedEmptyRows<TSampling> loadedEmpty(grid, store);
  const auto keepEmpty = [&](int from, int to) {
    for (int r = from; r < to; ++r)
      if (const TSampling* kept = loadedEmpty.Take(r)) items.push_back(*kept);
  };
  int row = grid->FixedRows();
  while (row < grid->RowCount()) {
    if (!RowHasText(grid, row)) {
      keepEmpty(row, row + 1);
      ++row;
      continue;
    }
    const int first = row;
    TSampling item = ReadSamplingRow(grid, row, methods);
    for (++row; row < grid->RowCount() && !RangeHasText(grid, row, 1, 4); ++row) AppendTests(grid, row, item.TestNames);
    int last = row;
    while (last > first + 1 && !RowHasText(grid, last - 1)) --last;
    if (last == first + 1 && !store.LoadedRows.empty()) {
      const int loaded = TakeLoadedRow(store.LoadedRows, taken, RowCellTexts(grid, first));
      if (loaded >= 0 && static_cast<std::size_t>(loaded) < store.LoadedItems.size())
        item = store.LoadedItems[static_cast<std::size_t>(loaded)];
    }
    items.push_back(std::move(item));
    keepEmpty(last, row);  // the empty rows below the sample's last test
  }
  return items;
}

// Columns 0 to 4 and as many test columns as the most tests of a sample, at least five; every
// test column as wide as the first.
void SetTestColumns(TAdvStringGrid* grid, int testCols) {
  grid->SetColCount(kFirstTestCol + std::max(kMinTestCols, testCols));
  for (int col = kFirstTestCol; col < grid->ColCount(); ++col) grid->SetColWidth(col, kTestColWidth);
}

}  // namespace

TSamplingSheetHolder::TSamplingSheetHolder()
    : SamplingMethodList(std::make_shared<QStringList>()),
      LaboratoryTestList(std::make_shared<QStringList>()),
      Frame(SamplingColumns(*this)) {}

TSamplingSheetHolder& SamplingSheetHolder() { return gSamplingSheet; }

}  // namespace soil_edit_form_sampleing_sheet

using namespace soil_edit_form_sampleing_sheet;

void TSoilEditForm::InitSamplingSheet() {
  TSamplingSheetHolder& sheet = gSamplingSheet;
  TAdvStringGrid* grid = SamplingSheet;
  sheet.Frame.Init(grid, sheet.Store, SheetHost());
  grid->MouseActions.EditOnDblClickOnly = true;
  grid->MouseActions.DirectComboDrop = true;
  // Unlike the other record grids, a wide paste adds test columns.
  grid->Navigation.AllowClipboardColGrow = true;
  SetTestColumns(grid, kMinTestCols);
  for (int col = kFirstTestCol + 1; col < grid->ColCount(); ++col) grid->SetCells(col, 0, QString());

  sheet.MethodCodes = SamplingMethodChoices(FSetting.target_version);
  *sheet.SamplingMethodList = ChoiceTexts(sheet.MethodCodes);
  // The installation's test list reaches the default data folder when it is not there yet; a
  // missing file leaves the list empty.
  sheet.LaboratoryTestList->clear();
  if (TVarenBasicLogSetting* setting = TVarenBasicLogSetting::Instance()) {
    const QString name = QString::fromUtf16(kLaboratoryTestFile);
    if (!QFileInfo(setting->GetDataFolder(name)).isFile() && !QFileInfo(setting->GetDefaultDataFolder(name)).isFile())
      setting->CopyOrgFile(name);
    QStringList tests;
    if (LoadComboListFile(name, tests)) *sheet.LaboratoryTestList = tests;
  }

  // Every test column behaves as the first one.
  grid->OnGetCellColor = [](QObject* s, int row, int col, QBrush& brush, TGridCellFont&) {
    gSamplingSheet.Frame.GetCellColor(s, row, TableCol(col), brush);
  };
  grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& type) {
    gSamplingSheet.Frame.GetEditorType(TableCol(col), type);
  };
  grid->OnGetEditorProp = [grid](QObject*, int col, int) { gSamplingSheet.Frame.GetEditorProp(grid, TableCol(col)); };
  grid->OnGridHint = [](QObject*, int col, int, QString& hint) { hint = gSamplingSheet.Frame.Hint(TableCol(col)); };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool&) {
    if (!FGridCommon.SelectCell(s, col, row)) return;
    SetStatusText(gSamplingSheet.Frame.Hint(TableCol(col)));
    SetFocusImeMode(col >= 3 ? imOpen : imClose);
  };
  grid->OnCellValidate = [this, grid](QObject*, int col, int row, QString& value, bool& valid) {
    if (col <= kFirstTestCol) {
      gSamplingSheet.Frame.CellValidate(grid, gSamplingSheet.Store, col, row, value, valid);
      return;
    }
    valid = CompleteFromList(value, FGridCommon.CellText, *gSamplingSheet.LaboratoryTestList);
    if (!valid) return;
    TVarenAdvStringGridUndoManager* recorder = gSamplingSheet.Frame.UndoSet().Recorder();
    if (recorder && recorder->RecordCellChange(grid, col, row, value)) gSamplingSheet.Store.SetModified(true);
  };
  grid->OnGetAlignment = [this](QObject* s, int row, int col, TAlignment& h, TVAlignment& v) {
    SamplingSheetGetAlignment(s, row, col, h, v);
  };
}

void TSoilEditForm::SamplingSheetGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign,
                                              TVAlignment& vAlign) {
  const auto* grid = qobject_cast<const TAdvStringGrid*>(sender);
  if (grid && row < grid->FixedRows()) {
    hAlign = taCenter;
    vAlign = vtaCenter;
  } else if (col >= 3) {
    hAlign = taLeftJustify;
  }
}

bool TSoilEditForm::LoadSamplingSheet(const TBoringLogDataLists& lists) {
  InitSamplingSheet();
  TSamplingSheetHolder& sheet = gSamplingSheet;
  qsizetype most = 0;
  for (const TSampling& item : lists.Samplings) most = std::max(most, item.TestNames.size());
  SetTestColumns(SamplingSheet, static_cast<int>(most));
  sheet.Store.Items = lists.Samplings;
  ResetRowCount(SamplingSheet, static_cast<int>(lists.Samplings.size()) + 1);
  int row = SamplingSheet->FixedRows();
  for (const TSampling& item : lists.Samplings) WriteSamplingRow(SamplingSheet, row++, item);
  ClearLastRow(SamplingSheet);
  NoteLoadedEmptyRows(SamplingSheet, sheet.Store, lists.Samplings);
  sheet.Store.LoadedItems = lists.Samplings;
  for (row = SamplingSheet->FixedRows(); row < SamplingSheet->FixedRows() + static_cast<int>(lists.Samplings.size()); ++row)
    sheet.Store.LoadedRows.push_back(RowCellTexts(SamplingSheet, row));
  return true;
}

void TSoilEditForm::CommitSamplingSheet() {
  TSamplingSheetHolder& sheet = gSamplingSheet;
  if (!sheet.Store.GridChanged) return;
  sheet.Store.Items = ReadSamplings(SamplingSheet, FSetting.target_version, sheet.Store);
  sheet.Store.GridChanged = false;
}

bool TSoilEditForm::CollectSampling(TBoringLogDataLists& lists, bool& changed) {
  CommitSamplingSheet();
  lists.Samplings = gSamplingSheet.Store.Items;
  if (gSamplingSheet.Store.Modified) changed = true;
  return true;
}

void TSoilEditForm::AddTestColButtonClick() {
  SamplingSheet->SetColCount(SamplingSheet->ColCount() + 1);
  SamplingSheet->SetColWidth(SamplingSheet->ColCount() - 1, kTestColWidth);
}

void TSoilEditForm::SetSamplingModified(bool value) { gSamplingSheet.Store.SetModified(value); }

void TSoilEditForm::GetSamplingModified(bool& flag) {
  if (gSamplingSheet.Store.Modified) flag = true;
}
