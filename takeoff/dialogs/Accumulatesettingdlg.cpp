#include "Accumulatesettingdlg.h"

#include "AddBoringLogSettingDlg.h"
#include "Bedaccumulatesettingdata.h"
#include "Modaldlgutil.h"
#include "SelectBoringLogSettingListDlg.h"
#include "Sheeteditactions.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TAccumulateSettingDialog&)> TAccumulateSettingDialog::ModalHook;

namespace {
// Locked rows of the five sheets while the standard is followed, in the order of the tabs.
constexpr int kBaseLocked = 9;
constexpr int kSoilTypeLocked = 11;
constexpr int kSoilTypeSptLocked = 6;
constexpr int kSiteTestLocked = 8;
constexpr int kSamplingLocked = 3;

QRadioButton* AddRadio(QGroupBox* group, QButtonGroup* buttons, QGridLayout* layout, const QString& caption,
                       int index, int columns) {
  auto* radio = new QRadioButton(caption, group);
  radio->setObjectName(group->objectName() + u"Item"_s + QString::number(index));
  buttons->addButton(radio, index);
  layout->addWidget(radio, index / columns, index % columns);
  return radio;
}
}  // namespace

TAccumulateSettingDialog::TAccumulateSettingDialog(QWidget* owner)
    : QDialog(owner), OpenHachDialog(std::make_unique<TOpenDialog>(this)) {
  setObjectName(u"AccumulateSettingDialog"_s);
  setWindowTitle(u"積算項目の設定"_s);
  setFont(ModalDialogFont());
  resize(523, 438);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 0, 8, 8);

  SettingMainMenu = new QMenuBar(this);
  SettingMainMenu->setObjectName(u"SettingMainMenu"_s);
  SettingMainMenu->setNativeMenuBar(false);
  QMenu* fileMenu = SettingMainMenu->addMenu(u"ファイル(&F)"_s);
  fileMenu->setObjectName(u"mFile"_s);
  mfLoad = fileMenu->addAction(u"設定の読み込み(&L)"_s);
  msSaveAs = fileMenu->addAction(u"名前をつけて設定の保存(&S)"_s);
  fileMenu->addSeparator();
  mfLoadHach = fileMenu->addAction(u"ハッチセットの読み込み(&H)"_s);
  fileMenu->addSeparator();
  mfApplyClose = fileMenu->addAction(u"変更を反映して閉じる(&A)"_s);
  mfCancelClose = fileMenu->addAction(u"キャンセルして閉じる(&C)"_s);
  mStandard = SettingMainMenu->addAction(u"標準設定に戻す(&S)"_s);
  mfLoad->setObjectName(u"mfLoad"_s);
  msSaveAs->setObjectName(u"msSaveAs"_s);
  mfLoadHach->setObjectName(u"mfLoadHach"_s);
  mfApplyClose->setObjectName(u"mfApplyClose"_s);
  mfCancelClose->setObjectName(u"mfCancelClose"_s);
  mStandard->setObjectName(u"mStandard"_s);
  outer->setMenuBar(SettingMainMenu);

  TopPanel = new QWidget(this);
  TopPanel->setObjectName(u"TopPanel"_s);
  TopPanel->setFixedHeight(25);
  auto* top = new QHBoxLayout(TopPanel);
  top->setContentsMargins(0, 0, 0, 0);
  StandardCheck = new QCheckBox(u"[国交省]「設計業務等標準積算基準書」の項目準拠"_s, TopPanel);
  StandardCheck->setObjectName(u"StandardCheck"_s);
  StandardCheck->setChecked(true);
  top->addWidget(StandardCheck);
  top->addStretch(1);
  outer->addWidget(TopPanel);

  ItemListGroup = new QGroupBox(u"積算項目の設定"_s, this);
  ItemListGroup->setObjectName(u"ItemListGroup"_s);
  auto* itemLayout = new QVBoxLayout(ItemListGroup);
  ItemListTabs = new QTabWidget(ItemListGroup);
  ItemListTabs->setObjectName(u"ItemListTabs"_s);
  itemLayout->addWidget(ItemListTabs);
  outer->addWidget(ItemListGroup, 1);

  const auto addTab = [this](const QString& name, const QString& caption) {
    auto* tab = new QWidget(ItemListTabs);
    tab->setObjectName(name);
    ItemListTabs->addTab(tab, caption);
    return tab;
  };
  BaseTab = addTab(u"BaseTab"_s, u"足場"_s);
  SoilTypeTab = addTab(u"SoilTypeTab"_s, u"地質・土質区分"_s);
  SoilTypeSPTTab = addTab(u"SoilTypeSPTTab"_s, u"標準貫入試験 土質区分"_s);
  SiteTestTab = addTab(u"SiteTestTab"_s, u"原位置試験"_s);
  SamplingTab = addTab(u"SamplingTab"_s, u"サンプリング方法"_s);
  BaseSheet = MakeSheet(BaseTab, u"BaseSheet"_s, u"足場区分"_s);
  SoilTypeSheet = MakeSheet(SoilTypeTab, u"SoilTypeSheet"_s, u"地質・土質区分"_s);
  SoilTypeSPTSheet = MakeSheet(SoilTypeSPTTab, u"SoilTypeSPTSheet"_s, u"地質・土質区分"_s);
  SiteTestSheet = MakeSheet(SiteTestTab, u"SiteTestSheet"_s, u"原位置試験"_s);
  SamplingSheet = MakeSheet(SamplingTab, u"SamplingSheet"_s, u"サンプリング方法"_s);
  BaseSheet->OnIsFixedCell = [this](QObject*, int r, int c, bool& f) { BaseSheetIsFixedCell(r, c, f); };
  SoilTypeSheet->OnIsFixedCell = [this](QObject*, int r, int c, bool& f) { SoilTypeSheetIsFixedCell(r, c, f); };
  SoilTypeSPTSheet->OnIsFixedCell = [this](QObject*, int r, int c, bool& f) { SoilTypeSPTSheetIsFixedCell(r, c, f); };
  SiteTestSheet->OnIsFixedCell = [this](QObject*, int r, int c, bool& f) { SiteTestSheetIsFixedCell(r, c, f); };
  SamplingSheet->OnIsFixedCell = [this](QObject*, int r, int c, bool& f) { SamplingSheetIsFixedCell(r, c, f); };

  RoundGroup = new QGroupBox(u"地質・土質区分を2つ設定した場合の丸め処理の方法"_s, this);
  RoundGroup->setObjectName(u"RoundGroup"_s);
  RoundGroup->setFixedHeight(154);
  auto* roundLayout = new QHBoxLayout(RoundGroup);
  roundLayout->setContentsMargins(8, 2, 8, 6);
  RoundTypeRadios = new QGroupBox(u"丸め方法"_s, RoundGroup);
  RoundTypeRadios->setObjectName(u"RoundTypeRadios"_s);
  RoundNumRadios = new QGroupBox(u"丸め単位"_s, RoundGroup);
  RoundNumRadios->setObjectName(u"RoundNumRadios"_s);
  FRoundTypeButtons = new QButtonGroup(RoundTypeRadios);
  FRoundNumButtons = new QButtonGroup(RoundNumRadios);
  auto* typeLayout = new QGridLayout(RoundTypeRadios);
  typeLayout->setContentsMargins(8, 2, 8, 2);
  typeLayout->setVerticalSpacing(0);
  const QString types[] = {u"丸めをしない"_s, u"四捨五入"_s, u"区分リストで上位を優先"_s, u"区分リストで下位を優先"_s,
                           u"第1区分を優先"_s};
  for (int i = 0; i < 5; ++i) AddRadio(RoundTypeRadios, FRoundTypeButtons, typeLayout, types[i], i, 1);
  auto* numLayout = new QGridLayout(RoundNumRadios);
  AddRadio(RoundNumRadios, FRoundNumButtons, numLayout, u"5cm"_s, 0, 2);
  AddRadio(RoundNumRadios, FRoundNumButtons, numLayout, u"10cm"_s, 1, 2);
  numLayout->setRowStretch(1, 1);
  roundLayout->addWidget(RoundTypeRadios, 3);
  roundLayout->addWidget(RoundNumRadios, 2);
  outer->addWidget(RoundGroup);

  // The edit actions with their captions, shortcuts and hints; redo has no key here.
  FActions = new TSheetEditActions(this, GridCommon);
  BedAccumulateEditDelete = FActions->RockSoilEditDelete;
  BedAccumulateEditCut = FActions->RockSoilEditCut;
  BedAccumulateEditCopy = FActions->RockSoilEditCopy;
  BedAccumulateEditPaste = FActions->RockSoilEditPaste;
  BedAccumulateEditUndo = FActions->RockSoilEditUndo;
  BedAccumulateEditRedo = FActions->RockSoilEditRedo;
  BedAccumulateEditInsertRow = FActions->RockSoilEditInsertRow;
  BedAccumulateEditDeleteRow = FActions->RockSoilEditDeleteRow;
  FActions->NameActions(u"BedAccumulateEdit"_s);
  BedAccumulateEditRedo->setShortcuts({});
  // The row commands first ask whether the selection touches a locked row.
  for (QAction* rowAction : {BedAccumulateEditInsertRow, BedAccumulateEditDeleteRow})
    disconnect(rowAction, &QAction::triggered, FActions, nullptr);
  connect(BedAccumulateEditInsertRow, &QAction::triggered, this, [this] { BedAccumulateEditInsertRowExecute(); });
  connect(BedAccumulateEditDeleteRow, &QAction::triggered, this, [this] { BedAccumulateEditDeleteRowExecute(); });

  // One popup menu for the five sheets; its items run the actions.
  SettingPopupMenu = FActions->MakePopupMenu(
      BaseSheet, {{"spmCut", BedAccumulateEditCut},
                  {"spmCopy", BedAccumulateEditCopy},
                  {"spmPaste", BedAccumulateEditPaste},
                  {"spmInsertRow", BedAccumulateEditInsertRow},
                  {"spmDeleteRow", BedAccumulateEditDeleteRow},
                  {"N1", nullptr},
                  {"spmUndo", BedAccumulateEditUndo},
                  {"R1", BedAccumulateEditRedo}});
  SettingPopupMenu->setObjectName(u"SettingPopupMenu"_s);
  for (int i = 0; i < 5; ++i) {
    TAdvStringGrid* sheet = Sheet(i);
    sheet->setProperty("PopupMenu", QVariant::fromValue(static_cast<QObject*>(SettingPopupMenu)));
    if (sheet == BaseSheet) continue;
    sheet->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sheet, &QWidget::customContextMenuRequested, SettingPopupMenu,
            [this, sheet](const QPoint& pos) { SettingPopupMenu->popup(sheet->viewport()->mapToGlobal(pos)); });
  }

  OpenHachDialog->DefaultExt = u".vbhach"_s;
  OpenHachDialog->Filter = u"ハッチデータ(*.vbhach)|*.vbhach|すべてのファイル(*.*)|*.*"_s;

  connect(mfLoad, &QAction::triggered, this, [this] { mfLoadClick(); });
  connect(msSaveAs, &QAction::triggered, this, [this] { msSaveAsClick(); });
  connect(mfLoadHach, &QAction::triggered, this, [this] { mfLoadHachClick(); });
  connect(mfApplyClose, &QAction::triggered, this, [this] { mfApplyCloseClick(); });
  connect(mfCancelClose, &QAction::triggered, this, [this] { mfCancelCloseClick(); });
  connect(mStandard, &QAction::triggered, this, [this] { mStandardClick(); });
  connect(StandardCheck, &QCheckBox::clicked, this, [this] { StandardCheckClick(); });
}

