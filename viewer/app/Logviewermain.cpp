/*
 * Runs the main window: it turns command-line paths, dropped files, menu commands and preview
 * texts into documents and draws the one on the current tab. Layout is the form's own setting,
 * while CurrentLayout points to the layout on view, which can be the working copy of the detailed
 * settings window. For documents read from files, Borings, the tabs, the core-photo entries and
 * the file list share one index. After a change of documents or hatches the hatch lookup is
 * prepared first; UpdateView then draws into a metafile, and ShowPageImage scales it to the zoom.
 */
#include "Logviewermain.h"

#include "AddBoringLogSettingDlg.h"
#include "Additionaldatamanager.h"
#include "Bedioreadfile.h"
#include "Boringhachstandard.h"
#include "Boringlogdata.h"
#include "Gevpipereceiver.h"
#include "Logfileopen.h"
#include "Logvieweraddonsetting.h"
#include "Logvieweradditionalmanager.h"
#include "Logviewerprint.h"
#include "Logviewerprintdialog.h"
#include "Logviewerprinter.h"
#include "Logviewersetting.h"
#include "SelectBoringLogSettingListDlg2.h"
#include "Varenwaitcursor.h"
#include "Viewersettinglinks.h"
#include "Viewersettingwin.h"
#include "Zrexeca.h"
#include "ZrDrawIF.h"
#include "ZrMessage.h"
#include "ZrMetafile.h"
#include "ZrTextFace.h"
#include "Zrerror.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row ties a log type's code to its switch, menu item and texts, so that the menu, the command
// line and the status bar agree. Item is also the key under which CheckLogTypeMenu finds the
// action again.
struct TLogTypeRow {
  int Code;
  const char16_t* Switch;
  const char16_t* Item;
  const char16_t* Caption;
  const char16_t* Status;
};

// The log types in menu order: code, command-line switch, menu item, caption, status text.
const TLogTypeRow kLogTypes[] = {
    {8, u"/R", u"msSetRock2015", u"岩盤ボーリング柱状図(&R) - 全地連-JACIC 2015年版", u"岩盤ボーリング柱状図 - 2015年版"},
    {16, u"/A", u"msSetSoilAll2015", u"土質ボーリング柱状図(オールコア)(&A) - 全地連-JACIC 2015年版",
     u"土質ボーリング柱状図(オールコア) - 2015年版"},
    {32, u"/S", u"msSetSoilSpt2015", u"土質ボーリング柱状図(標準貫入試験)(&P) - 全地連-JACIC 2015年版",
     u"土質ボーリング柱状図(標準貫入試験) - 2015年版"},
    {64, u"/M", u"msSetSlideAll2015", u"地すべりボーリング柱状図(オールコア)(&L) - 全地連-JACIC 2015年版",
     u"地すべりボーリング柱状図(オールコア) - 2015年版"},
    {128, u"/L", u"msSetSlideSpt2015", u"地すべりボーリング柱状図(標準貫入試験)(&D) - 全地連-JACIC 2015年版",
     u"地すべりボーリング柱状図(標準貫入試験) - 2015年版"},
    {1, u"/r", u"msSetOldRock", u"岩盤ボーリング柱状図(&O) - 旧JACIC版", u"岩盤ボーリング柱状図 - 旧JACIC様式"},
    {2, u"/s", u"msSetOldSoil", u"土質ボーリング柱状図(&I) - 旧JACIC版", u"土質ボーリング柱状図 - 旧JACIC様式"},
    {4, u"/l", u"msSetOldSlide", u"地すべりボーリング(&E) - 土木研究所", u"地すべりボーリング柱状図 - 旧様式"},
};

// Null for a code outside the table. LogTypeStatusText then shows the unknown-type text, and
// CheckLogTypeMenu leaves the items unticked. The pointer refers to the constant table and stays
// valid.
const TLogTypeRow* FindLogType(int code) {
  for (const TLogTypeRow& row : kLogTypes)
    if (row.Code == code) return &row;
  return nullptr;
}

// A switch is "/" and a word. Absolute paths start with "/" here as well: one with a further
// "/", or one that names an existing file, is a path.
bool IsSwitch(const QString& argument) {
  // "/R" is a switch, "/home/a.bdf" is a path because of its second slash, and "/R" becomes a path
  // too when a file of that name exists in the root directory.
  return argument.startsWith(u'/') && argument.indexOf(u'/', 1) < 0 && !QFileInfo::exists(argument);
}

QString LowerSuffix(const QString& path) { return QFileInfo(path).suffix().toLower(); }

QString DataFileFilter() {
  return u"柱状図ファイル(*.xml;*.bdf)|*.xml;*.bdf|柱状図ファイル(*.bdf)|*.bdf|ボーリング交換ファイル(*.xml)|*.xml|"
         u"ボーリング管理ファイル(*.bmf)|*.bmf|ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s;
}

// The core-photo file a document names: that path, else its name beside the data file.
QString FindCorePhotoFile(const TBoringLogData& doc, const QString& dataPath) {
  if (doc.CoreDataFile.isEmpty()) return QString();
  if (QFileInfo(doc.CoreDataFile).isFile()) return doc.CoreDataFile;
  // Both separators count, so a path with backslashes works here as well: in "C:\photo\a.cpd" the
  // last one is at 8, and mid(9) gives "a.cpd". Without a separator both searches return -1, and
  // mid(0) keeps the whole name.
  const QString name = doc.CoreDataFile.mid(std::max(doc.CoreDataFile.lastIndexOf(u'/'), doc.CoreDataFile.lastIndexOf(u'\\')) + 1);
  const QString beside = QFileInfo(dataPath).dir().filePath(name);
  return QFileInfo(beside).isFile() ? beside : QString();
}

// A null document is a failed read, which still gets a tab so that tab numbers match the file
// list. A blank boring name falls back to the file name without its last suffix: "No1.v2.bdf"
// gives "No1.v2".
QString TabTitle(const TBoringLogData* doc, const QString& path) {
  if (!doc) return u"失敗"_s;
  const QString name = doc->Info.BoringName.trimmed();
  return name.isEmpty() ? QFileInfo(path).completeBaseName() : name;
}

// Milliseconds of the monotonic clock (since boot here), wrapping at 2^32 like a tick count.
// A clock started at the first call would make the first Ctrl-wheel turn look too early.
std::uint32_t SystemTick() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

using varen::TWaitCursor;

}  // namespace

// Returned by reference because DoMouseWheel both reads and sets it. The value is shared by the
// whole program and starts at 0.
std::uint32_t& LastWheelTime() {
  static std::uint32_t time = 0;
  return time;
}

QString LogTypeStatusText(int code) {
  const TLogTypeRow* row = FindLogType(code);
  return row ? QString::fromUtf16(row->Status) : u"様式不明"_s;
}

// --- page view ---

void TLogPageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  if (!FMetafile || FMetafile->IsEmpty()) return;
  painter.setClipRegion(event->region());
  // The page is played into the whole widget rectangle and not into the exposed part, so its scale
  // follows from the size set by ShowPageImage alone. The clip above limits the painting to the
  // region being repainted.
  FMetafile->Play(&painter, QRectF(0, 0, width(), height()));
}

void TLogPageView::mouseDoubleClickEvent(QMouseEvent* event) {
  QWidget::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}

// --- construction ---

TLogViewerMainForm::TLogViewerMainForm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), FArguments(arguments), FTick(SystemTick) {
  // The page faces before the controls' text, so that Qt matches the controls' font once.
  ZrLoadFaces();
  setObjectName(u"LogViewerMainForm"_s);
  setWindowTitle(u"柱状図"_s);
  resize(862, 676);
  // These two come before the rest: BuildControls makes the view box and the frame shape used
  // below, and BuildMenu fills FItems, from which SetupCoreImageCommand and ConnectMenuCommands
  // fetch their actions.
  BuildControls();
  BuildMenu();
  OpenBoringDialog.DefaultExt = u".bdf"_s;
  OpenBoringDialog.Filter = DataFileFilter();
  ExportDxfDialog.DefaultExt = u".dxf"_s;
  ExportDxfDialog.Filter = u"DXFファイル(*.dxf)|*.dxf|すべてのファイル(*.*)|*.*"_s;
  SetupCoreImageCommand();
  ViewControl.SetScrollBox(ViewBox);
  RangeMouse = std::make_unique<TVarenMoveMouse>(this, DepthRangeShape);
  RangeMouse->SetVerticalOnly(true);
  // Tab changes and the add-on callbacks dereference this pointer, so it has to be set before the
  // event loop can deliver any of them.
  CurrentLayout = &Layout;
  ConnectMenuCommands();
  RegisterLogViewerMainForm(this);
  RegisterAddonHost();
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    // Only a return to the program counts: the activation of its first appearance comes before
    // or after the editor's hello by chance, and the editor sends its data after code 1 anyway.
    if (state != Qt::ApplicationActive) FLeftApplication = true;
    // The flag is not cleared again: after the first departure every activation asks for data, not
    // just the first one.
    if (state == Qt::ApplicationActive && FLeftApplication) FormActivate();
  });
}

TLogViewerMainForm::~TLogViewerMainForm() {
  // Both registrations were given this window or callbacks that capture it, so they are withdrawn
  // while the members still exist.
  UnregisterLogViewerMainForm(this);
  // The members go in reverse order of declaration: the drop target, the core-photo link,
  // the page drawer, the hatch lookup, the documents, the layout, the zoom steps.
  UnregisterAddonHost();
}

