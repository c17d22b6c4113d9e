// The Lugeon test sheet: the columns of both grids, the two-row header, the grouping of the
// points by test number, row writer and row reader; the steps the main form calls.

#include "Soileditfrm_lugeonsheet.h"

#include "Cellvalidate.h"
#include "Soileditfrm.h"
#include "Varennumutil.h"
#include "Zrconverterror.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>

#include <algorithm>

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

// From this format version on the loss-head corrections are neither shown nor read.
constexpr int kNoHeadLossVersion = 210;
// The two correction columns keep their places in every version. From 210 on they are blanked,
// greyed and locked instead of removed, so the column numbers after them stay valid.
constexpr int kHeadLossPipeCol = 5;
constexpr int kHeadLossPackerCol = 6;
constexpr int kLastMainCol = 13;

// The leading space lets it serve both as the bare caption and as a suffix, as in " 試験番号:0012
// 詳細データ".
const QString kDetailCaption = u" 詳細データ"_s;

bool IsHeadLossCol(int col) { return col == kHeadLossPipeCol || col == kHeadLossPackerCol; }

// Entry order is column order, starting at grid column 1. An empty header belongs to a column
// covered by the merged title to its left; its own title stands in the second header row, written
// by InitLugeonSheet.
std::vector<TSheetColumn> LugeonMainColumns(const TLugeonSheetHolder& sheet) {
  // Shortens the entries that need neither a choice list nor a check by the frame.
  const auto plain = [](const QString& header, int width, TEditorType editor, std::uint32_t even, std::uint32_t odd,
                        const QString& hint) {
    return TSheetColumn{header, width, editor, false, even, odd, hint, imClose, TCellCheck::None, {}};
  };
  const QString exponentNote = u"で入力してください。\n指数(Eの後)は-99～+99までです。"_s;
  return {
      plain(u"試験番号"_s, 64, edPositiveNumeric, 0xE8F8F8, 0xF8FFFF, u"試験番号(4桁の整数)を入力してください。"_s),
      {u"上端深度"_s, 64, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"上端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"下端深度"_s, 64, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"圧力管理方法"_s, 144, edComboEdit, false, 0xE8F8F8, 0xF8FFFF,
       u"圧力管理コードを選択してください。\nその他の場合は直接入力してください。"_s, imOpen, TCellCheck::Choice,
       sheet.PressureControls},
      // The corrections' exponent check is the sheet's own; it wraps the frame's.
      plain(u"損失水頭補正値"_s, 71, edNormal, 0xF0F0B0, 0xF9F9E0,
            u"注水管の損失水頭補正値を指数形式(0.00E±00)"_s + exponentNote),
      plain(QString(), 69, edNormal, 0xF0F0B0, 0xF9F9E0, u"パッカーの損失水頭補正値を指数形式(0.00E±00)"_s + exponentNote),
      plain(u"最大スケール"_s, 60, edPositiveNumeric, 0xE8F8F8, 0xF8FFFF,
            u"Pmax: 圧力最大スケール(MPa)を入力してください。"_s),
      plain(QString(), 60, edPositiveNumeric, 0xF0F0B0, 0xF9F9E0, u"Qmax: 注入量最大スケール(L/分/m)を入力してください。"_s),
      plain(u"開始点"_s, 62, edFloat, 0xE8F8F8, 0xF8FFFF, u"Psta: 圧力開始点(MPa)を入力してください。"_s),
      plain(QString(), 63, edFloat, 0xF0F0B0, 0xF9F9E0, u"Qsta: 注入量開始点(L/分/m)を入力してください。"_s),
      {u"ルジオン値"_s, 120, edComboList, false, 0xE8F8F8, 0xF8FFFF, u"ルジオン値の区分を選択してください。"_s, imClose,
       TCellCheck::Choice, sheet.ValueClasses},
      plain(QString(), 68, edFloat, 0xE8F8F8, 0xF8FFFF, u"ルジオン値・換算ルジオン値を入力してください。"_s),
      plain(u"限界圧力"_s, 77, edFloat, 0xF8F8F8, 0xFEFEFE,
            u"限界圧力を入力してください。\n測定不能の場合は-1を入力してください。"_s),
  };
}

