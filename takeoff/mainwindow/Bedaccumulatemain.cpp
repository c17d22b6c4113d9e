/*
 * Builds and runs the main window of the takeoff tool: menus, one tab per boring, a basic-data
 * panel and six input sheets around a single document, SettingData. What the user types stays in
 * the controls until StoreBoring writes it to CurrentData, and ShowBoring goes the other way, so
 * saving, the outputs and a tab change store first. CurrentData points into SettingData.datas and
 * has to be taken again with TakeCurrentData when that list changes. Modified drives the title and
 * the questions asked before edits are dropped. The document is first filled when the window is
 * first shown, not in the constructor.
 */
#include "Bedaccumulatemain.h"

#include "Accumulateboringsumsheet.h"
#include "Accumulatedatafile.h"
#include "Accumulatelabotestsumsheet.h"
#include "Accumulatepreview.h"
#include "Accumulatesettingdlg.h"
#include "Accumulatesumsheet.h"
#include "AddBoringLogSettingDlg.h"
#include "Bedaccumulatemain_basic.h"
#include "Bedaccumulatemain_boring.h"
#include "Bedaccumulatemain_common.h"
#include "Bedaccumulatemain_labotest.h"
#include "Bedaccumulatemain_sampling.h"
#include "Bedaccumulatemain_sitetest.h"
#include "Bedaccumulatemain_soil.h"
#include "Bedaccumulatemain_spt.h"
#include "Bedaccumulatesettingfile.h"
#include "Boringhachstandard.h"
#include "Boringlistfrm.h"
#include "Boringlogsettinglistmanager.h"
#include "Edit_combo_undo.h"
#include "Modaldlgutil.h"
#include "SelectBoringLogSettingListDlg2.h"
#include "Sheeteditactions.h"
#include "Srdtoaccif.h"
#include "Varenadvstringgridhelper.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "Zrexeca.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace stratsum {

namespace {

const QString kSettingFilter = u"積算データ(*.vbalset)|*.vbalset|すべてのファイル(*.*)|*.*"_s;
// Limits the menu only; the history list itself may hold more files.
constexpr int kMaxHistoryItems = 19;

TAdvStringGrid* MakeGrid(QWidget* parent, const QString& name) {
  auto* grid = new TAdvStringGrid(parent);
  grid->setObjectName(name);
  return grid;
}

// Hands the new grid back through the reference and returns the page. The page's layout is a
// QVBoxLayout, which BuildControls relies on when it casts the laboratory page's layout to put the
// buttons above the grid.
QWidget* MakeGridPage(QTabWidget* pages, const QString& name, const QString& caption, TAdvStringGrid*& grid,
                      const QString& gridName) {
  auto* page = new QWidget(pages);
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  grid = MakeGrid(page, gridName);
  layout->addWidget(grid);
  pages->addTab(page, caption);
  return page;
}

// True for a box of the window's own (not a grid's in-place editor nor a combo box's line).
bool IsOwnBox(const QWidget* widget) {
  // The walk starts at the parent, so a combo box itself counts as the window's own while the line
  // edit inside it does not. Without this ResetUndo would record such a box twice.
  for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
    if (qobject_cast<const TAdvStringGrid*>(up) || qobject_cast<const QComboBox*>(up)) return false;
  return true;
}
}  // namespace

// BuildControls has to come first, because the steps after it fill panels and bind grids that it
// creates, and BuildMenus creates the EditActions used further down. No file is read here;
// FormShow does that.
TBedAccumulateForm::TBedAccumulateForm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), FSetting(std::make_unique<TBedAccumulateSetting>()), FArguments(arguments) {
  setObjectName(u"BedAccumulateForm"_s);
  setWindowTitle(u"数量整理ツール"_s);
  setFont(ModalDialogFont());
  resize(1008, 709);
  BuildControls();
  BuildBasicDataPanel(*this);
  BuildMenus();
  BuildSoilSheet(*this);
  // The fixed input grids; each hole sheet binds itself when it is built.
  BindSheetHandlers(*this, SoilSheet, SoilSheetPopupMenu);
  BindSheetHandlers(*this, SPTSheet, nullptr);
  BindSheetHandlers(*this, SiteTestSheet, TestPopupMenu);
  BindSheetHandlers(*this, SamplingSheet, BedAccumulatePopupMenu);
  BuildSamplingSheet(*this);
  BindSheetHandlers(*this, LaboTestSheet, nullptr);
  BuildLaboTestSheet(*this);
  SetUpBoringHoles(this);
  SetUpSptSheet(this);
  SetUpSiteTestSheet(this);

  // Limits the history to 30 entries. The two managers below work on this same UndoHistory, so box
  // edits and combo edits share one sequence.
  UndoHistory.SetMaxCount(30);
  EditActions->RockSoilEditRedo->setShortcut(QKeySequence(u"Shift+Ctrl+Z"_s));
  EditUndoManager = std::make_shared<TEditUndoManager>(&UndoHistory);
  ComboUndoManager = std::make_shared<TComboUndoManager>(&UndoHistory);
  GetBoringLogSettingListManager().Init(u"BedAccumulate"_s, u"setting_lists.vbalset"_s, u".basl"_s,
                                        u"ボーリング積算設定ファイル(*.basl)|*.basl"_s, &IsTakeoffSettingJson);
  // Starts with an emptied document; the standard hatch set and the tabs follow in ClearData when
  // the window is first shown.
  SettingData.Clear(true);
}

