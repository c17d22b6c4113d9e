/*
 * Lays out one boring's quantities as a grid whose columns come from a tree and whose rows come
 * from a flat entry list. LoadTabs and a tab change both go through ShowBoring, which rebuilds
 * BoringTree and then calls BuildTable. BuildTable groups the entries by hole, orders the groups
 * by depth band and writes them, and WriteBandTotal sums the cells already on the sheet.
 * WriteHeaders then walks the same tree to label the columns, so the tree and BoringIndex must
 * come from the same build.
 */
#include "Accumulateboringsumsheet.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "Accumulatesumsheet.h"
#include "Advpreviewdialog.h"
#include "Bedaccumulatesettingdata.h"
#include "Boringtabbar.h"
#include "Modaldlgutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Row 0 is the margin and rows 1 to 4 hold the headers: the boring kind, then up to three tree
// levels. WriteHeaders stops at row 4 to match, so a further level needs both changed.
constexpr int kFirstDataRow = 5;
constexpr int kFirstQuantityCol = 6;

TAccumulateBoringSumHook& BoringSumHook() {
  static TAccumulateBoringSumHook hook;
  return hook;
}

void SystemError() { ShowPlatformMessage(u"system error"_s); }

// Hundredths as text with two decimals.
QString HundredthsText(long long value) {
  // The sign is taken off first because % on a negative value gives negative cents: -5 becomes
  // magnitude 5, then "0.05", then "-0.05".
  const bool negative = value < 0;
  const long long magnitude = negative ? -value : value;
  QString text = QString::number(magnitude / 100) + u'.';
  const long long cents = magnitude % 100;
  if (cents < 10) text += u'0';
  text += QString::number(cents);
  return negative ? u'-' + text : text;
}

// From one depth down to another as depth text; empty when either has no value.
QString ThicknessText(const TDepth& upper, const TDepth& lower) {
  if (upper.IsNoValue() || lower.IsNoValue()) return QString();
  // Subtracted in 64 bits, since two int depths far apart could overflow. A difference that does
  // not fit an int, or lies less than 16 above its lower end, gives empty text.
  const std::int64_t difference = std::int64_t{lower.GetValue()} - upper.GetValue();
  if (difference < std::numeric_limits<std::int32_t>::min() + 16 || difference > std::numeric_limits<std::int32_t>::max())
    return QString();
  return TDepth(static_cast<int>(difference)).GetText();
}

// The row entries of one hole: where they start in the tree's rows and in the table.
struct THoleGroup {
  int hole = 0;
  int first_entry = 0;
  int entry_count = 0;
  int first_row = 0;
  int row_count = 0;
  int band = 0;
};

// Whether the entry shares its table row with the next one: only when that one belongs to the
// same hole, so that a stray flag never writes past the hole's rows.
bool SharesRow(const std::vector<TAccumulateBoringRow>& rows, std::size_t i) {
  return rows[i].continued && i + 1 < rows.size() && rows[i + 1].entry_index == rows[i].entry_index;
}

// Relies on the entries of a hole standing next to each other; a hole number that returns later
// opens a second group. Three entries of hole 0, the first one continued, give entry_count 3 and
// row_count 2.
std::vector<THoleGroup> HoleGroups(const std::vector<TAccumulateBoringRow>& rows) {
  std::vector<THoleGroup> groups;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || rows[i].entry_index != rows[i - 1].entry_index) {
      THoleGroup group;
      group.hole = rows[i].entry_index;
      group.first_entry = static_cast<int>(i);
      group.band = rows[i].band_index;
      groups.push_back(group);
    }
    THoleGroup& group = groups.back();
    ++group.entry_count;
    if (!SharesRow(rows, i)) ++group.row_count;
  }
  return groups;
}

