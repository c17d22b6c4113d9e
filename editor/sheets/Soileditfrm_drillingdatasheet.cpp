// The drilling and water-supply sheet: its two layouts, the load of the five lists into one
// row per lower depth, the commit back, the computed cells, the checks and the pressure units.

#include "Soileditfrm_drillingdatasheet.h"

#include "Basicdataobject.h"
#include "Cellvalidate.h"
#include "Soileditfrm.h"
#include "Soileditfrm_sheetframe.h"
#include "Soileditfrm_sheetpaste.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "Zrconverterror.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace soil_edit_form_drilling_data_sheet;

namespace soil_edit_form_drilling_data_sheet {

void TDrillingDataData::Clear() {
  DrillingCoreInfos.clear();
  TubeBits.clear();
  PressingConditions.clear();
  RotationSpeeds.clear();
  WaterSupplies.clear();
}

int TDrillingColumnTable::ColumnAt(int col) const {
  for (int c = 0; c < kDrillingColumnCount; ++c)
    if (Position[static_cast<std::size_t>(c)] == col && col > 0) return c;
  return -1;
}

TDrillingColumnTable DrillingColumnTable(bool independentCoreRecovery) {
  TDrillingColumnTable table;
  table.Narrow = independentCoreRecovery;
  int next = 1;
  for (int c = 0; c < kDrillingColumnCount; ++c) {
    const bool left = independentCoreRecovery && (c == dcCoreLength || c == dcCoreRecovery);
    table.Position[static_cast<std::size_t>(c)] = left ? -1 : next++;
  }
  table.ColumnCount = next;
  return table;
}

int PressureUnitCode(int itemIndex) {
  if (itemIndex == 1) return 1;
  if (itemIndex == 2) return 3;
  return 0;
}

QString PressureCellText(double mpa, int itemIndex) {
  const double value = mpa * PressureUnitFactor(PressureUnitCode(itemIndex), 0);
  if (itemIndex == 0) return FormatFloatPattern(u"0.00"_s, value);
  return FormatFloatPattern(u"0"_s, std::round(value));
}

std::vector<std::pair<int, QString>> DrillingWaterKindChoices(int version) {
  std::vector<std::pair<int, QString>> kinds{{1, u"1 無水"_s}, {2, u"2 清水"_s}, {3, u"3 泥水"_s}};
  if (version >= 400) {
    kinds.emplace_back(4, u"4 界面活性剤"_s);
    kinds.emplace_back(5, u"5 増粘剤"_s);
  }
  kinds.emplace_back(9, u"9 その他(不明含む)"_s);
  return kinds;
}

}  // namespace soil_edit_form_drilling_data_sheet

