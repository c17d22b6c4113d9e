// The company page: its columns as one table, the company and engineer lists learning what is
// typed, the registration numbers filled from and learned into the engineer list, the project to
// the boxes and the grid and back, and the two list commands of the Settings menu.

#include "Bedmanagermain_company.h"

#include "Bedmanagermain.h"
#include "Bedmanagermain_coodinate.h"
#include "Cellvalidate.h"
#include "CompanyListDlg.h"
#include "EngineerListDlg.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrControlTag.h"
#include "ZrMessage.h"

#include <QBrush>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace bedmanager {

int QualificationOfRole(int role) {
  if (role == -2) return kQualificationChiefEngineer;
  if (role >= 2 && role <= 5) return role - 1;  // site agent, core appraiser, boring chief, delivery manager
  return -1;
}

QString LearnedRegistrationNumber(const QString& text) {
  int value = 0;
  if (!CellTextToInt(text, value)) return QString();
  return QString::number(value);
}

}  // namespace bedmanager

using namespace bedmanager;

namespace {

// One column of the company grid: editor, number format, the two stripe colours, input method
// mode (0 disabled, 1 closed, 2 open), width and hint.
struct TCompanyColumn {
  TEditorType Editor;
  const char16_t* FloatFormat;  // null: not a number column
  TColor First;
  TColor Second;
  int Ime;
  int Width;
  const char16_t* Hint;
};

const TCompanyColumn kColumns[] = {
    {edNone, u"0", 0, 0, 2, 40, u""},
    {edNone, nullptr, 0xe0e0e0, 0xf0f0f0, 1, 120, u"ボーリング名の編集は基本情報でのみ行えます"},
    {edComboEdit, nullptr, 0xe8f8f8, 0xf8ffff, 2, 100, u"現場代理人を選択あるいは入力してください"},
    {edComboEdit, nullptr, 0xd0e8f0, 0xf8feff, 2, 100, u"コア鑑定者を選択あるいは入力してください"},
    {edComboEdit, nullptr, 0xf0f0b0, 0xf9f9e0, 2, 120, u"ボーリング責任者を選択あるいは入力してください"},
    {edComboEdit, nullptr, 0xf8f8f8, 0xfefefe, 2, 100, u"電子納品管理者を選択あるいは入力してください"},
    {edPositiveNumeric, u"0", 0xe8f8f8, 0xf8ffff, 1, 100, u"現場代理人の地質調査技士登録番号を入力してください"},
    {edPositiveNumeric, u"0", 0xd0e8f0, 0xf8feff, 1, 100, u"コア鑑定者の地質調査技士登録番号を入力してください"},
    {edPositiveNumeric, u"0", 0xf0f0b0, 0xf9f9e0, 1, 120, u"ボーリング責任者の地質調査技士登録番号を入力してください"},
    {edPositiveNumeric, u"0", 0xf8f8f8, 0xfefefe, 1, 100, u"電子納品管理者の地質情報管理士登録番号を入力してください"},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr int kColFirstName = 2, kColLastName = 5, kNumberOffset = 4;

const TCompanyColumn* ColumnOf(int col) { return col >= 0 && col < kColumnCount ? &kColumns[col] : nullptr; }

// A combo box's items replaced, its edit text kept.
void ReplaceComboItems(QComboBox* combo, const QStringList& items) {
  const QString text = combo->currentText();
  combo->clear();
  combo->addItems(items);
  combo->setEditText(text);
}

}  // namespace

void TBedManagerMainForm::BindCompanySheet() {
  TAdvStringGrid* grid = CompanySheet;
  for (int col = 0; col < kColumnCount; ++col) grid->SetColWidth(col, kColumns[col].Width);
  grid->OnGetCellColor = [this](QObject* s, int row, int col, QBrush& brush, TGridCellFont& font) {
    CompanySheetGetCellColor(s, row, col, brush, font);
  };
  grid->OnGetEditorType = [this](QObject* s, int col, int row, TEditorType& e) {
    CompanySheetGetEditorType(s, col, row, e);
  };
  grid->OnGetFloatFormat = [this](QObject* s, int col, int row, bool& f, QString& format) {
    CompanySheetGetFloatFormat(s, col, row, f, format);
  };
  grid->OnGetEditorProp = [this](QObject* s, int col, int row) { CompanySheetGetEditorProp(s, col, row); };
  grid->OnGridHint = [this](QObject* s, int col, int row, QString& hint) { CompanySheetGridHint(s, col, row, hint); };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { CompanySheetSelectCell(s, col, row, can); };
  grid->OnCellValidate = [this](QObject* s, int col, int row, QString& value, bool& valid) {
    CompanySheetCellValidate(s, col, row, value, valid);
  };
  grid->OnComboChange = [this](QObject* s, int col, int row, int item, const QString& text) {
    CompanySheetComboChange(s, col, row, item, text);
  };
  CompanyCombo->lineEdit()->setPlaceholderText(u"会社名[必須]"_s);
  CompanyCombo->setToolTip(u"受注業者名を入力してください。"_s);
  TelephoneEdit->setPlaceholderText(u"電話番号[必須]"_s);
  TelephoneEdit->setToolTip(u"電話番号を入力してください。"_s);
  TelephoneEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
  ChiefCombo->lineEdit()->setPlaceholderText(u"主任技術者名[必須]"_s);
  ChiefCombo->setToolTip(u"主任技術者名を選択するか直接入力してください。"_s);
  ChiefNumEdit->setPlaceholderText(u"地質調査技士登録番号"_s);
  ChiefNumEdit->setToolTip(u"地質調査技士(現場技術・管理部門)の登録番号を入力してください。"_s);
  ChiefNumEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
  ChiefNumEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), ChiefNumEdit));
  for (QComboBox* combo : {CompanyCombo, ChiefCombo}) combo->setInsertPolicy(QComboBox::NoInsert);
  connect(CompanyCombo, &QComboBox::activated, this, [this](int) { CompanyComboSelect(); });
  connect(ChiefCombo, &QComboBox::activated, this, [this](int) { ChiefComboSelect(); });
}