// Qt destroys the child widgets in the base class destructor, when this class's members are
// already gone. Handlers that reach into the form must therefore be taken off the grids while it
// is still whole.
TBedAccumulateForm::~TBedAccumulateForm() {
  for (TAdvStringGrid* grid : findChildren<TAdvStringGrid*>()) {
    // ResetUndo finds a grid's undo set through its Tag, and the sets are released below, so the
    // tag must not lead to one afterwards.
    grid->Tag = 0;
    grid->OnEnter = {};
    grid->OnExit = {};
    grid->OnSelectCell = {};
    grid->OnMouseMove = {};
    grid->OnCellValidate = {};
    grid->OnKeyDown = {};
  }
  // The basic-data boxes may still be told of a lost focus: the form's handlers are gone first.
  delete findChild<QObject*>(u"BasicBoxEvents"_s, Qt::FindDirectChildrenOnly);
  // The grids go after the form's members: their undo sets go now.
  for (const auto& entry : FSheetUndoSets) disconnect(entry.first, &QObject::destroyed, this, nullptr);
  // The links to the grids' destroyed signal are cut before this, so a grid that goes later does
  // not call back into a form whose map no longer exists.
  FSheetUndoSets.clear();
}

// Creates the widgets and file dialogs without any data. Children of a QSplitter take their place
// in the order they are created, so the order here decides what stands left or right and above or
// below.
void TBedAccumulateForm::BuildControls() {
  auto* central = new QWidget(this);
  central->setObjectName(u"BedAccumulateClient"_s);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  setCentralWidget(central);

  BedAccumulateStatusBar = new QStatusBar(this);
  BedAccumulateStatusBar->setObjectName(u"BedAccumulateStatusBar"_s);
  setStatusBar(BedAccumulateStatusBar);
  BedAccumulateStatusPanel0 = new QLabel(BedAccumulateStatusBar);
  BedAccumulateStatusPanel0->setObjectName(u"BedAccumulateStatusPanel0"_s);
  BedAccumulateStatusBar->addWidget(BedAccumulateStatusPanel0, 1);

  CommandPanel = new QWidget(central);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->hide();
  outer->addWidget(CommandPanel);

  BoringTabs = new TBoringTabBar(central);
  BoringTabs->setObjectName(u"BoringTabs"_s);
  // Set while currentChanged is still unconnected, so the placeholder tab does not start a store
  // and a refill of half-built controls.
  BoringTabs->SetTabs({u"空"_s});
  outer->addWidget(BoringTabs);

  DataSplitter = new QSplitter(Qt::Horizontal, central);
  DataSplitter->setObjectName(u"DataSplitter"_s);
  outer->addWidget(DataSplitter, 1);

  // Created before DataPanel and therefore the left part of the splitter.
  InfoPanel = new QWidget(DataSplitter);
  InfoPanel->setObjectName(u"InfoPanel"_s);
  InfoPanel->resize(644, InfoPanel->height());
  auto* info = new QVBoxLayout(InfoPanel);
  info->setContentsMargins(2, 2, 2, 2);
  BoringDataPanel = new QWidget(InfoPanel);
  BoringDataPanel->setObjectName(u"BoringDataPanel"_s);
  BoringDataPanel->setMinimumHeight(120);
  info->addWidget(BoringDataPanel);
  SoilsLabelPanel = new QLabel(u"層区分"_s, InfoPanel);
  SoilsLabelPanel->setObjectName(u"SoilsLabelPanel"_s);
  SoilsLabelPanel->setFrameShape(QFrame::Panel);
  SoilsLabelPanel->setFrameShadow(QFrame::Raised);
  info->addWidget(SoilsLabelPanel);
  SoilSheet = MakeGrid(InfoPanel, u"SoilSheet"_s);
  info->addWidget(SoilSheet, 1);

  DataPanel = new QWidget(DataSplitter);
  DataPanel->setObjectName(u"DataPanel"_s);
  auto* data = new QVBoxLayout(DataPanel);
  data->setContentsMargins(2, 2, 2, 2);
  TestsSplitter = new QSplitter(Qt::Vertical, DataPanel);
  TestsSplitter->setObjectName(u"TestsSplitter"_s);
  data->addWidget(TestsSplitter);
  // Created before the test pages, so the hole panels stand above them.
  BoringsPanel = new QWidget(TestsSplitter);
  BoringsPanel->setObjectName(u"BoringsPanel"_s);
  BoringsPanel->setMinimumHeight(120);
  TestsPageControl = new QTabWidget(TestsSplitter);
  TestsPageControl->setObjectName(u"TestsPageControl"_s);
  SPTTab = MakeGridPage(TestsPageControl, u"SPTTab"_s, u"標準貫入試験"_s, SPTSheet, u"SPTSheet"_s);
  SiteTestTab = MakeGridPage(TestsPageControl, u"SiteTestTab"_s, u"原位置試験"_s, SiteTestSheet, u"SiteTestSheet"_s);
  SamplingTab = MakeGridPage(TestsPageControl, u"SamplingTab"_s, u"サンプリング"_s, SamplingSheet, u"SamplingSheet"_s);
  LaboTestTab = MakeGridPage(TestsPageControl, u"LaboTestTab"_s, u"室内試験"_s, LaboTestSheet, u"LaboTestSheet"_s);
  auto* laboButtons = new QHBoxLayout;
  AddLaboTestButton = new QPushButton(u"試験名(正式名称)の追加"_s, LaboTestTab);
  AddLaboTestButton->setObjectName(u"AddLaboTestButton"_s);
  ParticleSizeSplitButton = new QPushButton(u"粒度試験仕分け"_s, LaboTestTab);
  ParticleSizeSplitButton->setObjectName(u"ParticleSizeSplitButton"_s);
  laboButtons->addWidget(AddLaboTestButton);
  laboButtons->addWidget(ParticleSizeSplitButton);
  laboButtons->addStretch(1);
  // Index 0 puts the button row above the grid that MakeGridPage has already added.
  static_cast<QVBoxLayout*>(LaboTestTab->layout())->insertLayout(0, laboButtons);
  // 644 and 364 add up to 1008, the width the constructor gives the window.
  DataSplitter->setSizes({644, 364});

  OpenSettingDialog = std::make_unique<TOpenDialog>(this);
  OpenSettingDialog->DefaultExt = u"vbalset"_s;
  OpenSettingDialog->Filter = kSettingFilter;
  SaveSettingDialog = std::make_unique<TSaveDialog>(this);
  SaveSettingDialog->DefaultExt = u"vbalset"_s;
  SaveSettingDialog->Filter = kSettingFilter;
  OpenHachDialog = std::make_unique<TOpenDialog>(this);
  OpenHachDialog->DefaultExt = u".vbhach"_s;
  OpenHachDialog->Filter = u"ハッチデータ(*.vbhach)|*.vbhach|すべてのファイル(*.*)|*.*"_s;
  OpenSrdDialog = std::make_unique<TOpenDialog>(this);
  OpenSrdDialog->DefaultExt = u"srd"_s;
  OpenSrdDialog->Filter = u"ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s;
  OpenSrdDialog->MultiSelect = true;
  OpenBoringDialog = std::make_unique<TOpenDialog>(this);
  OpenBoringDialog->DefaultExt = u"bdf"_s;
  OpenBoringDialog->Filter =
      u"ボーリング交換ファイル(*.bdf;*.xml)|*.bdf;*.xml|ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s;

  // The signal comes when the bar already has its new index. BoringTabsChanging therefore goes by
  // FShownTab to find the record being left, and must run before BoringTabsChange, which
  // overwrites both FShownTab and the controls.
  connect(BoringTabs, &TBoringTabBar::currentChanged, this, [this](int) {
    BoringTabsChanging();
    BoringTabsChange();
  });
}

