// The main window: its components, the menus, the first show and the close query, the caption
// and the modification state, the tab family and the recent files.

#include "Bedmanagermain.h"

#include "Bedmanagermain_io.h"
#include "Bedmanagermaplink.h"
#include "Bedmanagersetting.h"
#include "Cnbedmanagermain.h"
#include "Sheeteditactions.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "ZrMessage.h"
#include "ZrWindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

// Builds the main window in code and keeps its state. The constructor makes the common info panel,
// the pages and the menus in that order, then binds them, because each step uses widgets made by
// the one before; FormShow later loads the lists and settings, once only. A table with one row of
// member functions per tab drives the reset, the showing of a project, the modification check and
// the clearing of the marks. FModified gathers the tabs' marks and the caption shows it together
// with the last file. Page changes go through one handler that picks its method by page index.
void TBedManagerModifyMessenger::Notify() {
  // Once the window is marked, later notices end here, so the caption is rebuilt at the first
  // change only; ClearModified opens the way for the next one.
  if (!Form || Form->FModified) return;
  Form->FModified = true;
  Form->UpdateCaption();
}

namespace {

// One entry of the standard list; the kind and the version together identify it, as neither does
// alone.
struct TStandardItem {
  const char16_t* Text;
  int AgencyKind;
  int Version;
};

// The position in this table is also the item index of StandardCombo, so a row inserted in the
// middle shifts the meaning of the indexes after it, including the default 4 set in
// BuildCommonInfoPanel. Version 400 stands at index 4 with kind 2 and at index 9 with kind 3.
const TStandardItem kStandardItems[] = {
    {u"<国交省>「地質調査資料整理要領(案)」H1407版", 2, 200},
    {u"<国交省>「地質調査資料整理要領(案)」H1507版", 2, 201},
    {u"<国交省>「地質・土質調査成果電子納品要領(案)」H1606版", 2, 210},
    {u"<国交省>「地質・土質調査成果電子納品要領(案)」H2012版", 2, 300},
    {u"<国交省>「地質・土質調査成果電子納品要領」H2810月版", 2, 400},
    {u"<農水省>「地質調査資料整理要領(案)」H1504月版", 3, 200},
    {u"<農水省>「地質調査資料整理要領(案)」H1604月版", 3, 201},
    {u"<農水省>「地質・土質調査成果電子納品要領(案)」H1704月版", 3, 210},
    {u"<農水省>「地質・土質調査成果電子納品要領(案)」H2403月版", 3, 300},
    {u"<農水省>「地質・土質調査成果電子納品要領(案)」H3103月版", 3, 400},
};

// A line edit with its label and text hint.
QLineEdit* MakeEdit(QWidget* parent, QBoxLayout* layout, const char16_t* name, const QString& label,
                    const QString& placeholder, const QString& hint) {
  // An empty label adds no widget at all, so the layout gets one item instead of two.
  if (!label.isEmpty()) layout->addWidget(new QLabel(label, parent));
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromUtf16(name));
  edit->setPlaceholderText(placeholder);
  edit->setToolTip(hint);
  // Stretch 1 gives the edit the spare width of the row while the label keeps its own size.
  layout->addWidget(edit, 1);
  return edit;
}

// Works like MakeEdit, but leaves the combo without items; the caller fills it.
QComboBox* MakeCombo(QWidget* parent, QBoxLayout* layout, const char16_t* name, const QString& label, bool editable) {
  if (!label.isEmpty()) layout->addWidget(new QLabel(label, parent));
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromUtf16(name));
  // Only an editable combo has a line edit, so a caller that uses lineEdit() must pass true here.
  combo->setEditable(editable);
  layout->addWidget(combo, 1);
  return combo;
}

// The panel comes without a layout; the caller installs one by passing the panel to the layout's
// constructor.
QWidget* MakePanel(QWidget* parent, const char16_t* name) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QString::fromUtf16(name));
  return panel;
}

}  // namespace

// A Yes/No question; true for Yes.
static bool AskYes(const QString& text) {
  // Any answer other than Yes counts as No, so callers do nothing unless the user agrees plainly.
  return ShowPlatformMessage(text, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes;
}

// Takes a combo index as it is: -1, the index of a combo with no selection, gives 0, and so does
// 10, one past the table. Index 3 gives 300.
int StandardItemVersion(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kStandardItems)) ? kStandardItems[index].Version : 0;
}

// Same range check as StandardItemVersion; an index outside the table gives an empty string.
QString StandardItemText(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kStandardItems)) ? QString::fromUtf16(kStandardItems[index].Text)
                                                                           : QString();
}

// Outside the table the result is -1, not 0 as for the version. Index 7 gives 3.
int StandardItemAgencyKind(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kStandardItems)) ? kStandardItems[index].AgencyKind : -1;
}

// --- construction ---

TBedManagerMainForm::TBedManagerMainForm(const QStringList& arguments, const QString& settingPath, QWidget* owner)
    : QMainWindow(owner),
      FArguments(arguments),
      FSettingPath(settingPath.isEmpty() ? GetBedManagerSettingPath() : settingPath) {
  setObjectName(u"BedManagerMainForm"_s);
  setWindowTitle(u"ボーリング管理"_s);
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Must come before BuildPages, which binds the edits and combos of this panel along with those
  // of the pages.
  BuildCommonInfoPanel();
  column->addWidget(CommonInfoPanel);
  BuildPages();
  column->addWidget(InfoPageControl, 1);
  setCentralWidget(central);

  // Made before the resize below, which needs its height hint.
  BedManagerStatusBar = new QStatusBar(this);
  BedManagerStatusBar->setObjectName(u"BedManagerStatusBar"_s);
  StatusPanel0 = new QLabel(BedManagerStatusBar);
  StatusPanel0->setMinimumWidth(50);
  BedManagerStatusBar->addWidget(StatusPanel0);
  setStatusBar(BedManagerStatusBar);

  // Needs the grids from BuildPages, as each of them gets a popup menu here.
  BuildMenus();
  BindCommonInfoPanel();
  BindBasicInfoSheet();
  BindCoodinateSheet();
  BindLocalCoodinateSheet();
  BindDrillingSheet();
  BindCompanySheet();
  BindMachineSheet();
  // 668 is the height left for the content: the hints of the menu bar and the status bar are added
  // on top. With hints of 22 and 20 the window is 710 high.
  resize(1118, 668 + menuBar()->sizeHint().height() + BedManagerStatusBar->sizeHint().height());

  // Steps 2 to 6 of the construction: the flags, the settings' defaults, the redo key, the
  // first page, the settings file.
  FModified = false;
  // Cleared after the widgets are built and bound, so that a mark set on the way does not make a
  // new window look changed.
  FModifyMessenger.Changed = false;
  // Has to follow BuildMenus, which empties this shortcut.
  BedManagerRedo->setShortcut(QKeySequence(u"Shift+Ctrl+Z"_s));
  // The first page added is already current, so this normally changes nothing and runs no page
  // handler.
  InfoPageControl->setCurrentIndex(0);
  // Comes last, so the values in the file replace the defaults; FormShow puts them to use through
  // ApplySettings.
  FSetting.LoadFromFile(FSettingPath);
  // The coordinate conversion window takes the borings' positions from this window.
  RegisterBedManagerMainForm(this);
}

