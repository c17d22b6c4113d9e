/*
 * Shows penetration tests as pairs of grid rows, blow counts above and penetrations below, and
 * turns the pairs back into records. LoadSPTSheet fills the grid and keeps the loaded records
 * beside the texts they gave. Typed cells pass SPTSheetCellValidate, which recomputes totals and N
 * through UpdateSPTTotals and records an undo step. StoreSPTSheet rereads the grid when
 * GridChanged is set, and CollectSPT hands the records on. The store and undo set sit in one
 * static holder, which InitSPTSheet resets at each load. Penetrations are summed and stored in
 * millimetres, whichever unit the cells show.
 */
#include "Soileditfrm_sptsheet.h"

#include "Cellvalidate.h"
#include "Sheeteditactions.h"
#include "Soileditfrm.h"
#include "Soileditfrm_common.h"
#include "Soileditfrm_sheetpaste.h"
#include "Sptdetaileditfrm.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace soil_edit_form_spt_sheet {

// Mirror of FirstInputCheck, read by the Enter and Tab handling. When true, the step after the
// third penetration goes to the next pair's start depth; when false it goes on to the remark of
// the same pair.
bool WrapInput = true;

// The holder is built on the first call and lives until the program ends. It is one object for all
// forms, so its contents belong to the sheet loaded last.
TSPTSheetHolder& SPTSheetHolder() {
  static TSPTSheetHolder holder;
  return holder;
}

namespace {
// A whole decimal number.
bool ReadWhole(const QString& text, int& value) {
  const QByteArray bytes = text.trimmed().toLatin1();
  if (bytes.isEmpty()) return false;
  const char* first = bytes.constData();
  const char* last = first + bytes.size();
  // from_chars stops at the first character it can't use, so the end must be reached as well: "12"
  // gives 12, "12a" and "12.5" fail. A leading minus is read, a leading plus is not, and a number
  // too large for int fails instead of wrapping.
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

// Tenths of a centimetre (millimetres) of a one-decimal text; false when it is no number.
bool ReadTenths(const QString& text, int& value) {
  // The raw value of a one-decimal number is already the millimetre count of a centimetre text:
  // "12.5" gives 125. On each failing path `value` is left as the caller set it.
  TFixFloat f(1);
  try {
    f.SetText(text.trimmed());
  } catch (const EZrConvertError&) {
    return false;
  }
  if (f.IsNoValue()) return false;
  value = f.GetValue();
  return true;
}

// A penetration text in the unit, read in millimetres.
bool ReadMillimetres(const QString& text, bool unitIsMM, int& value) {
  return unitIsMM ? ReadWhole(text, value) : ReadTenths(text, value);
}

// The reverse of ReadTenths: 125 millimetres become "12.5".
QString TenthsText(int value) {
  TFixFloat f(1);
  f.SetRawValue(value);
  return f.GetText();
}

// Takes 64 bits because UpdateSPTTotals passes the sum of three int readings.
QString MillimetreText(std::int64_t value, bool unitIsMM) {
  return unitIsMM ? QString::number(value) : TenthsText(static_cast<int>(value));
}
}  // namespace

// Takes millimetres: 125 is shown as "125" in mm and as "12.5" in cm. A missing value gives an
// empty text, so that it can't be mistaken for a measured 0.
QString PenetrationText(const TTaggedInt& value, bool unitIsMM) {
  if (value.IsNoValue()) return QString();
  return MillimetreText(value.GetValue(), unitIsMM);
}

// Reads one penetration cell back into millimetres together with its input mode. A text that is no
// number gives no value but still gets a tag, so the caller can tell by IsNoValue alone whether
// there is a figure to use.
TTaggedInt GetPenetrationCell(TAdvStringGrid* grid, int col, int row, bool unitIsMM) {
  TTaggedInt value;
  value.SetNoValue();
  int mm = 0;
  const QString text = grid->Cells(col, row);
  if (!text.trimmed().isEmpty() && ReadMillimetres(text, unitIsMM, mm)) value = mm;
  // The cell's input mode, as the window's cell readers take it: "auto" computed, "other"
  // neither, else typed (an empty cell without a mark: neither).
  value.SetTag(GetCellInputMode(grid, col, row, value.IsNoValue() && text.isEmpty()));
  return value;
}

}  // namespace soil_edit_form_spt_sheet

using namespace soil_edit_form_spt_sheet;

namespace {
// The first test lies in rows 2 and 3, the next in rows 4 and 5. The parity tests below count from
// this row, so a pair must start at an even distance from it and rows have to be added or removed
// in twos.
constexpr int kFR = 2;       // fixed rows
constexpr int kSPTCols = 8;  // columns of the grid
// Columns of the pair: start depth, the three intervals, remark, N value, totals.
constexpr int kDepthCol = 1;
constexpr int kRemarkCol = 5;
constexpr int kNCol = 6;
// Not merged, unlike N: the upper row holds the total blows, the lower row the total penetration.
constexpr int kTotalCol = 7;

// N anew from the totals of the pair, unless typed.
void UpdateSPTN(TSoilEditForm& form, int r, bool mm);

// An edited test gives back the loaded values of the cells still showing the loaded texts;
// `was` and `now` are the texts of the pair's two rows. The totals, N and the end depth follow
// the intervals: they are the loaded ones only while none of their cells changed.
TSPT KeepSPTCells(const TSPT& loaded, const TSPT& read, const QStringList& was, const QStringList& now) {
  const auto same = [&](int col, bool lower) {
    // The list holds the seven texts of the upper row, columns 1 to 7, followed by those of the
    // lower row. Column 2 of the lower row is therefore at (2 - 1) + 7 = 8. QStringList::value
    // gives an empty text past the end, so a pair without its lower row compares as empty there.
    const qsizetype i = (col - 1) + (lower ? kSPTCols - 1 : 0);
    return now.value(i) == was.value(i);
  };
  // Starting from the loaded record keeps whatever the cells don't show, and spares untouched
  // figures a trip through text. If just the remark was edited, the result is the loaded test with
  // a new Remark.
  TSPT test = loaded;
  bool intervals = true;
  if (!same(kDepthCol, false)) test.UpperDepth = read.UpperDepth;
  for (int i = 0; i < 3; ++i) {
    if (!same(2 + i, false)) {
      test.Blows[i] = read.Blows[i];
      intervals = false;
    }
    if (!same(2 + i, true)) {
      test.Penetration[i] = read.Penetration[i];
      intervals = false;
    }
  }
  if (!same(kRemarkCol, false)) test.Remark = read.Remark;
  // N is compared as well because a typed N can stand in for absent totals when the sheet is
  // stored; a change there has to bring the newly read totals along.
  const bool totals = same(kTotalCol, false) && same(kTotalCol, true) && same(kNCol, false);
  if (!totals) {
    test.TotalBlows = read.TotalBlows;
    test.TotalPenetration = read.TotalPenetration;
  }
  // The end depth follows from the start depth and the total penetration, so a change to either
  // takes the newly read one.
  if (!totals || !same(kDepthCol, false)) test.Depth = read.Depth;
  // The counts of the blow records go with the intervals they were counted for.
  if (!totals || !intervals) {
    test.CountedBlows = read.CountedBlows;
    test.CountedPenetration = read.CountedPenetration;
  }
  return test;
}

// Rows 3, 5, 7 give true; the header rows give false, whatever their parity.
bool IsPenetrationRow(int row) { return row >= kFR && (row - kFR) % 2 == 1; }
// Maps both rows of a test to its upper row: 4 and 5 both give 4.
int PairRow(int row) { return IsPenetrationRow(row) ? row - 1 : row; }

// No interval cell of the row (blow counts or penetrations) holds text.
bool IntervalsEmpty(const TAdvStringGrid* grid, int row) {
  // Looks at the text alone, not at whether it can be read: a cell with an unreadable entry still
  // counts as filled, and so a held total above or below it is computed again.
  for (int col = 2; col <= 4; ++col)
    if (!grid->Cells(col, row).isEmpty()) return false;
  return true;
}

// Depth, remark and N belong to the whole test and span both rows; their text sits in the upper
// one. New pairs need this call, because adding rows does not merge them, and AdvanceSPTRow relies
// on the merge to step over a whole test.
void MergePair(TAdvStringGrid* grid, int r) {
  for (const int col : {kDepthCol, kRemarkCol, kNCol}) grid->MergeCells(col, r, 1, 2);
}

// The cell comment carries the automatic or typed mark, so it has to go with the text; otherwise
// an emptied cell would still count as a proposal or a manual entry. The row test lets it run on a
// pair whose lower row does not exist.
void EmptyPair(TAdvStringGrid* grid, int r) {
  for (int row = r; row <= r + 1 && row < grid->RowCount(); ++row)
    for (int col = 1; col < kSPTCols; ++col) {
      grid->SetCells(col, row, QString());
      grid->RemoveComment(col, row);
    }
}

// Counts as centimetres while the radio button has not been built yet.
bool UnitIsMM(const TSoilEditForm& form) {
  return form.SPTPanetraitUnitMMRadio && form.SPTPanetraitUnitMMRadio->isChecked();
}

// The selection's rule for copy and paste: one covering column 6 or starting at column 1 and
// wider than one column must run from a blow-count row to a penetration row.
bool PairSafe(const TGridRect& s) {
  const bool checked = (s.Left <= kNCol && s.Right >= kNCol) || s.Left == kDepthCol;
  // A selection in a single column passes whichever rows it spans. Over columns 1 to 4, rows 2 to
  // 3 pass, while row 2 alone or rows 3 to 4 fail because they would cut a merged start depth in
  // half.
  if (!checked || s.Left == s.Right) return true;
  return !IsPenetrationRow(s.Top) && IsPenetrationRow(s.Bottom);
}

}  // namespace