// Creates the edit actions, then the five menus, then their items in the order shown. Each item's
// QAction is kept in a member of the form, so that later code can enable or hide it.
void TBedAccumulateForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(u"BedAccumulateMainMenu"_s);
  // Keeps the menu bar inside the window on platforms that would move it to the system's own bar.
  bar->setNativeMenuBar(false);
  EditActions = new TSheetEditActions(this, GridCommon);
  // Gives the shared sheet actions object names of this window, so that a search by name finds
  // them here.
  for (auto [action, name] : {std::pair{EditActions->RockSoilEditDelete, "BedAccumulateEditDelete"},
                              std::pair{EditActions->RockSoilEditCut, "BedAccumulateEditCut"},
                              std::pair{EditActions->RockSoilEditCopy, "BedAccumulateEditCopy"},
                              std::pair{EditActions->RockSoilEditPaste, "BedAccumulateEditPaste"},
                              std::pair{EditActions->RockSoilEditUndo, "BedAccumulateEditUndo"},
                              std::pair{EditActions->RockSoilEditRedo, "BedAccumulateEditRedo"},
                              std::pair{EditActions->RockSoilEditInsertRow, "BedAccumulateEditInsertRow"},
                              std::pair{EditActions->RockSoilEditDeleteRow, "BedAccumulateEditDeleteRow"}})
    action->setObjectName(QString::fromLatin1(name));

  // One table of the menus: menu, item name, caption, shortcut, handler.
  struct TItem {
    QMenu* Menu;
    // Address of the form's member that receives the new action.
    QAction** Item;
    const char* Name;
    QString Caption;
    QKeySequence Shortcut;
    void (TBedAccumulateForm::*Handler)();
  };
  mFile = bar->addMenu(u"ファイル(&F)"_s);
  mEdit = bar->addMenu(u"編集(&E)"_s);
  mOutput = bar->addMenu(u"出力(&O)"_s);
  mSetting = bar->addMenu(u"設定(&S)"_s);
  mHelp = bar->addMenu(u"ヘルプ(&H)"_s);
  mFile->setObjectName(u"mFile"_s);
  mEdit->setObjectName(u"mEdit"_s);
  mOutput->setObjectName(u"mOutput"_s);
  mSetting->setObjectName(u"mSetting"_s);
  mHelp->setObjectName(u"mHelp"_s);

  // The handler is copied into the lambda because the TItem is a temporary that is gone when the
  // call ends, while the connection lives on.
  const auto add = [this](const TItem& item) {
    QAction* action = item.Menu->addAction(item.Caption);
    action->setObjectName(QString::fromLatin1(item.Name));
    if (!item.Shortcut.isEmpty()) action->setShortcut(item.Shortcut);
    connect(action, &QAction::triggered, this, [this, handler = item.Handler] { (this->*handler)(); });
    *item.Item = action;
  };
  add({mFile, &mfNew, "mfNew", u"新規作成(&N)"_s, {}, &TBedAccumulateForm::mfNewClick});
  add({mFile, &mfOpen, "mfOpen", u"開く(&O)"_s, QKeySequence(Qt::CTRL | Qt::Key_O), &TBedAccumulateForm::mfOpenClick});
  add({mFile, &mfSave, "mfSave", u"上書き保存(&S)"_s, QKeySequence(Qt::CTRL | Qt::Key_S), &TBedAccumulateForm::mfSaveClick});
  add({mFile, &mfSaveAs, "mfSaveAs", u"名前をつけて保存(&R)"_s, {}, &TBedAccumulateForm::mfSaveAsClick});
  mfHists = mFile->addMenu(u"最近使用したファイル(&H)..."_s);
  mfHists->setObjectName(u"mfHists"_s);
  // Stays disabled until AddFileHistory finds at least one file to list.
  mfHists->setEnabled(false);
  mFile->addSeparator();
  add({mFile, &mfSelectBoring, "mfSelectBoring", u"ボーリングリスト(&B)"_s, {}, &TBedAccumulateForm::mfSelectBoringClick});
  mFile->addSeparator();
  add({mFile, &mfLoadFromList, "mfLoadFromList", u"設定の読み込み(&W)"_s, {}, &TBedAccumulateForm::mfLoadFromListClick});
  add({mFile, &mfSaveToList, "mfSaveToList", u"現在の設定を保存(&Y)"_s, {}, &TBedAccumulateForm::mfSaveToListClick});
  mFile->addSeparator();
  mfImport = mFile->addMenu(u"インポート(&I)"_s);
  mfImport->setObjectName(u"mfImport"_s);
  add({mfImport, &mfiImportFromSrd, "mfiImportFromSrd", u"ボーリング日報データをインポート(&S)"_s, {},
       &TBedAccumulateForm::mfiImportFromSrdClick});
  mFile->addSeparator();
  add({mFile, &mfSelectHach, "mfSelectHach", u"ハッチセットの読み込み(&H)"_s, {}, &TBedAccumulateForm::mfSelectHachClick});
  // The item exists but is hidden; add has already stored the pointer used here.
  mfSelectHach->setVisible(false);
  mFile->addSeparator();
  add({mFile, &mfClose, "mfClose", u"終了(&X)"_s, {}, &TBedAccumulateForm::mfCloseClick});

  BuildEditActions(*this);

  add({mOutput, &moSheet, "moSheet", u"数量総括表(&S)"_s, {}, &TBedAccumulateForm::moSheetClick});
  add({mOutput, &moPreview, "moPreview", u"ボーリング毎の数量計算図(&P)"_s, {}, &TBedAccumulateForm::moPreviewClick});
  add({mOutput, &moSpecificationSheet, "moSpecificationSheet", u"ボーリング毎の数量計算表(&C)"_s, {},
       &TBedAccumulateForm::moSpecificationSheetClick});
  add({mOutput, &moLaboTest, "moLaboTest", u"ボーリング毎の室内試験数量表(&L)"_s, {}, &TBedAccumulateForm::moLaboTestClick});
  add({mSetting, &meResetHach, "meResetHach", u"標準のハッチセットに戻す(&H)"_s, {}, &TBedAccumulateForm::meResetHachClick});
  meResetHach->setVisible(false);
  add({mSetting, &msSetup, "msSetup", u"設定(&V)"_s, {}, &TBedAccumulateForm::msSetupClick});
  add({mHelp, &mhManual, "mhManual", u"マニュアル(&M)"_s, {}, &TBedAccumulateForm::mhManualClick});
}

