// The groundwater flow logging sheet: the columns of its three grids, the detail grid's time
// titles and merged header, the test selection that switches the detail grid, and the steps the
// main form calls (set-up, load, store, save, flags, clear commands).

#include "Soileditfrm_groundwatersheet.h"

#include "Cellvalidate.h"
#include "Soileditfrm.h"
#include "Soileditfrm_sheetpaste.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

#include <algorithm>

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kTimeTitleRow = 1;
constexpr int kFirstDetailRow = 2;
constexpr int kFirstTimeCol = 4;
constexpr int kDefaultDetailCols = 14;
constexpr int kTimedColWidth = 64;
constexpr int kWaterLevelCol = 5;

const QString kDetailCaption = u" 詳細データ"_s;
const QString kResistivityHint = u"比抵抗値(Ω・cm)を入力してください。"_s;

TSheetColumn Column(const QString& header, int width, TEditorType editor, std::uint32_t even, std::uint32_t odd,
                    const QString& hint, TCellCheck check = TCellCheck::None,
                    std::shared_ptr<QStringList> choices = {}, int ime = imClose) {
  return TSheetColumn{header, width, editor, editor == edFloat, even, odd, hint, ime, check, std::move(choices)};
}

// Colours as 0x00BBGGRR.
constexpr std::uint32_t kPlainEven = 0xE8F8F8, kPlainOdd = 0xF8FFFF;      // #F8F8E8 / #FFFFF8
constexpr std::uint32_t kDepthEven = 0xD0E8F0, kDepthOdd = 0xF8FEFF;      // #F0E8D0 / #FFFEF8
constexpr std::uint32_t kWaterEven = 0xF0F0B0, kWaterOdd = 0xF9F9E0;      // #B0F0F0 / #E0F9F9
constexpr std::uint32_t kDensityEven = 0xF8F8F8, kDensityOdd = 0xFEFEFE;  // #F8F8F8 / #FEFEFE

std::vector<TSheetColumn> MainColumns(const TGroundwaterSheetHolder& sheet) {
  return {
      Column(u"試験番号"_s, 64, edPositiveNumeric, kPlainEven, kPlainOdd, u"試験番号(4桁の整数)を入力してください。"_s),
      Column(u"上端深度"_s, 64, edFloat, kDepthEven, kDepthOdd, u"上端深度(GL-m)を入力してください。"_s,
             TCellCheck::Depth),
      Column(u"下端深度"_s, 64, edFloat, kDepthEven, kDepthOdd, u"下端深度(GL-m)を入力してください。"_s,
             TCellCheck::Depth),
      Column(u"削孔深度"_s, 64, edFloat, kDepthEven, kDepthOdd, u"試験時の削孔深度(GL-m)を入力してください。"_s,
             TCellCheck::Depth),
      // Negative water levels (above ground) are allowed: the sheet checks this column itself.
      Column(u"孔内水位"_s, 67, edFloat, kWaterEven, kWaterOdd,
             u"試験実施前の孔内水位(地下が+m、地上部は-m)を入力してください。"_s),
      Column(u"検層方法"_s, 187, edComboList, kPlainEven, kPlainOdd, u"試験方法を選択してください。"_s,
             TCellCheck::Choice, sheet.Methods),
      Column(u"電解質溶液濃度"_s, 105, edFloat, kDensityEven, kDensityOdd, u"電解質溶液の濃度(%)を入力して下さい。"_s),
  };
}

// The detail grid's first three columns; the timed columns right of them are the sheet's own.
std::vector<TSheetColumn> DetailColumns() {
  return {
      Column(u"測定深度"_s, 65, edFloat, kDepthEven, kDepthOdd, u"試験深度(GL-m)を入力してください。"_s),
      Column(u"比抵抗値"_s, 72, edPositiveNumeric, kWaterEven, kWaterOdd, kResistivityHint),
      Column(QString(), 64, edPositiveNumeric, kWaterEven, kWaterOdd, kResistivityHint),
  };
}