// --- the page's set-up and its lists ---

void TBedManagerMainForm::InitCompanyTab() {
  FCompanyEditUndo.SetParent(this);
  for (QWidget* box : std::initializer_list<QWidget*>{CompanyCombo, TelephoneEdit, ChiefCombo, ChiefNumEdit})
    ZrSetControlTag(box, UndoSetToTag(&FCompanyEditUndo));
  CompanyCombo->setEditText(QString());
  TelephoneEdit->clear();
  ChiefCombo->setEditText(QString());
  ChiefNumEdit->clear();
  TAdvStringGrid* grid = CompanySheet;
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&FCompanyUndo);
  const TQuietSelection quiet(grid);
  grid->MergeCells(0, 0, 1, 2);
  grid->MergeCells(1, 0, 1, 2);
  grid->MergeCells(2, 0, 4, 1);
  grid->MergeCells(6, 0, 3, 1);
  grid->MergeCells(9, 0, 1, 2);
  const char16_t* const row0[] = {u"連番", u"ボーリング名", u"技術者名", nullptr, nullptr, nullptr,
                                  u"地質調査技士登録番号", nullptr, nullptr, u"地質情報管理士\r\n登録番号"};
  const char16_t* const row1[] = {nullptr, nullptr, u"現場代理人", u"コア鑑定者", u"ボーリング責任者",
                                  u"電子納品管理者", u"現場代理人", u"コア鑑定者", u"ボーリング責任者", nullptr};
  for (int col = 0; col < kColumnCount; ++col) {
    if (row0[col]) grid->SetCells(col, 0, QString::fromUtf16(row0[col]));
    if (row1[col]) grid->SetCells(col, 1, QString::fromUtf16(row1[col]));
  }
  ResetRowCount(grid, 1);
  grid->SetCells(0, grid->FixedRows(), u"1"_s);
  FCompanyData.ChangeListener = &FModifyMessenger;
  FCompanyData.Clear();
  FCompanyData.Modified = false;
  FCompanyData.GridChanged = false;
  SetCompanyComboItems();
  SetEngineerChoiceLists();
  FEngineersChanged = false;
}

void TBedManagerMainForm::SetCompanyComboItems() {
  QStringList names;
  for (const TCompanyData& entry : FCompanys.Items) names << entry.name;
  ReplaceComboItems(CompanyCombo, names);
}

void TBedManagerMainForm::SetEngineerChoiceLists() {
  QStringList chiefs;
  QStringList* const lists[] = {&chiefs, &FSiteAgentItems, &FCoreAppraiserItems, &FBoringManagerItems,
                                &FDeliveryManagerItems};
  for (QStringList* list : lists)
    if (list != &chiefs) list->clear();
  for (const TEngineerData& entry : FEngineers.Items)
    for (int q = 0; q < kQualificationCount; ++q)
      if (entry.qualifications[static_cast<std::size_t>(q)]) lists[q]->append(entry.name);
  ReplaceComboItems(ChiefCombo, chiefs);
}

// --- the project to the page and back ---