// --- title, modified mark, the document and the tabs ---

void TBedAccumulateForm::UpdateCaption() {
  // An unnamed document with edits reads 積算ツール - <新規作成> *変更あり*, a saved one shows its file name in
  // square brackets without the mark.
  QString caption = u"積算ツール - "_s;
  caption += SettingData.file_name.isEmpty() ? u"<新規作成>"_s : u'[' + SettingData.file_name + u']';
  if (Modified) caption += u" *変更あり*"_s;
  setWindowTitle(caption);
}

// Code that changes the document goes through here rather than setting the flag alone, so that the
// title shows the mark at once.
void TBedAccumulateForm::SetModified() {
  Modified = true;
  UpdateCaption();
}

QString TBedAccumulateForm::BoringTabCaption(const TAccumulateData& data) {
  if (!data.boring.isEmpty()) return data.boring;
  const QString name = AccumulateFileNamePart(data.org_file);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? name : name.left(dot);
}

// Pairs the current tab with its record. An empty document still has one placeholder tab, so index
// 0 can lie beyond the end of datas, and CurrentData is then null. Call it after any change of
// datas: an earlier pointer may refer to an element that has moved or gone.
void TBedAccumulateForm::TakeCurrentData() {
  const int index = BoringTabs->currentIndex();
  CurrentData = index >= 0 && index < static_cast<int>(SettingData.datas.size())
                    ? &SettingData.datas[static_cast<std::size_t>(index)]
                    : nullptr;
  FShownTab = index;
}