// The grids call into neither the editing state nor the dialog once the dialog goes.
TAccumulateSettingDialog::~TAccumulateSettingDialog() {
  for (int i = 0; i < 5; ++i) {
    TAdvStringGrid* sheet = Sheet(i);
    sheet->OnEnter = {};
    sheet->OnExit = {};
    sheet->OnSelectCell = {};
    sheet->OnIsFixedCell = {};
    sheet->OnGetCellColor = {};
    sheet->OnMouseMove = {};
  }
}

TAdvStringGrid* TAccumulateSettingDialog::Sheet(int index) const {
  switch (index) {
    case 0: return BaseSheet;
    case 1: return SoilTypeSheet;
    case 2: return SoilTypeSPTSheet;
    case 3: return SiteTestSheet;
    case 4: return SamplingSheet;
    default: return nullptr;
  }
}

TAdvStringGrid* TAccumulateSettingDialog::MakeSheet(QWidget* tab, const QString& name, const QString& header) {
  auto* layout = new QVBoxLayout(tab);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* grid = new TAdvStringGrid(tab);
  grid->setObjectName(name);
  grid->SetColCount(3);
  grid->AllowNoDataRows = true;
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetRowCount(2);
  grid->SetColWidth(0, 20);
  grid->SetColWidth(1, 42);
  grid->SetColWidth(2, 272);
  grid->SetCells(1, 0, u"略称"_s);
  grid->SetCells(2, 0, header);
  grid->Sizing.Cols = true;
  grid->Navigation.AlwaysEdit = true;
  grid->Navigation.AppendOnArrowDown = true;
  layout->addWidget(grid);

  TVarenAdvStringGridCommon& common = GridCommon;
  grid->OnEnter = [&common](QObject* s) { common.GridEnter(s); };
  grid->OnExit = [&common](QObject* s) { common.GridExit(s); };
  grid->OnKeyDown = [&common](QObject* s, int& key, Qt::KeyboardModifiers shift) { common.KeyDown(s, key, shift); };
  grid->OnMouseDown = [&common](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    common.MouseDown(s, b, m, x, y);
  };
  grid->OnMouseUp = [&common](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    common.MouseUp(s, b, m, x, y);
  };
  grid->OnSelectCell = [&common](QObject* s, int c, int r, bool& canSelect) {
    common.SelectCell(s, c, r);
    canSelect = true;
  };
  grid->OnGetAlignment = [&common](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    common.GetAlignment(s, r, c, h, v);
  };
  grid->OnClipboardPasteDone = [&common](QObject* s, const TGridRect& pasted) { common.ClipboardPasteDone(s, pasted); };
  grid->OnCellValidate = [](QObject*, int, int, QString&, bool& valid) { valid = true; };
  grid->OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = edNormal; };
  grid->OnGetFloatFormat = [](QObject*, int, int, bool& isFloat, QString&) { isFloat = false; };
  grid->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) { SheetMouseMove(s, m, x, y); };
  grid->OnGetCellColor = [this](QObject* s, int r, int c, QBrush& brush, TGridCellFont&) {
    SheetGetCellColor(s, r, c, brush);
  };
  return grid;
}