std::vector<TSheetColumn> LugeonDetailColumns() {
  return {
      {u"注入圧力"_s, 94, edFloat, false, 0xE8F8F8, 0xF8FFFF, u"注入圧力(MPa)を入力してください。"_s, imClose,
       TCellCheck::None, {}},
      {u"注入量"_s, 94, edFloat, false, 0xF0F0B0, 0xF9F9E0, u"注水量(L/分/m)を入力してください。"_s, imClose,
       TCellCheck::None, {}},
  };
}

TLugeonSheetHolder gLugeonSheet;

// A number cell read with the value's own decimals; what does not read stays unset.
TFixFloat ReadFixFloat(const QString& text, unsigned short places) {
  // The callers pass 3 places for pressures and 2 for injection amounts and the Lugeon value, in
  // line with the grids' float formats.
  TFixFloat value(places);
  try {
    value.SetText(text.trimmed());
  } catch (const EZrConvertError&) {
    value.SetNoValue();
  }
  return value;
}

TExponential ReadExponential(const QString& text) {
  // Through the cell check first, so a plain decimal ("0.250") gets the one-digit mantissa
  // the exponent form writes ("2.50E-01"); what is no number stays unset.
  TExponential value(2, 2);
  // A working copy, because the check rewrites its argument.
  QString normal = text;
  if (!ValidateExponentText(normal, QString(), 2)) return value;
  try {
    value.SetText(normal);
  } catch (const EZrConvertError&) {
    value.SetNoValue();
  }
  return value;
}

std::int32_t ReadIntOrNoValue(const QString& text) {
  int value = 0;
  return CellTextToInt(text, value) ? value : kNoValueInt;
}

// The pointer leads into the vector, so it is valid only until a curve is added or removed. With
// no match the result is null, and the callers decide whether to create a curve.
TLugeonCurve* FindCurve(std::vector<TLugeonCurve>& curves, int number) {
  const auto it = std::find_if(curves.begin(), curves.end(), [number](const TLugeonCurve& c) { return c.TestNo == number; });
  return it == curves.end() ? nullptr : &*it;
}

// The choice of a code in a list whose entries stand for `codes` in order; empty for others.
QString ChoiceOfCode(const QStringList& list, std::initializer_list<int> codes, int code) {
  // Counts along with the codes, because a code need not equal its position: with {1, 2, 9}, code
  // 9 is at index 2 and returns the third entry, while -1 matches nothing and gives an empty cell.
  int index = 0;
  for (int c : codes) {
    if (c == code) return index < list.size() ? list.at(index) : QString();
    ++index;
  }
  return QString();
}

void WriteLugeonRow(TAdvStringGrid* grid, int row, const TLugeon& item, int version) {
  const TLugeonSheetHolder& sheet = gLugeonSheet;
  grid->SetCells(1, row, FormatIntOrEmpty(u"0000"_s, item.TestNo));
  grid->SetCells(2, row, DepthToCellText(item.UpperDepth));
  grid->SetCells(3, row, DepthToCellText(item.Depth));
  // A text of the user's own takes precedence over the code; ReadLugeonRow fills that text only
  // when the cell matches no list entry.
  grid->SetCells(4, row, item.PressureControlMethod.isEmpty()
                             ? ChoiceOfCode(*sheet.PressureControls, {1, 2, 9}, item.PressureControlCode)
                             : item.PressureControlMethod);
  const bool headLoss = version < kNoHeadLossVersion;
  grid->SetCells(kHeadLossPipeCol, row, headLoss ? item.HeadLossPipe.GetText() : QString());
  grid->SetCells(kHeadLossPackerCol, row, headLoss ? item.HeadLossPacker.GetText() : QString());
  grid->SetCells(7, row, IntToTextOrEmpty(item.PressureMaxScale));
  grid->SetCells(8, row, IntToTextOrEmpty(item.InjectionMaxScale));
  grid->SetCells(9, row, item.PressureStart.GetText());
  grid->SetCells(10, row, item.InjectionStart.GetText());
  grid->SetCells(11, row, ChoiceOfCode(*sheet.ValueClasses, {1, 2}, item.LugeonValueClass));
  grid->SetCells(12, row, item.LugeonValue.GetText());
  grid->SetCells(13, row, item.CriticalPressure.GetText());
}