// The child widgets are deleted by the base classes after this body, when the members of this
// class are already gone. Each link that could call back into the window is therefore cut here
// first.
TBedManagerMainForm::~TBedManagerMainForm() {
  // If another window has registered itself since, its registration stays.
  if (BedManagerMainForm() == this) RegisterBedManagerMainForm(nullptr);
  // The stores outlive no window, but their listener goes first.
  for (const auto& tab : bedmanager::BedManagerTabs()) tab.Store(*this)->ChangeListener = nullptr;
  // Pages removed during the teardown change the current page; without this the page handler would
  // run on a window that is partly destroyed.
  InfoPageControl->disconnect(this);
  // A cell editor still open loses its focus while the children are torn down: it commits
  // nothing into this half-gone window.
  for (TAdvStringGrid* grid : findChildren<TAdvStringGrid*>()) {
    // With its signals blocked, the delegate cannot report a commit or a closed editor to the
    // grid.
    grid->itemDelegate()->blockSignals(true);
    grid->OnCellValidate = nullptr;
  }
}

// Lays out two rows: the standard combo over the first two columns, and below it the three groups
// side by side. Each widget gets a parent here, which owns and deletes it.
void TBedManagerMainForm::BuildCommonInfoPanel() {
  CommonInfoPanel = MakePanel(this, u"CommonInfoPanel");
  CommonInfoPanel->setFixedHeight(157);
  auto* grid = new QGridLayout(CommonInfoPanel);
  grid->setContentsMargins(6, 4, 6, 4);

  auto* standardRow = new QHBoxLayout;
  StandardCombo = MakeCombo(CommonInfoPanel, standardRow, u"StandardCombo", u"適用規格"_s, false);
  // Added in table order, so that the combo's current index can be passed straight to the
  // StandardItem functions.
  for (const TStandardItem& item : kStandardItems) StandardCombo->addItem(QString::fromUtf16(item.Text));
  StandardCombo->setMaxVisibleItems(10);
  // Index 4 is the entry with kind 2 and version 400. It is chosen before the combo is bound.
  StandardCombo->setCurrentIndex(4);
  grid->addLayout(standardRow, 0, 0, 1, 2);

  SurveyProjectGroup = new QGroupBox(u"業務名称情報"_s, CommonInfoPanel);
  SurveyProjectGroup->setObjectName(u"SurveyProjectGroup"_s);
  auto* survey = new QVBoxLayout(SurveyProjectGroup);
  auto* surveyRow = new QHBoxLayout;
  SurveyEdit = MakeEdit(SurveyProjectGroup, surveyRow, u"SurveyEdit", u"調査名"_s, u"調査件名[必須]"_s,
                        u"調査名を省略せずに入力してください。"_s);
  auto* projectRow = new QHBoxLayout;
  ProjectEdit = MakeEdit(SurveyProjectGroup, projectRow, u"ProjectEdit", u"事業・工事名"_s, u"事業工事名"_s,
                         u"事業・工事名がある場合はそれを省略せずに入力してください。"_s);
  survey->addLayout(surveyRow);
  survey->addLayout(projectRow);
  grid->addWidget(SurveyProjectGroup, 1, 0);

  AgencyGroup = new QGroupBox(u"発注機関情報"_s, CommonInfoPanel);
  AgencyGroup->setObjectName(u"AgencyGroup"_s);
  auto* agency = new QVBoxLayout(AgencyGroup);
  auto* agencyRow = new QHBoxLayout;
  AgencyCombo = MakeCombo(AgencyGroup, agencyRow, u"AgencyCombo", u"発注機関名称"_s, true);
  // lineEdit() is not null here because the combo was made editable one line above.
  AgencyCombo->lineEdit()->setPlaceholderText(u"発注機関名[必須]"_s);
  AgencyCombo->setToolTip(u"発注機関を事務所名まで入力してください。"_s);
  auto* tecrisRow = new QHBoxLayout;
  TecrisEdit = MakeEdit(AgencyGroup, tecrisRow, u"TecrisEdit", u"テクリスコード"_s, u"テクリスコード[必須]"_s,
                        u"発注機関ごとに指定されたコードを入力して下さい。"_s);
  // Also cuts a longer text set by code, while the validator below only checks what the user
  // enters.
  TecrisEdit->setMaxLength(8);
  // The star lets the empty text pass, so the field can be cleared; a letter or a sign is refused
  // while typing. The edit owns the validator.
  TecrisEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), TecrisEdit));
  SelAgencyButton = new QPushButton(u"発注機関の選択"_s, AgencyGroup);
  SelAgencyButton->setObjectName(u"SelAgencyButton"_s);
  tecrisRow->addWidget(SelAgencyButton);
  agency->addLayout(agencyRow);
  agency->addLayout(tecrisRow);
  grid->addWidget(AgencyGroup, 1, 1);

  PubliciationGroup = new QGroupBox(u"公開"_s, CommonInfoPanel);
  PubliciationGroup->setObjectName(u"PubliciationGroup"_s);
  auto* publication = new QVBoxLayout(PubliciationGroup);
  auto* radios = new QHBoxLayout;
  PubliciationYesRadio = new QRadioButton(u"公開する"_s, PubliciationGroup);
  PubliciationYesRadio->setObjectName(u"PubliciationYesRadio"_s);
  // The two radio buttons share a parent and so exclude each other: checking one clears the other.
  PubliciationYesRadio->setChecked(true);
  PubliciationNoRadio = new QRadioButton(u"公開しない"_s, PubliciationGroup);
  PubliciationNoRadio->setObjectName(u"PubliciationNoRadio"_s);
  radios->addWidget(PubliciationYesRadio);
  radios->addWidget(PubliciationNoRadio);
  auto* remarkRow = new QHBoxLayout;
  PubliciationRemarkEdit = MakeEdit(PubliciationGroup, remarkRow, u"PubliciationRemarkEdit", u"備考"_s,
                                    u"非公開の場合必須"_s, u"非公開の場合はその理由の記載が必須です。"_s);
  publication->addLayout(radios);
  publication->addLayout(remarkRow);
  grid->addWidget(PubliciationGroup, 1, 2);
  // The columns share the width 3 to 3 to 2, so of 800 pixels the groups get about 300, 300 and
  // 200.
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(2, 2);
}