bool TAccumulateSettingDialog::IsLockedRow(int row, int lockedRows) const {
  return StandardCheck->isChecked() && row < 1 + lockedRows;
}

void TAccumulateSettingDialog::BaseSheetIsFixedCell(int row, int, bool& isFixed) const {
  isFixed = IsLockedRow(row, kBaseLocked);
}
void TAccumulateSettingDialog::SoilTypeSheetIsFixedCell(int row, int, bool& isFixed) const {
  isFixed = IsLockedRow(row, kSoilTypeLocked);
}
void TAccumulateSettingDialog::SoilTypeSPTSheetIsFixedCell(int row, int, bool& isFixed) const {
  isFixed = IsLockedRow(row, kSoilTypeSptLocked);
}
void TAccumulateSettingDialog::SiteTestSheetIsFixedCell(int row, int, bool& isFixed) const {
  isFixed = IsLockedRow(row, kSiteTestLocked);
}
void TAccumulateSettingDialog::SamplingSheetIsFixedCell(int row, int, bool& isFixed) const {
  isFixed = IsLockedRow(row, kSamplingLocked);
}

void TAccumulateSettingDialog::SheetMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  GridCommon.MouseMove(sender, shift, x, y);
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid || grid->property("PopupMenu").value<QObject*>() != SettingPopupMenu) return;
  // Over the fixed column the row commands, elsewhere the cell commands; redo and the
  // separator always.
  const bool rows = GridCommon.RowHeaderHover;
  for (QAction* action : SettingPopupMenu->actions()) {
    const QString name = action->objectName();
    if (name == u"spmInsertRow" || name == u"spmDeleteRow")
      action->setVisible(rows);
    else if (name == u"spmCut" || name == u"spmCopy" || name == u"spmPaste" || name == u"spmUndo")
      action->setVisible(!rows);
  }
}