// ---- set-up, load, fill ----

void TSoilEditForm::BuildSPTPanel() {
  // Needs the tab with its layout, the sheet and its action manager to exist already. The controls
  // are created first, then connected, and the grid's handlers are set last.
  SPTCommandPanel = new QWidget(SPTTab);
  SPTCommandPanel->setObjectName(u"SPTCommandPanel"_s);
  auto* row = new QHBoxLayout(SPTCommandPanel);
  row->setContentsMargins(4, 2, 4, 2);
  FirstInputCheck = new QCheckBox(u"打撃回数・貫入量で折り返しする"_s, SPTCommandPanel);
  FirstInputCheck->setObjectName(u"FirstInputCheck"_s);
  FirstInputCheck->setChecked(true);
  SPTPanetraitUnitLabel = new QLabel(u"貫入量単位"_s, SPTCommandPanel);
  SPTPanetraitUnitLabel->setObjectName(u"SPTPanetraitUnitLabel"_s);
  SPTPanetraitUnitMMRadio = new QRadioButton(u"mm"_s, SPTCommandPanel);
  SPTPanetraitUnitMMRadio->setObjectName(u"SPTPanetraitUnitMMRadio"_s);
  SPTPanetraitUnitCMRadio = new QRadioButton(u"cm(小数1桁まで)"_s, SPTCommandPanel);
  SPTPanetraitUnitCMRadio->setObjectName(u"SPTPanetraitUnitCMRadio"_s);
  // Checked before the radio buttons are connected, so that setting the default does not start a
  // unit conversion on the sheet.
  SPTPanetraitUnitCMRadio->setChecked(true);
  SPTDetailsButton = new QPushButton(u"貫入データ詳細の入力"_s, SPTCommandPanel);
  SPTDetailsButton->setObjectName(u"SPTDetailsButton"_s);
  row->addWidget(FirstInputCheck);
  row->addSpacing(16);
  row->addWidget(SPTPanetraitUnitLabel);
  row->addWidget(SPTPanetraitUnitMMRadio);
  row->addWidget(SPTPanetraitUnitCMRadio);
  row->addSpacing(16);
  row->addWidget(SPTDetailsButton);
  row->addStretch(1);
  // The cast is not checked at run time: the tab's layout has to be a QBoxLayout.
  static_cast<QBoxLayout*>(SPTTab->layout())->insertWidget(0, SPTCommandPanel);
  // `clicked` reports the user's clicks but not setChecked calls, so code that sets the box itself
  // must refresh WrapInput too, as InitSPTSheet does.
  connect(FirstInputCheck, &QCheckBox::clicked, this, [this] { FirstInputCheckClick(); });
  // A switch makes both radio buttons emit `toggled`, one with false and one with true. Acting on
  // true alone runs just the conversion to the newly chosen unit; running both would scale the
  // penetrations there and back.
  connect(SPTPanetraitUnitMMRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SPTPanetraitUnitMMRadioClick();
  });
  connect(SPTPanetraitUnitCMRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SPTPanetraitUnitCMRadioClick();
  });
  connect(SPTDetailsButton, &QPushButton::clicked, this, [this] { SPTDetailsButtonClick(); });

  // The sheet's own actions: copy, paste and the row commands (delete, cut, undo and redo run
  // the frame's handlers).
  TSheetEditActions* spt = SPTSheetActionManager;
  connect(spt->RockSoilEditCopy, &QAction::triggered, this, [this] { SPTSheetEditCopyExecute(); });
  connect(spt->RockSoilEditPaste, &QAction::triggered, this, [this] { SPTSheetEditPasteExecute(); });
  connect(spt->RockSoilEditInsertRow, &QAction::triggered, this, [this] { SPTSheetEditInsertRowExecute(); });
  connect(spt->RockSoilEditDeleteRow, &QAction::triggered, this, [this] { SPTSheetEditDeleteRowExecute(); });
  SPTSheetEditCopyRow = spt->MakeAction("SPTSheetEditCopyRow", u"行のコピー"_s, u"指定された範囲をコピーします"_s);
  SPTSheetEditInsertPasteRow =
      spt->MakeAction("SPTSheetEditInsertPasteRow", u"コピーした行の挿入"_s, u"コピーデータをを行挿入します"_s);
  // removeAction takes the two actions off the form's own list but does not delete them; the popup
  // menu below still uses them.
  removeAction(SPTSheetEditCopyRow);
  removeAction(SPTSheetEditInsertPasteRow);
  connect(SPTSheetEditCopyRow, &QAction::triggered, this, [this] { SPTSheetEditCopyRowExecute(); });
  connect(SPTSheetEditInsertPasteRow, &QAction::triggered, this, [this] { SPTSheetEditInsertPasteRowExecute(); });
  SPTSheetPopupMenu = spt->MakePopupMenu(SPTSheet, {{"ppmCut", spt->RockSoilEditCut},
                                                    {"ppmCopy", spt->RockSoilEditCopy},
                                                    {"ppmPaste", spt->RockSoilEditPaste},
                                                    {"ppmInsertRow", spt->RockSoilEditInsertRow},
                                                    {"ppmDeleteRow", spt->RockSoilEditDeleteRow},
                                                    {"ppmCopyRow", SPTSheetEditCopyRow},
                                                    {"ppmInsertCopyRow", SPTSheetEditInsertPasteRow},
                                                    {"ppmSep1", nullptr},
                                                    {"ppmUndo", spt->RockSoilEditUndo}});
  SPTSheetPopupMenu->setObjectName(u"SPTSheetPopupMenu"_s);
  // The row commands start hidden because the pointer is not yet known to be over a row header.
  // SPTSheetMouseMove swaps the two groups by these same names, so a renamed item has to be
  // changed in both places.
  for (QAction* item : SPTSheetPopupMenu->actions()) {
    const QString name = item->objectName();
    if (name == u"ppmInsertRow" || name == u"ppmDeleteRow" || name == u"ppmCopyRow" || name == u"ppmInsertCopyRow")
      item->setVisible(false);
  }

  TAdvStringGrid* g = SPTSheet;
  g->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers m) { SPTSheetKeyDown(s, key, m); };
  g->OnSelectCell = [this](QObject* s, int col, int r, bool& can) { SPTSheetSelectCell(s, col, r, can); };
  g->OnGridHint = [this](QObject* s, int col, int r, QString& hint) { SPTSheetGridHint(s, col, r, hint); };
  // This handler and the alignment handler get the row before the column, while the others here
  // get the column first. Both are plain ints, so a mix-up would compile.
  g->OnGetCellColor = [this](QObject* s, int r, int col, QBrush& brush, TGridCellFont& font) {
    SPTSheetGetCellColor(s, r, col, brush, font);
  };
  g->OnGetEditorType = [this](QObject* s, int col, int r, TEditorType& e) { SPTSheetGetEditorType(s, col, r, e); };
  g->OnGetFloatFormat = [this](QObject* s, int col, int r, bool& isFloat, QString& format) {
    SPTSheetGetFloatFormat(s, col, r, isFloat, format);
  };
  g->OnCellValidate = [this](QObject* s, int col, int r, QString& value, bool& valid) {
    SPTSheetCellValidate(s, col, r, value, valid);
  };
  g->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) { SPTSheetMouseMove(s, m, x, y); };
  g->OnMouseDown = [this, g](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    FGridCommon.MouseDown(s, b, m, x, y);
    // A right press on a row header stands for its test: the popup's row commands take the pair
    // pressed, or the selected whole pairs it lies in.
    int col = -1;
    int row = -1;
    g->MouseToCell(x, y, col, row);
    // Goes on just for a right press on the fixed column beside a data row, with row selection
    // switched on. The shared handler has run by now, so the selection read next is the one it
    // left.
    if (b != Qt::RightButton || !g->MouseActions.RowSelect || col < 0 || col >= g->FixedCols() || row < kFR) return;
    const TGridRect sel = g->Selection();
    // Example: with rows 2 to 5 selected whole, a press beside row 3 keeps both tests selected; a
    // press beside row 7 selects rows 6 and 7 instead.
    const bool wholePairs = g->SpansWholeRows(sel) && !IsPenetrationRow(sel.Top) && IsPenetrationRow(sel.Bottom);
    if (!(wholePairs && row >= sel.Top && row <= sel.Bottom) && PairRow(row) + 1 < g->RowCount())
      g->SelectRows(PairRow(row), 2);
  };
  g->FloatFormatter = [](const QString& pattern, double value) { return FormatFloatPattern(pattern, value); };
  // Every cell centred by default; the shared handler then places the header cells.
  g->OnGetAlignment = [this](QObject* s, int r, int col, TAlignment& h, TVAlignment& v) {
    h = taCenter;
    v = vtaCenter;
    AdvStringGridEditGetAlignment(s, r, col, h, v);
  };
}

