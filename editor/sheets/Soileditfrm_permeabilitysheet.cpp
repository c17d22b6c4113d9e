// The permeability test sheet: its columns, the method list, the unit switch, row writer and
// row reader; the steps the main form calls.

#include "Soileditfrm_permeabilitysheet.h"

#include "Cellvalidate.h"
#include "Soileditfrm.h"
#include "Zrconverterror.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <limits>

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

std::vector<TCodedChoice> PermeabilityMethodChoices(int version) {
  const bool newer = version >= 210;
  return {
      {1, u"01 非定常法(回復法)"_s},
      {2, u"02 非定常法(注水法)"_s},
      {3, u"03 定常法(定水位法)"_s},
      {10, u"10 揚水試験方法"_s},
      {20, newer ? u"20 孔内水位回復法による岩盤の透水試験方法"_s : u"20 湧水圧による岩盤の透水試験方法"_s},
      {30, newer ? u"30 注水による岩盤の透水試験方法"_s : u"30 定圧注水による岩盤の透水試験"_s},
      {99, u"99 その他"_s},
  };
}

bool ShiftPermeabilityExponent(TExponential& value, int steps) {
  const std::int64_t moved = static_cast<std::int64_t>(value.GetExponent()) + steps;
  if (moved < std::numeric_limits<std::int32_t>::min() || moved > std::numeric_limits<std::int32_t>::max())
    return false;
  value.SetExponent(static_cast<int>(moved));
  return true;
}

namespace {

constexpr int kCoefficientCol = 4;

std::vector<TSheetColumn> PermeabilityColumns(const TPermeabilitySheetHolder& sheet) {
  return {
      {u"上端深度"_s, 75, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"上端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"下端深度"_s, 73, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imClose,
       TCellCheck::Depth, {}},
      {u"試験方法"_s, 361, edComboEdit, false, 0xE8F8F8, 0xF8FFFF,
       u"試験方法を選択してください。\nその他の場合は試験方法を直接入力してください。"_s, imOpen, TCellCheck::Choice,
       sheet.Methods},
      // The coefficient's check and hint follow the unit; the sheet wraps them.
      {u"透水係数"_s, 93, edValidChars, false, 0xF0F0B0, 0xF9F9E0, QString(), imClose, TCellCheck::None, {}},
  };
}

TPermeabilitySheetHolder gPermeabilitySheet;

// The unit the grid shows, read off the radio pair at each use.
bool ShowsCentimetres(const QRadioButton* cmps) { return cmps && cmps->isChecked(); }

}  // namespace

TPermeabilitySheetHolder::TPermeabilitySheetHolder()
    : Methods(std::make_shared<QStringList>()), Frame(PermeabilityColumns(*this)) {}

TPermeabilitySheetHolder& PermeabilitySheetHolder() { return gPermeabilitySheet; }

void TSoilEditForm::BuildPermeabilityPanel() {
  // The unit strip above the grid: "透水係数単位" and the radio pair, cm/sec checked.
  auto* strip = new QWidget(PermeabilityTab);
  strip->setObjectName(u"PermeabilityUnitPanel"_s);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  PermeabilityUnitLabel = new QLabel(u"透水係数単位"_s, strip);
  PermeabilityUnitLabel->setObjectName(u"PermeabilityUnitLabel"_s);
  PermeabilityUnitMPSRadio = new QRadioButton(u"m/sec"_s, strip);
  PermeabilityUnitMPSRadio->setObjectName(u"PermeabilityUnitMPSRadio"_s);
  PermeabilityUnitCMPSRadio = new QRadioButton(u"cm/sec"_s, strip);
  PermeabilityUnitCMPSRadio->setObjectName(u"PermeabilityUnitCMPSRadio"_s);
  PermeabilityUnitCMPSRadio->setChecked(true);
  row->addWidget(PermeabilityUnitLabel);
  row->addWidget(PermeabilityUnitMPSRadio);
  row->addWidget(PermeabilityUnitCMPSRadio);
  row->addStretch(1);
  static_cast<QBoxLayout*>(PermeabilityTab->layout())->insertWidget(0, strip);
  // Each button reacts when it becomes the checked one, whether clicked or set in code.
  connect(PermeabilityUnitMPSRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) PermeabilityUnitMPSRadioClick();
  });
  connect(PermeabilityUnitCMPSRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) PermeabilityUnitCMPSRadioClick();
  });
}