// Works in two passes: the loop makes the tabs and grids from two tables, then each block below
// puts a panel above its grid. The signals are connected last, when all widgets exist.
void TBedManagerMainForm::BuildPages() {
  InfoPageControl = new QTabWidget(this);
  InfoPageControl->setObjectName(u"InfoPageControl"_s);

  // Grid points at the window's member, so that the loop can store the new grid there.
  struct TGridLayout {
    TAdvStringGrid** Grid;
    const char16_t* Name;
    int Cols;
    int FixedRows;
    int FixedCols;
  };
  // Row i here belongs to row i of pages below; the two tables must keep the same order and
  // length. CoodinateSheet, for example, gets 12 columns, 2 heading rows and 1 fixed column.
  const TGridLayout layouts[] = {
      {&BasicInfoSheet, u"BasicInfoSheet", 7, 2, 0},     {&CoodinateSheet, u"CoodinateSheet", 12, 2, 1},
      {&LocalCoodinateSheet, u"LocalCoodinateSheet", 5, 1, 1}, {&DrillingSheet, u"DrillingSheet", 8, 1, 1},
      {&CompanySheet, u"CompanySheet", 10, 2, 1},        {&MachineSheet, u"MachineSheet", 14, 2, 1},
  };
  struct TPage {
    QWidget** Tab;
    const char16_t* Name;
    const char16_t* Caption;
  };
  // The order also sets the tab indexes, and the table of show handlers further down relies on
  // them.
  const TPage pages[] = {
      {&BasicInfoTab, u"BasicInfoTab", u"基本情報"},     {&CoodinateTab, u"CoodinateTab", u"位置情報"},
      {&LocalCoodinateTab, u"LocalCoodinateTab", u"ローカル座標"}, {&DrillingInfoTab, u"DrillingInfoTab", u"削孔情報"},
      {&CompanyTab, u"CompanyTab", u"調査業者情報"},     {&MachineTab, u"MachineTab", u"機械情報"},
  };
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    QWidget* tab = MakePanel(InfoPageControl, pages[i].Name);
    *pages[i].Tab = tab;
    auto* grid = new TAdvStringGrid(tab);
    grid->setObjectName(QString::fromUtf16(layouts[i].Name));
    // Set before the row count, because the grid starts with its heading rows and no data row.
    grid->AllowNoDataRows = true;
    grid->SetColCount(layouts[i].Cols);
    grid->SetFixedCols(layouts[i].FixedCols);
    grid->SetFixedRows(layouts[i].FixedRows);
    // Only the fixed rows at first: 2 for BasicInfoSheet, 1 for DrillingSheet.
    grid->SetRowCount(grid->FixedRows());
    grid->SetDefaultRowHeight(22);
    // Only a fixed first column is narrowed; BasicInfoSheet has none, and its column 0 holds data
    // and keeps its default width.
    if (layouts[i].FixedCols > 0) grid->SetColWidth(0, 40);
    *layouts[i].Grid = grid;
    InfoPageControl->addTab(tab, QString::fromUtf16(pages[i].Caption));
  }

  // The page panels above the grids.
  auto pageColumn = [](QWidget* tab) {
    // Constructing the layout with the tab installs it there, so this may be called once per tab
    // only.
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(2, 2, 2, 2);
    return layout;
  };
  {
    QVBoxLayout* page = pageColumn(BasicInfoTab);
    BasicInfoPanel = MakePanel(BasicInfoTab, u"BasicInfoPanel");
    auto* row = new QHBoxLayout(BasicInfoPanel);
    row->setContentsMargins(0, 0, 0, 0);
    TotalBoringsPanel = MakePanel(BasicInfoPanel, u"TotalBoringsPanel");
    auto* total = new QHBoxLayout(TotalBoringsPanel);
    total->setContentsMargins(0, 0, 0, 0);
    SortButton = new QPushButton(u"連番の順に並べ替え"_s, TotalBoringsPanel);
    SortButton->setObjectName(u"SortButton"_s);
    total->addWidget(SortButton);
    TotalBoringsEdit = MakeEdit(TotalBoringsPanel, total, u"TotalBoringsEdit", u"ボーリング総数"_s, QString(), QString());
    TotalBoringsEdit->setMaximumWidth(80);
    TotalBoringsEdit->setAlignment(Qt::AlignCenter);
    // Starts disabled, in step with the check box below, which starts unchecked.
    TotalBoringsEdit->setEnabled(false);
    TotalUserInputCheck = new QCheckBox(u"ボーリング総数を指定する"_s, TotalBoringsPanel);
    TotalUserInputCheck->setObjectName(u"TotalUserInputCheck"_s);
    total->addWidget(TotalUserInputCheck);
    row->addWidget(TotalBoringsPanel);
    row->addStretch(1);
    page->addWidget(BasicInfoPanel);
    page->addWidget(BasicInfoSheet, 1);
  }
  {
    QVBoxLayout* page = pageColumn(CoodinateTab);
    CoodinateCommandPanel = MakePanel(CoodinateTab, u"CoodinateCommandPanel");
    auto* row = new QHBoxLayout(CoodinateCommandPanel);
    row->setContentsMargins(0, 0, 0, 0);
    GeodeticSystemCombo = MakeCombo(CoodinateCommandPanel, row, u"GeodeticSystemCombo", u"測地系"_s, false);
    row->addStretch(1);
    page->addWidget(CoodinateCommandPanel);
    page->addWidget(CoodinateSheet, 1);
  }
  {
    QVBoxLayout* page = pageColumn(LocalCoodinateTab);
    LocalCoodinateInfoPanel = MakePanel(LocalCoodinateTab, u"LocalCoodinateInfoPanel");
    LocalCoodinateInfoPanel->setFixedHeight(33);
    auto* row = new QHBoxLayout(LocalCoodinateInfoPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    AddLocalButton = new QPushButton(u"座標の追加"_s, LocalCoodinateInfoPanel);
    AddLocalButton->setObjectName(u"AddLocalButton"_s);
    row->addWidget(AddLocalButton);
    page->addWidget(LocalCoodinateInfoPanel);
    page->addWidget(LocalCoodinateSheet, 1);
  }
  {
    QVBoxLayout* page = pageColumn(DrillingInfoTab);
    DrillingCommandPanel = MakePanel(DrillingInfoTab, u"DrillingCommandPanel");
    auto* row = new QHBoxLayout(DrillingCommandPanel);
    row->setContentsMargins(0, 0, 0, 0);
    DrillingInfoPanel = MakePanel(DrillingCommandPanel, u"DrillingInfoPanel");
    auto* info = new QHBoxLayout(DrillingInfoPanel);
    info->setContentsMargins(0, 0, 0, 0);
    HeightDiffEdit = MakeEdit(DrillingInfoPanel, info, u"HeightDiffEdit", u"基準標高"_s, QString(), QString());
    HeightNameEdit = MakeEdit(DrillingInfoPanel, info, u"HeightNameEdit", u"基準記号"_s, QString(), QString());
    row->addWidget(DrillingInfoPanel);
    row->addStretch(1);
    page->addWidget(DrillingCommandPanel);
    page->addWidget(DrillingSheet, 1);
  }
  {
    QVBoxLayout* page = pageColumn(CompanyTab);
    CompanyTopPanel = MakePanel(CompanyTab, u"CompanyTopPanel");
    auto* row = new QHBoxLayout(CompanyTopPanel);
    row->setContentsMargins(0, 0, 0, 0);
    CompanyCombo = MakeCombo(CompanyTopPanel, row, u"CompanyCombo", u"会社名"_s, true);
    TelephoneEdit = MakeEdit(CompanyTopPanel, row, u"TelephoneEdit", u"電話番号"_s, QString(), QString());
    // The chief's panel stands beside the company's, so that leaving the company panel is seen.
    ChiefPanel = MakePanel(CompanyTab, u"ChiefPanel");
    auto* chief = new QHBoxLayout(ChiefPanel);
    chief->setContentsMargins(0, 0, 0, 0);
    ChiefCombo = MakeCombo(ChiefPanel, chief, u"ChiefCombo", u"主任技術者"_s, true);
    ChiefNumEdit = MakeEdit(ChiefPanel, chief, u"ChiefNumEdit", u"地質調査技士登録番号"_s, QString(), QString());
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(CompanyTopPanel, 3);
    boxes->addWidget(ChiefPanel, 2);
    page->addLayout(boxes);
    CompanyPanel = MakePanel(CompanyTab, u"CompanyPanel");
    auto* grid = new QVBoxLayout(CompanyPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    // The loop made the grid a child of the tab; here it moves into a panel of its own, which the
    // panel's layout then fills.
    CompanySheet->setParent(CompanyPanel);
    grid->addWidget(CompanySheet);
    page->addWidget(CompanyPanel, 1);
  }
  {
    QVBoxLayout* page = pageColumn(MachineTab);
    MachinePanel = MakePanel(MachineTab, u"MachinePanel");
    auto* grid = new QVBoxLayout(MachinePanel);
    grid->setContentsMargins(0, 0, 0, 0);
    // Moved from the tab into its panel, as on the company page.
    MachineSheet->setParent(MachinePanel);
    grid->addWidget(MachineSheet);
    page->addWidget(MachinePanel, 1);
  }

  // The page-show handlers, by page.
  connect(InfoPageControl, &QTabWidget::currentChanged, this, [this](int index) {
    // Indexed by page: index 2 runs LocalCoodinateTabShow. The entry for page 0 is null because
    // the basic page is the source the others read from.
    static void (TBedManagerMainForm::*const shows[])() = {
        nullptr, &TBedManagerMainForm::CoodinateTabShow, &TBedManagerMainForm::LocalCoodinateTabShow,
        &TBedManagerMainForm::DrillingInfoTabShow, &TBedManagerMainForm::CompanyTabShow,
        &TBedManagerMainForm::MachineTabShow};
    // The company page lets its lists reach their files when another page shows.
    if (FShownPage == CompanyTab && InfoPageControl->widget(index) != CompanyTab) CompanyTabHide();
    // Updated after the check above, which needs the page being left, and before the show handler
    // runs.
    FShownPage = InfoPageControl->widget(index);
    // The index is -1 when there is no page, and a null entry means there is nothing to do.
    if (index >= 0 && index < static_cast<int>(std::size(shows)) && shows[index]) (this->*shows[index])();
  });

  // BindGrid gets true for the local coordinate grid alone. The loop needs the grids stored by the
  // first pass.
  for (TAdvStringGrid* grid : {BasicInfoSheet, CoodinateSheet, LocalCoodinateSheet, DrillingSheet, CompanySheet,
                               MachineSheet})
    BindGrid(grid, grid == LocalCoodinateSheet);
  // Holds boxes of the pages and of the common info panel, which must both have been built by now.
  for (QWidget* box : std::initializer_list<QWidget*>{
           TotalBoringsEdit, GeodeticSystemCombo, HeightNameEdit, HeightDiffEdit, TelephoneEdit, CompanyCombo,
           ChiefCombo, ChiefNumEdit, TecrisEdit, AgencyCombo, SurveyEdit, ProjectEdit, PubliciationRemarkEdit,
           StandardCombo})
    BindBox(box);
}

// --- menus ---

namespace {

// One item of the main menu; a null handler for a command that comes with its own window.
struct TMenuItemRow {
  // The object name of the parent menu, which BuildMenus looks up; it may be a sub-menu made by an
  // earlier row.
  const char16_t* Menu;
  const char16_t* Item;
  const char16_t* Caption;
  // Null for an item without a shortcut.
  const char16_t* Key;
  void (TBedManagerMainForm::*Handler)();
  bool SeparatorAfter = false;
};

}  // namespace

// Makes the edit actions first, then the top menus, the items from the table, the Edit menu and at
// last the grids' popups. Each stage looks up or shares what the earlier ones made.
void TBedManagerMainForm::BuildMenus() {
  BedManagerMainMenu = menuBar();
  BedManagerMainMenu->setObjectName(u"BedManagerMainMenu"_s);

  // The edit actions with their captions, hints and keys; the commands are this window's.
  FEditActions = new TSheetEditActions(this, FGridCommon);
  // These members point to the very actions FEditActions holds, so a text or shortcut changed here
  // changes there too.
  BedManagerDelete = FEditActions->RockSoilEditDelete;
  BedManagerCut = FEditActions->RockSoilEditCut;
  BedManagerCopy = FEditActions->RockSoilEditCopy;
  BedManagerPaste = FEditActions->RockSoilEditPaste;
  BedManagerUndo = FEditActions->RockSoilEditUndo;
  BedManagerRedo = FEditActions->RockSoilEditRedo;
  BedManagerInsertRow = FEditActions->RockSoilEditInsertRow;
  BedManagerDeleteRow = FEditActions->RockSoilEditDeleteRow;
  BedManagerDeleteRow->setText(u"行の削除(&E)"_s);
  BedManagerCopyRow = new QAction(u"行のコピー"_s, this);
  BedManagerCopyRow->setStatusTip(u"指定された範囲をコピーします"_s);
  BedManagerInsertPasteRow = new QAction(u"コピーした行の挿入"_s, this);
  BedManagerInsertPasteRow->setStatusTip(u"コピーデータをを行挿入します"_s);
  BedManagerRedo->setShortcut(QKeySequence());  // given at construction, step 4
  struct TActionRow {
    QAction* Action;
    const char16_t* Name;
    void (TBedManagerMainForm::*Handler)();
  };
  // Pairs each action with its name in this window and the method that carries it out.
  const TActionRow actions[] = {
      {BedManagerDelete, u"BedManagerDelete", &TBedManagerMainForm::BedManagerDeleteExecute},
      {BedManagerCut, u"BedManagerCut", &TBedManagerMainForm::BedManagerCutExecute},
      {BedManagerCopy, u"BedManagerCopy", &TBedManagerMainForm::BedManagerCopyExecute},
      {BedManagerPaste, u"BedManagerPaste", &TBedManagerMainForm::BedManagerPasteExecute},
      {BedManagerUndo, u"BedManagerUndo", &TBedManagerMainForm::BedManagerUndoExecute},
      {BedManagerRedo, u"BedManagerRedo", &TBedManagerMainForm::BedManagerRedoExecute},
      {BedManagerInsertRow, u"BedManagerInsertRow", &TBedManagerMainForm::BedManagerInsertRowExecute},
      {BedManagerDeleteRow, u"BedManagerDeleteRow", &TBedManagerMainForm::BedManagerDeleteRowExecute},
      {BedManagerCopyRow, u"BedManagerCopyRow", &TBedManagerMainForm::BedManagerCopyRowExecute},
      {BedManagerInsertPasteRow, u"BedManagerInsertPasteRow", &TBedManagerMainForm::BedManagerInsertPasteRowExecute},
  };
  for (const TActionRow& row : actions) {
    // Takes away the handler FEditActions may have attached, so that one trigger does not run two
    // commands. For the two row actions made above there is nothing to remove.
    QObject::disconnect(row.Action, &QAction::triggered, FEditActions, nullptr);
    row.Action->setObjectName(QString::fromUtf16(row.Name));
    row.Action->setProperty("Category", QString::fromUtf16(kSheetEditCategory));
    connect(row.Action, &QAction::triggered, this, row.Handler);
  }

  struct TMenuRow {
    const char16_t* Name;
    const char16_t* Caption;
  };
  static const TMenuRow menus[] = {
      {u"mFile", u"ファイル(&F)"}, {u"mEdit", u"編集(&E)"},   {u"mFunction", u"機能(&F)"},
      {u"mSetting", u"設定(&S)"},  {u"mHelp", u"ヘルプ(&H)"},
  };
  for (const TMenuRow& row : menus) {
    QMenu* menu = BedManagerMainMenu->addMenu(QString::fromUtf16(row.Caption));
    menu->setObjectName(QString::fromUtf16(row.Name));
    // The menu and its action share one name: Menu finds the first by type, MenuItem the second.
    menu->menuAction()->setObjectName(QString::fromUtf16(row.Name));
  }
  // The whole menu in its order; the Edit menu holds the actions, "mfHists" and "msTables"
  // are sub-menus.
  static const TMenuItemRow items[] = {
      {u"mFile", u"mfNew", u"新規作成(&N)", u"Ctrl+N", &TBedManagerMainForm::mfNewClick},
      {u"mFile", u"mfOpen", u"開く(&O)...", u"Ctrl+O", &TBedManagerMainForm::mfOpenClick},
      {u"mFile", u"mfSave", u"上書き保存(&S)", u"Ctrl+S", &TBedManagerMainForm::mfSaveClick},
      {u"mFile", u"mfSaveAs", u"名前を付けて保存(&A)", nullptr, &TBedManagerMainForm::mfSaveAsClick},
      {u"mFile", u"mfHists", u"最近使用したファイル(&H)...", nullptr, nullptr, true},
      {u"mFile", u"mfBoring", u"ボーリングファイルリストの編集(&L)", nullptr, &TBedManagerMainForm::mfBoringClick},
      {u"mFile", u"mfNewBoring", u"ボーリングファイルの新規作成(&B)", nullptr, &TBedManagerMainForm::mfNewBoringClick,
       true},
      {u"mFile", u"mfExportBedFiles", u"設定値を各ボーリングファイルに反映(&P)", nullptr,
       &TBedManagerMainForm::mfExportBedFilesClick},
      {u"mFile", u"mfImportBedFiles", u"各ボーリングファイルから設定値を取り込み(&G)", nullptr,
       &TBedManagerMainForm::mfImportBedFilesClick, true},
      {u"mFile", u"mfExit", u"終了(&X)", nullptr, &TBedManagerMainForm::mfExitClick},
      {u"mFunction", u"mfCheckPosition", u"調査位置の確認(&P)", nullptr, &TBedManagerMainForm::mfCheckPositionClick},
      {u"mFunction", u"mfConvertCoodinate", u"座標変換(&V)", nullptr, nullptr},
      {u"mFunction", u"mfCALS2", u"CALS(&C)", nullptr, &TBedManagerMainForm::mfCALS2Click},
      {u"mSetting", u"msTables", u"判定表(&T)", nullptr, nullptr, true},
      {u"mSetting", u"msAgencyList", u"発注機関リスト(&A)", nullptr, &TBedManagerMainForm::msAgencyListClick},
      {u"mSetting", u"msCompanyList", u"会社リスト(&C)", nullptr, &TBedManagerMainForm::msCompanyListClick},
      {u"mSetting", u"msEngineerList", u"技術者リスト(&E)", nullptr,
       &TBedManagerMainForm::msEngineerListClick},
      {u"mSetting", u"msMachineList", u"ボーリング機材(&B)", nullptr, &TBedManagerMainForm::msMachineListClick,
       true},
      {u"mSetting", u"msSetting", u"設定(&S)", nullptr, &TBedManagerMainForm::msSettingClick},
      {u"msTables", u"msHardsedimentTable", u"硬軟区分判定表", nullptr, &TBedManagerMainForm::msHardsedimentTableClick},
      {u"msTables", u"msCoreShapeTable", u"コア形状判定表", nullptr, &TBedManagerMainForm::msCoreShapeTableClick},
      {u"msTables", u"msCrackStateTable", u"割れ目の状態区分判定表", nullptr,
       &TBedManagerMainForm::msCrackStateTableClick},
      {u"msTables", u"msWeatherTable", u"風化区分判定表", nullptr, &TBedManagerMainForm::msWeatherTableClick},
      {u"msTables", u"msAltarationTable", u"変質区分判定表", nullptr, &TBedManagerMainForm::msAltarationTableClick,
       true},
      {u"msTables", u"msCrushingDegreeTable", u"破砕度判定表", nullptr,
       &TBedManagerMainForm::msCrushingDegreeTableClick},
      {u"msTables", u"msRockTable", u"岩級区分判定表", nullptr, &TBedManagerMainForm::msRockTableClick},
      {u"mHelp", u"mhManual", u"マニュアル(&M)", nullptr, &TBedManagerMainForm::mhManualClick},
  };
  // Rows named here become sub-menus; their key and handler columns are not read.
  static const char16_t* const subMenus[] = {u"mfHists", u"msTables"};
  // Runs in table order, so the row that makes a sub-menu has to stand above the rows inside it:
  // msTables comes before msHardsedimentTable.
  for (const TMenuItemRow& row : items) {
    // The result is used without a check, so the name in the row must be that of a menu already
    // made.
    QMenu* parent = Menu(QString::fromUtf16(row.Menu));
    const QString name = QString::fromUtf16(row.Item);
    QAction* action = nullptr;
    if (std::any_of(std::begin(subMenus), std::end(subMenus),
                    [&name](const char16_t* sub) { return name == QString::fromUtf16(sub); })) {
      QMenu* sub = parent->addMenu(QString::fromUtf16(row.Caption));
      sub->setObjectName(name);
      action = sub->menuAction();
    } else {
      action = parent->addAction(QString::fromUtf16(row.Caption));
      if (row.Key) action->setShortcut(QKeySequence(QString::fromUtf16(row.Key)));
      if (row.Handler) connect(action, &QAction::triggered, this, row.Handler);
      // The commands of later windows stand in the menu, not yet usable.
      action->setEnabled(row.Handler != nullptr);
    }
    action->setObjectName(name);
    // The separator goes in right after the item, so the next row of the same menu starts a new
    // group.
    if (row.SeparatorAfter) parent->addSeparator();
  }
  // The table has no rows for this menu. It takes the shared actions, so their state is the same
  // here and in the popups.
  QMenu* edit = Menu(u"mEdit"_s);
  edit->addAction(BedManagerUndo);
  edit->addAction(BedManagerRedo);
  edit->addSeparator();
  edit->addAction(BedManagerCut);
  edit->addAction(BedManagerCopy);
  edit->addAction(BedManagerPaste);
  // The one plain item without a handler in the table: the loop left it disabled and unconnected.
  // The action exists only after the loop.
  ConnectConvertCoodinateMenu(MenuItem(u"mfConvertCoodinate"_s), this);
  // The action is kept for enabling and disabling, the menu of the same name for its entries.
  mfHists = MenuItem(u"mfHists"_s);
  mfHistsMenu = Menu(u"mfHists"_s);
  // Stays disabled until AddRecentFile finds entries in the history.
  mfHists->setEnabled(false);

  for (TAdvStringGrid* grid : {BasicInfoSheet, CoodinateSheet, LocalCoodinateSheet, DrillingSheet, CompanySheet,
                               MachineSheet}) {
    // An entry with a null action stands for a separator.
    QMenu* popup = FEditActions->MakePopupMenu(grid, {{"spmCut", BedManagerCut},
                                                      {"spmCopy", BedManagerCopy},
                                                      {"spmPaste", BedManagerPaste},
                                                      {"spmSeparator1", nullptr},
                                                      {"spmUndo", BedManagerUndo},
                                                      {"spmSeparator2", nullptr}});
    // Made anew for each of the six grids, all under the same name, so the name alone does not
    // tell them apart.
    QAction* goEdit = popup->addAction(u"選択中のボーリングファイルを編集する(&E)"_s);
    goEdit->setObjectName(u"spmGoEdit"_s);
    connect(goEdit, &QAction::triggered, this, &TBedManagerMainForm::spmGoEditClick);
  }
}

// Searches all descendants, so nested menus are found too; null if the name is unknown.
QMenu* TBedManagerMainForm::Menu(const QString& name) const { return findChild<QMenu*>(name); }

// Finds actions at any depth, an item inside msTables as well as mfOpen; null if there is none,
// which callers must rule out.
QAction* TBedManagerMainForm::MenuItem(const QString& name) const {
  for (QAction* action : findChildren<QAction*>(name))
    if (action->objectName() == name) return action;
  return nullptr;
}

// --- first show and close ---

void TBedManagerMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Qt sends a show event each time the window is shown again. FormShow resets the tabs, so a
  // second run would drop the user's work.
  if (FShown) return;
  FShown = true;
  FormShow();
}