// Brings the sheet to its starting state: headers, one empty pair, no pending change, and an undo
// history that begins with this state. It may run on a grid still filled from an earlier load.
void TSoilEditForm::InitSPTSheet() {
  TSPTSheetHolder& sheet = SPTSheetHolder();
  sheet.Store.ChangeListener = &FModifyMessenger;
  sheet.Store.Clear();
  // Cleared after the store itself, so that the new sheet begins unchanged and StoreSPTSheet
  // returns at once until something is edited.
  sheet.Store.Modified = false;
  sheet.Store.GridChanged = false;
  TAdvStringGrid* g = SPTSheet;
  // The grid's tag carries the address of the undo set, from which shared code can find the set of
  // a given grid. The set belongs to the static holder, so the address stays valid when the sheet
  // is loaded again.
  g->Tag = TVarenAdvStringGridUndoSet::ToTag(&sheet.SPTUndoSet);
  ZrSetControlTag(g, g->Tag);
  if (g->FixedRows() != kFR) g->SetFixedRows(kFR);
  if (g->FixedCols() != 1) g->SetFixedCols(1);
  g->SetColCount(kSPTCols);
  const int widths[kSPTCols] = {20, 80, 40, 40, 40, 198, 70, 86};
  for (int col = 0; col < kSPTCols; ++col) g->SetColWidth(col, widths[col]);
  // Old merges go before the row count changes. Shrinking to one data row drops the earlier tests;
  // that one row survives with its contents, which is why EmptyPair is called once the pair is
  // complete.
  g->SplitAllCells();
  g->SetRowCount(kFR + 1);
  g->SetCells(1, 0, u"開始深度"_s);
  g->SetCells(2, 0, u"打撃回数"_s);
  g->SetCells(2, 1, u"貫入量"_s);
  g->SetCells(kRemarkCol, 0, u"備考"_s);
  g->SetCells(kNCol, 0, u"N値"_s);
  g->SetCells(kTotalCol, 0, u"総打撃回数"_s);
  g->SetCells(kTotalCol, 1, u"総貫入量"_s);
  g->MergeCells(0, 0, 1, 2);
  g->MergeCells(1, 0, 1, 2);
  g->MergeCells(2, 0, 3, 1);
  g->MergeCells(2, 1, 3, 1);
  g->MergeCells(kRemarkCol, 0, 1, 2);
  g->MergeCells(kNCol, 0, 1, 2);
  g->Navigation.AlwaysEdit = true;
  // Pasting bypasses SPTSheetCellValidate, so the start-depth column gets its depth rule here;
  // pasted cells of other columns go through the editor's character rule alone.
  SetPastedCellRule(g, PastedDepthRule([](int col) { return col == kDepthCol; }));
  g->SetRowCount(kFR + 2);
  MergePair(g, kFR);
  EmptyPair(g, kFR);
  // FirstInputCheck may have been set by code since the panel was built, so the mirror is read
  // anew.
  if (FirstInputCheck) WrapInput = FirstInputCheck->isChecked();
  sheet.SPTUndoSet.Record(g);
}

// Returns whether there was any test to show. With none, the sheet keeps the empty pair from
// InitSPTSheet.
bool TSoilEditForm::LoadSPTSheet(const TBoringLogDataLists& lists) {
  InitSPTSheet();
  TSPTSheetHolder& sheet = SPTSheetHolder();
  sheet.Store.Items = lists.SPTs;
  sheet.Store.Details = lists.SPTDetails;
  FillSPTSheet(lists.SPTs);
  // LoadedItems and LoadedRows run in parallel: index i of both must be the same test. The texts
  // are taken after the fill, totals and N included, because StoreSPTSheet compares them with what
  // the grid shows later.
  sheet.Store.LoadedItems = lists.SPTs;
  for (int i = 0; i < static_cast<int>(lists.SPTs.size()); ++i)
    sheet.Store.LoadedRows.push_back(soil_edit_sheet::RowCellTexts(SPTSheet, kFR + 2 * i) + soil_edit_sheet::RowCellTexts(SPTSheet, kFR + 2 * i + 1));
  // The filled sheet is recorded as the state from which the user's edits start.
  sheet.SPTUndoSet.Record(SPTSheet);
  return !lists.SPTs.empty();
}

// Rebuilds the rows from the given tests. An empty list returns false and leaves the grid as it
// was, so a caller wanting an empty sheet has to use InitSPTSheet.
bool TSoilEditForm::FillSPTSheet(const std::vector<TSPT>& tests) {
  if (tests.empty()) return false;
  TAdvStringGrid* g = SPTSheet;
  const bool mm = UnitIsMM(*this);
  g->SplitAllCells();
  // Shrinking first drops the old rows, and EmptyPair clears the one that remains. The new count
  // adds an empty pair for the next entry: three tests give 2 + 6 + 2 = 10 rows, with rows 8 and 9
  // free.
  g->SetRowCount(kFR + 1);
  g->SetRowCount(kFR + 2 * static_cast<int>(tests.size()) + 2);
  g->MergeCells(0, 0, 1, 2);
  g->MergeCells(1, 0, 1, 2);
  g->MergeCells(2, 0, 3, 1);
  g->MergeCells(2, 1, 3, 1);
  g->MergeCells(kRemarkCol, 0, 1, 2);
  g->MergeCells(kNCol, 0, 1, 2);
  int r = kFR;
  for (const TSPT& test : tests) {
    MergePair(g, r);
    EmptyPair(g, r);
    g->SetCells(kDepthCol, r, test.UpperDepth.IsNoValue() ? QString() : test.UpperDepth.GetText());
    for (int i = 0; i < 3; ++i) {
      SetTaggedIntCellBlank(g, 2 + i, r, test.Blows[i]);
      SetCellTextByTag(g, 2 + i, r + 1, PenetrationText(test.Penetration[i], mm), test.Penetration[i].GetTag());
    }
    g->SetCells(kRemarkCol, r, test.Remark);
    // The stored totals go in with their tags before UpdateSPTTotals runs: it leaves a manual
    // total alone and overwrites an automatic one that is not held.
    SetTaggedIntCellBlank(g, kTotalCol, r, test.TotalBlows);
    SetCellTextByTag(g, kTotalCol, r + 1, PenetrationText(test.TotalPenetration, mm), test.TotalPenetration.GetTag());
    // A total the test holds where no interval gives one (the automatic 0 of a self-sinking
    // test) is held: it stays shown while the intervals stay empty, and N follows it.
    for (const int row : {r, r + 1})
      if (IntervalsEmpty(g, row)) HoldAutoCell(g, kTotalCol, row);
    UpdateSPTTotals(r);
    r += 2;
  }
  MergePair(g, r);
  EmptyPair(g, r);
  return true;
}