std::vector<TSheetColumn> ResultColumns(const TGroundwaterSheetHolder& sheet) {
  return {
      Column(u"上端深度"_s, 64, edFloat, kDepthEven, kDepthOdd, u"上端深度(GL-m)を入力してください。"_s,
             TCellCheck::Depth),
      Column(u"下端深度"_s, 64, edFloat, kDepthEven, kDepthOdd, u"下端深度(GL-m)を入力してください。"_s,
             TCellCheck::Depth),
      Column(u"判定結果"_s, 140, edComboEdit, kPlainEven, kPlainOdd, u"判定結果を入力して下さい。"_s,
             TCellCheck::Choice, sheet.Judgements, imOpen),
  };
}

TGroundwaterSheetHolder gGroundwaterSheet;

// Method codes by list entry: 0 is 1, 1 is 2, 2 is 9.
constexpr int kMethodCodes[] = {1, 2, 9};

QString MethodText(const QStringList& methods, int code) {
  for (int i = 0; i < 3; ++i)
    if (kMethodCodes[i] == code) return i < methods.size() ? methods.at(i) : QString();
  return QString();
}

int MethodCode(const TAdvStringGrid* grid, int row, const QStringList& methods) {
  const int index = FindComboIndex(grid, 6, row, methods);
  return index >= 0 && index < 3 ? kMethodCodes[index] : -1;
}

TFixFloat ReadConcentration(const QString& text) {
  TFixFloat value(1);
  try {
    value.SetText(text.trimmed());
  } catch (const EZrConvertError&) {
    value.SetNoValue();
  }
  return value;
}

void WriteTestRow(TAdvStringGrid* grid, int row, const TGroundwaterFlow& test, const QStringList& methods) {
  grid->SetCells(1, row, IntToTextOrEmpty(test.LoggingNo));
  grid->SetCells(2, row, DepthToCellText(test.UpperDepth));
  grid->SetCells(3, row, DepthToCellText(test.Depth));
  grid->SetCells(4, row, DepthToCellText(test.DrilledDepth));
  grid->SetCells(5, row, DepthToCellText(test.WaterLevel));
  grid->SetCells(6, row, MethodText(methods, test.MethodCode));
  grid->SetCells(7, row, test.Concentration.GetText());
}

TGroundwaterFlow ReadTestRow(const TAdvStringGrid* grid, int row, const TGroundwaterSheetData& store,
                             const QStringList& methods) {
  TGroundwaterFlow test;
  std::int32_t number = 0;
  test.LoggingNo = ReadGroundwaterCellInt(grid->Cells(1, row), number) ? number : kNoValueInt;
  test.UpperDepth = CellTextToDepth(grid->Cells(2, row));
  test.Depth = CellTextToDepth(grid->Cells(3, row));
  test.DrilledDepth = CellTextToDepth(grid->Cells(4, row));
  test.WaterLevel = CellTextToDepth(grid->Cells(5, row));
  test.MethodCode = MethodCode(grid, row, methods);
  test.Concentration = ReadConcentration(grid->Cells(7, row));
  test.MeasuringTimes = GroundwaterTimesOf(store.Details, test.LoggingNo);
  return test;
}

// The column count of the detail grid; columns it gains get the timed columns' width.
void SetDetailColCount(TAdvStringGrid* grid, int count) {
  const int before = grid->ColCount();
  grid->SetColCount(count);
  for (int col = std::max(before, kFirstTimeCol - 1); col < grid->ColCount(); ++col)
    grid->SetColWidth(col, kTimedColWidth);
}

// "比抵抗値" spans every value column.
void MergeResistivityTitle(TAdvStringGrid* grid) { grid->MergeCells(2, 0, grid->ColCount() - 2, 1); }

void EmptyCells(TAdvStringGrid* grid, int firstCol, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow && row < grid->RowCount(); ++row)
    for (int col = firstCol; col < grid->ColCount(); ++col) grid->SetCells(col, row, QString());
}

void SetDetailCaption(TSoilEditForm& form, const QString& text) {
  if (form.GroundwaterDetailCaption) form.GroundwaterDetailCaption->setText(text);
}