// The order matters: the lists are loaded before the choice lists built from them, the tabs are
// reset after that, and a file from the command line is opened at the very end, over a window that
// is ready.
void TBedManagerMainForm::FormShow() {
  // At first start the window's own size, on the screen it has; a place saved before is then
  // restored, on a smaller screen than it was saved on cut and moved so that the title bar and the
  // menu stay on it.
  ZrBoundWindowToScreen(this);
  BedManagerSetting.LoadWindowPlacement(this);
  FAgencys.LoadFromFile(false);
  FCompanys.LoadFromFile(false);
  FEngineers.LoadFromFile(false);
  FMachines.LoadFromFile(false);
  FAgencys.LoadShared(true);
  FCompanys.LoadShared(true);
  FEngineers.LoadShared(true);
  FMachines.LoadShared(true);
  // From here on the combos and grid choices are filled, so both the own and the shared lists must
  // be loaded above.
  SetAgencyComboItems();
  SetCompanyComboItems();
  SetEngineerChoiceLists();
  SetMachineChoiceLists();
  InfoPageControl->setCurrentIndex(0);
  ResetTabs();
  // Taken after the reset, so that undo goes back to the empty tabs and no further.
  RecordUndoStates();
  ApplySettings();
  // Called without a path to build the recent files menu from the loaded settings; it also writes
  // the settings file and refreshes the caption.
  AddRecentFile(QString());

  // Only the first argument is looked at. When it is refused below, the window stays open with the
  // empty project.
  if (FArguments.isEmpty()) return;
  const QFileInfo info(FArguments.first());
  // The second test turns away a folder, which also exists.
  if (!info.exists() || !info.isFile()) {
    ShowPlatformMessage(u"コマンドラインパラメータは実在するファイル名のみです"_s);
    return;
  }
  // Only the last extension counts, in either case: "plan.BMF" passes, "plan.bmf.bak" does not.
  if (info.suffix().toLower() != u"bmf"_s) {
    ShowPlatformMessage(u"コマンドラインパラメータに読み込み可能なファイル名を指定してください"_s);
    return;
  }
  // Passed as an absolute path, so that it still fits if the working directory changes later.
  OpenProject(info.absoluteFilePath());
}