namespace {

TDrillingDataSheetHolder gDrillingDataSheet;

// What each data column looks like, in the order of TDrillingColumn.
struct TDrillingColumnLook {
  const char16_t* Header;
  int Width;
  TEditorType Editor;
  std::uint32_t Even;
  std::uint32_t Odd;
  const char16_t* Hint;
  int Ime;
};
constexpr std::uint32_t kDepthEven = 0xD0E8F0, kDepthOdd = 0xF8FEFF;
constexpr std::uint32_t kCoreEven = 0xE8F8F8, kCoreOdd = 0xF8FFFF;
constexpr std::uint32_t kTimeEven = 0xD0F8F8, kTimeOdd = 0xF0FFFF;
constexpr std::uint32_t kFeedEven = 0xF0E8E0, kFeedOdd = 0xFFF8F0;
constexpr std::uint32_t kTurnEven = 0xF0E0E8, kTurnOdd = 0xFFF0F8;
constexpr std::uint32_t kWaterEven = 0xF0F0B0, kWaterOdd = 0xF9F9E0;
using soil_edit_sheet::imClose;
using soil_edit_sheet::imOpen;
const TDrillingColumnLook kLooks[kDrillingColumnCount] = {
    {u"下端深度", 65, edFloat, kDepthEven, kDepthOdd, u"下端深度(GL-m)を入力してください。", imClose},
    {u"掘進長", 55, edPositiveNumeric, kDepthEven, kDepthOdd, u"1回の掘進長(cm)を入力してください。", imClose},
    {u"コア長", 50, edPositiveNumeric, kCoreEven, kCoreOdd, u"1回の掘進で得られたコア長(cm)を入力してください。", imClose},
    {u"コア採取率", 75, edNumeric, kCoreEven, kCoreOdd,
     u"1回の掘進のコア採取率(%)を入力してください。\n下端深度までの値を設定しない場合は-を入力してください。", imClose},
    {u"削孔時間", 50, edNormal, kTimeEven, kTimeOdd,
     u"掘進を開始した時刻(ビットを孔底に据えた時刻)を時:分で入力してください。\n区切りは : - . / ・ ／ ： が使えます。",
     imClose},
    {u"", 50, edNormal, kTimeEven, kTimeOdd,
     u"掘進を終了した時刻を時:分で入力してください。\n区切りは : - . / ・ ／ ： が使えます。", imClose},
    {u"削孔速度", 60, edNumeric, kTimeEven, kTimeOdd,
     u"掘進速度(cm/時)を入力してください。下端深度までの値を設定しない場合は-を入力してください。", imClose},
    {u"コアチューブ", 130, edComboEdit, kCoreEven, kCoreOdd, u"コアチューブを選択するか直接入力してください。", imOpen},
    {u"ビット", 115, edComboEdit, kCoreEven, kCoreOdd, u"ビットを選択するか直接入力してください。", imOpen},
    {u"給圧", 40, edFloat, kFeedEven, kFeedOdd, u"給圧を入力してください。空欄の場合'-'を入力してください", imClose},
    {u"回転数", 50, edNumeric, kTurnEven, kTurnOdd, u"回転数(rpm)を入力してください。空欄の場合'-'を入力してください", imClose},
    {u"送水圧", 50, edFloat, kWaterEven, kWaterOdd, u"送水圧を入力してください。空欄の場合'-'を入力してください", imClose},
    {u"削孔水", 120, edComboEdit, kWaterEven, kWaterOdd, u"削孔水を選択してください。\nその他の場合は直接入力してください。", imOpen},
    {u"送水量", 50, edNumeric, kWaterEven, kWaterOdd, u"送水量(L/分)を入力してください。空欄の場合'-'を入力してください", imClose},
    {u"排水量", 50, edNumeric, kWaterEven, kWaterOdd, u"排水量(L/分)を入力してください。空欄の場合'-'を入力してください", imClose},
};

int Pos(TDrillingColumn c) { return gDrillingDataSheet.Columns.Position[static_cast<std::size_t>(c)]; }

constexpr int kFirstDataRow = 2;

// A cell's whole number; unset when it holds none.
int CellInt(const TAdvStringGrid* grid, int col, int row) {
  int value = 0;
  return CellTextToInt(grid->Cells(col, row), value) ? value : kNoValueInt;
}
// "-" as -1, else the cell's whole number or unset.
int CellIntOrDash(const TAdvStringGrid* grid, int col, int row) {
  return grid->Cells(col, row).trimmed() == u"-"_s ? -1 : CellInt(grid, col, row);
}
// "-" for unset and -1, else the decimal text.
QString IntOrDashText(std::int32_t value) {
  return value == kNoValueInt || value == -1 ? u"-"_s : QString::number(value);
}
QString PressureOrDashText(const TFixFloat& value, int unitIndex) {
  if (value.IsNoValue() || value.GetValue() == -1) return u"-"_s;
  return PressureCellText(value.GetDouble(), unitIndex);
}
// A pressure cell in the unit of the item index, as MPa at four places.
TFixFloat CellPressure(const TAdvStringGrid* grid, int col, int row, int unitIndex) {
  TFixFloat value(4, kNoValueInt, kKindTFixFloat);
  const QString text = grid->Cells(col, row).trimmed();
  if (text == u"-"_s) {
    value.SetRawValue(-1);
    return value;
  }
  const double number = TextToDouble(text, kNoValueDouble);
  if (!IsNoValueDouble(number)) value.SetDouble(number * PressureUnitFactor(0, PressureUnitCode(unitIndex)));
  return value;
}
// Minutes after midnight of an "hh:nn" text; -1 when it reads as no time of day.
int MinutesOfDay(const QString& text) {
  QString time = text;
  if (!ValidateTimeText(time, QString()) || time.isEmpty()) return -1;
  return time.left(2).toInt() * 60 + time.mid(3, 2).toInt();
}

// The items of one list in grid order, and where an item of the loaded store sits for a
// depth: the k-th item at a depth is matched with the store's k-th item at it.
template <class Item>
const Item* NthAtDepth(const std::vector<Item>& items, const TDepth& depth, int k) {
  for (const Item& item : items)
    if (item.Depth.GetValue() == depth.GetValue() && k-- == 0) return &item;
  return nullptr;
}

// A "-" left by the load for an unset value, in a cell nobody typed into since.
bool LoadedUnset(int col, int row) {
  return !gDrillingDataSheet.TypedCells.count({col, row});
}

// What a drilling-data cell of kind `c` takes of a text, typed or pasted alike: the text made the
// cell's own form and true, or the previous text back and false. A pressure is a number at one
// place in MPa, a whole number in the other units.
bool DrillingDataTextTaken(const TDrillingDataSheetHolder& sheet, int c, QString& value, const QString& previous,
                           const QComboBox* feedUnit, const QComboBox* waterUnit) {
  switch (c) {
    case dcDepth: return ValidateDepthText(value, previous, false);
    case dcAdvanceLength:
    case dcCoreLength: return ValidateIntText(value, previous, false);
    case dcCoreRecovery:
    case dcDrillingSpeed:
    case dcRotationSpeed:
    case dcSupplyVolume:
    case dcDrainVolume: return ValidateIntOrDashText(value, previous);
    case dcStartTime:
    case dcEndTime:
      // An emptied time is taken as it is: the run then has no speed.
      if (!value.trimmed().isEmpty()) return ValidateTimeText(value, previous);
      value.clear();
      return true;
    case dcCoreTube: return CompleteFromList(value, previous, sheet.CoreTubeNames);
    case dcBit: return CompleteFromList(value, previous, sheet.BitNames);
    case dcWaterKind: return CompleteFromList(value, previous, sheet.DrillingWaterKinds);
    case dcFeedPressure:
    case dcWaterPressure: {
      const QComboBox* box = c == dcFeedPressure ? feedUnit : waterUnit;
      if (!box || box->currentIndex() == 0) return ValidateFixFloatOrDashText(value, previous, 1);
      return ValidateIntOrDashText(value, previous);
    }
    default: return true;
  }
}

}  // namespace