void EnableDetail(TSoilEditForm& form, bool enabled) {
  gGroundwaterSheet.DetailEnabled = enabled;
  form.GroundwaterDetailSheet->setEnabled(enabled);
}

// The detail grid shows one reading set.
void ShowGroundwaterDetail(TAdvStringGrid* grid, const TTempGroundwaterFlowDetails& set) {
  int cols = static_cast<int>(set.MeasuringTimes.size()) + kFirstTimeCol;
  for (const TGroundwaterFlowDetailData& reading : set.Rows)
    cols = std::max(cols, static_cast<int>(reading.Readings.size()) + 2);
  SetDetailColCount(grid, cols);
  const int rows = set.Rows.isEmpty() ? grid->FixedRows() + 2
                                      : grid->FixedRows() + 1 + static_cast<int>(set.Rows.size());
  SetRowCountClearing(grid, rows);
  for (int col = kFirstTimeCol; col < grid->ColCount(); ++col) grid->SetCells(col, kTimeTitleRow, QString());
  EmptyCells(grid, 1, kFirstDetailRow, grid->RowCount() - 1);
  MergeResistivityTitle(grid);
  for (qsizetype i = 0; i < set.MeasuringTimes.size(); ++i)
    grid->SetCells(kFirstTimeCol + static_cast<int>(i), kTimeTitleRow, QString::number(set.MeasuringTimes.at(i)));
  int row = kFirstDetailRow;
  for (const TGroundwaterFlowDetailData& reading : set.Rows) {
    grid->SetCells(1, row, DepthToCellText(reading.Depth));
    for (qsizetype j = 0; j < reading.Readings.size(); ++j)
      grid->SetCells(2 + static_cast<int>(j), row, QString::number(reading.Readings.at(j)));
    ++row;
  }
}

// After the grid tracker took the cell: the detail grid follows the selected row's test.
void SelectGroundwaterTest(TSoilEditForm& form, int row) {
  TAdvStringGrid* detail = form.GroundwaterDetailSheet;
  const QString number = form.GroundwaterMainSheet->Cells(1, row);
  if (number.trimmed().isEmpty()) {
    SetDetailCaption(form, kDetailCaption);
    EnableDetail(form, false);
    form.ResetGroundwaterDetailSheet();
    return;
  }
  EnableDetail(form, true);
  std::int32_t value = 0;
  form.FGroundwaterState = ReadGroundwaterCellInt(number, value) ? value : -1;
  if (form.FGroundwaterState == -1) return;
  SetDetailCaption(form, u" 試験番号:"_s + FormatIntOrEmpty(u"0000"_s, form.FGroundwaterState) + kDetailCaption);
  if (const TTempGroundwaterFlowDetails* set = FindGroundwaterDetails(gGroundwaterSheet.Store.Details,
                                                                      form.FGroundwaterState))
    ShowGroundwaterDetail(detail, *set);
  else
    form.ResetGroundwaterDetailSheet();
}

// A checked, accepted cell becomes an undo step of the grid's own set; true when one was taken.
bool RecordCell(TSheetFrame& frame, TAdvStringGrid* grid, int col, int row, const QString& value) {
  TVarenAdvStringGridUndoManager* recorder = frame.UndoSet().Recorder();
  return recorder && recorder->RecordCellChange(grid, col, row, value);
}

void BindMainGrid(TSoilEditForm& form) {
  TAdvStringGrid* grid = form.GroundwaterMainSheet;
  grid->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
    if (col < 1 || col > 7) return;
    static const char16_t* const kFormats[] = {u"0000", u"0.00", u"0.00", u"0.00", u"0.00", nullptr, u"0.0"};
    const char16_t* pattern = kFormats[col - 1];
    isFloat = pattern != nullptr;
    if (isFloat) format = QString::fromUtf16(pattern);
  };
  grid->OnGridHint = [](QObject*, int col, int, QString& hint) { hint = GroundwaterMainHint(col); };
  grid->OnSelectCell = [&form](QObject* sender, int col, int row, bool&) {
    if (!form.FGridCommon.SelectCell(sender, col, row)) return;
    form.SetStatusText(GroundwaterMainHint(col));
    form.SetFocusImeMode(imClose);
    SelectGroundwaterTest(form, row);
  };
  grid->OnCellValidate = [&form, grid](QObject*, int col, int row, QString& value, bool& valid) {
    if (col == kWaterLevelCol) {
      valid = ValidateDepthText(value, form.FGridCommon.CellText, true);
      if (!valid) return;
    }
    gGroundwaterSheet.MainFrame.CellValidate(grid, gGroundwaterSheet.Store, col, row, value, valid);
  };
}