void TSoilEditForm::InitPermeabilitySheet() {
  TPermeabilitySheetHolder& sheet = gPermeabilitySheet;
  // Back to cm/sec first: the switch converts what the grid still holds, which the reset below
  // then empties.
  PermeabilityUnitCMPSRadio->setChecked(true);
  sheet.Frame.Init(PermeabilitySheet, sheet.Store, SheetHost());
  sheet.Store.KeepLoadedRows = true;  // a code with a text of its own stays a pair while its row is untouched
  sheet.MethodCodes = PermeabilityMethodChoices(FSetting.target_version);
  *sheet.Methods = ChoiceTexts(sheet.MethodCodes);
  PermeabilitySheet->ValidChars = u"+-.0123456789eE"_s;
  PermeabilitySheet->MouseActions.EditOnDblClickOnly = true;
  PermeabilitySheet->MouseActions.DirectComboDrop = true;
  PermeabilitySheet->OnGridHint = [this](QObject*, int col, int, QString& hint) {
    hint = GetPermeabilityHint(col, ShowsCentimetres(PermeabilityUnitCMPSRadio));
  };
  PermeabilitySheet->OnSelectCell = [this](QObject* s, int col, int row, bool&) {
    if (!FGridCommon.SelectCell(s, col, row)) return;
    SetStatusText(GetPermeabilityHint(col, ShowsCentimetres(PermeabilityUnitCMPSRadio)));
    SetFocusImeMode(col == 3 ? soil_edit_sheet::imOpen : soil_edit_sheet::imClose);
  };
  PermeabilitySheet->OnCellValidate = [this](QObject*, int col, int row, QString& value, bool& valid) {
    TPermeabilitySheetHolder& s = gPermeabilitySheet;
    if (col == kCoefficientCol) {
      // Exponent form with two decimals; a negative coefficient is refused as well.
      const QString previous = FGridCommon.CellText;
      valid = ValidateExponentText(value, previous, 2);
      if (valid && value.startsWith(u'-')) {
        value = previous;
        valid = false;
      }
      if (!valid) return;
    }
    s.Frame.CellValidate(PermeabilitySheet, s.Store, col, row, value, valid);
  };
}

bool TSoilEditForm::LoadPermeabilitySheet(const TBoringLogDataLists& lists) {
  InitPermeabilitySheet();
  const bool centimetres = ShowsCentimetres(PermeabilityUnitCMPSRadio);
  const auto write = [centimetres](TAdvStringGrid* grid, int row, const TPermeability& item) {
    const TPermeabilitySheetHolder& sheet = gPermeabilitySheet;
    grid->SetCells(1, row, DepthToCellText(item.UpperDepth));
    grid->SetCells(2, row, DepthToCellText(item.Depth));
    // The user's own method text, else the entry of the code (none for a code the list lacks).
    grid->SetCells(3, row, item.TestMethod.isEmpty() ? ChoiceTextOfCode(sheet.MethodCodes, item.TestCode)
                                                     : item.TestMethod);
    TExponential shown = item.Coefficient;
    if (centimetres && !shown.IsNoValue()) ShiftPermeabilityExponent(shown, 2);
    grid->SetCells(kCoefficientCol, row, shown.GetText());
  };
  gPermeabilitySheet.Frame.Load(PermeabilitySheet, gPermeabilitySheet.Store, lists.Permeabilities, write);
  return true;
}