TLugeon ReadLugeonRow(const TAdvStringGrid* grid, int row, int version) {
  const TLugeonSheetHolder& sheet = gLugeonSheet;
  TLugeon item;
  item.TestNo = ReadIntOrNoValue(grid->Cells(1, row));
  item.UpperDepth = CellTextToDepth(grid->Cells(2, row));
  item.Depth = CellTextToDepth(grid->Cells(3, row));
  const QString control = grid->Cells(4, row);
  static constexpr int kControlCodes[] = {1, 2, 9};
  const int index = FindComboIndex(grid, 4, row, *sheet.PressureControls);
  // A listed entry stores its code alone, so the third entry gives 9 with an empty text. Typed
  // text also gives 9 but is kept beside it, which is how the writer tells the two apart. An empty
  // cell becomes -1.
  if (index >= 0 && index < 3) {
    item.PressureControlCode = kControlCodes[index];
  } else {
    item.PressureControlMethod = control;
    item.PressureControlCode = control.isEmpty() ? -1 : 9;
  }
  // From 210 on the cells are blank by design and are not read, so both fields keep what a new
  // TLugeon starts with.
  if (version < kNoHeadLossVersion) {
    item.HeadLossPipe = ReadExponential(grid->Cells(kHeadLossPipeCol, row));
    item.HeadLossPacker = ReadExponential(grid->Cells(kHeadLossPackerCol, row));
  }
  item.PressureMaxScale = ReadIntOrNoValue(grid->Cells(7, row));
  item.InjectionMaxScale = ReadIntOrNoValue(grid->Cells(8, row));
  item.PressureStart = ReadFixFloat(grid->Cells(9, row), 3);
  item.InjectionStart = ReadFixFloat(grid->Cells(10, row), 2);
  const int valueClass = FindComboIndex(grid, 11, row, *sheet.ValueClasses);
  // Position 0 is class 1 and position 1 is class 2. Anything else becomes -1, which
  // WriteLugeonRow shows as an empty cell again.
  item.LugeonValueClass = valueClass == 0 ? 1 : valueClass == 1 ? 2 : -1;
  item.LugeonValue = ReadFixFloat(grid->Cells(12, row), 2);
  item.CriticalPressure = ReadFixFloat(grid->Cells(13, row), 3);
  return item;
}

// The lower grid with no test: one empty disabled row under the bare caption.
void ResetLugeonDetail(TSoilEditForm& form) {
  ResetRowCount(form.LugeonDetailSheet, 1);
  form.LugeonDetailSheet->setEnabled(false);
  // The label is created by BuildLugeonPanels; the test allows a reset while there is none.
  if (form.LugeonDetailCaption) form.LugeonDetailCaption->setText(kDetailCaption);
}

// Selecting in the upper grid: the hint, the input mode, and the lower grid shows the points
// of the row's test number.
void LugeonMainSheetSelectCell(TSoilEditForm& form, QObject* sender, int col, int row) {
  // When the common handler declines the selection, the lower grid and the current test number
  // stay as they are.
  if (!form.FGridCommon.SelectCell(sender, col, row)) return;
  TLugeonSheetHolder& sheet = gLugeonSheet;
  form.SetStatusText(form.GetLugeonColumnHint(col));
  // Only column 4 takes free text, so it alone opens the input method.
  form.SetFocusImeMode(col == 4 ? imOpen : imClose);
  // Edits still pending in the lower grid belong to the test it shows, not to the next one.
  form.StoreLugeonDetail(form.LugeonDetailSheet, sheet.CurrentTestNo);
  TAdvStringGrid* detail = form.LugeonDetailSheet;
  const QString number = form.LugeonMainSheet->Cells(1, row);
  // A row without a number has no test to attach points to. The lower grid is therefore emptied
  // and disabled, and -1 keeps StoreLugeonDetail from filing anything.
  if (number.isEmpty()) {
    sheet.CurrentTestNo = -1;
    ResetLugeonDetail(form);
    return;
  }
  detail->setEnabled(true);
  int value = 0;
  sheet.CurrentTestNo = CellTextToInt(number, value) ? value : -1;
  if (sheet.CurrentTestNo == -1) return;
  form.LugeonDetailCaption->setText(u" 試験番号:"_s + FormatIntOrEmpty(u"0000"_s, sheet.CurrentTestNo) + kDetailCaption);
  // A test without points has no curve yet. It gets one empty row to type in, and
  // StoreLugeonDetail creates the curve once a point has been entered.
  const TLugeonCurve* curve = FindCurve(sheet.Store.Curves, sheet.CurrentTestNo);
  if (!curve) {
    ResetRowCount(detail, 1);
    return;
  }
  // An existing curve can be empty, for instance after its grid was cleared, so at least one row
  // is kept for input.
  ResetRowCount(detail, std::max<int>(1, static_cast<int>(curve->Pressures.size())));
  int r = detail->FixedRows();
  // One index serves both lists because points are added as pairs through AddPoint, while `r`
  // starts below the header rows.
  for (qsizetype i = 0; i < curve->Pressures.size(); ++i, ++r) {
    detail->SetCells(1, r, curve->Pressures.at(i).GetText());
    detail->SetCells(2, r, curve->Injections.at(i).GetText());
  }
}

}  // namespace