TDrillingDataSheetHolder& DrillingDataSheetHolder() { return gDrillingDataSheet; }

// --- set-up, load, commit, collect ---

void TSoilEditForm::InitDrillingDataSheet() {
  TDrillingDataSheetHolder& sheet = gDrillingDataSheet;
  TAdvStringGrid* grid = DrillingDataSheet;
  sheet.Store.ChangeListener = &FModifyMessenger;
  sheet.Store.Clear();
  sheet.Store.Modified = false;
  sheet.Store.GridChanged = false;
  sheet.TypedCells.clear();
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&sheet.UndoSet);
  ZrSetControlTag(grid, grid->Tag);

  grid->SplitAllCells();
  grid->BeginUpdate();
  for (int r = 0; r < grid->RowCount(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c) {
      grid->SetCells(c, r, QString());
      grid->RemoveComment(c, r);
    }
  grid->EndUpdate();
  if (grid->RowCount() < 3) grid->SetRowCount(3);
  // (Each change of the fixed area goes over every cell: only when it differs.)
  if (grid->FixedRows() != 2) grid->SetFixedRows(2);
  if (grid->FixedCols() != 1) grid->SetFixedCols(1);
  sheet.Columns = DrillingColumnTable(FSetting.tabs.core_aquisition_rate_indipended);
  grid->SetColCount(sheet.Columns.ColumnCount);
  grid->SetColWidth(0, 20);
  for (int c = 0; c < kDrillingColumnCount; ++c) {
    const int col = sheet.Columns.Position[static_cast<std::size_t>(c)];
    if (col < 0) continue;
    grid->SetColWidth(col, kLooks[c].Width);
    grid->SetCells(col, 0, QString::fromUtf16(kLooks[c].Header));
  }
  if (PressureUnitComboBox) FFeedPressureUnit = PressureUnitComboBox->currentIndex();
  if (SourcePressureUnitComboBox) FWaterPressureUnit = SourcePressureUnitComboBox->currentIndex();
  for (int col = 0; col < sheet.Columns.ColumnCount; ++col) {
    if (col == Pos(dcStartTime)) {
      grid->MergeCells(col, 0, 2, 1);
      grid->SetCells(col, 1, u"開始"_s);
      grid->SetCells(col + 1, 1, u"終了"_s);
      ++col;
      continue;
    }
    grid->MergeCells(col, 0, 1, 2);
  }
  grid->Navigation.AlwaysEdit = true;
  grid->Navigation.AppendOnArrowDown = true;
  grid->Navigation.AllowClipboardRowGrow = true;  // a pasted block gets a row for every line
  grid->Navigation.AllowClipboardColGrow = false;
  grid->Sizing.Cols = true;
  // A pasted cell gets the check a typed one gets, with no dialog: a refused one keeps its text.
  SetPastedCellRule(grid, [this](int col, int, QString& text, const QString& previous) {
    const TDrillingDataSheetHolder& s = gDrillingDataSheet;
    return DrillingDataTextTaken(s, s.Columns.ColumnAt(col), text, previous, PressureUnitComboBox,
                                 SourcePressureUnitComboBox);
  });

  sheet.CoreTubeNames = {u"シングルコアチューブ"_s, u"ダブルコアチューブ"_s, u"トリプルコアチューブ"_s};
  sheet.BitNames = {u"メタルクラウン"_s, u"ダイヤモンドビット"_s, u"コンポジットビット"_s, u"ロッドクラウン"_s,
                    u"ウィングクラウン"_s, u"ケーシングクラウン"_s, u"クロスビット"_s, u"Y型ビット"_s,
                    u"S型ビット"_s, u"平ビット"_s, u"トリコンビット"_s};
  sheet.WaterKindChoices = DrillingWaterKindChoices(FSetting.target_version);
  sheet.DrillingWaterKinds.clear();
  for (const auto& [code, text] : sheet.WaterKindChoices) sheet.DrillingWaterKinds << text;

  grid->OnGetCellColor = [](QObject* s, int row, int col, QBrush& brush, TGridCellFont&) {
    const int c = gDrillingDataSheet.Columns.ColumnAt(col);
    if (c >= 0) SetStripeBrushColor(s, row, brush, kLooks[c].Even, kLooks[c].Odd);
  };
  grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& type) {
    const int c = gDrillingDataSheet.Columns.ColumnAt(col);
    if (c >= 0) type = kLooks[c].Editor;
  };
  grid->OnGetFloatFormat = [this, grid](QObject*, int col, int row, bool& isFloat, QString& format) {
    const int c = gDrillingDataSheet.Columns.ColumnAt(col);
    const bool dash = grid->Cells(col, row) == u"-"_s;
    isFloat = false;
    format = u"0"_s;
    switch (c) {
      case dcDepth: isFloat = true; format = u"0.00"_s; break;
      case dcAdvanceLength:
      case dcCoreLength: isFloat = true; break;
      case dcCoreRecovery:
      case dcDrillingSpeed:
      case dcRotationSpeed:
      case dcSupplyVolume:
      case dcDrainVolume: isFloat = !dash; break;
      case dcFeedPressure:
      case dcWaterPressure: {
        QComboBox* box = c == dcFeedPressure ? PressureUnitComboBox : SourcePressureUnitComboBox;
        isFloat = !dash;
        if (isFloat && (!box || box->currentIndex() == 0)) format = u"0.0"_s;
        break;
      }
      default: break;
    }
  };
  grid->OnGetEditorProp = [grid](QObject*, int col, int) {
    const TDrillingDataSheetHolder& s = gDrillingDataSheet;
    const int c = s.Columns.ColumnAt(col);
    if (c == dcCoreTube) SetGridComboItems(grid, s.CoreTubeNames);
    else if (c == dcBit) SetGridComboItems(grid, s.BitNames);
    else if (c == dcWaterKind) SetGridComboItems(grid, s.DrillingWaterKinds);
  };
  grid->OnGridHint = [this](QObject*, int col, int, QString& hint) {
    hint = GetDrillingDataHint(col, gDrillingDataSheet.Columns.Narrow);
  };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool&) {
    if (!FGridCommon.SelectCell(s, col, row)) return;
    SetStatusText(GetDrillingDataHint(col, gDrillingDataSheet.Columns.Narrow));
    const int c = gDrillingDataSheet.Columns.ColumnAt(col);
    SetFocusImeMode(c == dcCoreTube || c == dcBit || c == dcWaterKind ? imOpen : imClose);
  };
  grid->OnCellValidate = [this](QObject*, int col, int row, QString& value, bool& valid) {
    DrillingDataSheetCellValidate(col, row, value, valid);
  };
}