bool TBedManagerMainForm::ShowCompanyTab(const TBedManagerData& project) {
  InitCompanyTab();
  TBedManagerCompany& data = FCompanyData.Data;
  data.CompanyName = project.CompanyName;
  data.CompanyTel = project.CompanyTel;
  if (!project.Borings.empty()) {
    data.ChiefEngineerName = project.Borings.front().chief_engineer;
    data.ChiefEngineerRegistration = project.Borings.front().chief_engineer_number;
  }
  CompanyCombo->setEditText(data.CompanyName);
  TelephoneEdit->setText(data.CompanyTel);
  ChiefCombo->setEditText(data.ChiefEngineerName);
  ChiefNumEdit->setText(data.ChiefEngineerRegistration);
  TAdvStringGrid* grid = CompanySheet;
  const TQuietSelection quiet(grid);
  const int first = grid->FixedRows();
  grid->SetColRow(kColFirstName, first);
  if (project.Borings.empty()) return true;
  grid->SetRowCount(first + static_cast<int>(project.Borings.size()));
  for (std::size_t i = 0; i < project.Borings.size(); ++i) {
    const TBedManagerBoring& b = project.Borings[i];
    const TBedManagerCompanyRow row{b.site_agent,        b.core_appraiser,        b.boring_manager,
                                    b.delivery_manager,  b.site_agent_number,     b.core_appraiser_number,
                                    b.boring_manager_number, b.delivery_manager_number};
    data.Rows.push_back(row);
    const QString* const texts[] = {&row.SiteAgentName,         &row.CoreAppraiserName,
                                    &row.BoringLeaderName,      &row.DeliveryManagerName,
                                    &row.SiteAgentRegistration, &row.CoreAppraiserRegistration,
                                    &row.BoringLeaderRegistration, &row.DeliveryManagerRegistration};
    const int r = first + static_cast<int>(i);
    for (int k = 0; k < 8; ++k) grid->SetCells(kColFirstName + k, r, *texts[k]);
  }
  grid->SetColRow(kColFirstName, first);
  return true;
}

void TBedManagerMainForm::ReadCompanySheet() {
  if (!FCompanyData.GridChanged) return;
  TBedManagerCompany& data = FCompanyData.Data;
  data.Rows.clear();
  data.CompanyName = CompanyCombo->currentText();
  data.CompanyTel = TelephoneEdit->text();
  data.ChiefEngineerName = ChiefCombo->currentText();
  data.ChiefEngineerRegistration = ChiefNumEdit->text();
  bool changed = false;
  for (TEngineerData& entry : FEngineers.Items)
    UpdateAgentNumber(entry, data.ChiefEngineerName, data.ChiefEngineerRegistration, changed);
  TAdvStringGrid* grid = CompanySheet;
  // Every boring row is read (an empty one as empty texts), so stored row i stays with boring i;
  // only the one empty row of a project without borings is passed over.
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
    if (FProject.Borings.empty() && !RowHasText(grid, r)) continue;
    const TBedManagerCompanyRow row{grid->Cells(2, r), grid->Cells(3, r), grid->Cells(4, r), grid->Cells(5, r),
                                    grid->Cells(6, r), grid->Cells(7, r), grid->Cells(8, r), grid->Cells(9, r)};
    for (TEngineerData& entry : FEngineers.Items) {
      UpdateAgentNumber(entry, row.SiteAgentName, row.SiteAgentRegistration, changed);
      UpdateAgentNumber(entry, row.CoreAppraiserName, row.CoreAppraiserRegistration, changed);
      UpdateBoringManagerNumber(entry, row.BoringLeaderName, row.BoringLeaderRegistration, changed);
      UpdateDeliveryManagerNumber(entry, row.DeliveryManagerName, row.DeliveryManagerRegistration, changed);
    }
    data.Rows.push_back(row);
  }
  if (changed) {
    FEngineers.Modified = true;
    SaveEngineerList();
  }
  FCompanyData.GridChanged = false;
}

bool TBedManagerMainForm::ApplyCompanyTab(TBedManagerData& project, bool& modified) {
  ReadCompanySheet();
  const TBedManagerCompany& data = FCompanyData.Data;
  project.CompanyName = data.CompanyName;
  project.CompanyTel = data.CompanyTel;
  // The chief shown becomes every boring's once the page is edited; an untouched page leaves
  // the borings' own chiefs (read from their files) as they are.
  const bool edited = FCompanyData.Modified;
  for (std::size_t i = 0; i < data.Rows.size() && i < project.Borings.size(); ++i) {
    const TBedManagerCompanyRow& row = data.Rows[i];
    TBedManagerBoring& b = project.Borings[i];
    if (edited) {
      b.chief_engineer = data.ChiefEngineerName;
      b.chief_engineer_number = data.ChiefEngineerRegistration;
    }
    b.site_agent = row.SiteAgentName;
    b.core_appraiser = row.CoreAppraiserName;
    b.boring_manager = row.BoringLeaderName;
    b.delivery_manager = row.DeliveryManagerName;
    b.site_agent_number = row.SiteAgentRegistration;
    b.core_appraiser_number = row.CoreAppraiserRegistration;
    b.boring_manager_number = row.BoringLeaderRegistration;
    b.delivery_manager_number = row.DeliveryManagerRegistration;
  }
  if (FCompanyData.Modified) modified = true;
  return true;
}