// Builds a fresh set and swaps it in at the end, so points deleted in the grid vanish from the
// curve too. Only the test number is carried over from the old set.
void ReadLugeonDetailGrid(const TAdvStringGrid* grid, TLugeonCurve& set) {
  TLugeonCurve read;
  read.TestNo = set.TestNo;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    const QString pressure = grid->Cells(1, row).trimmed();
    const QString injection = grid->Cells(2, row).trimmed();
    // Only rows with both cells empty are dropped. A half-filled row stays a point with its other
    // side unset: rows (0.100, 5.00), (empty, empty) and (0.200, empty) give two points.
    if (pressure.isEmpty() && injection.isEmpty()) continue;
    read.AddPoint(ReadFixFloat(pressure, 3), ReadFixFloat(injection, 2));
  }
  set = std::move(read);
}

// MainFrame's columns take the pointers of both lists, so the lists must be built before it. The
// declaration order in the struct decides that, not the order written here.
TLugeonSheetHolder::TLugeonSheetHolder()
    : PressureControls(std::make_shared<QStringList>()),
      ValueClasses(std::make_shared<QStringList>()),
      MainFrame(LugeonMainColumns(*this)),
      DetailFrame(LugeonDetailColumns()) {}

TLugeonSheetHolder& LugeonSheetHolder() { return gLugeonSheet; }

// Moves the two grids out of the tab's own layout into a new splitter. The cast requires that
// layout to be a box layout, and the call is meant for a tab whose grids still sit directly in it.
void TSoilEditForm::BuildLugeonPanels() {
  // " 試験結果" above, " 詳細データ" below a splitter; each caption a strip over its grid.
  auto* box = static_cast<QBoxLayout*>(LugeonTab->layout());
  box->removeWidget(LugeonMainSheet);
  box->removeWidget(LugeonDetailSheet);
  LugeonSplitter = new QSplitter(Qt::Vertical, LugeonTab);
  LugeonSplitter->setObjectName(u"LugeonSplitter"_s);
  // `label` is a reference to the form's caption member, so each call also sets the pointer that
  // later caption changes use.
  const auto panel = [this](const QString& name, const QString& caption, TAdvStringGrid* grid, QLabel*& label) {
    auto* widget = new QWidget(LugeonSplitter);
    widget->setObjectName(name);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    label = new QLabel(caption, widget);
    label->setObjectName(name + u"Caption"_s);
    label->setFixedHeight(20);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addWidget(label);
    // Taking a grid out of the layout leaves its parent unchanged, so it is moved to the new panel
    // explicitly.
    grid->setParent(widget);
    // The lower grid keeps its own width at the left; the upper one takes the panel's.
    if (grid == LugeonDetailSheet)
      column->addWidget(grid, 1, Qt::AlignLeft);
    else
      column->addWidget(grid, 1);
    LugeonSplitter->addWidget(widget);
    return widget;
  };
  LugeonMainPanel = panel(u"LugeonMainPanel"_s, u" 試験結果"_s, LugeonMainSheet, LugeonMainCaption);
  LugeonDetailPanel = panel(u"LugeonDetailPanel"_s, kDetailCaption, LugeonDetailSheet, LugeonDetailCaption);
  LugeonDetailSheet->setFixedWidth(230);
  LugeonDetailSheet->setEnabled(false);
  LugeonSplitter->setSizes({260, 220});
  // The stretch factors send extra height to the lower panel, while the upper one keeps its size
  // when the window grows.
  LugeonSplitter->setStretchFactor(0, 0);
  LugeonSplitter->setStretchFactor(1, 1);
  box->addWidget(LugeonSplitter, 1);
}