// Takes either row of a pair, or a negative number for the whole sheet. Manual totals are left
// alone, and a row number without a complete pair is ignored.
void TSoilEditForm::UpdateSPTTotals(int row) {
  TAdvStringGrid* g = SPTSheet;
  if (row < 0) {
    for (int r = kFR; r + 1 < g->RowCount(); r += 2) UpdateSPTTotals(r);
    return;
  }
  const int r = PairRow(row);
  if (r + 1 >= g->RowCount()) return;
  const bool mm = UnitIsMM(*this);
  // A held total stays while its intervals stay empty; one they give is computed again.
  if (!IsManualCell(g, kTotalCol, r) && !(IntervalsEmpty(g, r) && IsHeldAutoCell(g, kTotalCol, r))) {
    // `any` tells a row without entries, whose total stays empty, from one that adds up to 0. An
    // unreadable text counts as an entry but adds nothing: 10, 12 and 15 give 37, while 10 and "x"
    // give 10.
    bool any = false;
    std::int64_t sum = 0;
    for (int col = 2; col <= 4; ++col) {
      const QString text = g->Cells(col, r);
      if (text.isEmpty()) continue;
      any = true;
      int v = 0;
      if (ReadWhole(text, v)) sum += v;
    }
    SetAutoCellText(g, kTotalCol, r, any ? QString::number(sum) : QString());
  }
  if (!IsManualCell(g, kTotalCol, r + 1) && !(IntervalsEmpty(g, r + 1) && IsHeldAutoCell(g, kTotalCol, r + 1))) {
    bool any = false;
    // Summed in millimetres and turned back into the shown unit at the end, so cm decimals add up
    // exactly: "10", "10.5" and "9.5" are 100 + 105 + 95 = 300.
    std::int64_t sum = 0;
    for (int col = 2; col <= 4; ++col) {
      const QString text = g->Cells(col, r + 1);
      if (text.isEmpty()) continue;
      any = true;
      int v = 0;
      if (ReadMillimetres(text, mm, v)) sum += v;
    }
    SetAutoCellText(g, kTotalCol, r + 1, any ? MillimetreText(sum, mm) : QString());
  }
  // Comes last because N is built from the two totals as the cells now show them.
  UpdateSPTN(*this, r, mm);
}

namespace {
// N is the blow total alone for a penetration of exactly 300 mm, else "blows/penetration" in the
// shown unit: 37 blows over 300 mm give "37", 50 over 120 mm give "50/120" in mm. A typed N is
// never overwritten here.
void UpdateSPTN(TSoilEditForm& form, int r, bool mm) {
  TAdvStringGrid* g = form.SPTSheet;
  if (form.IsManualCell(g, kNCol, r)) return;
  const QString blows = g->Cells(kTotalCol, r);
  const QString pen = g->Cells(kTotalCol, r + 1);
  if (blows.isEmpty() && pen.isEmpty()) {
    form.SetAutoCellText(g, kNCol, r, QString());
    return;
  }
  int total = 0;
  bool set = true;
  if (mm) {
    if (!ReadWhole(pen, total)) total = 0;
  } else {
    set = ReadTenths(pen, total);
  }
  QString n = blows;
  // An unreadable penetration also takes the slash form: in mm it was set to 0, in cm `set` is
  // false. Blows without any penetration therefore give "50/".
  if (!set || total != 300) n += u'/' + pen;
  form.SetAutoCellText(g, kNCol, r, n);
}
}  // namespace

// Rebuilds Items from the grid when it has changed since the last store. A pair that still shows a
// loaded test hands back that record itself; an edited pair is read and merged with the record it
// came from.
void TSoilEditForm::StoreSPTSheet() {
  TSPTSheetHolder& sheet = SPTSheetHolder();
  if (!sheet.Store.GridChanged) return;
  TAdvStringGrid* g = SPTSheet;
  const bool mm = UnitIsMM(*this);
  std::vector<TSPT> items;
  const std::vector<QStringList>& loadedRows = sheet.Store.LoadedRows;
  // The smaller size is used so that an index into the loaded texts is valid for the loaded
  // records too.
  const std::size_t loadedCount = std::min(loadedRows.size(), sheet.Store.LoadedItems.size());
  std::vector<bool> taken(loadedCount, false);
  // First the tests showing a loaded test whole, then the edited ones, each with the loaded
  // test it comes from.
  std::vector<int> pairs;
  std::vector<QStringList> pairTexts;
  std::vector<int> whole;
  // The first pass lets unchanged pairs claim their loaded tests before any edited pair looks for
  // its origin. In one pass, an edited pair could claim the record that a pair further down still
  // shows unchanged, for instance after a row was inserted.
  for (int r = kFR; r < g->RowCount(); r += 2) {
    if (!RowHasText(g, r)) continue;
    pairs.push_back(r);
    pairTexts.push_back(soil_edit_sheet::RowCellTexts(g, r) +
                        (r + 1 < g->RowCount() ? soil_edit_sheet::RowCellTexts(g, r + 1) : QStringList()));
    whole.push_back(loadedCount == 0 ? -1 : soil_edit_sheet::TakeLoadedRow(loadedRows, taken, pairTexts.back()));
  }
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    const int r = pairs[p];
    if (whole[p] >= 0) {
      // The loaded record is passed on without reading the cells, so it loses nothing to display
      // formats.
      items.push_back(sheet.Store.LoadedItems[static_cast<std::size_t>(whole[p])]);
      continue;
    }
    // The pair's position among the tests goes along with its texts: row 6 is (6 - 2) / 2 = 2. The
    // result is negative when no loaded test belongs to the pair.
    const int from = loadedCount == 0 ? -1
                                      : soil_edit_sheet::TakeEditedLoadedRow(loadedRows, taken, pairTexts[p],
                                                                             (r - kFR) / 2);
    TSPT test;
    try {
      test.UpperDepth = TDepth(g->Cells(kDepthCol, r).trimmed());
    } catch (const EZrConvertError&) {
      test.UpperDepth.SetNoValue();
    }
    // A blank start depth is no value, not a depth of 0.
    if (g->Cells(kDepthCol, r).trimmed().isEmpty()) test.UpperDepth.SetNoValue();
    bool anyBlows = false;
    for (int i = 0; i < 3; ++i) {
      test.Blows[i] = GetTaggedIntCell(g, 2 + i, r);
      // Looks at blow counts alone; a penetration by itself does not set the flag.
      if (!test.Blows[i].IsNoValue()) anyBlows = true;
      if (r + 1 < g->RowCount()) test.Penetration[i] = GetPenetrationCell(g, 2 + i, r + 1, mm);
    }
    test.Remark = g->Cells(kRemarkCol, r);
    test.TotalBlows = GetTaggedIntCell(g, kTotalCol, r);
    if (r + 1 < g->RowCount()) test.TotalPenetration = GetPenetrationCell(g, kTotalCol, r + 1, mm);
    // Without either total, the figures can still come from the N cell, so a test entered as N
    // alone is kept.
    if (test.TotalBlows.IsNoValue() && test.TotalPenetration.IsNoValue()) {
      const QString n = g->Cells(kNCol, r).trimmed();
      if (n.isEmpty()) {
        // A test with its start depth and a remark but no count (a typed self-sinking test), or
        // with a start depth typed or pasted alone, is kept with empty totals; the start depth
        // the sheet proposes for the next test (an automatic cell) is none.
        const bool proposed = GetCellInputMode(g, kDepthCol, r, false) == 0;
        if (!anyBlows && (test.UpperDepth.IsNoValue() || (test.Remark.isEmpty() && proposed))) continue;
      } else {
        const QStringList parts = n.split(u'/');
        // More than one slash can't be split into blows and penetration, so such a pair yields no
        // test.
        if (parts.size() > 2) continue;
        int blows = 0;
        TTaggedInt totalBlows;
        totalBlows.SetNoValue();
        if (ReadWhole(parts[0], blows)) totalBlows = blows;
        totalBlows.SetTag(1);
        // The reverse of UpdateSPTN: "37" means 37 blows over the full 300 mm, and "50/120" in mm
        // means 50 over 120. The part after the slash is read in the shown unit, and an unreadable
        // one leaves the penetration without a value.
        TTaggedInt totalPen(300, 1);
        if (parts.size() == 2) {
          int v = 0;
          totalPen.SetNoValue();
          if (ReadMillimetres(parts[1], mm, v)) totalPen = v;
          totalPen.SetTag(1);
        }
        test.TotalBlows = totalBlows;
        test.TotalPenetration = totalPen;
      }
    }
    // The end as the reader gives it, so that the file holds the tests in depth order (one
    // without a total penetration ends at its start).
    if (test.Depth.IsNoValue()) test.UpdateEndDepth();
    // Runs after the end depth was worked out, because KeepSPTCells copies that depth from `test`
    // when the start depth or a total changed.
    if (from >= 0)
      test = KeepSPTCells(sheet.Store.LoadedItems[static_cast<std::size_t>(from)], test,
                          loadedRows[static_cast<std::size_t>(from)], pairTexts[p]);
    items.push_back(test);
  }
  sheet.Store.Items = std::move(items);
  // Further calls return at once until the next edit. Modified is left as it is, so CollectSPT
  // still reports the change.
  sheet.Store.GridChanged = false;
}