void BindDetailGrid(TSoilEditForm& form) {
  TAdvStringGrid* grid = form.GroundwaterDetailSheet;
  grid->OnIsFixedCell = [](QObject*, int row, int col, bool& fixed) {
    if (row == kTimeTitleRow && col < kFirstTimeCol) fixed = true;
  };
  grid->OnGetCellColor = [](QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
    if (row < kFirstDetailRow || col < 1) return;
    if (col == 1)
      SetStripeBrushColor(sender, row, brush, kDepthEven, kDepthOdd);
    else if (col < kFirstTimeCol)
      SetStripeBrushColor(sender, row, brush, kWaterEven, kWaterOdd);
    else
      SetStripeBrushColor(sender, row, brush, kPlainEven, kPlainOdd);
  };
  grid->OnGetEditorType = [](QObject*, int col, int row, TEditorType& type) {
    if (row == kTimeTitleRow) {
      if (col >= kFirstTimeCol) type = edPositiveNumeric;
    } else if (row >= kFirstDetailRow && col >= 1) {
      type = col == 1 ? edFloat : edPositiveNumeric;
    }
  };
  grid->OnGetFloatFormat = [](QObject*, int col, int row, bool& isFloat, QString& format) {
    if (row == kTimeTitleRow) {
      if (col < kFirstTimeCol) return;
      isFloat = true;
      format = u"0\"分後\""_s;
    } else if (row >= kFirstDetailRow && col >= 1) {
      isFloat = true;
      format = col == 1 ? u"0.00"_s : u"0"_s;
    }
  };
  grid->OnGridHint = [](QObject*, int col, int row, QString& hint) { hint = GroundwaterDetailHint(row, col); };
  grid->OnSelectCell = [&form](QObject* sender, int col, int row, bool&) {
    if (!form.FGridCommon.SelectCell(sender, col, row)) return;
    form.SetStatusText(GroundwaterDetailHint(row, col));
    form.SetFocusImeMode(imClose);
  };
  grid->OnCellValidate = [&form, grid](QObject*, int col, int row, QString& value, bool& valid) {
    valid = true;
    if (col == 1 && row >= kFirstDetailRow) valid = ValidateDepthText(value, form.FGridCommon.CellText, false);
    if (!valid) return;
    TGroundwaterSheetData& store = gGroundwaterSheet.Store;
    if (RecordCell(gGroundwaterSheet.DetailFrame, grid, col, row, value)) store.Modified = store.DetailChanged = true;
  };
  grid->OnExit = [&form](QObject* sender) { form.GroundwaterDetailSheetExit(sender); };
}

void BindResultGrid(TSoilEditForm& form) {
  TAdvStringGrid* grid = form.GroundwaterResultSheet;
  grid->OnGridHint = [](QObject*, int col, int, QString& hint) { hint = GroundwaterResultHint(col); };
  grid->OnCellValidate = [&form, grid](QObject*, int col, int row, QString& value, bool& valid) {
    const QString& previous = form.FGridCommon.CellText;
    valid = true;
    if (col == 1 || col == 2)
      valid = ValidateDepthText(value, previous, false);
    else if (col == 3)
      valid = CompleteFromList(value, previous, *gGroundwaterSheet.Judgements);
    if (!valid) return;
    TGroundwaterSheetData& store = gGroundwaterSheet.Store;
    if (RecordCell(gGroundwaterSheet.ResultFrame, grid, col, row, value)) store.Modified = store.ResultChanged = true;
  };
}