void TSoilEditForm::InitLugeonSheet() {
  TLugeonSheetHolder& sheet = gLugeonSheet;
  *sheet.PressureControls = QStringList{u"1 口元圧力管理"_s, u"2 圧力センサー管理"_s, u"9 その他(不明含む)"_s};
  *sheet.ValueClasses = QStringList{u"1 ルジオン値"_s, u"2 換算ルジオン値"_s};
  sheet.DetailFrame.Init(LugeonDetailSheet, sheet.Store, SheetHost());
  sheet.MainFrame.Init(LugeonMainSheet, sheet.Store, SheetHost());
  // No test is shown yet. Until a row is selected, -1 makes StoreLugeonDetail ignore the lower
  // grid.
  sheet.CurrentTestNo = -1;

  // The upper grid's two header rows: merged cells, then the second row's texts.
  TAdvStringGrid* main = LugeonMainSheet;
  main->SetFixedRows(2);
  ResetRowCount(main, 1);
  // Columns 0 to 4 and 13 have one title spanning both header rows. Columns 5, 7, 9 and 11 each
  // spread their title over two columns in the first row, leaving the second row free for the
  // separate titles.
  for (int col : {0, 1, 2, 3, 4, 13}) main->MergeCells(col, 0, 1, 2);
  for (int col : {5, 7, 9, 11}) main->MergeCells(col, 0, 2, 1);
  const QString second[] = {u"注水管"_s, u"パッカー"_s, u"圧力"_s, u"注入量"_s,
                            u"圧力"_s,   u"注入量"_s,   u"区分"_s, u"値"_s};
  // The eight texts fill columns 5 to 12, the ones under the paired titles: the first goes to
  // column 5, the last to column 12.
  for (int i = 0; i < 8; ++i) main->SetCells(5 + i, 1, second[i]);
  ResetLugeonDetail(*this);

  for (TAdvStringGrid* grid : {LugeonMainSheet, LugeonDetailSheet}) {
    grid->ValidChars = u"+-.0123456789eE"_s;
    grid->MouseActions.EditOnDblClickOnly = true;
    grid->MouseActions.DirectComboDrop = true;
    grid->MouseActions.AllSelect = true;
  }
  // An empty handler leaves the flag as the grid passes it in.
  main->OnIsFixedCell = [](QObject*, int, int, bool&) {};
  main->OnGetEditorType = [this](QObject*, int col, int, TEditorType& type) {
    // The frame chooses the editor first, so that the version rule can override it: edNone has to
    // be set last to lock the correction columns.
    gLugeonSheet.MainFrame.GetEditorType(col, type);
    if (IsHeadLossCol(col) && FSetting.target_version >= kNoHeadLossVersion) type = edNone;
  };
  main->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
    // The range check must precede the table lookup, which uses col - 1 as its index.
    if (col < 1 || col > kLastMainCol) return;
    // One entry for each of the 13 columns. A null marks a column that is no float: the control
    // method (4), the two exponent-form corrections (5 and 6) and the value class (11).
    static const char16_t* const kFormats[] = {u"0000", u"0.00", u"0.00", nullptr, nullptr, nullptr, u"0",
                                               u"0",    u"0.000", u"0.00", nullptr, u"0.00", u"0.000"};
    const char16_t* pattern = kFormats[col - 1];
    isFloat = pattern != nullptr;
    if (isFloat) format = QString::fromUtf16(pattern);
  };
  // This handler receives row before column, unlike the other handlers here, which take the column
  // first.
  main->OnGetCellColor = [this](QObject* s, int row, int col, QBrush& brush, TGridCellFont&) {
    if (IsHeadLossCol(col) && FSetting.target_version >= kNoHeadLossVersion)
      SetStripeBrushColor(s, row, brush, 0xE0E0E0, 0xF0F0F0);
    else
      gLugeonSheet.MainFrame.GetCellColor(s, row, col, brush);
  };
  main->OnGridHint = [this](QObject*, int col, int, QString& hint) { hint = GetLugeonColumnHint(col); };
  main->OnSelectCell = [this](QObject* s, int col, int row, bool&) { LugeonMainSheetSelectCell(*this, s, col, row); };
  main->OnCellValidate = [this](QObject*, int col, int row, QString& value, bool& valid) {
    // The exponent check comes before the frame's, so a rejected correction never reaches it and
    // an accepted one arrives already normalised.
    if (IsHeadLossCol(col)) {
      valid = ValidateExponentText(value, FGridCommon.CellText, 2);
      if (!valid) return;
    }
    gLugeonSheet.MainFrame.CellValidate(LugeonMainSheet, gLugeonSheet.Store, col, row, value, valid);
  };

  TAdvStringGrid* detail = LugeonDetailSheet;
  detail->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
    if (col < 1 || col > 2) return;
    isFloat = true;
    format = col == 1 ? u"0.000"_s : u"0.00"_s;
  };
  // Every edit is taken; it marks the sheet and the point set without telling the window.
  detail->OnCellValidate = [this](QObject*, int col, int row, QString& value, bool& valid) {
    valid = true;
    // The flags are raised only when the recorder exists and reports a recorded change.
    // DetailChanged is what later makes StoreLugeonDetail read this grid.
    TVarenAdvStringGridUndoManager* recorder = gLugeonSheet.DetailFrame.UndoSet().Recorder();
    if (recorder && recorder->RecordCellChange(LugeonDetailSheet, col, row, value))
      gLugeonSheet.Store.Modified = gLugeonSheet.Store.DetailChanged = true;
  };
  // Leaving the lower grid files its points, so they are in the store before another control is
  // used.
  detail->OnExit = [this](QObject* s) { LugeonDetailSheetExit(s); };
}