// Returns false to keep the window open, and in that case nothing has been saved. When
// FClosingAsked is set the question was already answered, so it is skipped.
bool TBedManagerMainForm::FormCloseQuery() {
  // Unsaved work is not dropped by the close box without the question Exit asks.
  if (!FClosingAsked && IsModified() &&
      !AskYes(u"現在編集中のデータを廃棄して終了しますか?"_s))
    return false;
  // Closing changes no page, so the handler that normally calls this on leaving the company page
  // does not run.
  CompanyTabHide();
  FAgencys.SaveToFile(0);
  BedManagerSetting.SaveWindowPlacement(this);
  return true;
}

void TBedManagerMainForm::closeEvent(QCloseEvent* event) {
  const bool allowed = FormCloseQuery();
  // Reset whatever the answer, so the flag covers a single close and the next one asks again.
  FClosingAsked = false;
  if (!allowed) {
    // An ignored close event leaves the window open.
    event->ignore();
    return;
  }
  event->accept();
}

// This and the four handlers below bring the page up to date from the basic page each time it is
// opened, so changes made there need not be pushed to the others at once.
void TBedManagerMainForm::CoodinateTabShow() { ReadBasicInfoSheet(CoodinateSheet); }
void TBedManagerMainForm::LocalCoodinateTabShow() { ReadBasicInfoSheet(LocalCoodinateSheet); }
void TBedManagerMainForm::DrillingInfoTabShow() { ReadBasicInfoSheet(DrillingSheet); }
void TBedManagerMainForm::CompanyTabShow() { ReadBasicInfoSheet(CompanySheet); }
void TBedManagerMainForm::MachineTabShow() { ReadBasicInfoSheet(MachineSheet); }
// Drops its argument: whichever grid is passed, the same general read runs.
void TBedManagerMainForm::ReadBasicInfoSheet(TAdvStringGrid*) { ReadBasicInfoSheet(); }