bool TSoilEditForm::LoadDrillingDataSheet(const TBoringLogDataLists& lists) {
  // The load sets the row count anew: the old rows go whole before the set-up empties cells.
  if (DrillingDataSheet->RowCount() > kFirstDataRow + 1) DrillingDataSheet->SetRowCount(kFirstDataRow + 1);
  InitDrillingDataSheet();
  TDrillingDataSheetHolder& sheet = gDrillingDataSheet;
  TDrillingDataData& store = sheet.Store;
  store.DrillingCoreInfos = lists.DrillingCoreInfos;
  store.TubeBits = lists.TubeBits;
  store.PressingConditions = lists.PressingConditions;
  store.RotationSpeeds = lists.RotationSpeeds;
  store.WaterSupplies = lists.WaterSupplies;

  // The distinct depths, and for each as many rows as its fullest list has items there.
  std::vector<TDepth> depths;
  const auto gather = [&depths](const auto& items) {
    for (const auto& item : items) depths.push_back(item.Depth);
  };
  gather(store.DrillingCoreInfos);
  gather(store.TubeBits);
  gather(store.PressingConditions);
  gather(store.RotationSpeeds);
  gather(store.WaterSupplies);
  std::stable_sort(depths.begin(), depths.end(),
                   [](const TDepth& a, const TDepth& b) { return TFixFloat::Compare(a, b) < 0; });
  depths.erase(std::unique(depths.begin(), depths.end(),
                           [](const TDepth& a, const TDepth& b) { return a.GetValue() == b.GetValue(); }),
               depths.end());
  std::map<std::int32_t, std::size_t> indexOf;
  for (std::size_t i = 0; i < depths.size(); ++i) indexOf[depths[i].GetValue()] = i;
  std::vector<int> rowsAt(depths.size(), 1);
  const auto countAll = [&](const auto& items) {
    std::vector<int> count(depths.size(), 0);
    for (const auto& item : items) {
      const std::size_t i = indexOf[item.Depth.GetValue()];
      rowsAt[i] = std::max(rowsAt[i], ++count[i]);
    }
  };
  countAll(store.DrillingCoreInfos);
  countAll(store.TubeBits);
  countAll(store.PressingConditions);
  countAll(store.RotationSpeeds);
  countAll(store.WaterSupplies);
  std::vector<int> firstRow(depths.size());
  int rows = 0;
  for (std::size_t i = 0; i < depths.size(); ++i) {
    firstRow[i] = kFirstDataRow + rows;
    rows += rowsAt[i];
  }
  TAdvStringGrid* grid = DrillingDataSheet;
  grid->SetRowCount(kFirstDataRow + rows + 1);
  grid->BeginUpdate();
  for (std::size_t i = 0; i < depths.size(); ++i) {
    const int end = i + 1 < depths.size() ? firstRow[i + 1] : kFirstDataRow + rows;
    for (int row = firstRow[i]; row < end; ++row)
      grid->SetCells(Pos(dcDepth), row, soil_edit_sheet::DepthToCellText(depths[i]));
  }
  if (PressureUnitComboBox) FFeedPressureUnit = PressureUnitComboBox->currentIndex();
  if (SourcePressureUnitComboBox) FWaterPressureUnit = SourcePressureUnitComboBox->currentIndex();

  // The row of each item: the k-th item of a list at a depth in that depth's k-th row.
  const auto placeAll = [&](const auto& items, auto write) {
    std::vector<int> used(depths.size(), 0);
    for (const auto& item : items) {
      const std::size_t i = indexOf[item.Depth.GetValue()];
      write(firstRow[i] + used[i]++, item);
    }
  };
  const bool wide = !sheet.Columns.Narrow;
  placeAll(store.DrillingCoreInfos, [&](int row, const TDrillingCoreInfo& item) {
    grid->SetCells(Pos(dcAdvanceLength), row, IntToTextOrEmpty(item.AdvanceLength.GetValue()));
    if (wide) {
      grid->SetCells(Pos(dcCoreLength), row, IntToTextOrEmpty(item.CoreLength));
      if (item.CoreRecovery.GetValue() == -1) grid->SetCells(Pos(dcCoreRecovery), row, u"-"_s);
      else SetTaggedIntCell(grid, Pos(dcCoreRecovery), row, item.CoreRecovery);
    }
    grid->SetCells(Pos(dcStartTime), row, item.StartTime);
    grid->SetCells(Pos(dcEndTime), row, item.EndTime);
    if (item.DrillingSpeed.GetValue() == -1) grid->SetCells(Pos(dcDrillingSpeed), row, u"-"_s);
    else SetTaggedIntCell(grid, Pos(dcDrillingSpeed), row, item.DrillingSpeed);
  });
  placeAll(store.TubeBits, [&](int row, const TTubeBit& item) {
    grid->SetCells(Pos(dcCoreTube), row, item.CoreTubeName);
    grid->SetCells(Pos(dcBit), row, item.BitName);
  });
  placeAll(store.PressingConditions, [&](int row, const TPressingCondition& item) {
    grid->SetCells(Pos(dcFeedPressure), row, PressureOrDashText(item.FeedPressure, FFeedPressureUnit));
  });
  placeAll(store.RotationSpeeds, [&](int row, const TDepthIntObject& item) {
    grid->SetCells(Pos(dcRotationSpeed), row, IntOrDashText(item.Value));
  });
  placeAll(store.WaterSupplies, [&](int row, const TWaterSupply& item) {
    grid->SetCells(Pos(dcWaterPressure), row, PressureOrDashText(item.WaterPressure, FWaterPressureUnit));
    QString kind = item.WaterKind;
    if (kind.isEmpty())
      for (const auto& [code, text] : sheet.WaterKindChoices)
        if (code == item.WaterKindCode) kind = text;
    grid->SetCells(Pos(dcWaterKind), row, kind);
    grid->SetCells(Pos(dcSupplyVolume), row, IntOrDashText(item.SupplyVolume));
    grid->SetCells(Pos(dcDrainVolume), row, IntOrDashText(item.DrainVolume));
  });
  ClearLastRow(grid);
  grid->EndUpdate();
  return true;
}