void TBedAccumulateForm::SetBoringTabCaptions(const QStringList& captions) { BoringTabs->SetTabs(captions); }

// Empties the document and the window. Between Clear and TakeCurrentData the old CurrentData must
// not be used, so nothing is stored on the way. Modified is left to the callers, which reset it
// themselves.
void TBedAccumulateForm::ClearData() {
  SetBoringTabCaptions({u"空白"_s});
  SettingData.Clear(true);
  LoadStandardHach();
  TakeCurrentData();
  ShowBoring();
  TestsPageControl->setCurrentIndex(0);
}

void TBedAccumulateForm::LoadStandardHach() {
  // The file is prepared before the set is loaded; a failed load is reported and the caller goes
  // on.
  PrepareStandardHachFile(false, true);
  if (!SettingData.hach_data.LoadStandard(false))
    ShowPlatformMessage(u"標準ハッチの読み込みに失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
}

// Drops the history and records the present contents of the grids, boxes and combo boxes as the
// state undo returns to. It has to run after the controls are filled, or the first undo would
// bring back the contents from before.
void TBedAccumulateForm::ResetUndo() {
  UndoHistory.Clear();
  for (QWidget* widget : findChildren<QWidget*>()) {
    if (auto* grid = qobject_cast<TAdvStringGrid*>(widget)) {
      // Grids without an undo set give null and are passed over.
      if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag)) set->Record(grid);
    } else if (qobject_cast<QLineEdit*>(widget) && IsOwnBox(widget)) {
      EditUndoManager->PushText(widget);
    } else if (qobject_cast<QComboBox*>(widget) && IsOwnBox(widget)) {
      ComboUndoManager->PushText(widget);
    }
  }
}

// The basic-data panel, then the six input sheets from CurrentData (null: empty controls),
// then the undo baseline.
void TBedAccumulateForm::ShowBoring() {
  ShowBasicData(*this);
  ShowBoringSheets();
  // Comes last so that the baseline is the boring just shown; undo cannot then bring another
  // boring's values into these controls.
  ResetUndo();
}

// The sheets' fills in their order; also the refill after the settings dialog, which leaves the
// basic-data panel and the undo baselines alone. Each sheet binds its undo set as it fills.
void TBedAccumulateForm::ShowBoringSheets() {
  // 1. the layer sheet
  ShowSoilSheet(*this, CurrentData, false);
  // 2. the hole panels
  ShowBoringHoles(this, CurrentData);
  // 3. the SPT sheet
  FillSptSheet(CurrentData);
  // 4. the site-test sheet
  ShowSiteTestSheet(this, CurrentData, false);
  // 5. the sampling sheet
  ShowSamplingSheet(*this, CurrentData, false);
  // 6. the laboratory-test sheet
  ShowLaboTestSheet(*this, CurrentData);
}

// The basic-data panel into CurrentData first; after the drop-down editor is closed the sheets
// store themselves, then the tests in use are collected again. Modified is left as it is.
void TBedAccumulateForm::StoreBoring() {
  // Without a record, as with the placeholder tab, there is nowhere to store to, so callers need
  // no check of their own.
  if (!CurrentData) return;
  StoreBasicData(*this);
  HideGridCombo(this);
  // 1. the layer sheet
  StoreSoilSheet(*this, *CurrentData);
  // 2. the hole panels
  StoreBoringHoles(this, *CurrentData);
  // 3. the SPT sheet
  StoreSptSheet(*CurrentData);
  // 4. the site-test sheet
  StoreSiteTestSheet(this, *CurrentData);
  // 5. the sampling sheet
  StoreSamplingSheet(*this, *CurrentData);
  // 6. the laboratory-test sheet
  StoreLaboTestSheet(*this, *CurrentData);
  // The sheets may have changed which tests occur, so the list is collected only after the last of
  // them is stored.
  SettingData.CollectLaboTests();
}