// --- the engineer list learning ---

namespace {

// One registration number of an entry takes the typed one (names compared exactly).
void LearnNumber(QString& stored, const TEngineerData& entry, const QString& name, const QString& number,
                 bool& changed) {
  if (entry.name != name) return;
  const QString learned = LearnedRegistrationNumber(number);
  if (learned.isEmpty() || learned == stored) return;
  stored = learned;
  changed = true;
}

}  // namespace

void TBedManagerMainForm::UpdateAgentNumber(TEngineerData& entry, const QString& name, const QString& number,
                                            bool& changed) {
  LearnNumber(entry.engineer_number, entry, name, number, changed);
}

void TBedManagerMainForm::UpdateBoringManagerNumber(TEngineerData& entry, const QString& name, const QString& number,
                                                    bool& changed) {
  LearnNumber(entry.boring_chief_number, entry, name, number, changed);
}

void TBedManagerMainForm::UpdateDeliveryManagerNumber(TEngineerData& entry, const QString& name,
                                                      const QString& number, bool& changed) {
  LearnNumber(entry.delivery_manager_number, entry, name, number, changed);
}

int TBedManagerMainForm::RegisterEngineer(const QString& name, int role) {
  const QString trimmed = name.trimmed();
  const int qualification = QualificationOfRole(role);
  if (trimmed.isEmpty() || qualification < 0) return -1;
  int index = FEngineers.IndexOfName(trimmed);
  if (index < 0) {
    TEngineerData entry;
    entry.name = trimmed;
    entry.OwnerTag = 0;
    FEngineers.Items.push_back(entry);
    FEngineers.Modified = true;
    FEngineersChanged = true;
    index = static_cast<int>(FEngineers.Items.size()) - 1;
  }
  switch (role) {
    case -2:
      if (ChiefCombo->findText(trimmed, Qt::MatchExactly) < 0) ChiefCombo->addItem(trimmed);
      break;
    case 2:
      AddTextToItems(trimmed, FSiteAgentItems);
      break;
    case 3:
      AddTextToItems(trimmed, FCoreAppraiserItems);
      break;
    case 4:
      AddTextToItems(trimmed, FBoringManagerItems);
      break;
    default:
      AddTextToItems(trimmed, FDeliveryManagerItems);
      break;
  }
  bool& flag = FEngineers.Items[static_cast<std::size_t>(index)].qualifications[static_cast<std::size_t>(qualification)];
  if (!flag) {
    flag = true;
    FEngineers.Modified = true;
    FEngineersChanged = true;
  }
  return index;
}

bool TBedManagerMainForm::CheckEngineerCell(QString& text, int col, int row) {
  text = text.trimmed();
  const int index = RegisterEngineer(text, col);
  const int numberCol = col + kNumberOffset;
  if (index < 0 || !CompanySheet->Cells(numberCol, row).isEmpty()) return true;
  const QString& number = FEngineers.Items[static_cast<std::size_t>(index)].NumberOf(QualificationOfRole(col));
  if (!number.isEmpty()) CompanySheet->SetCells(numberCol, row, number);
  return true;
}

bool TBedManagerMainForm::SaveCompanyList() {
  return ReportListSaved(FCompanys.SaveToFile(0), FCompanys.GetFileName(false));
}

bool TBedManagerMainForm::SaveEngineerList() {
  return ReportListSaved(FEngineers.SaveToFile(0), FEngineers.GetFileName(false));
}

// --- the grid's handlers ---

QString TBedManagerMainForm::GetCompanyHint(int col) const {
  const TCompanyColumn* column = ColumnOf(col);
  return column ? QString::fromUtf16(column->Hint) : QString();
}

void TBedManagerMainForm::CompanySheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
  const TCompanyColumn* column = ColumnOf(col);
  if (!column || col == 0) return;
  SetStripeBrushColor(sender, row, brush, static_cast<std::uint32_t>(column->First),
                      static_cast<std::uint32_t>(column->Second));
}