void TLogViewerMainForm::BuildControls() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* tabRow = new QHBoxLayout;
  tabRow->setContentsMargins(0, 0, 0, 0);
  BoringTab = new QTabBar(central);
  BoringTab->setObjectName(u"BoringTab"_s);
  BoringTab->setExpanding(false);
  BoringTab->setUsesScrollButtons(true);
  BoringTab->setElideMode(Qt::ElideNone);
  BoringTab->addTab(u"見本"_s);
  ReloadButton = new QToolButton(central);
  ReloadButton->setObjectName(u"ReloadButton"_s);
  ReloadButton->setAutoRaise(true);
  ReloadButton->setFixedSize(23, 22);
  ReloadButton->setText(u"↻"_s);
  ReloadButton->setToolTip(u"現在表示中の柱状図データを読み込みし直します"_s);
  tabRow->addWidget(BoringTab, 1);
  tabRow->addWidget(ReloadButton);
  column->addLayout(tabRow);

  ViewBox = new QScrollArea(central);
  ViewBox->setObjectName(u"ViewBox"_s);
  ViewBox->setFrameShape(QFrame::NoFrame);
  // The page keeps the size that ShowPageImage gives it. A resizable widget would be fitted to the
  // viewport, and the zoom would no longer set its size.
  ViewBox->setWidgetResizable(false);
  ViewBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette grey = ViewBox->palette();
  grey.setColor(QPalette::Window, QColor(229, 229, 229));
  ViewBox->setPalette(grey);
  ViewBox->setBackgroundRole(QPalette::Window);
  ViewBox->horizontalScrollBar()->setSingleStep(20);
  ViewBox->verticalScrollBar()->setSingleStep(20);
  LogView = new TLogPageView;
  LogView->setObjectName(u"LogView"_s);
  // This shape is also a condition: the LogViewMouse methods pass a drag on to ViewControl only
  // while the cursor has it.
  LogView->setCursor(Qt::SizeAllCursor);
  LogView->resize(1, 1);
  // The scroll area takes ownership here, which is why LogView was made without a parent.
  ViewBox->setWidget(LogView);
  // As a child of LogView the frame scrolls with the page, and its position is counted from the
  // page's top left corner.
  DepthRangeShape = new TDepthRangeShape(LogView);
  DepthRangeShape->hide();
  column->addWidget(ViewBox, 1);
  setCentralWidget(central);

  LogViewerStatusBar = new QStatusBar(this);
  LogViewerStatusBar->setObjectName(u"LogViewerStatusBar"_s);
  // The order of the panels is fixed by index elsewhere: UpdateView writes 1 (log type) and 3
  // (paper width), and ShowPageImage writes 4 (zoom). Panels 0 and 2 are right-aligned labels for
  // the panel that follows.
  const int widths[] = {50, 300, 50, 85, 50};
  const QString texts[] = {u"様式:"_s, u"土質ボーリング柱状図(標準貫入試験) - 2015年版"_s, u"用紙幅:"_s,
                           u"297mm(A3)"_s, u"100%"_s};
  for (int i = 0; i < 5; ++i) {
    auto* panel = new QLabel(texts[i], LogViewerStatusBar);
    panel->setMinimumWidth(widths[i]);
    if (i == 0 || i == 2) panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LogViewerStatusBar->addWidget(panel);
    FPanels.push_back(panel);
  }
  setStatusBar(LogViewerStatusBar);

  // Connected after the sample tab was added. The first tab of a QTabBar becomes current and emits
  // currentChanged, which would call UpdateView before the constructor has set CurrentLayout.
  connect(BoringTab, &QTabBar::currentChanged, this, [this] { BoringTabChange(); });
  connect(ReloadButton, &QToolButton::clicked, this, &TLogViewerMainForm::ReloadButtonClick);
  // eventFilter takes the wheel from the viewport and the drags from LogView, so it needs to watch
  // both.
  ViewBox->viewport()->installEventFilter(this);
  LogView->installEventFilter(this);
}

// The name serves as object name and as key in FItems, so it has to be unique: a second item of
// the same name would take the first one's place in the map. An empty shortcut sets none.
QAction* TLogViewerMainForm::AddItem(QMenu* menu, const QString& name, const QString& caption,
                                     const QString& shortcut) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
  FItems[name] = action;
  return action;
}

void TLogViewerMainForm::BuildMenu() {
  LogViewerMainMenu = new QMenuBar(this);
  LogViewerMainMenu->setObjectName(u"LogViewerMainMenu"_s);
  setMenuBar(LogViewerMainMenu);
  // Records the action of the menu under its name, so MenuItem finds a sub-menu the same way as a
  // plain item.
  auto menu = [this](const QString& name, const QString& caption, QMenu* parent = nullptr) {
    QMenu* m = parent ? parent->addMenu(caption) : LogViewerMainMenu->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    FItems[name] = m->menuAction();
    return m;
  };
  QMenu* file = menu(u"mFile"_s, u"ファイル(&F)"_s);
  AddItem(file, u"mfBlankLog"_s, u"空の柱状図(&N)"_s);
  file->addSeparator();
  AddItem(file, u"mfOpenSetting"_s, u"設定の読み込み(&O)"_s, u"Ctrl+O"_s);
  AddItem(file, u"mfSaveSetting"_s, u"設定を保存(&S)"_s, u"Ctrl+S"_s);
  AddItem(file, u"mfSaveAsSetting"_s, u"名前を付けて設定を保存(&A)"_s);
  AddItem(file, u"mfLoadSettingList"_s, u"設定リストから読み込み(&L)"_s);
  AddItem(file, u"mfAddSettingList"_s, u"設定をリストに追加(&W)"_s);
  file->addSeparator();
  AddItem(file, u"mfSelectBoringLog"_s, u"柱状図データの選択(&R)"_s, u"Ctrl+R"_s);
  QMenu* exportMenu = menu(u"mfExport"_s, u"エクスポート(&X)"_s, file);
  AddItem(exportMenu, u"mfeExportToDxf"_s, u"現在表示中の柱状図をDXFに変換(&S)"_s);
  AddItem(exportMenu, u"mfeExportToDxfAll"_s, u"すべての柱状図をDXFに変換(&A)"_s);
  // The add-on menus start hidden. AddAddonMenuItem shows its parent action when it puts an item
  // below it.
  menu(u"mfAddon"_s, u"アドオン(&A)"_s, file)->menuAction()->setVisible(false);
  file->addSeparator();
  AddItem(file, u"mfPrint"_s, u"印刷(&P)"_s, u"Ctrl+P"_s);
  AddItem(file, u"mfAllPrint"_s, u"すべて印刷(&Q)"_s);
  AddItem(file, u"mfPrintSetup"_s, u"印刷設定(&R)..."_s);
  file->addSeparator();
  AddItem(file, u"mfLoadHachset"_s, u"ハッチセットの読み込み(&H)"_s);
  file->addSeparator();
  AddItem(file, u"mfExit"_s, u"終了(&X)"_s, u"Alt+F4"_s);

  QMenu* edit = menu(u"mEditShow"_s, u"編集・表示(&E)"_s);
  AddItem(edit, u"meCopy"_s, u"柱状図をコピー(&C)"_s, u"Ctrl+C"_s);
  edit->addSeparator();
  AddItem(edit, u"meZoomUp"_s, u"拡大(&U)"_s);
  AddItem(edit, u"me100"_s, u"100%"_s);
  AddItem(edit, u"meZoomDown"_s, u"縮小(&D)"_s);
  menu(u"mAddon"_s, u"アドオン(&A)"_s)->menuAction()->setVisible(false);

  QMenu* setting = menu(u"mSetting"_s, u"設定(&S)"_s);
  FLogTypeGroup = new QActionGroup(this);
  for (const TLogTypeRow& row : kLogTypes) {
    // Code 1 is the first of the older forms in kLogTypes, so the separator falls between the 2015
    // forms and those. This depends on the order of the rows.
    if (row.Code == 1) setting->addSeparator();
    QAction* item = AddItem(setting, QString::fromUtf16(row.Item), QString::fromUtf16(row.Caption));
    item->setCheckable(true);
    FLogTypeGroup->addAction(item);
    const int code = row.Code;
    // triggered comes from a user's choice and not from setChecked, so CheckLogTypeMenu can tick
    // an item without running this command again. The paper width items rely on the same rule.
    connect(item, &QAction::triggered, this, [this, code] { SetLogTypeClick(code); });
  }
  setting->addSeparator();
  FPageWidthGroup = new QActionGroup(this);
  QAction* narrow = AddItem(setting, u"msPageWidth210"_s, u"用紙幅 210mm(A4サイズ)(&4)"_s);
  QAction* wide = AddItem(setting, u"msPageWidth297"_s, u"用紙幅 297mm(A3サイズ)(&3)"_s);
  for (QAction* a : {narrow, wide}) {
    a->setCheckable(true);
    FPageWidthGroup->addAction(a);
  }
  wide->setChecked(true);
  connect(narrow, &QAction::triggered, this, [this] { ChangePageWidth(1); });
  connect(wide, &QAction::triggered, this, [this] { ChangePageWidth(2); });
  setting->addSeparator();
  FAccuracyGroup = new QActionGroup(this);
  QAction* fine = AddItem(setting, u"msFineAccuracy"_s, u"高精度プレビュー(&F)"_s);
  QAction* low = AddItem(setting, u"msLowAccuracy"_s, u"低精度プレビュー(&L)"_s);
  for (QAction* a : {fine, low}) {
    a->setCheckable(true);
    FAccuracyGroup->addAction(a);
  }
  fine->setChecked(true);
  connect(fine, &QAction::triggered, this, &TLogViewerMainForm::msFineAccuracyClick);
  connect(low, &QAction::triggered, this, &TLogViewerMainForm::msLowAccuracyClick);
  setting->addSeparator();
  AddItem(setting, u"msResetHach"_s, u"標準ハッチセットに戻す(&H)"_s);
  setting->addSeparator();
  AddItem(setting, u"msSetting"_s, u"詳細設定(&S)"_s, u"Ctrl+D"_s);
  AddItem(setting, u"msItemWidthSetting"_s, u"表示項目・幅の設定(&I)"_s, u"Ctrl+F"_s);
  AddItem(setting, u"msRelCoreImage"_s, u"コア写真整理ファイルの選択(&C)"_s);
  menu(u"msAddon"_s, u"アドオンの設定(&A)"_s, setting)->menuAction()->setVisible(false);

  QMenu* help = menu(u"mHelp"_s, u"ヘルプ(&H)"_s);
  AddItem(help, u"mhManual"_s, u"マニュアル(&M)"_s);

  connect(FItems[u"mfeExportToDxf"_s], &QAction::triggered, this, &TLogViewerMainForm::mfeExportToDxfClick);
  connect(FItems[u"mfeExportToDxfAll"_s], &QAction::triggered, this, &TLogViewerMainForm::mfeExportToDxfAllClick);
  connect(FItems[u"mfPrint"_s], &QAction::triggered, this, &TLogViewerMainForm::mfPrintClick);
  connect(FItems[u"mfAllPrint"_s], &QAction::triggered, this, &TLogViewerMainForm::mfAllPrintClick);
  connect(FItems[u"mfPrintSetup"_s], &QAction::triggered, this, &TLogViewerMainForm::mfPrintSetupClick);
  connect(FItems[u"mfExit"_s], &QAction::triggered, this, &TLogViewerMainForm::mfExitClick);
  connect(FItems[u"meZoomUp"_s], &QAction::triggered, this, &TLogViewerMainForm::meZoomUpClick);
  connect(FItems[u"me100"_s], &QAction::triggered, this, &TLogViewerMainForm::me100Click);
  connect(FItems[u"meZoomDown"_s], &QAction::triggered, this, &TLogViewerMainForm::meZoomDownClick);
}