void TSoilEditForm::StoreDrillingDataSheet() {
  TDrillingDataSheetHolder& sheet = gDrillingDataSheet;
  TDrillingDataData& store = sheet.Store;
  if (!store.GridChanged) return;
  TAdvStringGrid* grid = DrillingDataSheet;
  std::vector<int> taken;
  std::vector<TDepth> depthOf;
  for (int row = kFirstDataRow; row < grid->RowCount(); ++row) {
    if (!RowHasText(grid, row)) continue;
    taken.push_back(row);
    depthOf.push_back(soil_edit_sheet::CellTextToDepth(grid->Cells(Pos(dcDepth), row)));
  }
  // One pass per list; `nth` counts the items built so far at each depth, so the k-th one is
  // matched with the loaded store's k-th item there.
  const auto pass = [&](auto& out, const auto& before, auto hasItem, auto build) {
    using Item = typename std::decay_t<decltype(out)>::value_type;
    std::vector<Item> items;
    std::vector<std::pair<std::int32_t, int>> nth;
    for (std::size_t i = 0; i < taken.size(); ++i) {
      const int row = taken[i];
      if (!hasItem(row)) continue;
      int k = 0;
      for (const auto& [depth, count] : nth)
        if (depth == depthOf[i].GetValue()) k = count;
      auto found = std::find_if(nth.begin(), nth.end(), [&](const auto& p) { return p.first == depthOf[i].GetValue(); });
      if (found == nth.end()) nth.emplace_back(depthOf[i].GetValue(), 1);
      else ++found->second;
      Item item;
      item.Depth = depthOf[i];
      build(item, row, NthAtDepth(before, depthOf[i], k));
      items.push_back(std::move(item));
    }
    out = std::move(items);
  };
  const TDrillingDataData before = store;
  const bool wide = !sheet.Columns.Narrow;
  // A "-" cell: -1 when typed, the loaded unset value when the load wrote it.
  const auto dashTagged = [&](int col, int row, const TTaggedInt* loaded) {
    if (grid->Cells(col, row).trimmed() == u"-"_s && loaded && loaded->IsNoValue() && LoadedUnset(col, row))
      return *loaded;
    return GetTaggedIntCellDash(grid, col, row);
  };
  const auto dashInt = [&](int col, int row, const std::int32_t* loaded) {
    if (grid->Cells(col, row).trimmed() == u"-"_s && loaded && *loaded == kNoValueInt && LoadedUnset(col, row))
      return kNoValueInt;
    return CellIntOrDash(grid, col, row);
  };
  const auto pressure = [&](int col, int row, const TFixFloat* loaded, int unit) {
    if (grid->Cells(col, row).trimmed() == u"-"_s && loaded && loaded->IsNoValue() && LoadedUnset(col, row))
      return *loaded;
    return CellPressure(grid, col, row, unit);
  };
  const int lastRun = Pos(dcDrillingSpeed);
  pass(store.DrillingCoreInfos, before.DrillingCoreInfos,
       [&](int row) { return RangeHasText(grid, row, Pos(dcAdvanceLength), lastRun); },
       [&](TDrillingCoreInfo& item, int row, const TDrillingCoreInfo* loaded) {
         item.AdvanceLength = GetTaggedIntCell(grid, Pos(dcAdvanceLength), row);
         if (wide) {
           item.CoreLength = CellInt(grid, Pos(dcCoreLength), row);
           item.CoreRecovery = dashTagged(Pos(dcCoreRecovery), row, loaded ? &loaded->CoreRecovery : nullptr);
         }
         item.StartTime = grid->Cells(Pos(dcStartTime), row);
         item.EndTime = grid->Cells(Pos(dcEndTime), row);
         item.DrillingSpeed = dashTagged(Pos(dcDrillingSpeed), row, loaded ? &loaded->DrillingSpeed : nullptr);
       });
  pass(store.TubeBits, before.TubeBits,
       [&](int row) { return RangeHasText(grid, row, Pos(dcCoreTube), Pos(dcBit)); },
       [&](TTubeBit& item, int row, const TTubeBit*) {
         item.CoreTubeName = grid->Cells(Pos(dcCoreTube), row);
         item.BitName = grid->Cells(Pos(dcBit), row);
       });
  pass(store.PressingConditions, before.PressingConditions,
       [&](int row) { return !grid->Cells(Pos(dcFeedPressure), row).isEmpty(); },
       [&](TPressingCondition& item, int row, const TPressingCondition* loaded) {
         item.FeedPressure = pressure(Pos(dcFeedPressure), row, loaded ? &loaded->FeedPressure : nullptr, FFeedPressureUnit);
       });
  pass(store.RotationSpeeds, before.RotationSpeeds,
       [&](int row) { return !grid->Cells(Pos(dcRotationSpeed), row).isEmpty(); },
       [&](TDepthIntObject& item, int row, const TDepthIntObject* loaded) {
         item.Value = dashInt(Pos(dcRotationSpeed), row, loaded ? &loaded->Value : nullptr);
       });
  pass(store.WaterSupplies, before.WaterSupplies,
       [&](int row) { return RangeHasText(grid, row, Pos(dcWaterPressure), Pos(dcDrainVolume)); },
       [&](TWaterSupply& item, int row, const TWaterSupply* loaded) {
         item.WaterPressure =
             pressure(Pos(dcWaterPressure), row, loaded ? &loaded->WaterPressure : nullptr, FWaterPressureUnit);
         const int index = FindComboIndex(grid, Pos(dcWaterKind), row, sheet.DrillingWaterKinds);
         if (index >= 0 && index < static_cast<int>(sheet.WaterKindChoices.size())) {
           item.WaterKindCode = sheet.WaterKindChoices[static_cast<std::size_t>(index)].first;
           item.WaterKind.clear();
         } else if (loaded && !loaded->WaterKind.isEmpty() && grid->Cells(Pos(dcWaterKind), row) == loaded->WaterKind) {
           // The file's own text, still in the cell, keeps the code it came with.
           item.WaterKindCode = loaded->WaterKindCode;
           item.WaterKind = loaded->WaterKind;
         } else {
           item.WaterKind = grid->Cells(Pos(dcWaterKind), row);
           item.WaterKindCode = item.WaterKind.isEmpty() ? -1 : 9;
         }
         item.SupplyVolume = dashInt(Pos(dcSupplyVolume), row, loaded ? &loaded->SupplyVolume : nullptr);
         item.DrainVolume = dashInt(Pos(dcDrainVolume), row, loaded ? &loaded->DrainVolume : nullptr);
       });
  store.GridChanged = false;
}

