// The codes of the basic information page's choice columns and their items.

#include "Bedmanagermain_basicinfo.h"

#include "Basicdataobject.h"
#include "Bedmanagerboring.h"
#include "Boringcombolist.h"

namespace bedmanager {

QStringList PurposeItems(int version, int agencyKind) {
  QStringList items;
  SetObjectivesItems(version, agencyKind, items);
  return items;
}

QStringList TargetItems(int version, int agencyKind) {
  QStringList items;
  SetTargetItems(version, agencyKind, items);
  return items;
}

QStringList LogStyleItems(int version, int agencyKind) {
  QStringList items;
  FillLogStyleList(version, agencyKind, items);
  return items;
}

int PurposeItemOfCode(std::int32_t code, int version, int agencyKind, int itemCount) {
  if (code == kNoValueInt) return -1;
  if (code == 99) return itemCount - 1;
  if (agencyKind == 3) {
    if (version >= 200) code -= 50;
    return code >= 1 && code <= itemCount - 1 ? code - 1 : -1;
  }
  if (version >= 400 && code > 18) --code;
  if (version < 400 && code == 18) return itemCount - 1;
  return code >= 1 && code <= itemCount ? code - 1 : -1;
}

std::int32_t PurposeCodeOfItem(int item, int version, int agencyKind, int itemCount) {
  if (item < 0 || item >= itemCount) return kNoValueInt;
  if (item == itemCount - 1) return 99;
  if (agencyKind == 2) {
    const int code = item + 1;
    return version >= 400 && code >= 18 ? code + 1 : code;
  }
  if (agencyKind == 3) return item + 51;
  return kNoValueInt;
}

int TargetItemOfCode(std::int32_t code, int itemCount) {
  if (code == kNoValueInt) return -1;
  if (code == 21 || code == 99) return itemCount - 1;
  if (code > 21) --code;
  return code >= 1 && code <= itemCount ? code - 1 : -1;
}

std::int32_t TargetCodeOfItem(int item, int version, int itemCount) {
  if (item < 0 || item >= itemCount) return kNoValueInt;
  if (item == itemCount - 1) return 99;
  const int code = item + 1;
  return version >= 400 && code >= 21 ? code + 1 : code;
}

namespace {
const std::int32_t kStyles400[] = {8, 16, 32, 64, 128};
const std::int32_t kStylesOld[] = {1, 2, 4};
}  // namespace

int LogStyleItemOfCode(std::int32_t code, int version) {
  const std::int32_t* styles = version >= 400 ? kStyles400 : kStylesOld;
  const int count = version >= 400 ? 5 : 3;
  for (int i = 0; i < count; ++i)
    if (styles[i] == code) return i;
  return -1;
}

std::int32_t LogStyleCodeOfItem(int item, int version) {
  if (item < 0) return 0;
  const int count = version >= 400 ? 5 : 3;
  if (item >= count) return 4098;
  return (version >= 400 ? kStyles400 : kStylesOld)[item];
}

}  // namespace bedmanager

// --- the page ---

#include "Bedmanagermain.h"
#include "Bedmanagermain_coodinate.h"
#include "Cellvalidate.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrControlTag.h"
#include "ZrMessage.h"
#include "Zrgengo.h"

#include <QBrush>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace bedmanager {

void SortBoringsBySerial(std::vector<TBedManagerBoring>& borings) {
  std::vector<TBedManagerBoring> numbered;
  std::vector<TBedManagerBoring> others;
  for (const TBedManagerBoring& b : borings) (b.serial == kNoValueInt ? others : numbered).push_back(b);
  for (std::size_t i = 0; i < numbered.size(); ++i) {
    std::size_t smallest = i;
    for (std::size_t j = i + 1; j < numbered.size(); ++j)
      if (numbered[j].serial < numbered[smallest].serial) smallest = j;
    if (smallest != i) std::swap(numbered[i], numbered[smallest]);
  }
  numbered.insert(numbered.end(), others.begin(), others.end());
  borings = std::move(numbered);
}