bool TSoilEditForm::LoadLugeonSheet(const TBoringLogDataLists& lists) {
  InitLugeonSheet();
  TLugeonSheetHolder& sheet = gLugeonSheet;
  // The points grouped by test number, in the order the numbers first occur.
  for (const TLugeonStep& step : lists.LugeonSteps) {
    // Steps need not be sorted: test numbers 2, 1, 2 give a curve for 2 with two points, followed
    // by a curve for 1 with one.
    TLugeonCurve* curve = FindCurve(sheet.Store.Curves, step.TestNo);
    if (!curve) {
      sheet.Store.Curves.emplace_back();
      // The pointer is taken after the insertion, since growing the vector may move its elements.
      curve = &sheet.Store.Curves.back();
      curve->TestNo = step.TestNo;
    }
    curve->AddPoint(step.Pressure, step.Injection);
  }
  const int version = FSetting.target_version;
  // The rows are loaded after the curves are complete, so selecting a row finds its points.
  sheet.MainFrame.Load(LugeonMainSheet, sheet.Store, lists.Lugeons,
                       [version](TAdvStringGrid* grid, int row, const TLugeon& item) {
                         WriteLugeonRow(grid, row, item, version);
                       });
  return true;
}

void TSoilEditForm::StoreLugeonDetail(TAdvStringGrid* grid, int number) {
  TLugeonSheetData& store = gLugeonSheet.Store;
  // Without pending edits the stored curve is already current, and with -1 there is no test to
  // file the points under.
  if (!store.DetailChanged || number == -1) return;
  // An existing curve is replaced even by an empty grid, which is how the points of a test are
  // removed.
  if (TLugeonCurve* curve = FindCurve(store.Curves, number)) {
    ReadLugeonDetailGrid(grid, *curve);
  } else {
    // A new curve is stored only if at least one point was read, so an edited but blank grid
    // leaves no empty set behind.
    TLugeonCurve added;
    ReadLugeonDetailGrid(grid, added);
    if (!added.Pressures.isEmpty()) {
      added.TestNo = number;
      store.Curves.push_back(std::move(added));
    }
  }
  // The edits are filed now. Lowering the flag keeps a later call from reading the grid again
  // after it has moved on to another test.
  store.DetailChanged = false;
}