// Stores the grid first; otherwise edits made since the last store would be missing from the
// lists. `changed` is raised but never lowered, so one flag can be passed through several sheets.
bool TSoilEditForm::CollectSPT(TBoringLogDataLists& lists, bool& changed) {
  StoreSPTSheet();
  TSPTSheetHolder& sheet = SPTSheetHolder();
  lists.SPTs = sheet.Store.Items;
  lists.SPTDetails = sheet.Store.Details;
  if (sheet.Store.Modified) changed = true;
  return true;
}

// Just raises the flag, so that the answer of a sheet asked earlier is kept.
void TSoilEditForm::IsSPTModified(bool& flag) {
  if (SPTSheetHolder().Store.Modified) flag = true;
}

void TSoilEditForm::SetSPTModified(bool value) { SPTSheetHolder().Store.SetModified(value); }

// ---- unit ----

namespace {
// The totals of a pair anew after a unit switch: a held total (the automatic 0 of a
// self-sinking test) keeps the text the switch gave it, and N follows it.
void UpdateSwitchedTotals(TSoilEditForm& form, int r) { form.UpdateSPTTotals(r); }
}  // namespace

// Runs when mm has just been chosen, while the cells still hold cm texts. The undo history is
// emptied because its steps hold texts in the old unit, and undoing one would put a cm figure into
// an mm sheet.
void TSoilEditForm::SPTPanetraitUnitMMRadioClick() {
  TAdvStringGrid* g = SPTSheet;
  TZrUndoRedoHistory* history = SPTSheetHolder().SPTUndoSet.History();
  history->Clear();
  // Closes the editor before the cells are rewritten, so that no open cell text in the old unit is
  // left over.
  g->HideInplaceEdit();
  for (int r = kFR + 1; r < g->RowCount(); r += 2) {
    for (int col = 2; col <= kTotalCol; ++col) {
      if (col == kRemarkCol || col == kNCol) continue;
      const QString text = g->Cells(col, r);
      int v = 0;
      if (col == kTotalCol) {
        if (text.isEmpty()) continue;
        // "30.0" becomes "300". A text that can't be read stays as it is, in the totals as in the
        // intervals.
        g->SetCells(col, r, ReadTenths(text, v) ? IntToTextOrEmpty(v) : text);
      } else if (!text.isEmpty() && ReadTenths(text, v)) {
        g->SetCells(col, r, QString::number(v));
      }
    }
    // Takes the upper row of the pair. Automatic totals are summed again from the converted
    // intervals, while manual and held ones keep the text converted above.
    UpdateSwitchedTotals(*this, r - 1);
  }
  history->Clear();
  // The converted sheet becomes the new starting point for undo.
  SPTSheetHolder().SPTUndoSet.Record(g);
}

// The counterpart for cm: "125" becomes "12.5". A text that is no whole number of millimetres is
// left alone. The history is emptied for the same reason as in the switch to mm.
void TSoilEditForm::SPTPanetraitUnitCMRadioClick() {
  TAdvStringGrid* g = SPTSheet;
  TZrUndoRedoHistory* history = SPTSheetHolder().SPTUndoSet.History();
  history->Clear();
  g->HideInplaceEdit();
  for (int r = kFR + 1; r < g->RowCount(); r += 2) {
    for (int col = 2; col <= kTotalCol; ++col) {
      if (col == kRemarkCol || col == kNCol) continue;
      const QString text = g->Cells(col, r);
      int v = 0;
      if (!text.isEmpty() && ReadWhole(text, v)) g->SetCells(col, r, TenthsText(v));
    }
    UpdateSwitchedTotals(*this, r - 1);
  }
  history->Clear();
  SPTSheetHolder().SPTUndoSet.Record(g);
}

void TSoilEditForm::FirstInputCheckClick() { WrapInput = FirstInputCheck->isChecked(); }

// ---- keys ----

bool TSoilEditForm::AdvanceSPTRow(TAdvStringGrid* grid, bool move) {
  // Steps to the next row, adding an empty pair when the cursor is at the end of the sheet.
  // Returns whether it added one, so the caller can record that as an undo step.
  const int col = grid->Col();
  const int row = grid->Row();
  // 1 when the cell below is the covered half of a merged cell, so that a step from there skips
  // the whole test. With 6 rows, the start depth in row 4 gives 4 + 1 + 1 = 6 and a pair is added;
  // an interval cell in row 4 just moves to row 5.
  const int m = row + 1 < grid->RowCount() && grid->IsMergedCell(col, row + 1) && !grid->IsBaseCell(col, row + 1) ? 1 : 0;
  bool appended = false;
  if (row + m + 1 == grid->RowCount()) {
    const int old = grid->RowCount();
    grid->SetRowCount(old + 2);
    MergePair(grid, old);
    appended = true;
  }
  if (move && row + m + 1 < grid->RowCount()) grid->SetRow(row + m + 1);
  return appended;
}