bool TSoilEditForm::CollectDrillingData(TBoringLogDataLists& lists, bool& changed) {
  StoreDrillingDataSheet();
  const TDrillingDataData& store = gDrillingDataSheet.Store;
  lists.DrillingCoreInfos = store.DrillingCoreInfos;
  lists.TubeBits = store.TubeBits;
  lists.PressingConditions = store.PressingConditions;
  lists.RotationSpeeds = store.RotationSpeeds;
  lists.WaterSupplies = store.WaterSupplies;
  if (store.Modified) changed = true;
  return true;
}

void TSoilEditForm::SetDrillingDataModified(bool value) { gDrillingDataSheet.Store.SetModified(value); }

void TSoilEditForm::IsDrillingDataModified(bool& flag) {
  if (gDrillingDataSheet.Store.Modified) flag = true;
}

QString TSoilEditForm::GetDrillingDataHint(int col, bool independent) {
  const int c = DrillingColumnTable(independent).ColumnAt(col);
  return c >= 0 ? QString::fromUtf16(kLooks[c].Hint) : QString();
}

// --- computed cells, checks, units ---

void TSoilEditForm::RecalcDrillingDataRow(int row) {
  TAdvStringGrid* grid = DrillingDataSheet;
  if (row < 0) {
    for (int r = kFirstDataRow; r < grid->RowCount(); ++r) RecalcDrillingDataRow(r);
    return;
  }
  if (row < kFirstDataRow || row >= grid->RowCount()) return;
  // The lower depth in centimetres; a text that reads as no number counts as no depth.
  const auto depthAt = [this, grid](int r, int& cm) {
    const QString text = grid->Cells(Pos(dcDepth), r);
    if (text.isEmpty()) return false;
    try {
      cm = ParseFixFloat2(text);
    } catch (const EZrConvertError&) {
      return false;
    }
    return cm != kNoValueInt;
  };
  int r = 0;
  const int runCol = Pos(dcAdvanceLength);
  int typed = 0;
  if (IsManualCell(grid, runCol, row) && CellTextToInt(grid->Cells(runCol, row), typed) && typed != 0) {
    r = typed;
  } else {
    int d = 0;
    if (depthAt(row, d)) {
      r = d;
      for (int above = row - 1; above >= kFirstDataRow; --above) {
        int up = 0;
        if (!depthAt(above, up)) continue;
        r = std::max(0, d - up);
        break;
      }
      SetAutoCellText(grid, runCol, row, QString::number(r));
    }
  }
  if (!gDrillingDataSheet.Columns.Narrow && !IsManualCell(grid, Pos(dcCoreRecovery), row)) {
    QString text;
    if (r > 0 && !grid->Cells(Pos(dcCoreLength), row).isEmpty()) {
      int core = 0;
      if (!CellTextToInt(grid->Cells(Pos(dcCoreLength), row), core)) core = 0;
      text = QString::number(static_cast<long long>(core) * 100 / r);
    }
    SetAutoCellText(grid, Pos(dcCoreRecovery), row, text);
  }
  if (!IsManualCell(grid, Pos(dcDrillingSpeed), row)) {
    QString text;
    const QString start = grid->Cells(Pos(dcStartTime), row);
    const QString end = grid->Cells(Pos(dcEndTime), row);
    if (r > 0 && !start.isEmpty() && !end.isEmpty()) {
      const int from = MinutesOfDay(start);
      const int to = MinutesOfDay(end);
      if (from >= 0 && to >= 0 && from != to) {
        const double hours = std::abs(to - from) / 60.0;
        text = QString::number(std::lround(r / hours));
      }
    }
    SetAutoCellText(grid, Pos(dcDrillingSpeed), row, text);
  }
}