void TAccumulateSettingDialog::SheetGetCellColor(QObject* sender, int row, int col, QBrush& brush) {
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid || col == 0 || grid->IsCellFixed(col, row)) return;
  if (col == 1)
    SetStripeBrushColor(sender, row, brush, 0xF0F0B0, 0xF9F9E0);
  else if (col == 2)
    SetStripeBrushColor(sender, row, brush, 0xE8F8F8, 0xF8FFFF);
}

int TAccumulateSettingDialog::RadioIndex(const QGroupBox* group) {
  const auto* buttons = group->findChild<QButtonGroup*>();
  return buttons ? buttons->checkedId() : -1;
}

void TAccumulateSettingDialog::SetRadioIndex(QGroupBox* group, int index) {
  auto* buttons = group->findChild<QButtonGroup*>();
  if (!buttons) return;
  if (QAbstractButton* button = buttons->button(index)) button->setChecked(true);
}

void TAccumulateSettingDialog::ShowLists(const TBedAccumulateSettingData& data) {
  SetItemListSheet(BaseSheet, data.base);
  SetItemListSheet(SoilTypeSheet, data.soil_type);
  SetItemListSheet(SoilTypeSPTSheet, data.soil_type_spt);
  SetItemListSheet(SiteTestSheet, data.site_test);
  SetItemListSheet(SamplingSheet, data.sampling);
}