bool ReadSurveyDate(const QString& text, QDate& date) {
  QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  // Month and day alone: the year is this year's, by the settable today of the cell checks.
  static const QRegularExpression monthDay(u"^[0-9０-９]{1,2}([/／]|月)[0-9０-９]{1,2}日?$"_s);
  if (monthDay.match(trimmed).hasMatch()) {
    if (trimmed.contains(u'月'))
      trimmed = QString::number(CellValidateToday().year()) + u'年' + trimmed;
    else
      trimmed = QString::number(CellValidateToday().year()) + u'/' + trimmed;
  }
  return StrToDateWithEra(trimmed, date);
}

}  // namespace bedmanager

using namespace bedmanager;

namespace {

struct TBasicColumn {
  const char16_t* Header;
  TEditorType Editor;
  const char16_t* FloatFormat;
  int Ime;
  const char16_t* Hint;
  TColor First;
  TColor Second;
  int Width;
};

const TBasicColumn kBasicColumns[] = {
    {u"連番", edPositiveNumeric, u"0", 0, u"ボーリング連番を入力してください", 0xd0e8f0, 0xf8feff, 40},
    {u"ボーリング名", edNormal, nullptr, 1, u"ボーリング名を入力してください", 0xe8f8f8, 0xf8ffff, 148},
    {u"調査目的", edComboList, nullptr, 0, u"調査目的を選択してください", 0xf0f0b0, 0xf9f9e0, 160},
    {u"調査対象", edComboList, nullptr, 0, u"調査対象を選択してください", 0xf0f0b0, 0xf9f9e0, 157},
    {u"調査期間", edNormal, nullptr, 1, u"作業開始日を入れてください(西暦)。\n年を省略した場合今年と判定されます", 0xd0f8f8,
     0xf0ffff, 79},
    {nullptr, edNormal, nullptr, 1, u"作業終了日を入れてください(西暦)。\n年を省略した場合今年と判定されます", 0xd0f8f8,
     0xf0ffff, 78},
    {u"柱状図様式", edComboList, nullptr, 0, u"柱状図の様式を選択してください", 0xf8f8f8, 0xfefefe, 279},
};
constexpr int kBasicColumnCount = static_cast<int>(std::size(kBasicColumns));

const TBasicColumn* BasicColumnOf(int col) {
  return col >= 0 && col < kBasicColumnCount ? &kBasicColumns[col] : nullptr;
}

// A stored date ("yyyy-mm-dd", or any form the reader takes) as the grid shows it.
QString ShownDate(const QString& stored) {
  QDate date;
  return ReadSurveyDate(stored, date) ? date.toString(u"yyyy/MM/dd"_s) : QString();
}

QString StoredDate(const QString& shown) {
  QDate date;
  return ReadSurveyDate(shown, date) ? date.toString(u"yyyy-MM-dd"_s) : QString();
}

}  // namespace

void TBedManagerMainForm::BindBasicInfoSheet() {
  TAdvStringGrid* grid = BasicInfoSheet;
  for (int col = 0; col < kBasicColumnCount; ++col) {
    grid->SetColWidth(col, kBasicColumns[col].Width);
    if (kBasicColumns[col].Header) grid->SetCells(col, 0, QString::fromUtf16(kBasicColumns[col].Header));
  }
  grid->OnGetCellColor = [this](QObject* s, int row, int col, QBrush& brush, TGridCellFont& font) {
    BasicInfoSheetGetCellColor(s, row, col, brush, font);
  };
  grid->OnGetEditorType = [this](QObject* s, int col, int row, TEditorType& e) {
    BasicInfoSheetGetEditorType(s, col, row, e);
  };
  grid->OnGetFloatFormat = [this](QObject* s, int col, int row, bool& f, QString& format) {
    BasicInfoSheetGetFloatFormat(s, col, row, f, format);
  };
  grid->OnGetEditorProp = [this](QObject* s, int col, int row) { BasicInfoSheetGetEditorProp(s, col, row); };
  grid->OnGridHint = [this](QObject* s, int col, int row, QString& hint) { BasicInfoSheetGridHint(s, col, row, hint); };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { BasicInfoSheetSelectCell(s, col, row, can); };
  grid->OnCellValidate = [this](QObject* s, int col, int row, QString& value, bool& valid) {
    BasicInfoSheetCellValidate(s, col, row, value, valid);
  };
  connect(SortButton, &QPushButton::clicked, this, [this] { SortButtonClick(); });
  connect(TotalUserInputCheck, &QCheckBox::clicked, this, [this] { TotalUserInputCheckClick(); });
}