// --- caption and modification ---

void TBedManagerMainForm::UpdateCaption() {
  // With last_file "a.bmf" and unsaved changes the result is "ボーリング管理 - [a.bmf] *変更あり*". Whoever
  // changes last_file or FModified has to call this again.
  QString caption = u"ボーリング管理 - "_s;
  caption += FSetting.last_file.isEmpty() ? u"<新規作成>"_s : u'[' + FSetting.last_file + u']';
  if (FModified) caption += u" *変更あり*"_s;
  setWindowTitle(caption);
}

// Asks each tab and joins the answers with FModified. A mark once set there stays, even if the
// tabs report nothing, until ClearModified.
bool TBedManagerMainForm::IsModified() {
  bool flag = false;
  for (const auto& tab : bedmanager::BedManagerTabs()) (this->*tab.GetModified)(flag);
  if (!FModified) FModified = flag;
  return FModified;
}

// Both levels must be cleared: a tab left marked would set FModified again at the next IsModified.
void TBedManagerMainForm::ClearModified() {
  for (const auto& tab : bedmanager::BedManagerTabs()) (this->*tab.SetModified)(false);
  FModified = false;
  UpdateCaption();
}

void TBedManagerMainForm::ResetTabs() {
  // If the company page was open, this change of page also runs CompanyTabHide.
  InfoPageControl->setCurrentIndex(0);
  // Init runs in table order, starting with the common info.
  for (const auto& tab : bedmanager::BedManagerTabs()) (this->*tab.Init)();
  UpdateCaption();
}