void TSoilEditForm::StoreLugeonSheet() {
  TLugeonSheetHolder& sheet = gLugeonSheet;
  // The points go under the number the lower grid was opened for, and are filed first so that
  // curves and test rows are both current afterwards.
  StoreLugeonDetail(LugeonDetailSheet, sheet.CurrentTestNo);
  const int version = FSetting.target_version;
  sheet.MainFrame.Commit(LugeonMainSheet, sheet.Store, [version](const TAdvStringGrid* grid, int row) {
    return ReadLugeonRow(grid, row, version);
  });
}

bool TSoilEditForm::SaveLugeonSheet(TBoringLogDataLists& lists, bool& changed) {
  StoreLugeonSheet();
  const TLugeonSheetData& store = gLugeonSheet.Store;
  lists.Lugeons = store.Items;
  // The steps are rebuilt from the curves, so whatever the list held before is dropped.
  lists.LugeonSteps.clear();
  // Only the points whose number some test still carries; none at all without tests.
  for (const TLugeonCurve& curve : store.Curves) {
    // With curves for 1 and 2 but only test 1 left in the rows, just the points of 1 are written.
    // Curve 2 stays in the store, so its points show again if a row gets that number back.
    const bool carried = std::any_of(store.Items.begin(), store.Items.end(),
                                     [&curve](const TLugeon& test) { return test.TestNo == curve.TestNo; });
    if (!carried) continue;
    // Points are written curve by curve, so steps that were interleaved when loaded come out
    // grouped by test number.
    for (qsizetype i = 0; i < curve.Pressures.size(); ++i) {
      TLugeonStep step;
      step.TestNo = curve.TestNo;
      step.Pressure = curve.Pressures.at(i);
      step.Injection = curve.Injections.at(i);
      lists.LugeonSteps.push_back(step);
    }
  }
  if (store.Modified) changed = true;
  return true;
}

void TSoilEditForm::ClearLugeonMainSheet() {
  TLugeonSheetData& store = gLugeonSheet.Store;
  store.ChangeListener = &FModifyMessenger;
  store.Clear();
  // Lowered after Clear, so that emptying the sheet does not itself count as an edit.
  store.Modified = store.GridChanged = false;
  ResetRowCount(LugeonMainSheet, 1);
  // The point sets are gone: the lower grid shows no test any more.
  gLugeonSheet.CurrentTestNo = -1;
  ResetLugeonDetail(*this);
}

void TSoilEditForm::ClearLugeonDetailSheet() {
  ResetRowCount(LugeonDetailSheet, 1);
  // Resetting the rows does not pass through the cell validation that normally raises this flag.
  // Without it StoreLugeonDetail would return early and the test would keep its old points.
  gLugeonSheet.Store.DetailChanged = true;
  StoreLugeonDetail(LugeonDetailSheet, gLugeonSheet.CurrentTestNo);
}

void TSoilEditForm::LugeonDetailSheetExit(QObject* sender) {
  // The points are filed before the common exit handling runs.
  StoreLugeonDetail(LugeonDetailSheet, gLugeonSheet.CurrentTestNo);
  AdvStringGridExit(sender);
}

QString TSoilEditForm::GetLugeonColumnHint(int col) { return gLugeonSheet.MainFrame.Hint(col); }

int TSoilEditForm::LugeonCurrentTestNo() const { return gLugeonSheet.CurrentTestNo; }

// Passing false lowers all three flags whatever `detail` says. For a lower-grid change the flags
// are set directly, as in that grid's own validation, while other changes go through SetModified.
void TSoilEditForm::SetLugeonModified(bool value, bool detail) {
  TLugeonSheetData& store = gLugeonSheet.Store;
  if (!value) {
    store.Modified = store.GridChanged = store.DetailChanged = false;
  } else if (detail) {
    store.Modified = store.DetailChanged = true;
  } else {
    store.SetModified(true);
  }
}

void TSoilEditForm::IsLugeonModified(bool& flag) {
  // The flag is only raised, so what the caller gathered from other sheets is kept.
  if (gLugeonSheet.Store.Modified) flag = true;
}