// Setting `key` to 0 tells the grid that the key has been dealt with; where it is left alone, the
// grid's own handling follows. `c`, `r` and `pen` describe the cell before any move.
void TSoilEditForm::SPTSheetKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift) {
  auto* g = qobject_cast<TAdvStringGrid*>(sender);
  if (!g) return;
  FGridCommon.LastShift = shift;
  TVarenAdvStringGridUndoSet& undo = SPTSheetHolder().SPTUndoSet;
  const auto record = [&](bool appended) {
    if (appended) undo.Recorder()->RecordChange(g);
  };
  const int mode = FGridCommon.EnterMode;
  const int c = g->Col();
  const int r = g->Row();
  const bool pen = IsPenetrationRow(r);
  // Closes the editor before moving and holds the row between the first data row and the last, so
  // the callers may pass a row just outside.
  const auto go = [g](int col, int row) {
    g->HideInplaceEdit();
    g->SetColRow(col, std::clamp(row, kFR, g->RowCount() - 1));
  };
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter on the editor of a proposed start depth takes the proposal as it stands: the grid
    // hands no unchanged text to the cell's check, so it is committed here as if typed, and the
    // cell becomes the user's (an automatic cell is no test and the save leaves it out).
    if (g->KeyClosedEditor() && c == kDepthCol) {
      const int base = PairRow(r);
      QString value = g->Cells(kDepthCol, base);
      if (GetCellInputMode(g, kDepthCol, base, false) == 0 && !value.trimmed().isEmpty()) {
        bool valid = true;
        SPTSheetCellValidate(g, kDepthCol, base, value, valid);
        if (valid) g->SetCells(kDepthCol, base, value);
      }
    }
    if (shift & Qt::ShiftModifier) {
      // Shift with Enter walks the same paths backwards. In the two downward modes that is one row
      // up, stopping at the first data row.
      if (mode == gemDown || mode == gemFirstTabDown) {
        if (r > kFR) go(c, r - 1);
      } else if (mode == gemAsTab) {
        g->HideInplaceEdit();
        // From the first penetration back to the third blow count of the same test. The remark
        // sits in the upper row, so its predecessor, the third penetration, is one row down. From
        // a start depth it goes to the pair above: from row 4 to row 3 when wrapping, else to N in
        // row 2.
        if (c == 2 && pen) go(4, r - 1);
        else if (c == kRemarkCol) go(4, r + 1);
        else if (c > 1) go(c - 1, r);
        else if (c == 1 && r - 2 >= kFR) {
          if (WrapInput) go(4, r - 2 + 1);
          else go(kNCol, r - 2);
        }
      }
      return;
    }
    if (mode == gemFirstTabDown) {
      // Taken before the cursor moves, since afterwards the row is a different one.
      const bool fromBlow = !pen;
      record(AdvanceSPTRow(g, true));
      const int start = FGridCommon.StartCol;
      if (start >= g->FixedCols() && start < g->ColCount()) {
        int col = start;
        // Coming from a blow-count row, the cursor usually lands on the penetration row, where
        // column 1 is the covered half of the start depth; the first interval is used instead.
        if (col == 1 && fromBlow) col = 2;
        go(col, g->Row());
      }
    } else if (mode == gemDown) {
      record(AdvanceSPTRow(g, true));
    } else if (mode == gemAsTab) {
      // Enter walks a test as it is read off: start depth, three blow counts, three penetrations,
      // then the next pair when wrapping, or remark and N and then the next pair.
      g->HideInplaceEdit();
      if (c == 4 && !pen) {
        go(2, r + 1);
      } else if (c == 4 && pen && WrapInput) {
        record(AdvanceSPTRow(g, true));
        go(1, g->Row());
      } else if (c + 1 > kNCol) {
        record(AdvanceSPTRow(g, true));
        // From N the step skips the merged cell and lands on the next start depth. From the total
        // blows it lands on the penetration row of the same test, where entry goes on at the first
        // interval.
        go(IsPenetrationRow(g->Row()) ? 2 : 1, g->Row());
      } else if (c == 4 && pen) {
        // One row up, because the remark's text and editor belong to the upper row of the merged
        // cell.
        go(kRemarkCol, r - 1);
      } else {
        go(c + 1, r);
      }
    }
    return;
  }
  // While the editor is open, keys other than the four arrows are left to it.
  if (g->EditMode() && key != Qt::Key_Down && key != Qt::Key_Up && key != Qt::Key_Left && key != Qt::Key_Right)
    return;
  // Handles just the steps where plain left-to-right order would be wrong: from the third blow
  // count to the first penetration, from total blows to total penetration, and the wrap to the
  // next pair. Otherwise the grid moves by itself.
  if (key == Qt::Key_Tab && !(shift & Qt::ShiftModifier) && !g->EditMode()) {
    if (!pen && c == kTotalCol) {
      go(kTotalCol, r + 1);
      key = 0;
    } else if (!pen && c == 4) {
      go(2, r + 1);
      key = 0;
    } else if (pen && c == 4 && WrapInput) {
      record(AdvanceSPTRow(g, true));
      go(1, g->Row());
      key = 0;
    }
    return;
  }
  // Qt sends Shift+Tab as Key_Backtab on many platforms, so both forms are tested. The steps
  // mirror those of Tab.
  if ((key == Qt::Key_Backtab || (key == Qt::Key_Tab && (shift & Qt::ShiftModifier))) && !g->EditMode()) {
    if (!pen && c == kRemarkCol) {
      go(4, r + 1);
      key = 0;
    } else if (pen && c == kTotalCol) {
      go(c, r - 1);
      key = 0;
    } else if (pen && c == kRemarkCol) {
      go(4, r);
      key = 0;
    } else if (pen && c == 2) {
      go(4, r - 1);
      key = 0;
    } else if (WrapInput && c == 1 && r - 1 > kFR) {
      // From a start depth back to the third penetration of the test above: from row 4 to row 3.
      go(4, r - 1);
      key = 0;
    }
    return;
  }
  // The arrows also set StartCol, the column to which Enter returns in gemFirstTabDown mode. Left
  // and right leave it alone when the neighbour is a fixed cell.
  bool fixed = false;
  switch (key) {
    case Qt::Key_Left:
      if (c > 1) {
        if (g->OnIsFixedCell) g->OnIsFixedCell(g, r, c - 1, fixed);
        if (!fixed) FGridCommon.StartCol = c - 1;
      }
      break;
    case Qt::Key_Right:
      if (g->OnIsFixedCell) g->OnIsFixedCell(g, r, c + 1, fixed);
      // On the last column this is one past the end; the Enter branch tests StartCol against
      // ColCount before using it.
      if (!fixed) FGridCommon.StartCol = c + 1;
      break;
    case Qt::Key_Up:
      FGridCommon.StartCol = c;
      break;
    case Qt::Key_Down:
      // The pair is appended and the cursor moved here; the grid's own move is kept from it.
      record(AdvanceSPTRow(g, true));
      // Read after the move, so it is the column in which the cursor really stands.
      FGridCommon.StartCol = g->Col();
      key = 0;
      break;
    default:
      break;
  }
}

// ---- cells ----

QString TSoilEditForm::GetSPTHint(int col, int row) const {
  const bool cm = SPTPanetraitUnitCMRadio && SPTPanetraitUnitCMRadio->isChecked();
  // Unlike IsPenetrationRow, this is also true for header row 1, since (1 - 2) % 2 is -1. The
  // penetration header thus gets the hint for penetrations, and header row 0 the one for blow
  // counts.
  const bool pen = (row - kFR) % 2 != 0;
  switch (col) {
    case 1:
      return u"試験開始深度(GL-m)を入力してください。"_s;
    case 2:
    case 3:
    case 4: {
      const int w = cm ? 10 : 100;
      // Column 3 is interval 1 and names the range 10 to 20 in cm, or 100 to 200 in mm.
      const int i = col - 2;
      const QString unit = cm ? u"cm"_s : u"mm"_s;
      const QString range = QString::number(i * w) + u"～"_s + QString::number((i + 1) * w) + unit + u"区間の"_s;
      const QString tail = u"入力してください。\n計測していない場合は空白とします。"_s;
      if (!pen) return range + u"打撃回数を"_s + tail;
      return range + u"貫入量を"_s + (cm ? u"センチメートル(cm)"_s : u"ミリメートル(mm)"_s) + u"で"_s + tail;
    }
    case kRemarkCol:
      return u"試験仕様(硬軟判定用、設計に用いるN 値)、自沈、貫入不能などを記入してください。\n自沈の場合は、ロッド自沈、またはハンマー自沈を区別して記入してください。"_s;
    case kNCol:
      return u"N値を示します。"_s;
    case kTotalCol:
      return pen ? u"総貫入量("_s + (cm ? u"cm"_s : u"mm"_s) + u")です。"_s : u"合計の打撃回数です。"_s;
    default:
      return QString();
  }
}

void TSoilEditForm::SPTSheetGridHint(QObject* sender, int col, int row, QString& hintText) {
  Q_UNUSED(sender);
  hintText = GetSPTHint(col, row);
}

// Besides the status text and input method, entering an empty start depth or first interval from
// the second test on proposes a depth based on the test above. Without a readable depth there,
// nothing is proposed.
void TSoilEditForm::SPTSheetSelectCell(QObject* sender, int col, int row, bool& canSelect) {
  Q_UNUSED(canSelect);
  if (!FGridCommon.SelectCell(sender, col, row)) return;
  SetStatusText(GetSPTHint(col, row));
  SetFocusImeMode(static_cast<int>(col == kRemarkCol ? TZrImeMode::Open : TZrImeMode::Closed));
  TAdvStringGrid* g = SPTSheet;
  if (col > 2 || row < kFR + 2 || !g->Cells(kDepthCol, row).isEmpty()) return;
  const QString above = g->Cells(kDepthCol, row - 2).trimmed();
  if (above.isEmpty()) return;
  TDepth previous;
  try {
    previous.SetText(above);
  } catch (const EZrConvertError&) {
    return;
  }
  if (previous.IsNoValue()) return;
  const int d = previous.GetValue() / 100;  // millimetres
  const int f = d % 1000;
  const int w = d - f;
  TDepth proposal(0);
  // The proposal lies at 150 mm or 650 mm past a full metre. From 1.15 m, f is 150 and w is 1000,
  // giving 2150 mm; from 1.50 m, f is 500, giving 1000 + 1650 = 2650 mm.
  proposal.SetRawValue((w + (f <= 499 ? 1150 : 1650)) * 100);
  // An automatic cell: the proposal alone makes no test; typed or pasted over, it is the user's.
  SetAutoCellText(g, kDepthCol, row, proposal.GetText());
  // CellText is the text a refused depth is checked against in SPTSheetCellValidate, so it has to
  // follow the proposal just written into the cell under the cursor.
  if (col == kDepthCol) FGridCommon.CellText = g->Cells(col, row);
}