// Run after the list of borings was replaced or edited. It refills the controls from the records
// and stores nothing, since the controls may still show a record that is no longer in the list.
void TBedAccumulateForm::RebuildBoringTabs() {
  QStringList captions;
  captions.reserve(static_cast<qsizetype>(SettingData.datas.size()));
  for (const TAccumulateData& data : SettingData.datas) captions.append(BoringTabCaption(data));
  // Keeps one tab even for an empty document; TakeCurrentData then finds no record, and the sheets
  // are shown empty.
  if (captions.isEmpty()) captions.append(u"空白"_s);
  SetBoringTabCaptions(captions);
  TakeCurrentData();
  ShowBoring();
}

void TBedAccumulateForm::BoringTabsChanging() {
  // The controls still show the record of the tab being left.
  if (FShownTab >= 0 && FShownTab < static_cast<int>(SettingData.datas.size()))
    CurrentData = &SettingData.datas[static_cast<std::size_t>(FShownTab)];
  // CurrentData was pointed back at the record being left, so the typed values go there and not to
  // the newly chosen one.
  StoreBoring();
}

// Second half of a tab change: moves CurrentData and FShownTab to the new tab, then refills the
// controls.
void TBedAccumulateForm::BoringTabsChange() {
  TakeCurrentData();
  ShowBoring();
}