// Null for an unknown name. Several callers use the result without a test, so renaming an item in
// BuildMenu means renaming it at those calls and in kLogTypes too.
QAction* TLogViewerMainForm::MenuItem(const QString& name) const {
  const auto it = FItems.find(name);
  return it == FItems.end() ? nullptr : it->second;
}

QString TLogViewerMainForm::StatusText(int panel) const {
  return panel >= 0 && panel < static_cast<int>(FPanels.size()) ? FPanels[panel]->text() : QString();
}

// --- start-up and closing ---

void TLogViewerMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Qt sends a show event each time the window is shown again, for example after a hide. The flag
  // lets the start-up run for the first one alone.
  if (!FShown) {
    FShown = true;
    FormShow();
  }
}

// The order matters: the saved settings come in before StartUp, which asks about the files they
// list and lets a switch replace their log type. ReloadBorings then reads whatever file list
// StartUp has left, and the first full drawing follows when documents and menus are ready.
void TLogViewerMainForm::FormShow() {
  if (FStarted) return;
  FStarted = true;
  MenuItem(u"me100"_s)->setShortcut(QKeySequence(u"Ctrl+1"_s));
  TAdditionalDataManager::GetInstance();
  Layout.MergeAddonColumns();
  // The missing standard hatch file has been reported: the window stays as it is.
  if (!PrepareStandardHachFile(Layout.output_lang == olEnglish, false)) return;
  // The zoom that applies when Load leaves the variable unchanged.
  int zoom = 120;
  TLogViewerSetting::StaticObject().Load(this, zoom, Layout);
  ViewControl.SetZoomLevels({20, 40, 60, 80, 100, 120, 150, 180, 200, 300, 400});
  ViewControl.SetZoom(static_cast<std::uint32_t>(zoom));
  ViewControl.SetScrollBox(ViewBox);
  // The drawer holds a pointer into Layout from here on. Later commands assign to Layout as a
  // whole, which keeps this address valid.
  LogDrawer.StumpSetting = &Layout.stump_list;
  StartUp();
  AddAddonMenus();
  ReloadBorings();
  SyncMenuChecks();
  UpdateView(&Layout);
  // With an active preview link the document comes through the pipe, so the window takes no
  // dropped files.
  if (!PipeReceiver.IsActive())
    FileDrop.Register(
        this, [this](const QStringList& names) { return CanAcceptDrop(names); },
        [this](const QStringList& names) { OnDropFiles(names); });
}

// Tries three sources in turn: a preview link, then files named on the command line, then the
// files of the last session. The first one that succeeds ends the search.
void TLogViewerMainForm::StartUp() {
  Layout.preview_mode = false;
  if (PipeReceiver.Start(
          FArguments, [this](const QString& text) { OnPreviewText(text); }, [this] { OnPreviewEnd(); }, true)) {
    PipeReceiver.SetRefusalHandler([this](const QString& text) { ShowPreviewRefusal(text); });
    // Only the log type switch is wanted here. The null list keeps the other arguments from being
    // collected as data files.
    ParseCommandLine(nullptr);
    // Files from the saved settings have no place in a preview. With the list empty and
    // preview_mode set, ReloadBorings makes a single empty document for the first text to replace.
    Layout.log_files.files.clear();
    Layout.log_files.water_level_copies.clear();
    EnterPreviewMode();
    return;
  }
  if (!FArguments.isEmpty()) {
    QStringList paths;
    ParseCommandLine(&paths);
    // When nothing could be opened, for instance because the arguments held switches alone and
    // paths is empty, the question about the last session's files still follows.
    if (OpenFiles(paths, true)) return;
  }
  if (!Layout.log_files.files.isEmpty() &&
      ShowPlatformMessage(u"前回のファイルを読み込みますか?"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
          ZrMsgYes) {
    Layout.log_files.files.clear();
    Layout.log_files.water_level_copies.clear();
  }
}

// Switches are case-sensitive: "/R" gives 8 and "/r" gives 1. Unknown switches are skipped, and of
// several known ones the last counts. Without a known switch the code stays 0 and the layout keeps
// its type. Other arguments go to paths in their order, unless paths is null.
void TLogViewerMainForm::ParseCommandLine(QStringList* paths) {
  int code = 0;
  for (const QString& argument : FArguments) {
    const QString a = argument.trimmed();
    if (a.isEmpty()) continue;
    if (IsSwitch(a)) {
      for (const TLogTypeRow& row : kLogTypes)
        if (a == QString::fromUtf16(row.Switch)) code = row.Code;
      continue;
    }
    if (paths) paths->append(a);
  }
  if (code == 0) return;
  if (!CheckLogTypeMenu(code)) return;
  Layout.SetLogType(code, false);
  UpdateView(&Layout);
}

void TLogViewerMainForm::SyncMenuChecks() {
  // While this flag is set, UpdateView stops before drawing and ShowPageImage does nothing, so
  // ticking the items costs no redraw. It has to be cleared again at the end, or the page would
  // stay frozen.
  MenuSyncing = true;
  CheckPageWidthMenu(CurrentLayout->page_width);
  MenuItem(IsLowAccuracy() ? u"msLowAccuracy"_s : u"msFineAccuracy"_s)->setChecked(true);
  UpdateCaption();
  MenuSyncing = false;
}

void TLogViewerMainForm::UpdateCaption() {
  if (Layout.preview_mode) return setWindowTitle(FPreviewCaption);  // the preview keeps its own caption
  const QString& name = CurrentLayout->file_name;
  setWindowTitle(u"柱状図"_s + (name.isEmpty() ? u" - <新規作成>"_s : u" - ["_s + name + u"]"_s));
}

void TLogViewerMainForm::FormActivate() {
  if (PipeReceiver.IsActive()) PipeReceiver.RequestData();
}

// The settings are saved only after a start-up without a preview link. A preview has emptied the
// file list and set preview_mode, and saving that would overwrite the user's own session.
bool TLogViewerMainForm::FormCloseQuery() {
  if (PipeReceiver.IsActive()) {
    // The link is stopped before the documents are released below, because OnPreviewText stores
    // its document in the same list.
    PipeReceiver.Stop();
  } else if (FStarted) {
    TLogViewerSetting::StaticObject().SaveAtClose(this, static_cast<int>(ViewControl.Zoom()), Layout);
  }
  Borings.clear();
  return true;
}

void TLogViewerMainForm::FormClose() {
  TLogViewerAdditionalManager::Instance().CloseAll();
}

void TLogViewerMainForm::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  FormClose();
  event->accept();
}

// --- documents and tabs ---