// The deepest band first: at each position the first group of the largest band among the
// remaining ones is swapped in (groups of one band may change places).
void SortByBand(std::vector<THoleGroup>& groups) {
  // Bands 1, 1, 2 become 2, 1, 1 in one swap, which puts the first group behind the second.
  // BuildTable needs equal bands side by side, as it starts a new total at each change.
  for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < groups.size(); ++j)
      if (groups[j].band > groups[best].band) best = j;
    if (best != i) std::swap(groups[i], groups[best]);
  }
}

}  // namespace

TAccumulateBoringSumForm::TAccumulateBoringSumForm(QWidget* owner, TBedAccumulateSettingData* document)
    : QDialog(owner), SaveSheetDialog(this), Document(document) {
  setWindowTitle(u"ボーリング別詳細集計表"_s);
  QFont formFont = ModalDialogFont();
  formFont.setPixelSize(13);
  setFont(formFont);
  TBoringTableBody body = BuildBoringTableBody(this, u"BoringTab"_s, u"BoringSumSheet"_s);
  AccumulateSumMainMenu = body.Menu;
  BoringTab = body.Tab;
  ViewBox = body.ViewBox;
  BoringSumSheet = body.Sheet;
  BoringPreviewDialog = new TAdvPreviewDialog(this);
  BoringPreviewDialog->Grid = BoringSumSheet;
  BoringPreviewDialog->PrintSettings = TableGridPrintSettings(u"数量表"_s, fpAlways);
  SetupTableSaveDialog(SaveSheetDialog);

  connect(BoringTab, &stratsum::TBoringTabBar::currentChanged, this, &TAccumulateBoringSumForm::BoringTabChange);
  connect(AccumulateSumMainMenu.mfSave, &QAction::triggered, this, &TAccumulateBoringSumForm::mfSaveClick);
  connect(AccumulateSumMainMenu.mfPrint, &QAction::triggered, this, &TAccumulateBoringSumForm::mfPrintClick);
  connect(AccumulateSumMainMenu.mfClose, &QAction::triggered, this, &TAccumulateBoringSumForm::mfCloseClick);
  connect(AccumulateSumMainMenu.meCopy, &QAction::triggered, this, &TAccumulateBoringSumForm::meCopyClick);

  resize(534, 366 + AccumulateSumMainMenu.Bar->sizeHint().height());
  if (owner != nullptr) move(owner->geometry().center() - rect().center());
}

TAccumulateBoringSumForm::~TAccumulateBoringSumForm() = default;

void TAccumulateBoringSumForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TAccumulateBoringSumForm::FormShow() {}

void TAccumulateBoringSumForm::LoadTabs(int tabIndex) {
  if (Document == nullptr) return;
  // Sorting comes before the tabs are filled, because a tab's index is used directly as the index
  // into datas. FillBoringTabs keeps the tab bar silent, hence the explicit ShowBoring, which
  // ignores the -1 returned for no borings.
  Document->SortDatas();
  ShowBoring(FillBoringTabs(*BoringTab, Document->datas, tabIndex));
}

void TAccumulateBoringSumForm::BoringTabChange(int index) { ShowBoring(index); }

void TAccumulateBoringSumForm::ShowBoring(int index) {
  if (Document == nullptr || index < 0 || index >= static_cast<int>(Document->datas.size())) return;
  int firstRow = kFirstDataRow;
  BoringIndex = BoringTree.Build(*Document, firstRow, index) ? index : -1;
  BuildTable();
}