void TSoilEditForm::DrillingDataSheetCellValidate(int col, int row, QString& value, bool& valid) {
  TDrillingDataSheetHolder& sheet = gDrillingDataSheet;
  TAdvStringGrid* grid = DrillingDataSheet;
  const QString previous = FGridCommon.CellText;
  const int c = sheet.Columns.ColumnAt(col);
  valid = DrillingDataTextTaken(sheet, c, value, previous, PressureUnitComboBox, SourcePressureUnitComboBox);
  if (!valid) return;
  switch (c) {
    case dcDepth:
      grid->SetCells(col, row, value);
      RecalcDrillingDataRow(row);
      for (int below = row + 1; below < grid->RowCount(); ++below) {
        if (grid->Cells(col, below).isEmpty()) continue;
        RecalcDrillingDataRow(below);
        break;
      }
      break;
    case dcAdvanceLength:
      SetCellText(grid, col, row, value);
      RecalcDrillingDataRow(row);
      // Emptied, or a typed 0 the recalculation took back: the computed text stays.
      if (value.isEmpty() || !IsManualCell(grid, col, row)) value = grid->Cells(col, row);
      break;
    case dcCoreLength:
    case dcStartTime:
    case dcEndTime:
      grid->SetCells(col, row, value);
      RecalcDrillingDataRow(row);
      break;
    case dcCoreRecovery:
      SetCellText(grid, col, row, value);
      if (value.isEmpty()) {
        RecalcDrillingDataRow(row);
        value = grid->Cells(col, row);
      }
      break;
    case dcDrillingSpeed: SetCellText(grid, col, row, value); break;
    default: break;
  }
  sheet.TypedCells.insert({col, row});
  TVarenAdvStringGridUndoManager* recorder = sheet.UndoSet.Recorder();
  if (recorder && recorder->RecordCellChange(grid, col, row, value)) sheet.Store.SetModified(true);
}