namespace {

TPermeability ReadPermeabilityRow(const TAdvStringGrid* grid, int row, bool centimetres) {
  const TPermeabilitySheetHolder& sheet = gPermeabilitySheet;
  TPermeability item;
  item.UpperDepth = CellTextToDepth(grid->Cells(1, row));
  item.Depth = CellTextToDepth(grid->Cells(2, row));
  const QString method = grid->Cells(3, row);
  const QStringList& methods = *sheet.Methods;
  int index = -1;
  int number = 0;
  if (!methods.isEmpty() && method == methods.last()) {
    item.TestCode = 99;
  } else if ((index = FindComboIndex(grid, 3, row, methods)) >= 0 &&
             index < static_cast<int>(sheet.MethodCodes.size())) {
    item.TestCode = sheet.MethodCodes[static_cast<std::size_t>(index)].Code;
  } else if (CellTextToInt(method, number) && number >= 1 && number <= 3) {
    item.TestCode = number;
  } else {
    item.TestMethod = method;
    item.TestCode = method.isEmpty() ? -1 : 99;
  }
  // A pasted cell may hold anything: what does not read stays unset.
  try {
    item.Coefficient.SetText(grid->Cells(kCoefficientCol, row));
  } catch (const EZrConvertError&) {
    item.Coefficient.SetNoValue();
  }
  if (centimetres && !item.Coefficient.IsNoValue() && !ShiftPermeabilityExponent(item.Coefficient, -2))
    item.Coefficient.SetNoValue();
  return item;
}

}  // namespace

void TSoilEditForm::StorePermeabilitySheet() {
  const bool centimetres = ShowsCentimetres(PermeabilityUnitCMPSRadio);
  gPermeabilitySheet.Frame.Commit(PermeabilitySheet, gPermeabilitySheet.Store,
                                  [centimetres](const TAdvStringGrid* grid, int row) {
                                    return ReadPermeabilityRow(grid, row, centimetres);
                                  });
}

bool TSoilEditForm::CollectPermeability(TBoringLogDataLists& lists, bool& changed) {
  StorePermeabilitySheet();
  lists.Permeabilities = gPermeabilitySheet.Store.Items;
  if (gPermeabilitySheet.Store.Modified) changed = true;
  return true;
}

QString TSoilEditForm::GetPermeabilityHint(int col, bool centimetres) {
  if (col != kCoefficientCol) return gPermeabilitySheet.Frame.Hint(col);
  return u"透水係数を指数形式(0.00E±00)"_s + (centimetres ? u"c"_s : QString()) +
         u"m/秒で入力してください。\n指数(Eの後)は-99～+99までです。"_s;
}

// Every filled coefficient cell moves by two powers of ten, mantissa untouched. The stored
// values do not change (the commit converts back by the unit of its moment): no undo step, no
// flag.
void TSoilEditForm::ConvertPermeabilityUnit(int steps) {
  TAdvStringGrid* grid = PermeabilitySheet;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    const QString text = grid->Cells(kCoefficientCol, row);
    if (text.isEmpty()) continue;
    TExponential value(2, 2);
    try {
      value.SetText(text);
    } catch (const EZrConvertError&) {
      continue;  // a text that is no number stays as it is
    }
    if (value.IsNoValue() || !ShiftPermeabilityExponent(value, steps)) continue;
    grid->SetCells(kCoefficientCol, row, value.GetText());
  }
}

void TSoilEditForm::PermeabilityUnitMPSRadioClick() { ConvertPermeabilityUnit(-2); }

void TSoilEditForm::PermeabilityUnitCMPSRadioClick() { ConvertPermeabilityUnit(2); }

void TSoilEditForm::SetPermeabilityModified(bool value) { gPermeabilitySheet.Store.SetModified(value); }

void TSoilEditForm::IsPermeabilityModified(bool& flag) {
  if (gPermeabilitySheet.Store.Modified) flag = true;
}