void TSoilEditForm::SPTSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, QFont& font) {
  Q_UNUSED(font);
  if (col < 1 || row < kFR) return;
  std::uint32_t even = 0;
  std::uint32_t odd = 0;
  if (col == 1) {
    even = 0xD0E8F0;
    odd = 0xF8FEFF;
  } else if (col <= 4) {
    even = 0xE8F8F8;
    odd = 0xF9F9E0;
  } else if (col == kRemarkCol) {
    even = 0xF8F8F8;
    odd = 0xFEFEFE;
  } else if (col <= kTotalCol) {
    even = 0xE0E0E0;
    odd = 0xF0F0F0;
  } else {
    return;
  }
  auto* g = qobject_cast<TAdvStringGrid*>(sender);
  int baseCol = col;
  int baseRow = row;
  // A merged cell is coloured by its base row, so both halves of a start depth, remark or N get
  // the same stripe.
  if (g && g->BaseCell(col, row, baseCol, baseRow)) row = baseRow;
  SetStripeBrushColor(sender, row, brush, even, odd);
}

void TSoilEditForm::SPTSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor) {
  Q_UNUSED(sender);
  if (col < 1 || row < kFR) return;
  // This choice also rules what may be pasted, through EditorTakesText. A decimal point is taken
  // in penetrations just while the unit is cm; blow counts and mm take digits alone. The totals
  // get edNone, for which a paste has no character rule.
  if (col == 1) editor = edFloat;
  else if (col <= 4) editor = IsPenetrationRow(row) && !UnitIsMM(*this) ? edPositiveFloat : edPositiveNumeric;
  else if (col == kRemarkCol || col == kNCol) editor = edNormal;
  else if (col == kTotalCol) editor = edNone;
}

void TSoilEditForm::SPTSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& floatFormat) {
  Q_UNUSED(sender);
  if (row < kFR) {
    isFloat = false;
    return;
  }
  if (col == 1) {
    isFloat = true;
    floatFormat = u"0.00"_s;
  } else if ((col >= 2 && col <= 4) || col == kTotalCol) {
    isFloat = true;
    // Matches the editor choice: one decimal for penetrations in cm, whole numbers for mm and for
    // blow counts.
    floatFormat = IsPenetrationRow(row) && !UnitIsMM(*this) ? u"0.0"_s : u"0"_s;
  } else if (col == kRemarkCol || col == kNCol) {
    isFloat = false;
  } else {
    isFloat = true;
    floatFormat = u"0"_s;
  }
}

// Commits a typed cell: checks it, writes it, fills in what follows from it and records all of
// this as one step. The Enter handling calls it directly as well, to accept a proposed start
// depth.
void TSoilEditForm::SPTSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  auto* g = qobject_cast<TAdvStringGrid*>(sender);
  if (!g) return;
  const int r = PairRow(row);
  const bool mm = UnitIsMM(*this);
  std::vector<QPoint> filled;  // the penetrations the blow count filled in
  if (col == kDepthCol) {
    valid = ValidateDepthText(value, FGridCommon.CellText, false);
    if (valid) SetCellText(g, col, row, value);  // a typed start depth is no proposal any more
  } else if (col >= 2 && col <= 4 && IsPenetrationRow(row)) {
    valid = true;
    // Written into the cell now because UpdateSPTTotals adds up what the grid holds, not `value`.
    g->SetCells(col, row, value);
    UpdateSPTTotals(r);
  } else if (col >= 2 && col <= 4) {
    valid = true;
    g->SetCells(col, row, value);
    // With the setting on, a blow count proposes its penetration, but just while the cell below it
    // is empty; a figure already entered there is kept.
    if (FSetting.auto_collect_spt && g->Cells(col, row + 1).isEmpty()) {
      const QString whole = mm ? u"300"_s : u"30"_s;
      const QString tenth = mm ? u"100"_s : u"10"_s;
      const int p = row + 1;
      const QStringList before{g->Cells(2, p), g->Cells(3, p), g->Cells(4, p)};
      // In cm, the first blow count fills 30 for the whole test. The second splits that into 10
      // and 10, and the third adds another 10. If the second was skipped, the third turns the 30
      // into 10, empty and 10. The texts are compared exactly, so a "30.0" is not taken for the
      // filled-in 30.
      if (col == 2) {
        g->SetCells(2, p, whole);
        g->SetCells(3, p, QString());
        g->SetCells(4, p, QString());
      } else if (col == 3) {
        if (g->Cells(2, p) == whole) {
          g->SetCells(2, p, tenth);
          g->SetCells(3, p, tenth);
        }
      } else {
        if (g->Cells(2, p) == whole) {
          g->SetCells(2, p, tenth);
          g->SetCells(4, p, tenth);
        } else if (g->Cells(2, p) == tenth && (g->Cells(3, p) == tenth || g->Cells(3, p).isEmpty())) {
          g->SetCells(4, p, tenth);
        }
      }
      // Just the cells whose text really changed are listed, so that undo does not touch the
      // others.
      for (int c = 2; c <= 4; ++c)
        if (g->Cells(c, p) != before[c - 2]) filled.emplace_back(c, p);
    }
    UpdateSPTTotals(r);
  } else if (col == kNCol || col == kTotalCol) {
    valid = true;
    SetCellText(g, col, row, value);
    UpdateSPTTotals(r);
    // When the user empties N or a total, the recomputation may have put the automatic text back
    // into the cell; `value` takes it over, so that the grid does not write the empty text on top.
    if (value.isEmpty()) value = g->Cells(col, row);
  } else {
    valid = true;
  }
  // A refused text leaves neither an undo step nor a changed sheet.
  if (!valid) return;
  // One undo step gives back the typed cell with what it filled in, and redo restores both.
  if (SPTSheetHolder().SPTUndoSet.Recorder()->RecordFilledCellChange(g, col, row, value, filled))
    SPTSheetHolder().Store.SetModified(true);
}

void TSoilEditForm::SPTSheetMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  const bool before = FGridCommon.RowHeaderHover;
  FGridCommon.MouseMove(sender, shift, x, y);
  // Mouse moves come in great numbers; the menu is touched just when the pointer enters or leaves
  // the row headers.
  if (before == FGridCommon.RowHeaderHover) return;
  const bool rows = FGridCommon.RowHeaderHover;
  for (QAction* item : SPTSheetPopupMenu->actions()) {
    const QString name = item->objectName();
    if (name == u"ppmInsertRow" || name == u"ppmDeleteRow" || name == u"ppmCopyRow" || name == u"ppmInsertCopyRow")
      item->setVisible(rows);
    else if (name != u"ppmSep1")
      item->setVisible(!rows);
  }
}

// ---- commands ----

void TSoilEditForm::SPTSheetEditCopyExecute() {
  QWidget* control = focusWidget();
  TAdvStringGrid* g = GetGridOfControl(control);
  // In edit mode the copy concerns text inside the editor, so the rule for pairs does not apply.
  if (g == SPTSheet && !g->EditMode() && !PairSafe(g->Selection())) {
    ShowPlatformMessage(u"結合セルをまたぐ範囲のコピーはできません"_s);
    return;
  }
  FGridCommon.CopySelection(control ? control : SPTSheet);
}