// The part of a failed detail read that the message names: the cell's row and its text.
QString DetailFault(int row, const QString& text) {
  const QString where = row == kTimeTitleRow ? u"時間セル"_s : QString::number(row - kTimeTitleRow) + u"行目"_s;
  return where + u" 「"_s + text + u"」"_s;
}

}  // namespace

bool ReadGroundwaterDetailGrid(const TAdvStringGrid* grid, TTempGroundwaterFlowDetails& set, QString* fault) {
  TTempGroundwaterFlowDetails read;
  const auto failed = [fault](int row, const QString& text) {
    if (fault) *fault = DetailFault(row, text);
    return false;
  };
  for (int col = kFirstTimeCol; col < grid->ColCount(); ++col) {
    const QString title = grid->Cells(col, kTimeTitleRow);
    if (title.isEmpty()) break;
    std::int32_t minutes = 0;
    if (!ReadGroundwaterCellInt(title, minutes)) return failed(kTimeTitleRow, title);
    read.MeasuringTimes.append(minutes);
  }
  for (int row = kFirstDetailRow; row < grid->RowCount(); ++row) {
    TGroundwaterFlowDetailData reading;
    const QString depth = grid->Cells(1, row);
    reading.Depth = CellTextToDepth(depth);
    bool anyValue = false;
    for (int col = 2; col < grid->ColCount(); ++col) {
      const QString text = grid->Cells(col, row);
      std::int32_t value = 0;
      if (!text.isEmpty()) {
        if (!ReadGroundwaterCellInt(text, value)) return failed(row, text);
        anyValue = true;
      }
      reading.Readings.append(value);
    }
    if (!depth.isEmpty() || anyValue) read.Rows.append(reading);
  }
  set.MeasuringTimes = std::move(read.MeasuringTimes);
  set.Rows = std::move(read.Rows);
  return true;
}

QString GroundwaterMainHint(int col) {
  const TSheetColumn* column = gGroundwaterSheet.MainFrame.Column(col);
  return column ? column->Hint : QString();
}

QString GroundwaterDetailHint(int row, int col) {
  if (col < 1 || row < kTimeTitleRow) return QString();
  if (row == kTimeTitleRow) return col >= kFirstTimeCol ? u"試験時間(分)を入力してください。"_s : QString();
  return col == 1 ? u"試験深度(GL-m)を入力してください。"_s : kResistivityHint;
}

QString GroundwaterResultHint(int col) {
  const TSheetColumn* column = gGroundwaterSheet.ResultFrame.Column(col);
  return column ? column->Hint : QString();
}

TGroundwaterSheetHolder::TGroundwaterSheetHolder()
    : Methods(std::make_shared<QStringList>()),
      Judgements(std::make_shared<QStringList>()),
      MainFrame(MainColumns(*this)),
      DetailFrame(DetailColumns()),
      ResultFrame(ResultColumns(*this)) {}

TGroundwaterSheetHolder& GroundwaterSheetHolder() { return gGroundwaterSheet; }