void TAccumulateBoringSumForm::BuildTable() {
  TAdvStringGrid& grid = *BoringSumSheet;
  ClearTableSheet(grid);
  const std::vector<TAccumulateBoringRow>& rows = BoringTree.rows;
  // The header alone for a boring without quantities (or none built).
  const bool empty = BoringIndex < 0 || rows.empty();
  // Numbering starts at the first quantity column and the result is the count of columns to add,
  // so a node's first_row and row_count mean a column and a width on this sheet.
  const int span = empty ? 0 : BoringTree.NumberRows(kFirstQuantityCol, &BoringTree.rows);
  std::vector<THoleGroup> groups = empty ? std::vector<THoleGroup>() : HoleGroups(rows);
  SortByBand(groups);
  // Each run of equal bands needs one more row for its total. Groups with bands 2, 2, 1 and 3, 1,
  // 2 rows give 5 + 6 + 2 = 13 grid rows: band 2 in rows 5 to 8 with its total in 9, band 1 in
  // rows 10 and 11 with its total in 12.
  int tableRows = 0;
  int runs = 0;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    tableRows += groups[k].row_count;
    if (k == 0 || groups[k].band != groups[k - 1].band) ++runs;
  }
  grid.SetColCount(kFirstQuantityCol + span);
  grid.SetRowCount(kFirstDataRow + tableRows + runs);

  const char16_t* const headers[] = {u"深度区分", u"本孔・別孔", u"下端深度", u"岩級区分", u"層厚"};
  for (int c = 1; c <= 5; ++c) {
    grid.MergeCells(c, 1, 1, 4);
    grid.SetCells(c, 1, QString::fromUtf16(headers[c - 1]));
  }
  // The code below indexes datas with BoringIndex and calls groups.back(), so it needs a built
  // boring and at least one group.
  if (empty) {
    FitTableColumns(grid);
    return;
  }

  const int typeKey = AccumulateTypeKey(Document->datas[static_cast<std::size_t>(BoringIndex)].accumulate_type);
  // The groups laid out in their sorted order, each band's "計" row below its last hole.
  int row = kFirstDataRow;
  int bandStart = row;
  int bandRows = 0;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    THoleGroup& group = groups[k];
    // A band is closed when the next one begins, after its rows are written, because
    // WriteBandTotal reads them back; the last band is closed after the loop.
    if (k > 0 && group.band != groups[k - 1].band) {
      WriteBandTotal(bandStart, bandRows, BoringTree.depth_class.BandLabel(typeKey, groups[k - 1].band));
      row = bandStart + bandRows + 1;
      bandStart = row;
      bandRows = 0;
    }
    group.first_row = row;
    grid.MergeCells(2, row, 1, group.row_count);
    grid.SetCells(2, row, group.hole == 0 ? u"本孔"_s : u"別孔"_s + QString::number(group.hole));
    // Each hole is measured from depth 0 again: bottoms at 3 and 8 give thicknesses 3 and 5.
    TDepth previous(0);
    for (int e = group.first_entry; e < group.first_entry + group.entry_count; ++e) {
      const TAccumulateBoringRow& entry = rows[static_cast<std::size_t>(e)];
      if (entry.position >= kFirstQuantityCol && entry.position < grid.ColCount())
        grid.SetCells(entry.position, row, entry.quantity.GetText());
      // Entries sharing a row each add a quantity at their own position; depth, class and
      // thickness come from the last of them, and only then does the row advance.
      if (SharesRow(rows, static_cast<std::size_t>(e))) continue;
      grid.SetCells(3, row, entry.lower_depth.GetText());
      grid.SetCells(4, row, entry.rock_class);
      grid.SetCells(5, row, ThicknessText(previous, entry.lower_depth));
      previous = entry.lower_depth;
      ++row;
    }
    bandRows += group.row_count;
  }
  WriteBandTotal(bandStart, bandRows, BoringTree.depth_class.BandLabel(typeKey, groups.back().band));

  // The top level must consist of kind 1 nodes. Another kind ends the headers with a message, but
  // the data stays and the columns are still fitted.
  for (const auto& child : BoringTree.children) {
    if (child->kind != 1) {
      SystemError();
      break;
    }
    grid.MergeCells(child->first_row, 1, child->row_count, 1);
    grid.SetCells(child->first_row, 1, child->key == 0   ? u"土質ボーリング(m)"_s
                                       : child->key == 1 ? u"岩盤ボーリング(m)"_s
                                                         : u"ボーリング(m)"_s);
    if (!WriteHeaders(*child, 2)) break;
  }
  FitTableColumns(grid);
}