bool TLogViewerMainForm::OpenFiles(const QStringList& paths, bool replace) {
  // The first path decides for the whole call. A layout file is read alone and the further paths
  // are ignored; a data file starts a list to which the other openable paths are added. An empty
  // list returns false without a message.
  if (paths.isEmpty()) return false;
  const QString& first = paths.first();
  if (!QFileInfo::exists(first)) {
    ShowPlatformMessage(u"ファイルが存在しません"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return false;
  }
  if (LowerSuffix(first) == u"vblset"_s) {
    if (!replace && ShowPlatformMessage(u"現在の設定を廃棄して、設定ファイルを読み込みます"_s, QString(),
                                        TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
      return false;
    ClearErrors();  // the read records why and where it refuses the file
    if (Layout.ReadJson(first)) return true;
    ShowPlatformMessage(WithFirstErrorReason(u"設定の読み込みに失敗しました"_s), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return false;
  }
  QStringList list;
  // When files are added, the list begins with those already held. AddOpenablePath can then spot
  // duplicates, and AddDataFiles can skip the held ones by their count.
  if (!replace)
    for (const QString& file : Layout.log_files.files) list.append(QFileInfo(file).absoluteFilePath());
  if (!AddOpenablePath(first, list)) {
    ShowPlatformMessage(u"読み込み可能なファイル名を指定してください"_s, QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Warning);
    return false;
  }
  // Only the first path is reported when it cannot be opened; unusable ones after it are left out
  // silently.
  for (int i = 1; i < paths.size(); ++i) AddOpenablePath(paths.at(i), list);
  AddDataFiles(list, !replace);
  return true;
}

// Also returns true for a file that is already in the list, without adding it again, so dropping
// an open file is no error. The paths are compared in canonical form, which makes a symbolic link
// and its target the same file, but the absolute path is what gets stored.
bool TLogViewerMainForm::AddOpenablePath(const QString& path, QStringList& list) {
  const QFileInfo info(path);
  if (!info.exists()) return false;
  if (!IsLogFileName(path)) return false;
  // The same file is the same canonical path, letter case included (a.bdf and A.bdf differ).
  const QString canonical = info.canonicalFilePath();
  for (const QString& held : list)
    if (QFileInfo(held).canonicalFilePath() == canonical) return true;
  list.append(info.absoluteFilePath());
  return true;
}

// With keep, list must begin with the files already held, in the same order, because they are
// skipped by count: with 2 held and 4 in the list, the loop handles entries 2 and 3.
void TLogViewerMainForm::AddDataFiles(const QStringList& list, bool keep) {
  TViewerLogFileSetting& files = Layout.log_files;
  int first = 0;
  if (keep) {
    first = static_cast<int>(files.files.size());
  } else {
    // The water level copies are cleared wherever the file list is cleared, so that no levels
    // remain from files that are gone.
    files.files.clear();
    files.water_level_copies.clear();
  }
  for (int i = first; i < list.size(); ++i) {
    // One path may stand for several files, so the number of tabs can exceed the number of paths
    // given.
    for (const QString& file : LogFilesOf(list.at(i))) files.AddFile(file);
  }
}

void TLogViewerMainForm::ReloadBorings() {
  {
    // Signals are blocked because each change of the current tab would call UpdateView while the
    // lists are half filled. The callers draw once after the reload.
    const QSignalBlocker block(BoringTab);
    while (BoringTab->count() > 0) BoringTab->removeTab(0);
  }
  Borings.clear();
  CoreImages.Clear();
  TViewerLogFileSetting& files = Layout.log_files;
  for (int i = 0; i < files.files.size(); ++i) {
    const QString path = files.files.at(i);
    auto doc = std::make_shared<TBoringLogData>();
    // A failed read leaves doc null. The null still goes into Borings, with a tab and an empty
    // core-photo path, so that index i means the same file in all the lists.
    LoadBoringFile(path, doc);
    Borings.push_back(doc);
    {
      const QSignalBlocker block(BoringTab);
      BoringTab->addTab(TabTitle(doc.get(), path));
    }
    CoreImages.AddFile(doc ? FindCorePhotoFile(*doc, path) : QString());
    if (doc && files.selected_water_level) files.SetWaterLevels(i, doc->Info.BoringName, doc->DataLists.DateWaterInfos);
  }
  PrepareHachCorrection();
  // The documents an add-on may have been given were released above. UpdateView passes on the new
  // one.
  TLogViewerAdditionalManager::Instance().SetCurrentData(nullptr);
  const QSignalBlocker block(BoringTab);
  // With files, the water levels and rock class colours are brought in line with the documents. A
  // preview without files gets one empty document. The blank page gets a tab but no document, so
  // Borings stays empty and callers must check the index against its size.
  if (!files.files.isEmpty()) {
    RefreshWaterLevels();
    CheckRockClassColors();
  } else if (Layout.preview_mode) {
    BoringTab->addTab(u"プレビュー"_s);
    Borings.push_back(std::make_shared<TBoringLogData>());
  } else {
    BoringTab->addTab(u"白紙"_s);
  }
  BoringTab->setCurrentIndex(0);
}

// doc must point to a document on entry. On failure it is reset, so callers can take a null
// pointer as the mark of a failed read.
bool TLogViewerMainForm::LoadBoringFile(const QString& path, std::shared_ptr<TBoringLogData>& doc) {
  // One message per failed file: the viewer's own, not the reader's as well.
  if (ReadLogFileWithMessage(path, *doc)) return true;
  doc.reset();
  return false;
}

// Collects the hatch codes afresh from all documents that were read. It has to run after a change
// of Borings or of the hatch set and before the next drawing; otherwise the lookup still holds the
// codes of the earlier documents.
void TLogViewerMainForm::PrepareHachCorrection() {
  HachLookup.Setup(&Layout.hach_data, Layout.log.priority);
  HachLookup.ClearUsed();
  for (const auto& doc : Borings)
    if (doc) HachLookup.CollectDocument(*doc);
}

void TLogViewerMainForm::RefreshWaterLevels() {
  for (int i = 0; i < CurrentLayout->log_files.files.size(); ++i) RefreshFileWaterLevel(i);
}

// Writes to CurrentLayout, whereas ReloadBorings and ReloadButtonClick write to Layout themselves.
// While the layout of the settings window is on view these are two objects, and both need the
// levels. The index is checked against both lists because their lengths can differ.
void TLogViewerMainForm::RefreshFileWaterLevel(int index) {
  if (index < 0 || index >= CurrentLayout->log_files.files.size() || index >= static_cast<int>(Borings.size()))
    return;
  const auto& doc = Borings[index];
  if (!doc) return;
  CurrentLayout->log_files.SetWaterLevels(index, doc->Info.BoringName, doc->DataLists.DateWaterInfos);
}

// Compares the colour setting with the first document that has a filled rock class table, and
// returns after it. Later documents are not compared, so the user is asked once at most.
void TLogViewerMainForm::CheckRockClassColors() {
  TBoringLogTableColorSetting& colors = Layout.rock_class_color_setting;
  if (Layout.rock_class_mode == rcmNormal || colors.Items.isEmpty()) return;
  for (const auto& doc : Borings) {
    if (!doc || doc->DataLists.RockClassTables.empty() || doc->DataLists.RockClassTables.front().Rows.isEmpty())
      continue;
    const QList<TExtraTableRow>& rows = doc->DataLists.RockClassTables.front().Rows;
    // The sizes are compared first, which keeps colors.Items.at(i) in range. A table of three rows
    // against two colour items counts as different without a look at the codes.
    bool same = rows.size() == colors.Items.size();
    for (int i = 0; same && i < rows.size(); ++i)
      same = rows.at(i).Code == colors.Items.at(i).code && rows.at(i).Symbol == colors.Items.at(i).symbol;
    if (!same && ShowPlatformMessage(u"設定された岩級区分判定表と異なる判定表です。色分けの設定をリセットします"_s, QString(),
                                     TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes) {
      const auto& tables = doc->DataLists.RockClassTables;
      colors.ResetFromTable(QList<TExtraTable>(tables.begin(), tables.end()));
      colors.SetDefaultRockClassColors();
    }
    return;
  }
}

// Tests the first name alone, in line with OpenFiles, where the first path also decides.
bool TLogViewerMainForm::CanAcceptDrop(const QStringList& names) {
  if (names.isEmpty()) return false;
  return IsLogFileName(names.first()) || LowerSuffix(names.first()) == u"vblset"_s;
}

bool TLogViewerMainForm::OnDropFiles(const QStringList& names) {
  OpenFiles(names, false);
  ReloadBorings();
  // The settings window's layout holds its own file list. Without this copy its indexes would no
  // longer match the reloaded documents.
  if (CurrentLayout != &Layout) CurrentLayout->log_files = Layout.log_files;
  UpdateView(CurrentLayout);
  return true;
}

// --- the page ---

void TLogViewerMainForm::UpdateView(TLogViewerSettingData* layout) {
  // The status panels, the menu ticks and CurrentLayout are updated even when MenuSyncing stops
  // the drawing below, so a call during a sync still switches the layout on view.
  FPanels[1]->setText(LogTypeStatusText(layout->log_type));
  CheckLogTypeMenu(layout->log_type);
  FPanels[3]->setText(layout->page_width == pwA4 ? u"210mm(A4)"_s : u"297mm(A3)"_s);
  CheckPageWidthMenu(layout->page_width);
  CurrentLayout = layout;
  if (MenuSyncing) return;
  TWaitCursor wait;
  LogDrawer.SetSetting(layout, &HachLookup);
  // Type 1 is the screen drawing; the DXF commands use 2 and the print commands 3. Setting it here
  // together with the cleared blank option means a redraw never inherits the state of an export or
  // a print.
  LogDrawer.SetDrawType(1);
  LogDrawer.Facade->SetMetafileMode(IsLowAccuracy() ? 1 : 0);
  LogDrawer.SetCoreImageManager(&CoreImages);
  LogDrawer.ClearBlankOption();
  // doc stays null for the blank page and for a file that failed to read. The drawer is called in
  // these cases too and receives the null.
  const int index = BoringTab->currentIndex();
  const TBoringLogData* doc =
      index >= 0 && index < static_cast<int>(Borings.size()) ? Borings[index].get() : nullptr;
  // The add-ons get the document itself (the list holds it as non-const).
  TLogViewerAdditionalManager::Instance().SetCurrentData(const_cast<TBoringLogData*>(doc));
  // The page size follows from the document and has to be set before the drawing. ShowPageImage
  // reads PageWidth and PageHeight from it afterwards.
  LogDrawer.CalcPageSize(doc);
  if (LogDrawer.Draw(doc, index, false, false)) ShowPageImage();
}

// A positive FFixedDpi takes precedence over the screen, and 96 serves when there is no screen.
// The page, the depth frame and the conversion back to depth all use this value, so they fit each
// other.
double TLogViewerMainForm::ScreenDpi() const {
  if (FFixedDpi > 0) return FFixedDpi;
  const QScreen* s = screen();
  return s ? s->logicalDotsPerInch() : 96.0;
}

void TLogViewerMainForm::ShowPageImage() {
  if (MenuSyncing) return;
  TZrMetafile* metafile = LogDrawer.GetMetafile();
  if (!metafile) return;
  TWaitCursor wait;
  const std::uint32_t zoom = ViewControl.Zoom();
  FPanels[4]->setText(QString::number(zoom) + u"%"_s);
  // The page size is in units of 0.01 mm, 2540 to the inch, and the zoom is in percent, hence
  // 254000. At 100% and 96 dpi the factor is 9600 / 254000 = 0.0378, so 21000 units (210 mm) give
  // 793.7, cut to 793 pixels.
  const double factor = zoom * ScreenDpi() / 254000.0;
  const int width = static_cast<int>(LogDrawer.PageWidth * factor);
  const int height = static_cast<int>(LogDrawer.PageHeight * factor);
  LogView->SetMetafile(metafile);
  LogView->resize(width, height);
  // An unchanged size causes no repaint by itself, so a new drawing at the same zoom needs this
  // call to appear.
  LogView->update();
}

void TLogViewerMainForm::meZoomUpClick() {
  ViewControl.ZoomIn();
  ShowPageImage();
}

void TLogViewerMainForm::meZoomDownClick() {
  ViewControl.ZoomOut();
  ShowPageImage();
}

void TLogViewerMainForm::me100Click() {
  ViewControl.SetZoom(100);
  ShowPageImage();
}

// With Ctrl a turn changes the zoom by one step and redraws; without it the page scrolls by 20
// pixels. The result is true for a scroll and false for a zoom or a dropped turn.
bool TLogViewerMainForm::DoMouseWheel(Qt::KeyboardModifiers shift, int delta, const QPoint&) {
  const std::uint32_t tick = FTick();
  std::uint32_t& last = LastWheelTime();
  // The tick wraps after 2^32 ms, about 49.7 days. The first turn after that is dropped and just
  // sets the new starting time.
  if (tick < last) {
    last = tick;
    return false;
  }
  const bool ctrl = shift.testFlag(Qt::ControlModifier);
  // Ctrl turns that follow within 200 ms are dropped, so one spin of the wheel does not run
  // through many zoom steps. A dropped turn leaves last unchanged: with last at 1000, a turn at
  // 1150 is ignored and one at 1200 counts.
  if (tick - last < 200 && ctrl) return false;
  bool handled = false;
  QScrollBar* bar = ViewBox->verticalScrollBar();
  if (delta > 0) {
    if (ctrl) {
      ViewControl.ZoomIn();
      ShowPageImage();
    } else {
      bar->setValue(bar->value() - 20);
      handled = true;
    }
  } else {
    if (ctrl) {
      ViewControl.ZoomOut();
      ShowPageImage();
    } else {
      bar->setValue(bar->value() + 20);
      handled = true;
    }
  }
  // The time is taken again after the redraw, so a slow drawing does not use up the 200 ms pause.
  last = FTick();
  return handled;
}

void TLogViewerMainForm::LogViewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (LogView->cursor().shape() == Qt::SizeAllCursor) ViewControl.MouseDown(button, shift, x, y);
}

void TLogViewerMainForm::LogViewMouseMove(Qt::KeyboardModifiers shift, int x, int y) {
  if (LogView->cursor().shape() == Qt::SizeAllCursor) ViewControl.MouseMove(shift, x, y);
}

void TLogViewerMainForm::LogViewMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (LogView->cursor().shape() == Qt::SizeAllCursor) ViewControl.MouseUp(button, shift, x, y);
}

bool TLogViewerMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ViewBox->viewport() && event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    DoMouseWheel(wheel->modifiers(), wheel->angleDelta().y(), wheel->position().toPoint());
    // The event ends here, whatever DoMouseWheel returned. Otherwise the scroll area would also
    // scroll for the same turn, or scroll during a zoom.
    return true;
  }
  if (watched == LogView) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Global coordinates are used because LogView itself moves while the view scrolls;
        // positions relative to it would shift during the drag.
        const QPoint p = mouse->globalPosition().toPoint();
        LogViewMouseDown(mouse->button(), mouse->modifiers(), p.x(), p.y());
        break;
      }
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = mouse->globalPosition().toPoint();
        LogViewMouseMove(mouse->modifiers(), p.x(), p.y());
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = mouse->globalPosition().toPoint();
        LogViewMouseUp(mouse->button(), mouse->modifiers(), p.x(), p.y());
        break;
      }
      default: break;
    }
  }
  // Mouse events of LogView are passed on after handling, so the widget still receives them
  // itself, including the double click that it reports by signal.
  return QMainWindow::eventFilter(watched, event);
}

