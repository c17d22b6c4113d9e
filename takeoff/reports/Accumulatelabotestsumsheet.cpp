/*
 * Counts the laboratory tests ordered on each sampling of the selected boring and shows them as a
 * grid, one column per test in use. LoadTabs fills the tabs and builds the first table; later tab
 * changes call BuildTable directly. BuildTable takes the boring from the tab bar's current index
 * and reads the document afresh, so no counts are kept between tables. The menu handlers pass the
 * finished grid to the save, print and copy functions shared with the other table window.
 */
#include "Accumulatelabotestsumsheet.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>

#include <algorithm>
#include <utility>
#include <vector>

#include "Advpreviewdialog.h"
#include "Bedaccumulatesettingdata.h"
#include "Boringtabbar.h"
#include "Modaldlgutil.h"
#include "ZrAdvStringGrid.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDepthColWidth = 110;

TAccumulateLaboTestSumHook& LaboTestSumHook() {
  static TAccumulateLaboTestSumHook hook;
  return hook;
}

}  // namespace

TAccumulateLaboTestSumForm::TAccumulateLaboTestSumForm(QWidget* owner, TBedAccumulateSettingData* document)
    : QDialog(owner), SaveSheetDialog(this), Document(document) {
  setWindowTitle(u"室内試験数量表"_s);
  QFont formFont = ModalDialogFont();
  formFont.setPixelSize(11);
  setFont(formFont);
  TBoringTableBody body = BuildBoringTableBody(this, u"LaboTestTab"_s, u"LaboTestSumSheet"_s);
  AccumulateSumMainMenu = body.Menu;
  LaboTestTab = body.Tab;
  ViewBox = body.ViewBox;
  LaboTestSumSheet = body.Sheet;
  LaboTestSumSheet->SetColWidth(1, kDepthColWidth);
  // The fixed row and column are white margins.
  LaboTestSumSheet->OnGetCellColor = [grid = LaboTestSumSheet](QObject*, int row, int col, QBrush& brush,
                                                               TGridCellFont&) {
    // The callback receives the row before the column, while IsFixedArea takes the column first.
    if (grid->IsFixedArea(col, row)) brush = QBrush(Qt::white);
  };
  LaboTestPreviewDialog = new TAdvPreviewDialog(this);
  LaboTestPreviewDialog->Grid = LaboTestSumSheet;
  LaboTestPreviewDialog->PrintSettings = TableGridPrintSettings(u"室内試験数量表"_s, fpShrink, 10);
  SetupTableSaveDialog(SaveSheetDialog);

  connect(LaboTestTab, &stratsum::TBoringTabBar::currentChanged, this, &TAccumulateLaboTestSumForm::LaboTestTabChange);
  connect(AccumulateSumMainMenu.mfSave, &QAction::triggered, this, &TAccumulateLaboTestSumForm::mfSaveClick);
  connect(AccumulateSumMainMenu.mfPrint, &QAction::triggered, this, &TAccumulateLaboTestSumForm::mfPrintClick);
  connect(AccumulateSumMainMenu.mfClose, &QAction::triggered, this, &TAccumulateLaboTestSumForm::mfCloseClick);
  connect(AccumulateSumMainMenu.meCopy, &QAction::triggered, this, &TAccumulateLaboTestSumForm::meCopyClick);

  resize(635, 279 + AccumulateSumMainMenu.Bar->sizeHint().height());
  if (owner != nullptr) move(owner->geometry().center() - rect().center());
}

TAccumulateLaboTestSumForm::~TAccumulateLaboTestSumForm() = default;

void TAccumulateLaboTestSumForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TAccumulateLaboTestSumForm::FormShow() {}

void TAccumulateLaboTestSumForm::LoadTabs(int tabIndex) {
  if (Document == nullptr) return;
  // The tab bar's signals are blocked while it is filled, so the table is built by the call below,
  // which needs the current tab to be set already.
  FillBoringTabs(*LaboTestTab, Document->datas, tabIndex);
  BuildTable();
}

void TAccumulateLaboTestSumForm::LaboTestTabChange(int) { BuildTable(); }