// Adds up the cell texts, not the entries, so the band's rows must be written first. Cells "1.50"
// and "2.25" give 150 + 225 = 375, shown as "3.75". Cells that do not parse are passed over, and a
// column without a positive sum stays blank.
void TAccumulateBoringSumForm::WriteBandTotal(int startRow, int rowCount, const QString& label) {
  TAdvStringGrid& grid = *BoringSumSheet;
  const int totalRow = startRow + rowCount;
  grid.MergeCells(1, startRow, 1, rowCount + 1);
  grid.SetCells(1, startRow, label);
  grid.MergeCells(2, totalRow, 4, 1);
  grid.SetCells(2, totalRow, u"計"_s);
  for (int c = kFirstQuantityCol; c < grid.ColCount(); ++c) {
    long long sum = 0;
    for (int r = startRow; r < totalRow; ++r) {
      bool ok = false;
      const long long value = AccumulateCellHundredths(grid.Cells(c, r), ok);
      if (ok) sum += value;
    }
    if (sum > 0) grid.SetCells(c, totalRow, HundredthsText(sum));
  }
}

// Goes down one sheet row per tree level, so a start at row 2 ends at row 4 at the latest. A false
// return passes straight up through the callers; labels already written stay.
bool TAccumulateBoringSumForm::WriteHeaders(const TAccumulateBoringTreeNode& node, int row) {
  TAdvStringGrid& grid = *BoringSumSheet;
  for (const auto& child : node.children) {
    grid.MergeCells(child->first_row, row, child->row_count, 1);
    QString label;
    switch (child->kind) {
      case 1:
        SystemError();
        return false;
      case 2: label = child->key == 0 ? u"オールコア"_s : u"ノンコア"_s; break;
      case 3: label = AccumulatePoreSizeLabel(child->key); break;
      case 4:
        label = child->key >= 0 && child->key < Document->soil_type.Count() ? Document->soil_type.Names.at(child->key)
                                                                            : u"区分不明"_s;
        break;
      default: break;
    }
    grid.SetCells(child->first_row, row, label);
    if (row <= 3 && !WriteHeaders(*child, row + 1)) return false;
  }
  return true;
}

void TAccumulateBoringSumForm::mfSaveClick() {
  SaveTableSheet(SaveSheetDialog, [this]() { return BoringSumSheet; });
}

void TAccumulateBoringSumForm::mfPrintClick() {
  PrintTableSheet(*BoringSumSheet, *BoringPreviewDialog, u"数量詳細計算表"_s);
}

void TAccumulateBoringSumForm::meCopyClick() { CopyTableSheet(*BoringSumSheet); }

void TAccumulateBoringSumForm::mfCloseClick() { close(); }

bool ShowAccumulateBoringSum(TBedAccumulateSettingData* document, int tabIndex, QWidget* owner) {
  if (document == nullptr || document->datas.empty()) return false;
  TAccumulateBoringSumForm form(owner != nullptr ? owner : QApplication::activeWindow(), document);
  form.LoadTabs(tabIndex);
  std::function<void(QDialog&)> hook;
  // Without a hook an empty function is passed on. The wrapper looks the hook up when it runs, and
  // its cast relies on being given this form.
  if (BoringSumHook())
    hook = [](QDialog& dialog) { BoringSumHook()(static_cast<TAccumulateBoringSumForm&>(dialog)); };
  RunModalDialog<QDialog>(form, hook);
  return true;
}

TAccumulateBoringSumHook SetAccumulateBoringSumHook(TAccumulateBoringSumHook hook) {
  TAccumulateBoringSumHook previous = std::move(BoringSumHook());
  BoringSumHook() = std::move(hook);
  return previous;
}