void TSoilEditForm::BuildGroundwaterPanels() {
  // The judgement panel on the right behind a splitter; on the left the test panel above a
  // second splitter and the detail panel with its time-column button below.
  auto* box = static_cast<QBoxLayout*>(GroundwaterTab->layout());
  for (TAdvStringGrid* grid : {GroundwaterMainSheet, GroundwaterDetailSheet, GroundwaterResultSheet})
    box->removeWidget(grid);
  GroundwaterSplitter = new QSplitter(Qt::Horizontal, GroundwaterTab);
  GroundwaterSplitter->setObjectName(u"GroundwaterSplitter"_s);
  GroundwaterLeftSplitter = new QSplitter(Qt::Vertical, GroundwaterSplitter);
  GroundwaterLeftSplitter->setObjectName(u"GroundwaterLeftSplitter"_s);
  const auto panel = [](QSplitter* parent, const QString& name, const QString& caption, TAdvStringGrid* grid,
                        QLabel*& label) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(caption, widget);
    label->setObjectName(name + u"Caption"_s);
    label->setFixedHeight(25);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    strip->addWidget(label, 1);
    column->addLayout(strip);
    grid->setParent(widget);
    column->addWidget(grid, 1);
    parent->addWidget(widget);
    return widget;
  };
  GroundwaterMainPanel =
      panel(GroundwaterLeftSplitter, u"GroundwaterMainPanel"_s, u" 試験結果"_s, GroundwaterMainSheet,
            GroundwaterMainCaption);
  GroundwaterDetailPanel = panel(GroundwaterLeftSplitter, u"GroundwaterDetailPanel"_s, kDetailCaption,
                                 GroundwaterDetailSheet, GroundwaterDetailCaption);
  GroundwaterResultPanel = panel(GroundwaterSplitter, u"GroundwaterResultPanel"_s, u" 判定結果"_s,
                                 GroundwaterResultSheet, GroundwaterResultCaption);
  AddTimeColButton = new QPushButton(u"時間セルの追加"_s, GroundwaterDetailPanel);
  AddTimeColButton->setObjectName(u"AddTimeColButton"_s);
  AddTimeColButton->setFixedSize(112, 25);
  static_cast<QHBoxLayout*>(GroundwaterDetailPanel->layout()->itemAt(0)->layout())->addWidget(AddTimeColButton);
  connect(AddTimeColButton, &QPushButton::clicked, this, [this] { AddTimeColButtonClick(); });
  GroundwaterResultPanel->setMinimumWidth(120);
  GroundwaterLeftSplitter->setSizes({249 + 25, 300});
  GroundwaterLeftSplitter->setStretchFactor(0, 0);
  GroundwaterLeftSplitter->setStretchFactor(1, 1);
  GroundwaterSplitter->setSizes({600, 314});
  GroundwaterSplitter->setStretchFactor(0, 1);
  GroundwaterSplitter->setStretchFactor(1, 0);
  GroundwaterDetailSheet->setEnabled(false);
  box->addWidget(GroundwaterSplitter, 1);
}

void TSoilEditForm::InitGroundwaterSheet() {
  TGroundwaterSheetHolder& sheet = gGroundwaterSheet;
  // The frames attach the messenger, empty the store with every flag down, put each grid's
  // undo set into its Tag and leave each grid one empty data row (the detail grid its time
  // title row).
  sheet.MainFrame.Init(GroundwaterMainSheet, sheet.Store, SheetHost());
  sheet.DetailFrame.Init(GroundwaterDetailSheet, sheet.Store, SheetHost());
  sheet.ResultFrame.Init(GroundwaterResultSheet, sheet.Store, SheetHost());
  // Pasted depths as typed ones: the water level may lie above ground, the other depths not.
  const TPastedCellRule depths = PastedDepthRule([](int col) { return gGroundwaterSheet.MainFrame.IsDepthColumn(col); });
  SetPastedCellRule(GroundwaterMainSheet, [depths](int col, int row, QString& text, const QString& previous) {
    return col == kWaterLevelCol ? ValidateDepthText(text, previous, true) : depths(col, row, text, previous);
  });
  const TPastedCellRule measured = PastedDepthRule([](int col) { return col == 1; });
  SetPastedCellRule(GroundwaterDetailSheet, [measured](int col, int row, QString& text, const QString& previous) {
    return row < kFirstDetailRow || measured(col, row, text, previous);
  });
  sheet.Store.DetailChanged = sheet.Store.ResultChanged = false;
  FGroundwaterState = -1;

  *sheet.Methods = QStringList{u"1 自然水位法"_s,
                               FSetting.target_version > 399 ? u"2 汲み上げ法(水位変化法)"_s
                                                             : u"2 定水位法(汲み上げ検層法)"_s,
                               u"9 その他(不明含む)"_s};

  TAdvStringGrid* detail = GroundwaterDetailSheet;
  SetDetailColCount(detail, kDefaultDetailCols);
  detail->MergeCells(0, 0, 1, 2);
  detail->MergeCells(1, 0, 1, 2);
  detail->MergeCells(2, 0, 12, 1);
  detail->SetCells(1, 0, u"測定深度"_s);
  detail->SetCells(2, kTimeTitleRow, u"投入前"_s);
  detail->SetCells(3, kTimeTitleRow, u"投入直後"_s);
  detail->SetCells(4, kTimeTitleRow, u"10"_s);
  SetDetailCaption(*this, kDetailCaption);
  EnableDetail(*this, false);

  LoadInstalledChoiceList(u"groundwater_judgement.dat"_s, *sheet.Judgements);

  for (TAdvStringGrid* grid : {GroundwaterMainSheet, GroundwaterDetailSheet, GroundwaterResultSheet}) {
    grid->MouseActions.EditOnDblClickOnly = true;
    grid->MouseActions.AllSelect = true;
    grid->FloatFormatter = [](const QString& pattern, double value) { return FormatFloatPattern(pattern, value); };
  }
  GroundwaterMainSheet->MouseActions.DirectComboDrop = true;
  GroundwaterResultSheet->MouseActions.DirectComboDrop = true;
  GroundwaterMainSheet->setRowHeight(0, 20);
  GroundwaterDetailSheet->setRowHeight(0, 22);
  GroundwaterResultSheet->setRowHeight(0, 22);
  BindMainGrid(*this);
  BindDetailGrid(*this);
  BindResultGrid(*this);
}