void TAccumulateLaboTestSumForm::BuildTable() {
  TAdvStringGrid& grid = *LaboTestSumSheet;
  // Cleared before the index is checked, so without a valid boring the sheet is empty instead of
  // still showing the previous table.
  ClearTableSheet(grid);
  const int index = LaboTestTab->currentIndex();
  if (Document == nullptr || index < 0 || index >= static_cast<int>(Document->datas.size())) return;
  const TAccumulateData& data = Document->datas[static_cast<std::size_t>(index)];
  const TLaboTestStore& store = Document->labo_test_store;
  const int R = grid.FixedRows();
  const int T = static_cast<int>(store.TestsInUse.size());
  const int m = static_cast<int>(data.samplings.size());
  grid.SetColCount(3 + T);
  // Margin, header, m samplings and total. With one fixed row and 3 samplings that makes 6 rows:
  // header 1, samplings 2 to 4, total L = 5. Without samplings the total follows the header and
  // shows zeros. The headers go to row 1 outright, so the layout depends on SetupTableGrid's
  // single fixed row.
  grid.SetRowCount(R + m + 2);
  const int L = grid.RowCount() - 1;

  grid.MergeCells(1, L, 2, 1);
  grid.SetCells(1, 1, u"深度"_s);
  grid.SetCells(2, 1, u"試料番号"_s);
  grid.SetCells(1, L, u"計"_s);
  for (int j = 0; j < T; ++j) {
    const TLaboTestDefinition& test = store.TestsInUse[static_cast<std::size_t>(j)];
    grid.SetCells(3 + j, 1, test.ShortSheet.isEmpty() ? test.FullName : test.ShortSheet);
  }

  std::vector<long long> totals(static_cast<std::size_t>(T), 0);
  std::vector<int> counts;
  for (int k = 0; k < m; ++k) {
    const TAccumulateSampling& sampling = data.samplings[static_cast<std::size_t>(k)];
    const int row = R + 1 + k;
    store.CountSampleLaboTests(data, sampling, counts);
    grid.SetCells(1, row, sampling.UpperDepth.GetText() + u"～"_s + sampling.Depth.GetText());
    grid.SetCells(2, row, sampling.id);
    // Column j, counts and totals all follow the order of TestsInUse. The second bound keeps a
    // shorter counts vector from being read past its end; the cells beyond it stay empty. Counts
    // of 2, 0 and 1 on three samplings total 3.
    for (int j = 0; j < T && j < static_cast<int>(counts.size()); ++j) {
      grid.SetCells(3 + j, row, QString::number(counts[static_cast<std::size_t>(j)]));
      totals[static_cast<std::size_t>(j)] += counts[static_cast<std::size_t>(j)];
    }
  }
  for (int j = 0; j < T; ++j) grid.SetCells(3 + j, L, QString::number(totals[static_cast<std::size_t>(j)]));
  FitTableColumns(grid);
  // The fit has just replaced the width set in the constructor, so the minimum is applied again; a
  // wider depth range keeps its fitted width.
  grid.SetColWidth(1, std::max(grid.columnWidth(1), kDepthColWidth));
}

void TAccumulateLaboTestSumForm::mfSaveClick() {
  SaveTableSheet(SaveSheetDialog, [this]() { return LaboTestSumSheet; });
}

void TAccumulateLaboTestSumForm::mfPrintClick() {
  PrintTableSheet(*LaboTestSumSheet, *LaboTestPreviewDialog, u"室内試験数量表"_s);
}

void TAccumulateLaboTestSumForm::meCopyClick() { CopyTableSheet(*LaboTestSumSheet); }

void TAccumulateLaboTestSumForm::mfCloseClick() { close(); }

bool ShowAccumulateLaboTestSum(QWidget* owner, TBedAccumulateSettingData* document, int tabIndex) {
  if (document == nullptr || document->datas.empty()) return false;
  TAccumulateLaboTestSumForm form(owner != nullptr ? owner : QApplication::activeWindow(), document);
  form.LoadTabs(tabIndex);
  std::function<void(QDialog&)> hook;
  // RunModalDialog takes a hook on a plain QDialog, so the typed hook is wrapped; the cast relies
  // on being given this form.
  if (LaboTestSumHook())
    hook = [](QDialog& dialog) { LaboTestSumHook()(static_cast<TAccumulateLaboTestSumForm&>(dialog)); };
  RunModalDialog<QDialog>(form, hook);
  // True says that the window was shown, not what was done in it.
  return true;
}

TAccumulateLaboTestSumHook SetAccumulateLaboTestSumHook(TAccumulateLaboTestSumHook hook) {
  TAccumulateLaboTestSumHook previous = std::move(LaboTestSumHook());
  LaboTestSumHook() = std::move(hook);
  return previous;
}