// Walks all descendants of the window and records the present content as a state in each undo set.
// The sets are found through the controls' tags, not through a list.
void TBedManagerMainForm::RecordUndoStates() {
  for (QObject* child : findChildren<QObject*>()) {
    const std::intptr_t tag = ZrControlTag(child);
    if (auto* grid = qobject_cast<TAdvStringGrid*>(child)) {
      // A grid keeps its set in its own Tag member; one without a set is passed over.
      if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag)) set->Record(grid);
      continue;
    }
    // 0 means no undo set. Any other value is taken for one and used below, so a control in this
    // window must not carry a tag for another purpose.
    if (tag == 0) continue;
    TEditComboUndoSet* set = UndoSetFromTag(tag);
    // The line edit inside an editable combo is visited too, as a child of its own; without a tag
    // it has been skipped above.
    if (auto* edit = qobject_cast<QLineEdit*>(child); edit && set->EditManager()) {
      set->EditManager()->PushText(edit);
    } else if (auto* combo = qobject_cast<QComboBox*>(child); combo && set->ComboManager()) {
      set->ComboManager()->PushText(combo);
    }
  }
}

// Copies the values out of FSetting, so it has to be called again after the settings change.
void TBedManagerMainForm::ApplySettings() {
  FGridCommon.EnterMode = FSetting.enter_mode;
  for (TAdvStringGrid* grid : findChildren<TAdvStringGrid*>()) grid->MouseActions.DirectComboDrop = FSetting.auto_combo;
}

// Records the path, saves the settings at once and rebuilds the menu from the whole history, so
// the menu and the file do not drift apart.
void TBedManagerMainForm::AddRecentFile(const QString& path) {
  FSetting.AddHistory(path);
  FSetting.SaveToFile(FSettingPath);
  // Deletes the old entries, which belong to this menu, so a pointer to one must not be kept
  // across this call.
  mfHistsMenu->clear();
  mfHists->setEnabled(!FSetting.hists.isEmpty());
  // Shows 19 entries at most, indexes 0 to 18; a longer history is kept but its rest is not
  // listed.
  for (int i = 0; i < FSetting.hists.size() && i < 19; ++i) {
    QAction* item = mfHistsMenu->addAction(FSetting.hists.at(i));
    item->setData(i);  // the entry's index, the item's Tag
    connect(item, &QAction::triggered, this, [this, item] { mfHistsClick(item); });
  }
  UpdateCaption();
}