void TSoilEditForm::RecalcDrillingDataButtonClick() {
  RecalcDrillingDataRow(-1);
  gDrillingDataSheet.Store.SetModified(true);
}

void TSoilEditForm::ConvertPressureColumn(int col, int& index, int newIndex) {
  TAdvStringGrid* grid = DrillingDataSheet;
  const double factor = newIndex == index ? 1.0 : PressureUnitFactor(PressureUnitCode(newIndex), PressureUnitCode(index));
  for (int row = kFirstDataRow; row < grid->RowCount(); ++row) {
    const QString text = grid->Cells(col, row).trimmed();
    if (text.isEmpty() || text == u"-"_s) continue;
    const double number = TextToDouble(text, kNoValueDouble);
    if (IsNoValueDouble(number)) continue;
    const double value = number * factor;
    grid->SetCells(col, row, newIndex == 0 ? FormatFloatPattern(u"0.00"_s, value)
                                           : FormatFloatPattern(u"0"_s, std::round(value)));
  }
  index = newIndex;
}

void TSoilEditForm::PressureUnitComboBoxChange() {
  ConvertPressureColumn(Pos(dcFeedPressure), FFeedPressureUnit, PressureUnitComboBox->currentIndex());
  // Undo starts again from the converted cells: steps of the old unit would bring its numbers back.
  gDrillingDataSheet.UndoSet.Record(DrillingDataSheet);
}

void TSoilEditForm::SourcePressureUnitComboBoxChange() {
  ConvertPressureColumn(Pos(dcWaterPressure), FWaterPressureUnit, SourcePressureUnitComboBox->currentIndex());
  gDrillingDataSheet.UndoSet.Record(DrillingDataSheet);
}

void TSoilEditForm::BuildDrillingDataPanel() {
  auto* panel = new QWidget(DrillingDataTab);
  panel->setObjectName(u"DrillingDataCommandPanel"_s);
  panel->setFixedHeight(38);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(4, 2, 4, 2);
  RecalcDrillingDataButton = new QPushButton(u"再計算"_s, panel);
  RecalcDrillingDataButton->setObjectName(u"RecalcDrillingDataButton"_s);
  row->addWidget(RecalcDrillingDataButton);
  const QStringList units{u"MPa"_s, u"kPa(kN/m2)"_s, u"kgf/cm2"_s};
  const auto unitBox = [&](const QString& name, const QString& label) {
    auto* caption = new QLabel(label, panel);
    caption->setObjectName(name == u"PressureUnitComboBox"_s ? u"PressureUnitLabel"_s : u"SourcePressureUnitLabel"_s);
    row->addWidget(caption);
    auto* box = new QComboBox(panel);
    box->setObjectName(name);
    box->addItems(units);
    box->setCurrentIndex(0);
    row->addWidget(box);
    return box;
  };
  PressureUnitComboBox = unitBox(u"PressureUnitComboBox"_s, u"給圧入力単位"_s);
  SourcePressureUnitComboBox = unitBox(u"SourcePressureUnitComboBox"_s, u"送水圧入力単位"_s);
  row->addStretch(1);
  static_cast<QBoxLayout*>(DrillingDataTab->layout())->insertWidget(0, panel);
  connect(RecalcDrillingDataButton, &QPushButton::clicked, this, &TSoilEditForm::RecalcDrillingDataButtonClick);
  connect(PressureUnitComboBox, &QComboBox::currentIndexChanged, this, &TSoilEditForm::PressureUnitComboBoxChange);
  connect(SourcePressureUnitComboBox, &QComboBox::currentIndexChanged, this,
          &TSoilEditForm::SourcePressureUnitComboBoxChange);
}