// Returns false with the reason already shown. A true result may still come with warnings about
// values that were read differently from the file.
bool TBedAccumulateForm::OpenFile(const QString& path) {
  // The file is read before anything is cleared: one that cannot be read leaves the window,
  // its tabs and its document as they were. The document itself is then read as clearing
  // leaves it, so that an opened file gives what it always gave.
  TBedAccumulateSettingData probe(SettingData);
  // Leaves only messages of this read, because the failure text below quotes the first error
  // recorded.
  ClearErrors();
  const bool readable = probe.ReadJson(path);
  if (readable) {
    Modified = false;
    ClearData();
    ResetUndo();
    // What the second read records is told once, after it.
    ClearErrors();
  }
  // The short circuit keeps an unreadable file from being read into SettingData at all.
  if (!readable || !SettingData.ReadJson(path)) {
    ShowPlatformMessage(WithFirstErrorReason(u"ファイルの読み込みに失敗しました"_s), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
    // Only a file that went away between the two reads finds the window cleared: it then holds
    // an empty, unnamed document.
    if (readable) {
      SettingData.file_name.clear();
      UpdateCaption();
    }
    return false;
  }
  // Set before AddFileHistory, which refreshes the title from it.
  SettingData.file_name = path;
  AddFileHistory(path);
  // The scaffold list has to match the lists just read before RebuildBoringTabs shows the basic
  // data.
  UpdateBaseCombo(*this);
  RebuildBoringTabs();
  SettingData.CollectLaboTests();
  // Values the reader took otherwise than the file gives them, one line each.
  QStringList notes;
  for (int i = 0; i < GetWarningCount(); ++i) notes << GetWarning(i).Message;
  if (!notes.isEmpty()) ShowPlatformMessage(notes.join(u'\n'), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
  return true;
}

// Stores the controls first, since the file is written from SettingData alone. On failure Modified
// stays set, so closing still asks. The path is not put into file_name here; mfSaveAsClick does
// that before it calls.
bool TBedAccumulateForm::SaveFile(const QString& path) {
  StoreBoring();
  ClearErrors();
  if (!SettingData.WriteJson(path)) {
    ShowPlatformMessage(WithFirstErrorReason(u"ファイルの保存に失敗しました"_s), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
    return false;
  }
  Modified = false;
  UpdateCaption();
  return true;
}

// Puts the path at the head of the history and rebuilds the submenu. With an empty path the
// history file is not written; the call then serves to refresh the menu and the title.
void TBedAccumulateForm::AddFileHistory(const QString& path) {
  FileHistory.SetCurrentFile(path);
  if (!path.isEmpty()) FileHistory.SaveToFile(GetHistoryFilePath());
  // The clicked item may be among the old ones, still in its triggered signal: they go later.
  for (QAction* old : mfHists->actions()) {
    mfHists->removeAction(old);
    // The old item lives on until the event loop deletes it. Without its name, a search for
    // mfHist0 finds the new item only.
    old->setObjectName(QString());
    old->deleteLater();
  }
  UpdateCaption();
  mfHists->setEnabled(!FileHistory.Files.isEmpty());
  // With 25 files in the history the menu shows the first 19.
  const int count = std::min(static_cast<int>(FileHistory.Files.size()), kMaxHistoryItems);
  for (int i = 0; i < count; ++i) {
    QAction* item = mfHists->addAction(FileHistory.Files[i]);
    item->setObjectName(u"mfHist"_s + QString::number(i));
    // The position in FileHistory.Files, which mfHistsClick reads back. It holds only until the
    // list changes, and the whole menu is rebuilt then.
    item->setProperty("Tag", i);
    connect(item, &QAction::triggered, this, [this, item] { mfHistsClick(item); });
  }
}

// --- life of the window ---

void TBedAccumulateForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Qt sends a show event each time the window appears again, for instance after being hidden; the
  // start-up work must run once, or it would clear the document.
  if (FShown) return;
  FShown = true;
  FormShow();
}

// Start-up in a fixed order: hatch file, stored settings, file history, empty document, then the
// file named on the command line. If the hatch file cannot be prepared, none of the rest happens.
void TBedAccumulateForm::FormShow() {
  if (!PrepareStandardHachFile(false, false)) return;
  FSetting->Load(this, SettingData);
  FileHistory.LoadFromFile(GetHistoryFilePath());
  AddFileHistory(QString());
  ClearData();
  if (FArguments.isEmpty()) return;
  // Only the first argument is used. It must be an existing file with the extension vbalset in
  // either case, so A.VBALSET is accepted.
  const QString path = FArguments.first();
  if (!QFileInfo(path).isFile()) {
    ShowPlatformMessage(u"コマンドラインパラメータは実在するファイル名のみです"_s, QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
  } else if (QFileInfo(path).suffix().toLower() != u"vbalset") {
    ShowPlatformMessage(u"コマンドラインパラメータに読み込み可能なファイル名を指定してください"_s, QString(),
                        TZrMsgButtons::Ok, TZrMsgIcon::Error);
  } else if (!OpenFile(path)) {
    ShowPlatformMessage(WithFirstErrorReason(u"設定の読み込みに失敗しました"_s), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
  }
}

// The close box asks about unsaved edits as "終了(&X)" does, once; the settings are written
// at every close.
bool TBedAccumulateForm::FormCloseQuery() {
  // Written before the question, so the settings are saved even when the user then decides to
  // stay.
  FSetting->Save(this, SettingData);
  // FCloseAsked tells that the menu command has already asked; any answer but Yes keeps the window
  // open.
  if (Modified && !FCloseAsked &&
      ShowPlatformMessage(u"現在編集中のデータを廃棄して終了しますか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return false;
  return true;
}

void TBedAccumulateForm::closeEvent(QCloseEvent* event) {
  const bool canClose = FormCloseQuery();
  // Reset whatever the outcome, so that one confirmed question does not silence the next close.
  FCloseAsked = false;
  if (canClose)
    event->accept();
  else
    event->ignore();
}

// --- the file menu ---

void TBedAccumulateForm::mfNewClick() {
  if (Modified && ShowPlatformMessage(u"現在編集中のデータを廃棄して新規に作成しますか?"_s, QString(),
                                      TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  Modified = false;
  // Cleared before AddFileHistory, whose title refresh would otherwise still show the old name.
  SettingData.file_name.clear();
  AddFileHistory(QString());
  ClearData();
  ResetUndo();
  UpdateBaseCombo(*this);
  if (ShowBoringListForm(&SettingData)) RebuildBoringTabs();
}

void TBedAccumulateForm::mfOpenClick() {
  if (Modified && ShowPlatformMessage(u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s, QString(),
                                      TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  if (!OpenSettingDialog->Execute()) return;
  // The result needs no check, as OpenFile reports failures itself.
  OpenFile(OpenSettingDialog->FileName);
}

void TBedAccumulateForm::mfHistsClick(QAction* item) {
  // A missing item gives -1 and is turned away by the range check, as is a position beyond the
  // present list.
  const int index = item ? item->property("Tag").toInt() : -1;
  if (index < 0 || index >= FileHistory.Files.size()) return;
  if (Modified && ShowPlatformMessage(u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s, QString(),
                                      TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  // A copy: opening moves the file to the head of the very list the name is taken from.
  const QString path = FileHistory.Files[index];
  OpenFile(path);
}

// A document without a name has no path to write to and goes through the save-as dialog.
void TBedAccumulateForm::mfSaveClick() {
  if (SettingData.file_name.isEmpty())
    mfSaveAsClick();
  else
    SaveFile(SettingData.file_name);
}

void TBedAccumulateForm::mfSaveAsClick() {
  // The dialog starts in the document's folder with its file name.
  if (!SettingData.file_name.isEmpty())
    SaveSettingDialog->FileName = SettingData.file_name;
  else
    SaveSettingDialog->FileName.clear();
  // Cancelling leaves the name, the file and the Modified mark untouched.
  if (!SaveSettingDialog->Execute()) return;
  // The file records its own path: the new name goes in before the write and back out when
  // the write fails.
  const QString path = SaveSettingDialog->FileName;
  const QString previous = SettingData.file_name;
  SettingData.file_name = path;
  if (!SaveFile(path)) {
    SettingData.file_name = previous;
    UpdateCaption();
    return;
  }
  // Only a file that was written enters the history; the call also shows the new name in the
  // title.
  AddFileHistory(path);
}

// A false result means there is nothing to take over, so tabs and controls stay as they are.
void TBedAccumulateForm::mfSelectBoringClick() {
  if (ShowBoringListForm(&SettingData)) RebuildBoringTabs();
}

// The unsaved mark goes only when the setting was read: after a failed read the edits are
// still asked about.
void TBedAccumulateForm::mfLoadFromListClick() {
  QString path;
  if (!ExecuteSelectBoringLogSettingDialog2(path)) return;
  ResetUndo();
  ClearErrors();
  if (SettingData.ReadTitle(path)) {
    UpdateBaseCombo(*this);
    Modified = false;
    // The document no longer stands for the file it was opened from, so the next save asks for a
    // name instead of overwriting that file.
    SettingData.file_name.clear();
  } else {
    ShowPlatformMessage(WithFirstErrorReason(u"設定の読み込みに失敗しました"_s), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
  }
  UpdateCaption();
}

void TBedAccumulateForm::mfSaveToListClick() { ExecuteAddBoringLogSettingDialog(&SettingData); }

void TBedAccumulateForm::mfCloseClick() {
  if (Modified && ShowPlatformMessage(u"現在編集中のデータを廃棄して終了しますか?"_s, QString(),
                                      TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  // Must be set before close, which runs closeEvent at once; the user would otherwise be asked the
  // same question twice.
  FCloseAsked = true;
  close();
}

// --- outputs, settings, hatch sets, manual ---

bool TBedAccumulateForm::HasCurrentBoring() {
  if (CurrentData) return true;
  ShowPlatformMessage(u"データが設定されていません"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
  return false;
}

void TBedAccumulateForm::moSheetClick() {
  if (!HasCurrentBoring()) return;
  // The summary works from SettingData, so values still in the controls would be missing without
  // this.
  StoreBoring();
  ShowAccumulateSum(&SettingData, this);
}

void TBedAccumulateForm::moPreviewClick() {
  if (!HasCurrentBoring()) return;
  StoreBoring();
  // The index chooses the boring, and HasCurrentBoring has just established that it names a
  // record.
  ShowAccumulatePreview(&SettingData, BoringTabs->currentIndex(), this);
}

void TBedAccumulateForm::moSpecificationSheetClick() {
  if (!HasCurrentBoring()) return;
  StoreBoring();
  ShowAccumulateBoringSum(&SettingData, BoringTabs->currentIndex(), this);
}

void TBedAccumulateForm::moLaboTestClick() {
  if (!HasCurrentBoring()) return;
  // Storing also collects the tests in use again, so the table sees tests entered a moment ago.
  StoreBoring();
  ShowAccumulateLaboTestSum(this, &SettingData, BoringTabs->currentIndex());
}

// The scaffold list and the sheets' pick lists follow the new item lists; the basic-data
// panel's texts and the undo baselines are left alone. The sheets are stored first, so that
// refilling them keeps what was typed since the boring was shown.
void TBedAccumulateForm::msSetupClick() {
  StoreBoring();
  // On cancel the values stored above stay in the document; the sheets are not refilled and no
  // mark is set.
  if (!ShowAccumulateSettingDialog(SettingData)) return;
  UpdateBaseCombo(*this);
  ShowBoringSheets();
  SetModified();
}

// A file that is no hatch set is reported and marks nothing; the loader keeps the set.
void TBedAccumulateForm::mfSelectHachClick() {
  if (!OpenHachDialog->Execute()) return;
  const QString path = OpenHachDialog->FileName;
  if (!SettingData.hach_data.LoadFromFile(path)) {
    ShowPlatformMessage(path + u"の読み込みに失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return;
  }
  // The hatch set belongs to the document, so changing it counts as an edit.
  SetModified();
}

void TBedAccumulateForm::meResetHachClick() {
  if (ShowPlatformMessage(u"標準ハッチセットに変更しますか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  PrepareStandardHachFile(false, true);
  SettingData.hach_data.LoadStandard(false);
  SetModified();
}

void TBedAccumulateForm::mhManualClick() { ExecManual(u"ZV数量計算ツール マニュアル.pdf"_s); }

// --- the site daily report import ---

void TBedAccumulateForm::mfiImportFromSrdClick() {
  if (!HasCurrentBoring()) return;
  OpenSrdDialog->MultiSelect = true;
  if (!OpenSrdDialog->Execute()) return;
  // The first entry of the list is used; FileName stands in when the list is empty.
  const QString path = OpenSrdDialog->Files.isEmpty() ? OpenSrdDialog->FileName : OpenSrdDialog->Files.first();
  // The first hole is the boring itself, so only a second one means that there are others to lose.
  if ((CurrentData->borings.size() > 1 || !CurrentData->site_tests.empty() || !CurrentData->samplings.empty()) &&
      ShowPlatformMessage(u"インポートすると現在設定されている以下のデータは廃棄されます\n別孔・原位置試験・試料採取"_s,
                          QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  StoreBoring();
  // The import works on a copy made after storing, so a failed one leaves the record with what the
  // user typed.
  TAccumulateData copy = *CurrentData;
  if (!ImportSiteReportTakeoff(path, copy)) {
    ShowPlatformMessage(u"インポートに失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return;
  }
  *CurrentData = std::move(copy);
  ShowPlatformMessage(u"インポートしました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
  // The controls still show the values from before the import, and the next StoreBoring would
  // write them over the imported ones without this refill.
  ShowBoring();
}

}  // namespace stratsum