void TAccumulateSettingDialog::SetSettingData(const TBedAccumulateSettingData& data) {
  StandardCheck->setChecked(data.soil_type.SetKind == kItemListStandard);
  ShowLists(data);
  SetRadioIndex(RoundTypeRadios, data.round_type >= 1 && data.round_type <= 4 ? data.round_type : 0);
  SetRadioIndex(RoundNumRadios, data.round_num == 5 ? 0 : 1);
  HachData = data.hach_data;
  ItemListTabs->setCurrentWidget(BaseTab);
  Applied = false;
}

bool TAccumulateSettingDialog::GetSettingData(TBedAccumulateSettingData& data) {
  const std::int32_t kind = StandardCheck->isChecked() ? kItemListStandard : kItemListOther;
  for (TAccumulateItemList* list : {&data.base, &data.soil_type, &data.soil_type_spt, &data.site_test, &data.sampling})
    list->SetKind = kind;
  GetItemListSheet(BaseSheet, data.base);
  GetItemListSheet(SoilTypeSheet, data.soil_type);
  GetItemListSheet(SoilTypeSPTSheet, data.soil_type_spt);
  GetItemListSheet(SiteTestSheet, data.site_test);
  GetItemListSheet(SamplingSheet, data.sampling);
  const int type = RadioIndex(RoundTypeRadios);
  data.round_type = type >= 1 && type <= 4 ? type : kRoundNone;
  data.round_num = RadioIndex(RoundNumRadios) == 0 ? 5 : 10;
  data.hach_data = HachData;
  return true;
}