void TBedManagerMainForm::SetBasicInfoChoiceLists() {
  const int version = GetStandardVersion();
  const int kind = GetStandardAgencyKind();
  FPurposeItems = PurposeItems(version, kind);
  FTargetItems = TargetItems(version, kind);
  FLogStyleItems = LogStyleItems(version, kind);
}

void TBedManagerMainForm::InitBasicInfoTab() {
  TAdvStringGrid* grid = BasicInfoSheet;
  const TQuietSelection quiet(grid);
  FBasicInfoEditUndo.SetParent(this);
  ZrSetControlTag(TotalBoringsEdit, UndoSetToTag(&FBasicInfoEditUndo));
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&FBasicInfoUndo);
  TotalBoringsEdit->clear();
  TotalUserInputCheck->setChecked(false);
  for (int col : {0, 1, 2, 3, 6}) grid->MergeCells(col, 0, 1, 2);
  grid->MergeCells(4, 0, 2, 1);
  grid->SetCells(4, 1, u"開始日"_s);
  grid->SetCells(5, 1, u"終了日"_s);
  SetBasicInfoChoiceLists();
  ResetRowCount(grid, 1);
  FBasicInfoData.ChangeListener = &FModifyMessenger;
  FBasicInfoData.Clear();
  FBasicInfoData.Modified = false;
  FBasicInfoData.GridChanged = false;
  grid->SetCells(0, grid->FixedRows(), u"1"_s);
}

bool TBedManagerMainForm::ShowBasicInfoTab(const TBedManagerData& project) {
  InitBasicInfoTab();
  TAdvStringGrid* grid = BasicInfoSheet;
  const TQuietSelection quiet(grid);
  TBedManagerBasicInfo& data = FBasicInfoData.Data;
  data.TotalSetByUser = project.TotalSetByUser;
  data.TotalBorings = project.TotalBorings;
  TotalUserInputCheck->setChecked(project.TotalSetByUser);
  TotalBoringsEdit->setEnabled(project.TotalSetByUser);
  if (project.TotalSetByUser)
    TotalBoringsEdit->setText(project.TotalBorings == kNoValueInt ? QString() : QString::number(project.TotalBorings));
  else
    TotalBoringsEdit->setText(QString::number(project.Borings.size()));
  const int version = GetStandardVersion();
  const int kind = GetStandardAgencyKind();
  const int first = grid->FixedRows();
  grid->SetRowCount(first + std::max<int>(1, static_cast<int>(project.Borings.size())));
  for (std::size_t i = 0; i < project.Borings.size(); ++i) {
    const TBedManagerBoring& b = project.Borings[i];
    TBedManagerBasicInfoRow row;
    row.Name = b.name;
    row.Serial = b.serial;
    row.Purpose = b.purpose;
    row.Target = b.target;
    row.StartDate = b.period_start;
    row.EndDate = b.period_end;
    row.LogKind = b.log_style;
    data.Rows.push_back(row);
    const int r = first + static_cast<int>(i);
    grid->SetCells(0, r, b.serial == kNoValueInt ? QString() : QString::number(b.serial));
    grid->SetCells(1, r, b.name);
    grid->SetCells(2, r,
                   FPurposeItems.value(PurposeItemOfCode(b.purpose.GetValue(), version, kind,
                                                         static_cast<int>(FPurposeItems.size()))));
    grid->SetCells(3, r, FTargetItems.value(TargetItemOfCode(b.target.GetValue(), static_cast<int>(FTargetItems.size()))));
    grid->SetCells(4, r, ShownDate(b.period_start));
    grid->SetCells(5, r, ShownDate(b.period_end));
    grid->SetCells(6, r, FLogStyleItems.value(LogStyleItemOfCode(b.log_style, version)));
  }
  return true;
}