bool TSoilEditForm::LoadGroundwaterSheet(const TBoringLogDataLists& lists) {
  InitGroundwaterSheet();
  TGroundwaterSheetData& store = gGroundwaterSheet.Store;
  store.Tests = lists.GroundwaterFlows;
  store.Results = lists.GroundwaterFlowResults;
  store.Details = MakeGroundwaterDetailSets(lists.GroundwaterFlows, lists.GroundwaterFlowDetails);

  TAdvStringGrid* main = GroundwaterMainSheet;
  main->SetRowCount(main->FixedRows() + static_cast<int>(store.Tests.size()) + 1);
  int row = main->FixedRows();
  for (const TGroundwaterFlow& test : store.Tests) WriteTestRow(main, row++, test, *gGroundwaterSheet.Methods);
  ClearLastRow(main);

  TAdvStringGrid* result = GroundwaterResultSheet;
  result->SetRowCount(result->FixedRows() + static_cast<int>(store.Results.size()) + 1);
  row = result->FixedRows();
  for (const TRangeDepthTextObject& judgement : store.Results) {
    result->SetCells(1, row, DepthToCellText(judgement.UpperDepth));
    result->SetCells(2, row, DepthToCellText(judgement.Depth));
    result->SetCells(3, row, judgement.Text);
    ++row;
  }
  ClearLastRow(result);
  return true;
}