void SetItemListSheet(TAdvStringGrid* grid, const TAccumulateItemList& list) {
  grid->CancelInplaceEdit();
  const int first = grid->FixedRows();
  ResetRowCount(grid, list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    grid->SetCells(1, first + i, list.Symbols.value(i));
    grid->SetCells(2, first + i, list.Names.value(i));
  }
}

void GetItemListSheet(TAdvStringGrid* grid, TAccumulateItemList& list) {
  grid->HideInplaceEdit();
  list.Names.clear();
  list.Symbols.clear();
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    const QString name = grid->Cells(2, row);
    if (name.isEmpty()) continue;
    list.Add(name, grid->Cells(1, row));
  }
}

bool SelectionHasFixedRow(QObject* control, const QString& tail) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) return false;
  const TGridRect selection = grid->Selection();
  for (int row = selection.Top; row <= selection.Bottom; ++row) {
    if (!grid->IsCellFixed(1, row)) continue;
    ShowPlatformMessage(u"固定セル中"_s + tail, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return true;
  }
  return false;
}

void TAccumulateSettingDialog::BedAccumulateEditInsertRowExecute() {
  QWidget* control = FActions->ActiveControl();
  if (!control || !GetGridOfControl(control)) return;
  if (SelectionHasFixedRow(control, u"に行は挿入できません"_s)) return;
  FActions->RockSoilEditInsertRowExecute();
}

void TAccumulateSettingDialog::BedAccumulateEditDeleteRowExecute() {
  QWidget* control = FActions->ActiveControl();
  if (!control || !GetGridOfControl(control)) return;
  if (SelectionHasFixedRow(control, u"の行は削除できません"_s)) return;
  FActions->RockSoilEditDeleteRowExecute();
}

void TAccumulateSettingDialog::StandardCheckClick() {
  if (StandardCheck->isChecked()) {
    ShowPlatformMessage(u"標準歩掛の項目を設定します"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
    TBedAccumulateSettingData standard;
    standard.Clear(true);
    ShowLists(standard);
  }
  for (int i = 0; i < 5; ++i) Sheet(i)->viewport()->update();
}

void TAccumulateSettingDialog::mStandardClick() {
  if (ShowPlatformMessage(u"標準設定に戻します"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  TBedAccumulateSettingData standard;
  standard.Clear(true);
  SetSettingData(standard);
}

void TAccumulateSettingDialog::mfLoadClick() {
  QString fileName;
  if (!ExecuteSelectBoringLogSettingDialog(fileName)) return;
  TBedAccumulateSettingData loaded;
  if (!loaded.ReadTitle(fileName)) {
    ShowPlatformMessage(u"読み込みに失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return;
  }
  SetSettingData(loaded);
}

void TAccumulateSettingDialog::msSaveAsClick() {
  TBedAccumulateSettingData setting;
  GetSettingData(setting);
  ExecuteAddBoringLogSettingDialog(&setting);
}

// A file that is no hatch set is reported; the loader leaves the set as it was.
void TAccumulateSettingDialog::mfLoadHachClick() {
  if (!OpenHachDialog->Execute()) return;
  const QString path = OpenHachDialog->FileName;
  if (!HachData.LoadFromFile(path))
    ShowPlatformMessage(path + u"の読み込みに失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
}

void TAccumulateSettingDialog::mfApplyCloseClick() {
  Applied = true;
  accept();
}

void TAccumulateSettingDialog::mfCancelCloseClick() {
  Applied = false;
  reject();
}

bool ShowAccumulateSettingDialog(TBedAccumulateSettingData& data) {
  TAccumulateSettingDialog dialog(QApplication::activeWindow());
  dialog.SetSettingData(data);
  RunModalDialog(dialog, TAccumulateSettingDialog::ModalHook);
  if (dialog.Applied) dialog.GetSettingData(data);
  return dialog.Applied;
}