void TBedManagerMainForm::ReadBasicInfoSheet() {
  if (!FBasicInfoData.GridChanged) return;
  TBedManagerBasicInfo& data = FBasicInfoData.Data;
  const std::vector<TBedManagerBasicInfoRow> before = data.Rows;
  data.Rows.clear();
  data.TotalSetByUser = TotalUserInputCheck->isChecked();
  if (data.TotalSetByUser) {
    bool ok = false;
    const int total = TotalBoringsEdit->text().trimmed().toInt(&ok);
    data.TotalBorings = ok ? total : 0;
  }
  const int version = GetStandardVersion();
  const int kind = GetStandardAgencyKind();
  TAdvStringGrid* grid = BasicInfoSheet;
  const int first = grid->FixedRows();
  // Every boring's row is read, also an empty one: rows never move onto other borings.
  const int rows = std::min<int>(static_cast<int>(FProject.Borings.size()), grid->RowCount() - first);
  for (int i = 0; i < rows; ++i) {
    const int r = first + i;
    TBedManagerBasicInfoRow row;
    int serial = 0;
    row.Serial = CellTextToInt(grid->Cells(0, r), serial) ? serial : kNoValueInt;
    row.Name = grid->Cells(1, r);
    const std::int32_t purpose = PurposeCodeOfItem(FindComboIndex(grid, 2, r, FPurposeItems), version, kind,
                                                   static_cast<int>(FPurposeItems.size()));
    if (purpose == kNoValueInt)
      row.Purpose.SetNoValue();
    else
      row.Purpose = purpose;
    const std::int32_t target =
        TargetCodeOfItem(FindComboIndex(grid, 3, r, FTargetItems), version, static_cast<int>(FTargetItems.size()));
    if (target == kNoValueInt)
      row.Target.SetNoValue();
    else
      row.Target = target;
    row.StartDate = StoredDate(grid->Cells(4, r));
    row.EndDate = StoredDate(grid->Cells(5, r));
    const int style = FindComboIndex(grid, 6, r, FLogStyleItems);
    // A style the list cannot show stays the boring's own while its cell stays empty.
    if (style < 0 && grid->Cells(6, r).isEmpty() && static_cast<std::size_t>(i) < before.size() &&
        LogStyleItemOfCode(before[i].LogKind, version) < 0)
      row.LogKind = before[i].LogKind;
    else
      row.LogKind = LogStyleCodeOfItem(style, version);
    data.Rows.push_back(row);
  }
  if (!data.TotalSetByUser) data.TotalBorings = static_cast<int>(data.Rows.size());
  FBasicInfoData.GridChanged = false;
}

bool TBedManagerMainForm::ApplyBasicInfoTab(TBedManagerData& project, bool& modified) {
  ReadBasicInfoSheet();
  const TBedManagerBasicInfo& data = FBasicInfoData.Data;
  project.TotalSetByUser = data.TotalSetByUser;
  project.TotalBorings = data.TotalBorings;
  for (std::size_t i = 0; i < data.Rows.size() && i < project.Borings.size(); ++i) {
    const TBedManagerBasicInfoRow& row = data.Rows[i];
    TBedManagerBoring& b = project.Borings[i];
    b.name = row.Name;
    b.serial = row.Serial;
    b.purpose = row.Purpose;
    b.target = row.Target;
    b.period_start = row.StartDate;
    b.period_end = row.EndDate;
    b.log_style = row.LogKind;
  }
  if (FBasicInfoData.Modified) modified = true;
  return true;
}