void TSoilEditForm::SPTSheetEditPasteExecute() {
  QWidget* control = focusWidget();
  TAdvStringGrid* g = GetGridOfControl(control);
  if (!g) g = SPTSheet;
  // The editor takes the text itself; the totals are then brought up to date for the whole sheet.
  if (g->EditMode()) {
    FGridCommon.PasteSelection(control);
    UpdateSPTTotals(-1);
    return;
  }
  // The rows are kept from before the paste, because the merges further down need them.
  const TGridRect s = g->Selection();
  if (!PairSafe(s)) {
    ShowPlatformMessage(u"結合セルをまたぐ範囲の貼り付けはできません"_s);
    return;
  }
  // A start depth pasted where the sheet proposed one is the user's: the proposals the paste
  // reaches go first, so that what the paste writes there is a plain cell (and a refused text
  // leaves the cell empty, not proposed).
  if (s.Left == kDepthCol) {
    // The paste reaches the end of the selection or of the clipboard lines, whichever is further
    // down. A single cell in row 4 with six lines reaches row 9, or the last row if the sheet ends
    // sooner.
    const int reach = std::min(g->RowCount() - 1, std::max(s.Bottom, s.Top + ClipboardLineCount() - 1));
    for (int r = s.Top; r <= reach; ++r)
      if (GetCellInputMode(g, kDepthCol, r, false) == 0) {
        g->RemoveComment(kDepthCol, r);
        g->SetCells(kDepthCol, r, QString());
      }
  }
  // A pasted text goes through the cell's own input check: one its editor would not take does
  // not enter the cell, which keeps what it held. What does not fit below the last pair is
  // counted in tests, a pair of lines each.
  PasteSelectionChecked(FGridCommon, g, [](int top, int lines, int rowCount) {
    // Rows become test numbers, and tests instead of lines are counted. Six lines from row 4 in a
    // sheet of 8 rows touch tests 1 to 3; the last one present is 2, so the message says 1 of 3
    // was left out.
    const auto test = [](int row) { return (row - kFR) / 2; };
    const int first = test(top), last = test(top + lines - 1);
    return u"貼り付けた試験 %1 件のうち %2 件は入りませんでした"_s.arg(last - first + 1).arg(last - test(rowCount - 1));
  });
  for (int r = s.Top; r < s.Bottom; r += 2) {
    if (s.Left == kDepthCol) g->MergeCells(kDepthCol, r, 1, 2);
    if (s.Left <= kNCol && s.Right >= kNCol) g->MergeCells(kNCol, r, 1, 2);
  }
  // Totals and N come before the recording, so that the undo step holds them together with the
  // pasted cells.
  UpdateSPTTotals(-1);
  SPTSheetHolder().SPTUndoSet.Recorder()->RecordChange(g);
  SetSheetModified(g);
}

void TSoilEditForm::SPTSheetEditDeleteRowExecute() {
  TAdvStringGrid* g = GetGridOfControl(focusWidget());
  if (!g) g = SPTSheet;
  if (g != SPTSheet) return;
  g->HideInplaceEdit();
  TGridRect s = g->Selection();
  // The selection must begin on a blow-count row. Whole rows must also end on a penetration row,
  // since deleting half a pair would shift the parity of the tests below.
  if (IsPenetrationRow(s.Top) || !IsPenetrationRow(s.Bottom)) {
    // A cell range on a blow-count row stands for its pair.
    const bool wholeRows = g->SpansWholeRows(s);
    if (wholeRows || IsPenetrationRow(s.Top)) {
      ShowPlatformMessage(u"指定範囲は正しく削除できません"_s);
      return;
    }
  }
  const bool wholeRows = g->SpansWholeRows(s);
  int top = s.Top;
  // Whole rows 4 to 7 delete both tests; a range of cells deletes just the pair it starts in, rows
  // 4 and 5.
  int bottom = wholeRows ? s.Bottom : s.Top + 1;
  bottom = std::min(bottom, g->RowCount() - 1);
  // The sheet keeps at least one pair: if everything is selected, the first pair is emptied
  // instead of removed, and merged anew.
  if (top == kFR && bottom == g->RowCount() - 1) {
    if (g->RowCount() > kFR + 2) g->RemoveRows(kFR + 2, g->RowCount() - kFR - 2);
    EmptyPair(g, kFR);
    MergePair(g, kFR);
  } else {
    g->RemoveRows(top, bottom - top + 1);
  }
  SPTSheetHolder().SPTUndoSet.Recorder()->RecordChange(g);
  SetSheetModified(g);
}

void TSoilEditForm::SPTSheetEditInsertRowExecute() {
  TAdvStringGrid* g = GetGridOfControl(focusWidget());
  if (!g) g = SPTSheet;
  if (g != SPTSheet) return;
  g->HideInplaceEdit();
  TGridRect s = g->Selection();
  // Widens the selection to whole pairs. Rows 3 to 4 start at 2 instead, which makes three rows,
  // rounded up to four, so two tests are inserted and the parity holds.
  if (IsPenetrationRow(s.Top)) --s.Top;
  int count = s.Bottom - s.Top + 1;
  if (count % 2 == 1) ++count;
  g->SelectRows(s.Top, count);
  TGridRect rows;
  if (!FGridCommon.InsertRows(g, rows)) return;
  for (int r = rows.Top; r < rows.Bottom; r += 2) {
    g->MergeCells(kDepthCol, r, 1, 2);
    g->MergeCells(kNCol, r, 1, 2);
  }
  SPTSheetHolder().SPTUndoSet.Recorder()->RowsInserted(g, rows);
}

void TSoilEditForm::SPTSheetEditCopyRowExecute() {
  TAdvStringGrid* g = GetGridOfControl(focusWidget());
  if (!g) g = SPTSheet;
  const TGridRect s = g->Selection();
  // A copy that began or ended inside a test could not be put back as pairs by
  // SPTSheetEditInsertPasteRowExecute.
  if (IsPenetrationRow(s.Top) || !IsPenetrationRow(s.Bottom)) {
    ShowPlatformMessage(u"結合セルをまたぐ範囲のコピーはできません"_s);
    return;
  }
  // A cell range over both rows of its tests copies those tests whole, not only its top row.
  if (g == SPTSheet) g->SelectRows(s.Top, s.Bottom - s.Top + 1);
  TGridRect rows;
  FGridCommon.CopyRows(g, rows);
}

void TSoilEditForm::SPTSheetEditInsertPasteRowExecute() {
  TAdvStringGrid* g = GetGridOfControl(focusWidget());
  if (!g) g = SPTSheet;
  // A test is two lines, so an odd number of lines or a start on a penetration row would move the
  // tests below out of step.
  if (IsPenetrationRow(g->Selection().Top) || ClipboardLineCount() % 2 != 0) {
    ShowPlatformMessage(u"結合セルをまたぐ範囲の貼り付けはできません"_s);
    return;
  }
  TGridRect rows;
  if (!FGridCommon.InsertPasteRows(g, rows)) return;
  for (int r = rows.Top; r < rows.Bottom; r += 2) {
    g->MergeCells(kDepthCol, r, 1, 2);
    g->MergeCells(kNCol, r, 1, 2);
  }
  // Recomputed before the recording, so that undo and redo take the totals with the inserted rows.
  UpdateSPTTotals(-1);
  SPTSheetHolder().SPTUndoSet.Recorder()->RecordChange(g);
  SetSheetModified(g);
}

// ---- the detail dialog ----

void TSoilEditForm::SPTDetailsButtonClick() {
  TSPTSheetHolder& sheet = SPTSheetHolder();
  // The grid's edits go into Items first: an answer without tests clears the pending flag, and
  // must not drop what was typed before the dialog opened.
  StoreSPTSheet();
  int mode = kSPTPerBlowMode;
  std::vector<TSPT> results;
  // On a false answer nothing further happens; the store made above stays.
  if (!EditSPTDetails(mode, sheet.Store.Details, results, FSetting)) return;
  // Each result takes the place of the test at its start depth; the tests the details do not
  // cover stay (the results hold only the tests with detail records).
  std::vector<TSPT> merged = sheet.Store.Items;
  for (const TSPT& result : results) {
    auto same = std::find_if(merged.begin(), merged.end(),
                             [&](const TSPT& t) { return t.UpperDepth.GetValue() == result.UpperDepth.GetValue(); });
    if (same != merged.end()) {
      *same = result;
      continue;
    }
    // A result at a new start depth goes in before the first deeper test, or at the end if there
    // is none, so tests in depth order stay so. Tests without a start depth are passed over.
    auto below = std::find_if(merged.begin(), merged.end(), [&](const TSPT& t) {
      return !t.UpperDepth.IsNoValue() && t.UpperDepth.GetValue() > result.UpperDepth.GetValue();
    });
    merged.insert(below, result);
  }
  // The grid is filled first, then recorded and marked as changed; the store that follows needs
  // that mark, because StoreSPTSheet returns at once without it.
  if (!results.empty() && FillSPTSheet(merged)) {
    sheet.SPTUndoSet.Recorder()->RecordChange(SPTSheet);
    sheet.Store.SetModified(true);
    StoreSPTSheet();
  } else {
    sheet.Store.SetModified(true);
    // Here just the details may have changed. Items were stored before the dialog opened and still
    // match the grid, so it need not be read again, while Modified makes CollectSPT report the
    // change.
    sheet.Store.GridChanged = false;
  }
}