void TSoilEditForm::StoreGroundwaterDetail(TAdvStringGrid* grid, int number) {
  TGroundwaterSheetData& store = gGroundwaterSheet.Store;
  if (!store.DetailChanged || number == -1) return;
  TTempGroundwaterFlowDetails read;
  QString fault;
  if (!ReadGroundwaterDetailGrid(grid, read, &fault)) {
    // The stored set stays whole and the flag up: the corrected grid is read at the next store.
    ShowPlatformMessage(u"詳細データに整数でない値があります"_s + u"\n"_s + fault, QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
    return;
  }
  if (TTempGroundwaterFlowDetails* set = FindGroundwaterDetails(store.Details, number)) {
    set->MeasuringTimes = std::move(read.MeasuringTimes);
    set->Rows = std::move(read.Rows);
  } else if (!read.Rows.isEmpty() || !read.MeasuringTimes.isEmpty()) {
    read.LoggingNo = number;
    store.Details.push_back(std::move(read));
  }
  store.DetailChanged = false;
}

void TSoilEditForm::StoreGroundwaterSheet() {
  TGroundwaterSheetHolder& sheet = gGroundwaterSheet;
  TGroundwaterSheetData& store = sheet.Store;
  StoreGroundwaterDetail(GroundwaterDetailSheet, FGroundwaterState);
  if (store.GridChanged) {
    const TAdvStringGrid* main = GroundwaterMainSheet;
    std::vector<TGroundwaterFlow> tests;
    for (int row = main->FixedRows(); row < main->RowCount(); ++row)
      if (RowHasText(main, row)) tests.push_back(ReadTestRow(main, row, store, *sheet.Methods));
    store.Tests = std::move(tests);
    store.GridChanged = false;
  }
  if (store.ResultChanged) {
    const TAdvStringGrid* result = GroundwaterResultSheet;
    std::vector<TRangeDepthTextObject> judgements;
    for (int row = result->FixedRows(); row < result->RowCount(); ++row) {
      if (!RowHasText(result, row)) continue;
      TRangeDepthTextObject judgement;
      judgement.UpperDepth = CellTextToDepth(result->Cells(1, row));
      judgement.Depth = CellTextToDepth(result->Cells(2, row));
      judgement.Text = result->Cells(3, row);
      judgements.push_back(std::move(judgement));
    }
    store.Results = std::move(judgements);
    store.ResultChanged = false;
  }
}

bool TSoilEditForm::SaveGroundwaterSheet(TBoringLogDataLists& lists, bool& changed) {
  StoreGroundwaterSheet();
  const TGroundwaterSheetData& store = gGroundwaterSheet.Store;
  lists.GroundwaterFlows = store.Tests;
  lists.GroundwaterFlowResults = store.Results;
  lists.GroundwaterFlowDetails = GroundwaterDetailItems(store.Details);
  if (store.Modified) changed = true;
  return true;
}

void TSoilEditForm::SetGroundwaterModified(bool value, int part) {
  TGroundwaterSheetData& store = gGroundwaterSheet.Store;
  if (!value) {
    store.Modified = store.GridChanged = store.DetailChanged = store.ResultChanged = false;
  } else if (part == 0) {
    store.SetModified(true);
  } else if (part == 1) {
    store.Modified = store.DetailChanged = true;
  } else if (part == 2) {
    store.Modified = store.ResultChanged = true;
  }
}

void TSoilEditForm::IsGroundwaterModified(bool& flag) {
  if (gGroundwaterSheet.Store.Modified) flag = true;
}

void TSoilEditForm::ClearGroundwaterMainSheet() {
  TGroundwaterSheetData& store = gGroundwaterSheet.Store;
  store.Tests.clear();
  store.Details.clear();
  ResetRowCount(GroundwaterMainSheet, 1);
}

void TSoilEditForm::ClearGroundwaterDetailSheet() {
  ResetGroundwaterDetailSheet();
  gGroundwaterSheet.Store.DetailChanged = true;
  StoreGroundwaterDetail(GroundwaterDetailSheet, FGroundwaterState);
}

void TSoilEditForm::ClearGroundwaterResultSheet() {
  gGroundwaterSheet.Store.Results.clear();
  ResetRowCount(GroundwaterResultSheet, 1);
}

void TSoilEditForm::ResetGroundwaterDetailSheet() {
  TAdvStringGrid* grid = GroundwaterDetailSheet;
  SetRowCountClearing(grid, 3);
  SetDetailColCount(grid, kDefaultDetailCols);
  MergeResistivityTitle(grid);
  for (int col = kFirstTimeCol; col < grid->ColCount(); ++col) grid->SetCells(col, kTimeTitleRow, QString());
  EmptyCells(grid, 1, kFirstDetailRow, kFirstDetailRow);
}

void TSoilEditForm::GroundwaterDetailSheetExit(QObject* sender) {
  StoreGroundwaterDetail(GroundwaterDetailSheet, FGroundwaterState);
  AdvStringGridExit(sender);
}

void TSoilEditForm::AddTimeColButtonClick() {
  TAdvStringGrid* grid = GroundwaterDetailSheet;
  SetDetailColCount(grid, grid->ColCount() + 1);
  MergeResistivityTitle(grid);
  const int col = grid->ColCount() - 1;
  for (int row = kTimeTitleRow; row < grid->RowCount(); ++row) grid->SetCells(col, row, QString());
}

int TSoilEditForm::GroundwaterCurrentTestNo() const { return FGroundwaterState; }