void TLogViewerMainForm::BoringTabChange() { UpdateView(CurrentLayout); }

void TLogViewerMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TLogViewerMainForm::FormResize() {
  // The tab row's layout keeps ReloadButton at the right end of the strip.
}

void TLogViewerMainForm::ReloadButtonClick() {
  const int index = BoringTab->currentIndex();
  TViewerLogFileSetting& files = Layout.log_files;
  if (index < 0 || index >= files.files.size() || index >= static_cast<int>(Borings.size())) return;
  const QString path = files.files.at(index);
  // The file is read into a new document, and the old one is replaced only when that succeeds.
  // After a failed reload the tab keeps its former content.
  auto doc = std::make_shared<TBoringLogData>();
  if (!LoadBoringFile(path, doc)) return;
  // The old document may be freed here. The add-ons still hold its address until UpdateView at the
  // end gives them the new one, so that call must not be left out.
  Borings[index] = doc;
  BoringTab->setTabText(index, TabTitle(doc.get(), path));
  if (files.selected_water_level) files.SetWaterLevels(index, doc->Info.BoringName, doc->DataLists.DateWaterInfos);
  CoreImages.SetFilePath(index, FindCorePhotoFile(*doc, path));
  PrepareHachCorrection();
  RefreshFileWaterLevel(index);
  UpdateView(CurrentLayout);
}

void TLogViewerMainForm::msFineAccuracyClick() {
  SetLowAccuracy(false);
  UpdateView(&Layout);
}

void TLogViewerMainForm::msLowAccuracyClick() {
  SetLowAccuracy(true);
  UpdateView(&Layout);
}

// --- menu commands ---

void TLogViewerMainForm::ApplyLayout(const TLogViewerSettingData& layout) {
  // After the assignment the view returns to the form's own Layout, whichever object the argument
  // came from.
  Layout = layout;
  CurrentLayout = &Layout;
  UpdateView(&Layout);
}

bool TLogViewerMainForm::CheckLogTypeMenu(int code) {
  // A strictly exclusive group refuses to untick its checked item. The optional policy allows a
  // state with no tick, which is what an unknown code leaves behind. ParseCommandLine tests the
  // false result before it changes the layout.
  FLogTypeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (QAction* item : FLogTypeGroup->actions()) item->setChecked(false);
  const TLogTypeRow* row = FindLogType(code);
  if (!row) return false;
  MenuItem(QString::fromUtf16(row->Item))->setChecked(true);
  return true;
}

bool TLogViewerMainForm::CheckPageWidthMenu(int flag) {
  MenuItem(flag == pwA3 ? u"msPageWidth297"_s : u"msPageWidth210"_s)->setChecked(true);
  return true;
}

// Gives -1 when no document belongs to the tab, as on the blank page, whose tab has index 0 while
// Borings is empty. A valid index may still lead to a null document after a failed read.
int TLogViewerMainForm::GetCurrentBoringIndex() const {
  const int index = BoringTab->currentIndex();
  return index >= 0 && index < static_cast<int>(Borings.size()) ? index : -1;
}

void TLogViewerMainForm::SetLogTypeClick(int code) {
  CheckLogTypeMenu(code);
  // With the settings window open the choice goes to that window, and Layout is left alone.
  // ChangePageWidth follows the same rule.
  if (IsSettingWindowOpen()) {
    SetSettingWindowLogType(code);
    return;
  }
  Layout.SetLogType(code, false);
  UpdateView(&Layout);
}

void TLogViewerMainForm::ChangePageWidth(int flag) {
  CheckPageWidthMenu(flag);
  if (IsSettingWindowOpen()) {
    SetSettingWindowPageWidth(flag);
    return;
  }
  Layout.SetPageWidth(flag);
  UpdateView(&Layout);
}

// Empty for a tab without a file, such as the preview or the blank page. mfeExportToDxfClick then
// proposes no new name and leaves the dialog's last one.
QString TLogViewerMainForm::CurrentDataPath() const {
  const int index = BoringTab->currentIndex();
  const QStringList& files = CurrentLayout->log_files.files;
  return index >= 0 && index < files.size() ? files.at(index) : QString();
}

void TLogViewerMainForm::MatchPrinterPaper() {
  TLogViewerPrinter& printer = LogViewerPrinter();
  TZrPageDevice mode = printer.DeviceMode();
  // mode is a copy, so the matched paper reaches the printer only through SetDeviceMode, and only
  // when the match returned true.
  if (MatchPrinterPaperMode(mode, CurrentLayout->page_width)) printer.SetDeviceMode(mode);
}