void TBedManagerMainForm::SortButtonClick() {
  if (ShowPlatformMessage(u"連番の順に並べ替えをします"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
      ZrMsgYes)
    return;
  TBedManagerData collected;
  CollectProject(collected);
  const bool wasModified = IsModified();
  std::vector<QString> before;
  for (const TBedManagerBoring& b : collected.Borings) before.push_back(b.file_name + u'\n' + b.name);
  SortBoringsBySerial(collected.Borings);
  std::vector<QString> after;
  for (const TBedManagerBoring& b : collected.Borings) after.push_back(b.file_name + u'\n' + b.name);
  ShowProject(collected);
  // Showing clears the marks; a new order (or earlier changes) is still unsaved.
  if (wasModified || before != after) {
    FModified = true;
    UpdateCaption();
  }
}

// --- the grid's handlers ---

QString TBedManagerMainForm::GetBasicInfoHint(int col) const {
  const TBasicColumn* column = BasicColumnOf(col);
  return column ? QString::fromUtf16(column->Hint) : QString();
}

void TBedManagerMainForm::BasicInfoSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
  if (const TBasicColumn* column = BasicColumnOf(col))
    SetStripeBrushColor(sender, row, brush, static_cast<std::uint32_t>(column->First),
                        static_cast<std::uint32_t>(column->Second));
}

void TBedManagerMainForm::BasicInfoSheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  const TBasicColumn* column = BasicColumnOf(col);
  editor = column ? column->Editor : edNone;
}

void TBedManagerMainForm::BasicInfoSheetGetFloatFormat(QObject*, int col, int, bool& isFloat, QString& format) {
  const TBasicColumn* column = BasicColumnOf(col);
  isFloat = column && column->FloatFormat;
  if (isFloat) format = QString::fromUtf16(column->FloatFormat);
}

void TBedManagerMainForm::BasicInfoSheetGetEditorProp(QObject*, int col, int) {
  if (col == 2) SetGridComboItems(BasicInfoSheet, FPurposeItems);
  if (col == 3) SetGridComboItems(BasicInfoSheet, FTargetItems);
  if (col == 6) SetGridComboItems(BasicInfoSheet, FLogStyleItems);
}

void TBedManagerMainForm::BasicInfoSheetGridHint(QObject*, int col, int, QString& hint) { hint = GetBasicInfoHint(col); }

void TBedManagerMainForm::BasicInfoSheetSelectCell(QObject* sender, int col, int row, bool&) {
  if (!FGridCommon.SelectCell(sender, col, row)) return;
  SetStatusText(GetBasicInfoHint(col));
  const TBasicColumn* column = BasicColumnOf(col);
  SetImeModeOfFocus(column ? column->Ime : 1);
}

void TBedManagerMainForm::BasicInfoSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  const QString previous = FGridCommon.CellText;
  switch (col) {
    case 0:
      valid = ValidateIntText(value, previous, false);
      break;
    case 1:
      value = value.trimmed();
      break;
    case 2:
      valid = CompleteFromList(value, previous, FPurposeItems);
      break;
    case 3:
      valid = CompleteFromList(value, previous, FTargetItems);
      break;
    case 4:
    case 5: {
      QDate date;
      valid = ReadSurveyDate(value, date);
      value = valid ? date.toString(u"yyyy/MM/dd"_s) : previous;
      break;
    }
    case 6:
      valid = CompleteFromList(value, previous, FLogStyleItems);
      break;
    default:
      break;
  }
  if (!valid) return;
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (TVarenAdvStringGridUndoSet* set = grid ? TVarenAdvStringGridUndoSet::FromTag(grid->Tag) : nullptr;
      set && set->Recorder() && set->Recorder()->RecordCellChange(grid, col, row, value))
    SetBasicInfoModified(true);
  if (grid && col == 1) SetNameToSheets(row - grid->FixedRows(), value);
  if (grid && col == 0) SetSerialToSheets(row - grid->FixedRows(), value);
}