void TBedManagerMainForm::CompanySheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  if (col > 0 && col < kColumnCount) editor = kColumns[col].Editor;
}

void TBedManagerMainForm::CompanySheetGetFloatFormat(QObject*, int col, int, bool& isFloat, QString& format) {
  const TCompanyColumn* column = ColumnOf(col);
  isFloat = column && column->FloatFormat;
  if (isFloat) format = QString::fromUtf16(column->FloatFormat);
}

void TBedManagerMainForm::CompanySheetGetEditorProp(QObject*, int col, int) {
  const QStringList* const lists[] = {&FSiteAgentItems, &FCoreAppraiserItems, &FBoringManagerItems,
                                      &FDeliveryManagerItems};
  if (col >= kColFirstName && col <= kColLastName) SetGridComboItems(CompanySheet, *lists[col - kColFirstName]);
}

void TBedManagerMainForm::CompanySheetGridHint(QObject*, int col, int, QString& hint) { hint = GetCompanyHint(col); }

void TBedManagerMainForm::CompanySheetSelectCell(QObject* sender, int col, int row, bool&) {
  if (!FGridCommon.SelectCell(sender, col, row)) return;
  SetStatusText(GetCompanyHint(col));
  if (col >= kColFirstName && col <= kColLastName) {
    SetImeModeOfFocus(2);
    // A name merely selected is registered with the column's qualification.
    RegisterEngineer(CompanySheet->Cells(col, row), col);
  } else {
    SetImeModeOfFocus(col == 1 || (col > kColLastName && col < kColumnCount) ? 1 : 2);
  }
}

void TBedManagerMainForm::CompanySheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  if (col >= kColFirstName && col <= kColLastName) CheckEngineerCell(value, col, row);
  valid = true;
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (TVarenAdvStringGridUndoSet* set = grid ? TVarenAdvStringGridUndoSet::FromTag(grid->Tag) : nullptr;
      set && set->Recorder() && set->Recorder()->RecordCellChange(grid, col, row, value))
    SetCompanyModified(true);
}

void TBedManagerMainForm::CompanySheetComboChange(QObject*, int col, int row, int itemIndex, const QString& selected) {
  if (itemIndex == -1 || col < kColFirstName || col > kColLastName) return;
  QString picked = selected;
  CheckEngineerCell(picked, col, row);
}

// --- the boxes above the grid ---

void TBedManagerMainForm::CompanyComboExit() {
  QString text;
  AddComboTextToItems(CompanyCombo, text);
  CompanyComboSelect();
}

void TBedManagerMainForm::CompanyComboSelect() {
  QString telephone;
  FCompanys.AddCompany(CompanyCombo->currentText(), telephone, 0);
  if (!telephone.isEmpty()) {
    TelephoneEdit->setText(telephone);
    EditExit(TelephoneEdit);
  }
  ComboExit(CompanyCombo);
}

void TBedManagerMainForm::CompanyTopPanelExit() {
  QString telephone = TelephoneEdit->text();
  FCompanys.AddCompany(CompanyCombo->currentText(), telephone, 0);
  if (FCompanys.Modified) SaveCompanyList();
}

void TBedManagerMainForm::ChiefComboSelect() {
  const int index = RegisterEngineer(ChiefCombo->currentText(), -2);
  if (index < 0) return;
  const QString& number = FEngineers.Items[static_cast<std::size_t>(index)].engineer_number;
  if (number.isEmpty()) return;
  ChiefNumEdit->setText(number);
  // The filled number is an edit of the box: recorded, and the page marked when it differs.
  EditExit(ChiefNumEdit);
}

void TBedManagerMainForm::ChiefComboExit() {
  ChiefComboSelect();
  ComboExit(ChiefCombo);
}

void TBedManagerMainForm::ChiefNumEditExit() { EditExit(ChiefNumEdit); }

void TBedManagerMainForm::CompanyTabHide() {
  // A failed write keeps the flag, so the learned engineers are offered to the file again.
  if (FEngineersChanged && SaveEngineerList()) FEngineersChanged = false;
  ReadCompanySheet();
}

// --- the Settings menu's list commands ---

void TBedManagerMainForm::msCompanyListClick() {
  if (FCompanys.Modified) SaveCompanyList();
  if (EditCompanyList(FCompanys, 0)) SetCompanyComboItems();
}

void TBedManagerMainForm::msEngineerListClick() {
  if (FEngineersChanged && SaveEngineerList()) FEngineersChanged = false;
  if (EditEngineerList(FEngineers, 0)) SetEngineerChoiceLists();
}