void TLogViewerMainForm::mfPrintClick() {
  QString title = u"柱状図白紙"_s;
  const int t = BoringTab->currentIndex();
  const TBoringLogData* doc = t >= 0 && t < static_cast<int>(Borings.size()) ? Borings[t].get() : nullptr;
  // Without a document nothing gives the form a length, so a blank form can be printed only with a
  // fixed bottom depth that is set. The check comes before the draw type is changed, so the early
  // return has nothing to restore.
  if (doc) {
    if (t < CurrentLayout->log_files.files.size()) title = CurrentLayout->log_files.files.at(t);
  } else if (CurrentLayout->log_bottom != lbFixDepth || CurrentLayout->bottom.IsNoValue()) {
    ShowPlatformMessage(u"印刷すべきデータが見つかりません\n白紙印刷の場合は深度を指定するにして下端深度を設定してください"_s,
                        QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return;
  }
  LogDrawer.SetDrawType(3);
  TLogViewerPrint job;
  job.Setup(*CurrentLayout);
  job.SetCoreImageManager(&CoreImages);
  TBlankOption blank;
  if (ExecuteLogViewerPrintDialog(this, &job, &LogDrawer, CurrentLayout, doc, &blank)) {
    MatchPrinterPaper();
    job.SetBlankInfo(blank);
    LogDrawer.SetBlankOption(blank);
    title = AddFileNameSuffix(title, BlankModeSuffix(blank.Mode));
    job.Print(title, LogDrawer, doc, t);
  }
  // Runs after a cancelled dialog as well as after printing, because Setup has already worked with
  // the layout. The draw type and the blank option go back for the same reason, before the screen
  // is drawn again.
  job.RestoreLegendSetting(*CurrentLayout);
  LogDrawer.SetDrawType(1);
  LogDrawer.ClearBlankOption();
  UpdateView(CurrentLayout);
  job.ReleaseRegions();
}

void TLogViewerMainForm::mfAllPrintClick() {
  TBlankOption blank;
  // A cancel here comes before any change to the drawer, so nothing needs to be restored.
  if (!ExecuteLogViewerPrintDialog(this, nullptr, &LogDrawer, CurrentLayout, nullptr, &blank)) return;
  LogViewerPrinter().Refresh();
  MatchPrinterPaper();
  LogDrawer.SetDrawType(3);
  LogDrawer.SetBlankOption(blank);
  const QStringList& files = CurrentLayout->log_files.files;
  // The smaller count matters on the blank page: it has one tab but no document, so count is 0 and
  // no job runs.
  const int count = std::min(BoringTab->count(), static_cast<int>(Borings.size()));
  QStringList titles;
  for (int i = 0; i < count; ++i)
    titles.append(AddFileNameSuffix(i < files.size() ? files.at(i) : u"柱状図白紙"_s, BlankModeSuffix(blank.Mode)));
  // Each log has a job of its own, and the legend setting is restored inside the call, so the next
  // job starts from the same layout. The result tells the loop below whether to go on.
  const auto printOne = [&](int i) {
    TLogViewerPrint job;
    job.Setup(*CurrentLayout);
    job.SetCoreImageManager(&CoreImages);
    job.SetBlankInfo(blank);
    const bool printed = job.Print(titles.at(i), LogDrawer, Borings[i].get(), i, false);
    job.RestoreLegendSetting(*CurrentLayout);
    return printed;
  };
  // Without a printer the logs go to PDF files of one folder, asked once (one log: its file).
  if (!LogViewerPrinter().HasPrinter()) {
    PrintJobsToPdfFiles(titles, printOne, this);
  } else {
    // A printer that did not start ends the command.
    for (int i = 0; i < count; ++i)
      if (!printOne(i)) break;
  }
  LogDrawer.SetDrawType(1);
  LogDrawer.ClearBlankOption();
  UpdateView(CurrentLayout);
}

void TLogViewerMainForm::mfPrintSetupClick() { LogViewerPrinter().ExecuteSetupDialog(this); }

// The caller has to set draw type 2 before the call and return to 1 afterwards. An index without a
// document gives a null document, which still goes to the drawer.
void TLogViewerMainForm::ExportDxf(int index, const QString& path) {
  const TBoringLogData* doc = index >= 0 && index < static_cast<int>(Borings.size()) ? Borings[index].get() : nullptr;
  CoreImages.SetDxfPath(path);
  LogDrawer.CalcPageSize(doc);
  // A drawing that returns false ends the export without a message; the text below is for a drawn
  // page that could not be saved.
  if (!LogDrawer.Draw(doc, index, false, false) || LogDrawer.SaveDxf(path)) return;
  // The system's reason and the file on a second line, as the other saves give it.
  const QString reason = LogDrawer.Facade->DxfSaveError();
  ShowPlatformMessage(
      path + u"の保存に失敗しました"_s + (reason.isEmpty() ? QString() : u'\n' + reason + u": "_s + path), QString(),
      TZrMsgButtons::Ok, TZrMsgIcon::Error);
}

namespace {
// Keeps the folder and swaps the last suffix: "/d/No1.v2.bdf" gives "/d/No1.v2.dxf".
QString DxfNameFor(const QString& dataPath) {
  const QFileInfo info(dataPath);
  return info.dir().filePath(info.completeBaseName() + u".dxf"_s);
}
}  // namespace

void TLogViewerMainForm::mfeExportToDxfClick() {
  const QString data = CurrentDataPath();
  if (!data.isEmpty()) ExportDxfDialog.FileName = DxfNameFor(data);
  if (!ExportDxfDialog.Execute()) return;
  LogDrawer.SetDrawType(2);
  LogDrawer.ClearBlankOption();
  ExportDxf(BoringTab->currentIndex(), ExportDxfDialog.FileName);
  LogDrawer.SetDrawType(1);
  UpdateView(CurrentLayout);
}

void TLogViewerMainForm::mfeExportToDxfAllClick() {
  // A copy, so the list being walked stays the same while the dialogs run.
  const QStringList files = CurrentLayout->log_files.files;
  // With no document or no file list, as in a blank form or a preview, the command acts like the
  // export of the current log.
  if (Borings.empty() || files.isEmpty()) {
    mfeExportToDxfClick();
    return;
  }
  LogDrawer.SetDrawType(2);
  LogDrawer.ClearBlankOption();
  // The folder is preset once, to that of the first data file; every dialog then proposes its
  // log's own name in the folder chosen last.
  QString folder = QFileInfo(files.first()).absolutePath();
  for (int i = 0; i < files.size(); ++i) {
    ExportDxfDialog.FileName = QDir(folder).filePath(QFileInfo(DxfNameFor(files.at(i))).fileName());
    // A cancel ends the whole series. Files already written stay, and the draw type is still reset
    // below.
    if (!ExportDxfDialog.Execute()) break;
    folder = QFileInfo(ExportDxfDialog.FileName).absolutePath();
    ExportDxf(i, ExportDxfDialog.FileName);
  }
  LogDrawer.SetDrawType(1);
  UpdateView(CurrentLayout);
}

void TLogViewerMainForm::mfExitClick() { close(); }

// --- main menu commands and the detailed settings window ---

namespace {
const QString kLayoutFilter = u"柱状図設定(*.vblset)|*.vblset|すべてのファイル(*.*)|*.*"_s;

void ShowLayoutMessage(const QString& text) {
  ShowPlatformMessage(text, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
}

// Refused while the detailed settings window is open: true after the message.
bool RefusedBySettingWindow(const QString& message) {
  if (!IsSettingWindowOpen()) return false;
  ShowLayoutMessage(message);
  return true;
}
}  // namespace

void TLogViewerMainForm::ConnectMenuCommands() {
  OpenSettingDialog.DefaultExt = u".vblset"_s;
  OpenSettingDialog.Filter = kLayoutFilter;
  SaveSettingDialog.DefaultExt = u".vblset"_s;
  SaveSettingDialog.Filter = kLayoutFilter;
  OpenBoringDialog.MultiSelect = true;
  OpenHachDialog.DefaultExt = u".vbhach"_s;
  OpenHachDialog.Filter = u"ハッチデータ(*.vbhach)|*.vbhach|すべてのファイル(*.*)|*.*"_s;
  // Each name must be one that BuildMenu has given an item, because the result of MenuItem goes
  // straight into connect.
  const std::pair<const char16_t*, void (TLogViewerMainForm::*)()> items[] = {
      {u"mfBlankLog", &TLogViewerMainForm::mfBlankLogClick},
      {u"mfOpenSetting", &TLogViewerMainForm::mfOpenSettingClick},
      {u"mfSaveSetting", &TLogViewerMainForm::mfSaveSettingClick},
      {u"mfSaveAsSetting", &TLogViewerMainForm::mfSaveAsSettingClick},
      {u"mfLoadSettingList", &TLogViewerMainForm::mfLoadSettingListClick},
      {u"mfAddSettingList", &TLogViewerMainForm::mfAddSettingListClick},
      {u"mfSelectBoringLog", &TLogViewerMainForm::mfSelectBoringLogClick},
      {u"mfLoadHachset", &TLogViewerMainForm::mfLoadHachsetClick},
      {u"msResetHach", &TLogViewerMainForm::msResetHachClick},
      {u"meCopy", &TLogViewerMainForm::meCopyClick},
      {u"msItemWidthSetting", &TLogViewerMainForm::msItemWidthSettingClick},
      {u"msSetting", &TLogViewerMainForm::msSettingClick},
      {u"mhManual", &TLogViewerMainForm::mhManualClick},
  };
  for (const auto& [name, handler] : items) connect(MenuItem(QString::fromUtf16(name)), &QAction::triggered, this, handler);
}

void TLogViewerMainForm::mfBlankLogClick() {
  if (!IsSettingWindowOpen()) CurrentLayout = &Layout;
  CurrentLayout->file_name.clear();
  CurrentLayout->log_files.files.clear();
  CurrentLayout->log_files.water_level_copies.clear();
  Layout.hach_data.LoadStandard(false);
  if (CurrentLayout != &Layout && IsSettingWindowOpen()) CurrentLayout->hach_data.LoadStandard(false);
  SyncMenuChecks();
  ReloadBorings();
  PrepareHachCorrection();
  UpdateView(CurrentLayout);
}

void TLogViewerMainForm::mfOpenSettingClick() {
  if (RefusedBySettingWindow(u"設定画面を表示中は読み込みできません"_s)) return;
  if (!OpenSettingDialog.Execute()) return;
  const QString path = OpenSettingDialog.FileName;
  ClearErrors();  // the read records why and where it refuses the file
  if (!Layout.ReadJson(path)) {
    ShowLayoutMessage(WithFirstErrorReason(u"設定の読み込みに失敗しました"_s));
    return;
  }
  // The name is taken over only after a successful read, because the plain save command writes to
  // this file without asking.
  Layout.file_name = path;
  CurrentLayout = &Layout;
  // The layout file can bring a different list of data files, so the documents are loaded again
  // before the drawing.
  ReloadBorings();
  SyncMenuChecks();
  UpdateView(&Layout);
}

void TLogViewerMainForm::mfSaveSettingClick() {
  if (RefusedBySettingWindow(u"設定画面を表示中は保存できません"_s)) return;
  // A layout that has never been saved has no name, so the command asks for one.
  if (Layout.file_name.isEmpty()) {
    mfSaveAsSettingClick();
    return;
  }
  ClearErrors();  // the save records its reason there
  if (!Layout.WriteJson(Layout.file_name)) ShowLayoutMessage(WithFirstErrorReason(u"設定の保存に失敗しました"_s));
}

void TLogViewerMainForm::mfSaveAsSettingClick() {
  if (RefusedBySettingWindow(u"設定画面を表示中は保存できません"_s)) return;
  SaveSettingDialog.FileName = Layout.file_name;
  if (!SaveSettingDialog.Execute()) return;
  const QString path = SaveSettingDialog.FileName;
  // The open dialog will then propose the file chosen last for saving.
  OpenSettingDialog.FileName = path;
  ClearErrors();  // the save records its reason there
  if (!Layout.WriteJson(path)) {
    ShowLayoutMessage(WithFirstErrorReason(u"設定の保存に失敗しました"_s));
    return;
  }
  // Set after the write has succeeded: a failed save keeps the former name in the caption and as
  // the target of the next save.
  Layout.file_name = path;
  UpdateCaption();
}

void TLogViewerMainForm::mfLoadSettingListClick() {
  if (RefusedBySettingWindow(u"設定画面を表示中はできません"_s)) return;
  QString path;
  if (!ExecuteSelectBoringLogSettingDialog2(path)) return;
  // The new layout is built aside and taken only when it reads: a failure keeps the user's
  // layout and its data files.
  TLogViewerSettingData read;
  read.hach_data.LoadStandard(false);
  ClearErrors();  // the read records why and where it refuses the file
  if (!read.ReadTitle(path)) {
    ShowLayoutMessage(WithFirstErrorReason(u"設定の読み込みに失敗しました"_s));
    return;
  }
  // The entry from the list replaces the appearance alone. The open data files and the preview
  // state are carried over, so Borings still matches the file list and no document has to be read
  // again.
  read.log_files = Layout.log_files;
  read.preview_mode = Layout.preview_mode;
  Layout = read;
  CurrentLayout = &Layout;
  SyncMenuChecks();
  // The assignment has replaced the hatch set and its priority, so the lookup is set up again
  // although the documents are the same.
  PrepareHachCorrection();
  UpdateView(&Layout);
}

void TLogViewerMainForm::mfAddSettingListClick() {
  if (RefusedBySettingWindow(u"設定画面を表示中はできません"_s)) return;
  ExecuteAddBoringLogSettingDialog(&Layout);
}

void TLogViewerMainForm::mfSelectBoringLogClick() {
  if (!OpenBoringDialog.Execute()) return;
  OpenFiles(OpenBoringDialog.Files, true);
  ReloadBorings();
  if (IsSettingWindowOpen() && CurrentLayout != &Layout) CurrentLayout->log_files = Layout.log_files;
  UpdateView(CurrentLayout);
}

void TLogViewerMainForm::mfLoadHachsetClick() {
  if (!OpenHachDialog.Execute()) return;
  // A file that is no hatch set changes nothing and says nothing.
  Layout.hach_data.LoadFromFile(OpenHachDialog.FileName);
  // The settings window's layout has a hatch set of its own and is loaded from the same file, so
  // both layouts agree.
  if (IsSettingWindowOpen() && CurrentLayout != &Layout) CurrentLayout->hach_data.LoadFromFile(OpenHachDialog.FileName);
  RefreshHachAndRedraw();
}

void TLogViewerMainForm::msResetHachClick() {
  if (ShowPlatformMessage(u"標準ハッチセットに変更しますか?"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
      ZrMsgYes)
    return;
  ResetStandardHach();
}

void TLogViewerMainForm::ResetStandardHach() {
  const bool english = Layout.output_lang == olEnglish;
  // The standard set is loaded only when its file could be prepared. If either step fails, the
  // message appears and the page is not redrawn.
  if (!PrepareStandardHachFile(english, false) || !Layout.hach_data.LoadStandard(english)) {
    ShowLayoutMessage(u"標準ハッチの読み込みに失敗しました"_s);
    return;
  }
  if (IsSettingWindowOpen() && CurrentLayout != &Layout) CurrentLayout->hach_data.LoadStandard(false);
  RefreshHachAndRedraw();
}

void TLogViewerMainForm::RefreshHachAndRedraw() {
  // On the blank page there are no documents to collect codes from, so only the drawing is
  // repeated.
  if (!Borings.empty()) PrepareHachCorrection();
  UpdateView(CurrentLayout);
}

void TLogViewerMainForm::meCopyClick() {
  // This is the page as last drawn. The zoom resizes LogView and not the metafile, so it has no
  // effect on the copy. Before the first drawing there may be none, and the command does nothing.
  const TZrMetafile* metafile = LogDrawer.GetMetafile();
  if (metafile) CopyMetafileToClipboard(*metafile);
}

void TLogViewerMainForm::msItemWidthSettingClick() {
  TLogViewerSettingData* layout = &Layout;
  if (IsSettingWindowOpen()) {
    layout = GetSettingWindowLayout();
    if (!layout) return;
  }
  // The photos are opened just to work out the column width. opened is true only when this call
  // opened them, so that photos already open before the command stay open after it.
  const bool opened = !CoreImages.IsOpen() && CoreImages.Open(GetCurrentBoringIndex());
  const int width = CoreImageColumnWidth(CoreImages, CurrentLayout->scale);
  RunColumnSettingDialog(this, *layout, width);
  if (opened) CoreImages.Close();
  // With the settings window open, the dialog has edited that window's layout. Its buttons are
  // enabled to let the user deal with the change there, and the page shows WorkSetting instead of
  // Layout.
  if (TViewerSettingWinForm* window = SettingWindow()) {
    window->UpdateButton->setEnabled(true);
    window->ResetButton->setEnabled(true);
    UpdateView(&window->WorkSetting);
  } else {
    UpdateView(&Layout);
  }
}

void TLogViewerMainForm::msSettingClick() { ShowSettingWindow(Layout, &CoreImages, this); }

void TLogViewerMainForm::mhManualClick() { ExecManual(u"ZV柱状図表示-印刷 マニュアル.pdf"_s); }
// --- end main menu commands and the detailed settings window ---

// --- core-photo file command ---

void TLogViewerMainForm::SetupCoreImageCommand() {
  OpenCoreImageDialog.DefaultExt = u".xml"_s;
  OpenCoreImageDialog.Filter = u"コア写真管理ファイル(*.cpd)|*.cpd|すべてのファイル(*.*)|*.*"_s;
  OpenCoreImageDialog.Title = u"関連付けするコア写真管理ファイルの選択"_s;
  connect(MenuItem(u"msRelCoreImage"_s), &QAction::triggered, this, &TLogViewerMainForm::msRelCoreImageClick);
}

void TLogViewerMainForm::msRelCoreImageClick() {
  const int index = GetCurrentBoringIndex();
  // A tab without a document, or one whose file failed to read, has nothing to attach the photo
  // file to.
  if (index < 0 || !Borings[static_cast<std::size_t>(index)]) return;
  if (RefusedBySettingWindow(u"設定画面を表示中は設定できません"_s)) return;
  const QString current = CoreImages.GetFilePath(index);
  if (!current.isEmpty()) {
    const QFileInfo info(current);
    OpenCoreImageDialog.FileName = info.dir().filePath(info.fileName());
  }
  if (!OpenCoreImageDialog.Execute()) return;
  const QString chosen = OpenCoreImageDialog.FileName;
  // The choice is kept in the document in memory and in the photo entry, and the data file is not
  // written here. ReloadButtonClick therefore returns to the photo file that the data file names.
  Borings[static_cast<std::size_t>(index)]->CoreDataFile = chosen;
  if (TCoreImageFile* entry = CoreImages.GetFile(index)) entry->SetPath(chosen);
  UpdateView(&Layout);
}

// --- end core-photo file command ---
// --- preview link ---

void TLogViewerMainForm::EnterPreviewMode() {
  // UpdateCaption uses this text for as long as preview_mode is set, so it is filled before the
  // mode is switched on.
  FPreviewCaption = u"柱状図(編集プレビュー)"_s;
  setWindowTitle(FPreviewCaption);
  // The commands that open, save or replace files, and those that handle all logs, are disabled,
  // because the one document comes through the pipe.
  for (const QString& name : {u"mfBlankLog"_s, u"mfOpenSetting"_s, u"mfSaveSetting"_s, u"mfSaveAsSetting"_s,
                              u"mfSelectBoringLog"_s, u"mfeExportToDxfAll"_s, u"mfAllPrint"_s, u"msRelCoreImage"_s})
    if (QAction* item = MenuItem(name)) item->setEnabled(false);
  // The button changes its task: there is no file to read again, so it asks the sender for the
  // data. The old handler has to be disconnected, or both would run on one click.
  disconnect(ReloadButton, &QToolButton::clicked, this, &TLogViewerMainForm::ReloadButtonClick);
  connect(ReloadButton, &QToolButton::clicked, this, &TLogViewerMainForm::ReloadButtonClick2);
  if (BoringTab->count() > 0) BoringTab->setTabText(0, u"プレビュー"_s);
  Layout.preview_mode = true;
}

void TLogViewerMainForm::ShowPreviewRefusal(const QString& text) {
  // The status bar, never a box: the editor may send thousands of texts with nobody watching.
  LogViewerStatusBar->showMessage(text);
}

// Reads the text into a new document. A failure leaves the page as it was and puts the reason in
// the status bar; a success replaces the one document and redraws. The reader thread waits until
// this method returns, so the next text cannot arrive halfway through.
void TLogViewerMainForm::OnPreviewText(const QString& text) {
  auto doc = std::make_shared<TBoringLogData>();
  ClearErrors();  // the list holds what the last text left, not every text's
  // Message boxes are off just for the read. They are switched on again before the result is
  // tested, so both ways out leave them on.
  SetShowErrorMessage(false);
  const bool read = ReadBedText(text, *doc);
  SetShowErrorMessage(true);
  if (!read) {
    // The first recorded error is fetched before AddError appends the general one. With an empty
    // list, a later look would find the general text and take it for the reason.
    const QString reason = GetErrorCount() > 0 ? GetError(0).Message : QString();
    AddError(u"更新に失敗しました"_s, QString(), reason);
    ShowPreviewRefusal(reason.isEmpty() ? u"更新に失敗しました"_s : u"更新に失敗しました: "_s + reason);
    return;
  }
  LogViewerStatusBar->clearMessage();
  // Either way the document ends up at index 0, which is the tab that a preview uses.
  if (Borings.empty()) {
    Borings.push_back(doc);
  } else {
    Borings.front() = doc;
  }
  // The index -1 is used because the document does not come from an entry in the file list. The
  // layout on view gets the levels as well when it is not Layout.
  Layout.log_files.SetWaterLevels(-1, doc->Info.BoringName, doc->DataLists.DateWaterInfos);
  if (CurrentLayout != &Layout)
    CurrentLayout->log_files.SetWaterLevels(-1, doc->Info.BoringName, doc->DataLists.DateWaterInfos);
  // The photo entries are rebuilt for each text, so after this there is one entry, or none when
  // the document names no photo file.
  CoreImages.Clear();
  if (!doc->CoreDataFile.isEmpty()) CoreImages.AddFile(doc->CoreDataFile);
  // The hatch lookup learns the codes of the new document, as after any load.
  PrepareHachCorrection();
  FPreviewCaption = u"柱状図(編集プレビュー) - "_s + doc->Info.BoringName;
  setWindowTitle(FPreviewCaption);
  UpdateView(CurrentLayout);
}

// The end of the link closes the window, and FormCloseQuery then stops the receiver if it is still
// active.
void TLogViewerMainForm::OnPreviewEnd() { close(); }

void TLogViewerMainForm::ReloadButtonClick2() {
  if (PipeReceiver.IsActive()) PipeReceiver.RequestData();
}
// --- end preview link ---
// --- add-ons: menus, info blocks, depth-range frame, close requests ---

void TLogViewerMainForm::RegisterAddonHost() {
  // The callbacks read the members at the time of each call, so they follow later changes of
  // Borings and CurrentLayout. Document expects an index from 0 to OpenCount - 1 and gives null
  // for a file that failed to read.
  TAddonHostWindow host;
  host.Window = this;
  host.OpenCount = [this] { return static_cast<std::int32_t>(Borings.size()); };
  host.Document = [this](std::int32_t index) { return Borings[static_cast<std::size_t>(index)].get(); };
  host.GetInfo = [this](std::int32_t type, void** slot) { return GetAddonInfo(type, slot); };
  host.ShowDepthRange = [this](std::int32_t mode, const TDepth& top, const TDepth& bottom) {
    ShowDepthRange(mode, top, bottom);
  };
  host.IsEnglish = [this] { return CurrentLayout && CurrentLayout->output_lang == olEnglish; };
  host.UpdateView = [this] { UpdateView(CurrentLayout); };
  host.AddMenuItem = [this](QAction* parent, QAction** slot) { AddAddonMenuItem(parent, slot); };
  SetAddonHostWindow(std::move(host));

  connect(DepthRangeShape, &TDepthRangeShape::MouseDown, this, &TLogViewerMainForm::DepthRangeShapeMouseDown);
  connect(DepthRangeShape, &TDepthRangeShape::MouseMove, this, &TLogViewerMainForm::DepthRangeShapeMouseMove);
  connect(DepthRangeShape, &TDepthRangeShape::MouseUp, this, &TLogViewerMainForm::DepthRangeShapeMouseUp);
  connect(LogView, &TLogPageView::DoubleClicked, this, &TLogViewerMainForm::LogViewDblClick);
  // The position is given in LogView's coordinates, in which the frame is also placed, so
  // LogViewDblClick can use its y value directly.
  FLogViewCursor = [this] { return LogView->mapFromGlobal(QCursor::pos()); };
}

void TLogViewerMainForm::UnregisterAddonHost() {
  // The host is cleared only while it is still this window, so one registered since then keeps its
  // place.
  if (AddonHostWindow() == this) SetAddonHostWindow(TAddonHostWindow());
}

void TLogViewerMainForm::AddAddonMenus() {
  const TLogViewerAdditionalManager& manager = TLogViewerAdditionalManager::Instance();
  for (int i = 0; i < manager.Count(); ++i) manager.GetItem(i)->GetMenu(LogViewerMainMenu);
}

void TLogViewerMainForm::AddAddonMenuItem(QAction* parent, QAction** slot) {
  QMenu* menu = parent->menu();
  if (!menu) {
    // An item an add-on made becomes a sub-menu of its own.
    menu = new QMenu(parent->text(), LogViewerMainMenu);
    // setMenu does not take ownership. The menu bar given as parent above owns the new menu.
    parent->setMenu(menu);
  }
  auto* item = new QAction(menu);
  menu->addAction(item);
  // The item has neither text nor data yet; the add-on receives it through slot. mAddonClick reads
  // the tag at the time of the click, so it can be set after this connection.
  connect(item, &QAction::triggered, this, [this, item] { mAddonClick(item); });
  *slot = item;
  parent->setVisible(true);
}

void TLogViewerMainForm::mAddonClick(QObject* sender) {
  auto* item = qobject_cast<QAction*>(sender);
  if (!item) return;
  const int index = GetCurrentBoringIndex();
  TBoringLogData* doc = index >= 0 ? Borings[static_cast<std::size_t>(index)].get() : nullptr;
  const TLogViewerAdditionalManager& manager = TLogViewerAdditionalManager::Instance();
  const std::int32_t tag = item->data().toInt();
  // The low 8 bits number the item within its add-on, and the rest is the add-on's Id: tag
  // 0x00010203 gives 0x00010200. An Id whose low byte is not zero could therefore never match.
  const std::int32_t base = static_cast<std::int32_t>(static_cast<std::uint32_t>(tag) & 0xFFFFFF00u);
  for (int i = 0; i < manager.Count(); ++i) {
    const TLogViewerAdditionalInfo* addon = manager.GetItem(i);
    if (addon->Id != base) continue;
    addon->SetCurrentData(doc);
    // The result 2 asks for a column. It is placed with the add-on's position in the manager and
    // the full tag, so several items of one add-on can have separate columns.
    if (addon->OnMenu(item) == 2) CurrentLayout->PlaceAddonColumn(i, tag);
    // The page is redrawn whatever OnMenu returned, since the add-on was given the document itself
    // and may have changed it.
    UpdateView(CurrentLayout);
    return;
  }
}

// The same factor as in ShowPageImage, so the frame lies on the page as drawn.
double TLogViewerMainForm::AddonPixelsPerUnit() const { return ViewControl.Zoom() * ScreenDpi() / 254000.0; }

int TLogViewerMainForm::ShowDepthRange(int mode, const TDepth& top, const TDepth& bottom) {
  // Any mode other than 1 hides the frame, and the depths are then not used.
  if (mode != 1) {
    DepthRangeShape->hide();
    return 1;
  }
  DepthRangeShape->show();
  DepthRangeShape->raise();
  const TZrRect rect = LogDrawer.GetDepthRect(top, bottom);
  const double f = AddonPixelsPerUnit();
  // L and T: LogView's place in the view box (negative while scrolled). The frame lies on
  // LogView, so its bounds are taken back into LogView's coordinates.
  const int l = LogView->x();
  const int t = LogView->y();
  // The frame extends 3 pixels beyond the column on each side. With a factor of 0.0378, Left 2000,
  // Right 4000 and no scrolling, the left edge is 75.6 - 3, cut to 72, and the width is 75.6 + 6,
  // cut to 81.
  const int left = static_cast<int>(f * rect.Left + l - 3.0);
  const int frameTop = static_cast<int>(f * rect.Top + t);
  const int width = static_cast<int>(f * (rect.Right - rect.Left) + 6.0);
  const int height = static_cast<int>(f * (rect.Bottom - rect.Top));
  DepthRangeShape->setGeometry(left - l, frameTop - t, width, height);
  return 1;
}

void TLogViewerMainForm::DepthRangeShapeMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  RangeMouse->MouseDown(button, shift, x, y);
}

void TLogViewerMainForm::DepthRangeShapeMouseMove(Qt::KeyboardModifiers shift, int x, int y) {
  RangeMouse->MouseMove(shift, x, y);
}

void TLogViewerMainForm::DepthRangeShapeMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  // The drag is finished first, so that the frame's y read below is its final position.
  RangeMouse->MouseUp(button, shift, x, y);
  const double zp = ViewControl.Zoom() * ScreenDpi();
  // Reverses the page factor: y = 378 at 100% and 96 dpi gives 378 * 254000 / 9600 = 10001.25, cut
  // to 10001 units, about 100 mm down the page. YToDepth turns this into a depth for the add-ons.
  const int paperY = static_cast<int>(DepthRangeShape->y() * 254000.0 / zp);
  TLogViewerAdditionalManager::Instance().NotifyDepthSelect(LogDrawer.YToDepth(paperY));
}

void TLogViewerMainForm::LogViewDblClick() {
  // A double click moves an existing frame and never makes one appear; that is left to
  // ShowDepthRange.
  if (DepthRangeShape->isHidden()) return;
  const int c = FLogViewCursor().y();
  // Centres the frame on the cursor, while the depth reported is that of its top edge: a click at
  // y = 300 with a frame 40 pixels high moves it to 280, and 280 is converted.
  const int r = c - DepthRangeShape->height() / 2;
  DepthRangeShape->move(DepthRangeShape->x(), r);
  const double zp = ViewControl.Zoom() * ScreenDpi();
  const int paperY = static_cast<int>(r * 254000.0 / zp);
  TLogViewerAdditionalManager::Instance().NotifyDepthSelect(LogDrawer.YToDepth(paperY));
}

void TLogViewerMainForm::OnAddonCloseModeless(std::int32_t id) { TLogViewerAdditionalManager::Instance().CloseModeless(id); }

// Type 1 stands for the block of version 100 and type 2 for 101. Success returns the type itself;
// a null slot or another type returns -1 and leaves the slot untouched.
std::int32_t TLogViewerMainForm::GetAddonInfo(std::int32_t type, void** slot) {
  if (type < 0 || !slot) return -1;
  TLogViewerAddonSetting* block = nullptr;
  if (type == 1) block = &AddonSetting100();
  else if (type == 2) block = &AddonSetting101();
  else return -1;
  // The block is shared by all who ask and is refilled from the layout on view at each request.
  // The values in an address handed out earlier therefore change with it.
  block->Refresh(*CurrentLayout);
  *slot = block->Address();
  return type;
}

bool TLogViewerMainForm::event(QEvent* event) {
  // The cast below relies on this event type number being used for TAddonCloseModelessEvent alone.
  if (event->type() == static_cast<QEvent::Type>(kAddonCloseModelessEventType)) {
    OnAddonCloseModeless(static_cast<TAddonCloseModelessEvent*>(event)->Id);
    return true;
  }
  return QMainWindow::event(event);
}
// --- end add-ons ---