// Replaces the shown project completely. Filling the widgets may mark the tabs as changed, so the
// marks are cleared last.
void TBedManagerMainForm::ShowProject(const TBedManagerData& project) {
  // The window keeps its own copy and does not depend on the caller's object afterwards.
  FProject = project;
  StandardCombo->setCurrentIndex(StandardItemOf(project.AgencyKind, project.ExchangeVersion));
  for (const auto& tab : bedmanager::BedManagerTabs()) (this->*tab.Show)(project);
  ShowSerialsAndNames(project);
  // Each page's undo starts at the project shown: nothing of an earlier project comes back.
  RecordUndoStates();
  ClearModified();
}

// --- the tab family ---

namespace bedmanager {

namespace {

// Turns a pointer to a store member into a plain function. The stores may differ in type, but all
// convert to the base pointer, so one table column can hold a function for each.
template <auto Store>
TBasicTabStoreData* BedManagerTabStore(TBedManagerMainForm& form) {
  return &(form.*Store);
}

// One row per tab: init, show, apply, get modified, set modified, store. There are seven rows for
// six pages, as the common info panel counts as a tab. The loops run in this order, and a tab
// without a row would be missed by the reset, the close question and the clearing.
constexpr TBedManagerTabSteps kBedManagerTabs[] = {
    {&TBedManagerMainForm::InitCommonInfoTab, &TBedManagerMainForm::ShowCommonInfoTab,
     &TBedManagerMainForm::ApplyCommonInfoTab, &TBedManagerMainForm::GetCommonInfoModified,
     &TBedManagerMainForm::SetCommonInfoModified, BedManagerTabStore<&TBedManagerMainForm::FCommonInfoData>},
    {&TBedManagerMainForm::InitBasicInfoTab, &TBedManagerMainForm::ShowBasicInfoTab,
     &TBedManagerMainForm::ApplyBasicInfoTab, &TBedManagerMainForm::GetBasicInfoModified,
     &TBedManagerMainForm::SetBasicInfoModified, BedManagerTabStore<&TBedManagerMainForm::FBasicInfoData>},
    {&TBedManagerMainForm::InitCoodinateTab, &TBedManagerMainForm::ShowCoodinateTab,
     &TBedManagerMainForm::ApplyCoodinateTab, &TBedManagerMainForm::GetCoodinateModified,
     &TBedManagerMainForm::SetCoodinateModified, BedManagerTabStore<&TBedManagerMainForm::FCoodinateData>},
    {&TBedManagerMainForm::InitLocalCoodinateTab, &TBedManagerMainForm::ShowLocalCoodinateTab,
     &TBedManagerMainForm::ApplyLocalCoodinateTab, &TBedManagerMainForm::GetLocalCoodinateModified,
     &TBedManagerMainForm::SetLocalCoodinateModified, BedManagerTabStore<&TBedManagerMainForm::FLocalCoodinateData>},
    {&TBedManagerMainForm::InitDrillingTab, &TBedManagerMainForm::ShowDrillingTab,
     &TBedManagerMainForm::ApplyDrillingTab, &TBedManagerMainForm::GetDrillingModified,
     &TBedManagerMainForm::SetDrillingModified, BedManagerTabStore<&TBedManagerMainForm::FDrillingData>},
    {&TBedManagerMainForm::InitCompanyTab, &TBedManagerMainForm::ShowCompanyTab,
     &TBedManagerMainForm::ApplyCompanyTab, &TBedManagerMainForm::GetCompanyModified,
     &TBedManagerMainForm::SetCompanyModified, BedManagerTabStore<&TBedManagerMainForm::FCompanyData>},
    {&TBedManagerMainForm::InitMachineTab, &TBedManagerMainForm::ShowMachineTab,
     &TBedManagerMainForm::ApplyMachineTab, &TBedManagerMainForm::GetMachineModified,
     &TBedManagerMainForm::SetMachineModified, BedManagerTabStore<&TBedManagerMainForm::FMachineData>},
};

}  // namespace

// The span points at a static table, so it stays valid while the program runs.
std::span<const TBedManagerTabSteps> BedManagerTabs() { return kBedManagerTabs; }

}  // namespace bedmanager

// InitCoodinateTab, InitLocalCoodinateTab, InitDrillingTab, InitCompanyTab and InitMachineTab: the
// pages' own units.

void TBedManagerMainForm::GetCommonInfoModified(bool& flag) { flag = flag || FCommonInfoData.Modified; }
// The getters only raise the flag and do not lower it. IsModified passes one flag through all
// seven, and a single changed tab leaves it true.
void TBedManagerMainForm::GetBasicInfoModified(bool& flag) { flag = flag || FBasicInfoData.Modified; }
void TBedManagerMainForm::GetCoodinateModified(bool& flag) { flag = flag || FCoodinateData.Modified; }
void TBedManagerMainForm::GetLocalCoodinateModified(bool& flag) { flag = flag || FLocalCoodinateData.Modified; }
void TBedManagerMainForm::GetDrillingModified(bool& flag) { flag = flag || FDrillingData.Modified; }
void TBedManagerMainForm::GetCompanyModified(bool& flag) { flag = flag || FCompanyData.Modified; }
void TBedManagerMainForm::GetMachineModified(bool& flag) { flag = flag || FMachineData.Modified; }
// The setters go through the store's SetModified, whereas the getters above read the field
// directly.
void TBedManagerMainForm::SetCommonInfoModified(bool value) { FCommonInfoData.SetModified(value); }
void TBedManagerMainForm::SetBasicInfoModified(bool value) { FBasicInfoData.SetModified(value); }
void TBedManagerMainForm::SetCoodinateModified(bool value) { FCoodinateData.SetModified(value); }
void TBedManagerMainForm::SetLocalCoodinateModified(bool value) { FLocalCoodinateData.SetModified(value); }
void TBedManagerMainForm::SetDrillingModified(bool value) { FDrillingData.SetModified(value); }
void TBedManagerMainForm::SetCompanyModified(bool value) { FCompanyData.SetModified(value); }
void TBedManagerMainForm::SetMachineModified(bool value) { FMachineData.SetModified(value); }

// The menu commands: Bedmanagermain_menu.cpp.
