/*
 * Builds the main window of the core photo program, with its four pages and menus, and keeps the
 * rules for changing page, loading, dropping files and closing. The first show runs FormShow,
 * which restores settings, empties the document and opens a file named on the command line.
 * Loading replaces CoreImageList, refreshes the recent-file menu and moves to the organise page.
 * Unsaved work is found by comparing a fresh SavedContent with FSavedContent, so a load or reset
 * has to end with MarkBoxesSaved. User events on the tabs pass eventFilter, where JobPageChanging
 * can refuse them before Qt switches the page.
 */
#include "Coreimagemanagermain.h"

#include "Borxmlio.h"
#include "Coreimagefile.h"
#include "Coreimagexml.h"
#include "Modaldlgutil.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"
#include "ZrControlTag.h"
#include "ZrImageControl.h"
#include "ZrMessage.h"
#include "ZrShape.h"
#include "Zrexeca.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCaption = u"ZVコア写真整理"_s;
// The recent-file menu lists the head of the history only.
constexpr int kMenuHistoryCount = 19;
// FormShow gives this list to both image controls and then starts them at 20, which is one of its
// entries.
const std::vector<std::int32_t> kZoomLevels = {5, 10, 15, 20, 35, 50, 75, 100};

// The hourglass over the whole application and the window disabled, while the object lives.
class TBusyWindow {
 public:
  // Override cursors stack in Qt, so the constructor's push needs exactly one pop in the
  // destructor; copying is deleted to keep that pairing. The destructor enables the window
  // whatever its state was before, so use one object per window at a time.
  explicit TBusyWindow(QWidget* window) : FWindow(window) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FWindow->setEnabled(false);
  }
  ~TBusyWindow() {
    FWindow->setEnabled(true);
    QApplication::restoreOverrideCursor();
  }
  TBusyWindow(const TBusyWindow&) = delete;
  TBusyWindow& operator=(const TBusyWindow&) = delete;

 private:
  QWidget* FWindow;
};

// Sets the flag while it lives.
class TScopedFlag {
 public:
  // Holds a reference, so the flag must outlive the object. The destructor writes false and does
  // not restore an earlier value, so scopes on the same flag should not nest.
  explicit TScopedFlag(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TScopedFlag() { FFlag = false; }
  TScopedFlag(const TScopedFlag&) = delete;
  TScopedFlag& operator=(const TScopedFlag&) = delete;

 private:
  bool& FFlag;
};

}  // namespace

TCoreImageManagerMainForm::TCoreImageManagerMainForm(const QStringList& parameters, QWidget* parent)
    : QMainWindow(parent),
      CoreBoxShapeMouse(this),
      FParameters(parameters),
      FInfoGridCommon(std::make_unique<TVarenAdvStringGridCommon>()),
      FInfoUndoSet(std::make_unique<TVarenAdvStringGridUndoSet>()) {
  // The builder keeps a pointer to the member list. Loads and resets change that list in place, so
  // the pointer stays valid for the life of the form.
  ConnectImageBuilder.BoxList = &CoreImageList;
  setWindowTitle(kCaption);
  setFont(ModalDialogFont());  // IPAex Gothic, 13 px
  BuildControls();
  BuildMenu();
  BuildFileDialogs();
  // The window size includes the menu bar, so its height is added to the 661 pixels; BuildMenu
  // must have run for the hint to count its entries.
  resize(1008, 661 + menuBar()->sizeHint().height());
  FDrop.Register(
      this, [this](const QStringList&) { return AcceptsDroppedFiles(); },
      [this](const QStringList& paths) { WMDropFiles(paths); });
}

// C++ destroys the members before the QWidget base deletes the child widgets. Left to the base,
// the sheet would outlive FInfoGridCommon and FInfoUndoSet.
TCoreImageManagerMainForm::~TCoreImageManagerMainForm() {
  // The information sheet's handlers reach its editing object and undo: the sheet goes first.
  delete InfoSheet;
  InfoSheet = nullptr;
}

void TCoreImageManagerMainForm::BuildControls() {
  JobPage = new QTabWidget(this);
  JobPage->setObjectName(u"JobPage"_s);
  SortingTab = new QWidget(JobPage);
  OrganizeTab = new QWidget(JobPage);
  ConnectTab = new QWidget(JobPage);
  InfoTab = new QWidget(JobPage);
  JobPage->addTab(SortingTab, u"コア写真の仕分け"_s);
  JobPage->addTab(OrganizeTab, u"写真整理"_s);
  JobPage->addTab(ConnectTab, u"連結写真の作成"_s);
  JobPage->addTab(InfoTab, u"写真情報"_s);
  setCentralWidget(JobPage);

  BuildSortingTab();
  BuildOrganizeTab();
  OrganizeViewImage->installEventFilter(this);
  BuildInfoTab();
  BuildConnectTab();

  // The user's page changes pass the tab bar (clicks, wheel, keys) and the page control's own
  // keys: JobPageChanging may refuse them there. Programmatic changes pass no filter.
  JobPage->tabBar()->installEventFilter(this);
  JobPage->installEventFilter(this);
  // Connected after the tabs are added, because adding the first tab already emits currentChanged.
  // The drop state of the starting page is set by FormShow, which calls JobPageChange itself.
  connect(JobPage, &QTabWidget::currentChanged, this, [this](int) { JobPageChange(); });
  JobPage->setCurrentWidget(SortingTab);
}

void TCoreImageManagerMainForm::BuildMenu() {
  QMenuBar* bar = menuBar();
  mFile = bar->addMenu(u"ファイル(&F)"_s);
  // Item is the address of the form's action pointer, so a single call to add both creates the
  // action and fills the member. The connection keeps its own copy of Handler, so the temporary
  // TItem may end with the call.
  struct TItem {
    QAction** Item;
    QString Caption;
    QKeySequence Shortcut;
    std::function<void()> Handler;  // none: the command comes later and stands disabled
  };
  const auto add = [this](QMenu* menu, const TItem& item) {
    *item.Item = menu->addAction(item.Caption);
    (*item.Item)->setShortcut(item.Shortcut);
    if (item.Handler) connect(*item.Item, &QAction::triggered, this, item.Handler);
    else (*item.Item)->setEnabled(false);
  };
  add(mFile, {&mfImportPicture, u"写真の取り込み(&P)"_s, {}, [this] { mfImportPictureClick(); }});
  mFile->addSeparator();
  add(mFile, {&mfNew, u"新規作成(&N)"_s, {}, [this] { mfNewClick(); }});
  add(mFile, {&mfOpen, u"読み込み(&O)"_s, QKeySequence(u"Ctrl+O"_s), [this] { mfOpenClick(); }});
  add(mFile, {&mfSave, u"保存(&S)"_s, QKeySequence(u"Ctrl+S"_s), [this] { mfSaveClick(); }});
  add(mFile, {&mfSaveAs, u"名前をつけて保存(&A)"_s, {}, [this] { mfSaveAsClick(); }});
  mfHists = mFile->addMenu(u"最近使用したファイル(&H)..."_s);
  mFile->addSeparator();
  add(mFile, {&mfRefBorLog, u"柱状図ファイルと関連付け(&B)"_s, {}, [this] { mfRefBorLogClick(); }});
  mFile->addSeparator();
  mfImport = mFile->addMenu(u"インポート(&I)"_s);
  // A submenu's entry in its parent is its menuAction, so hiding that removes the whole submenu
  // from the File menu.
  mfImport->menuAction()->setVisible(false);
  add(mfImport, {&mfiImportCutoffImages, u"切り出しコア写真の差し替え画像取り込み"_s, {}, {}});
  mfExport = mFile->addMenu(u"エクスポート(&E)"_s);
  add(mfExport, {&mfeSaveAdoptPhotos, u"採用写真を保存(&A)"_s, {}, [this] { mfeSaveAdoptPhotosClick(); }});
  add(mfExport, {&mfeSaveConnectPhoto, u"連結写真を保存"_s, {}, [this] { mfeSaveConnectPhotoClick(); }});
  mfExport->addSeparator();
  add(mfExport, {&mfeExportCutoffImages, u"切り出しコア写真を出力"_s, {}, {}});
  mFile->addSeparator();
  add(mFile, {&mfPrintConnectImage, u"連結写真の印刷(&P)"_s, QKeySequence(u"Ctrl+P"_s),
              [this] { mfPrintConnectImageClick(); }});
  mFile->addSeparator();
  add(mFile, {&mfClose, u"終了(&E)"_s, {}, [this] { mfCloseClick(); }});
  mHelp = bar->addMenu(u"ヘルプ(&H)"_s);
  add(mHelp, {&mhManual, u"マニュアル(&M)"_s, {}, [this] { mhManualClick(); }});
}

// Qt sends a show event each time the window is shown again, and FormShow clears the document, so
// FShown lets it run once. The flag is set first because FormShow can open message boxes, which
// process events.
void TCoreImageManagerMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FShown) return;
  FShown = true;
  FormShow();
}

// Settings are loaded before SetCurrentFileName, which builds the recent-file menu from them. The
// document is cleared before the command line is read, so a refused or failed parameter leaves the
// window on an empty document with a message.
void TCoreImageManagerMainForm::FormShow() {
  TCoreImageManagerSetting::Instance().RestoreWindowPlacement(this);
  SettingData.LoadFromFile(GetCoreImageManagerSettingFileName());  // a refused file: empty history
  SetCurrentFileName(QString());
  ClearAllData();
  Updating = false;

  if (!FParameters.isEmpty()) {
    const QString path = FParameters.first();  // further parameters are ignored
    const QFileInfo file(path);
    if (!file.exists() || file.isDir()) {
      ShowPlatformMessage(u"コマンドラインパラメータは実在するファイル名のみです"_s);
    } else if (file.suffix().toLower() != u"cpd"_s) {
      ShowPlatformMessage(u"コマンドラインパラメータに読み込み可能なファイル名を指定してください"_s);
    } else if (LoadDataFile(path)) {
      SetCurrentFileName(path);
    } else {
      ShowPlatformMessage(u"設定の読み込みに失敗しました"_s);
    }
  }

  for (varen::TScrollBoxImageControl* control : {&SortingImageControl, &OrganizeImageControl}) {
    control->SetZoomLevels(kZoomLevels);
    control->SetZoom(20);
  }
  SortingImageControl.SetScrollBox(SortingViewBox);
  OrganizeImageControl.SetScrollBox(OrganizeViewBox);
  JobPageChange();
}

// An empty name means no current file and leaves the settings file unwritten. UpdateCaption reads
// SettingData.CurrentFileName, so it has to follow AddHistory.
void TCoreImageManagerMainForm::SetCurrentFileName(const QString& name) {
  const QString path = name;  // the name may lie in the history the next line rewrites
  SettingData.AddHistory(path);
  if (!path.isEmpty()) SettingData.SaveToFile(GetCoreImageManagerSettingFileName());
  // The clicked item may be among the old ones, its signal still running: take them out now
  // and delete them once the signal is over.
  for (QAction* old : mfHists->actions()) {
    mfHists->removeAction(old);
    old->deleteLater();
  }
  UpdateCaption();
  mfHists->setEnabled(!SettingData.Histories.isEmpty());
  // With 25 entries in the history the menu gets the first 19; with 3 it gets 3. Each item's tag
  // is its index in Histories, which mfHistsClick reads back, so the menu must be rebuilt whenever
  // the history changes.
  const int count = std::min<int>(static_cast<int>(SettingData.Histories.size()), kMenuHistoryCount);
  for (int i = 0; i < count; ++i) {
    QAction* item = mfHists->addAction(SettingData.Histories[i]);
    ZrSetControlTag(item, i);
    connect(item, &QAction::triggered, this, [this, item] { mfHistsClick(item); });
  }
}

void TCoreImageManagerMainForm::UpdateCaption() {
  const QString& file = SettingData.CurrentFileName;
  // With the file a.cpd the title ends in " - [a.cpd]"; without a file it ends in the text for a
  // new document.
  setWindowTitle(kCaption + u" - "_s + (file.isEmpty() ? u"<新規作成>"_s : u'[' + file + u']'));
}

// Updating stays true while the pages are reset. The page is set from code and so bypasses
// JobPageChanging, which would refuse the change now that there are no boxes. The empty document
// is then marked as saved, so a close straight afterwards asks nothing.
void TCoreImageManagerMainForm::ClearAllData() {
  Updating = true;
  PremenstImages.clear();
  CoreImageList.Boxes.clear();
  OrganizeImage = nullptr;  // pointed into the boxes
  // The four pages in their order.
  ResetInfoSheetEditing();
  ClearSortingTab();
  ClearOrganizeTab();
  ResetConnectTab();
  JobPage->setCurrentWidget(SortingTab);
  Updating = false;
  MarkBoxesSaved();
}

// Old errors are cleared first so that the reason shown belongs to this load. A failed load
// returns before the current file name and the page change. PremenstImages is not touched, which
// is why opening from the history asks without counting the pool.
bool TCoreImageManagerMainForm::LoadDataFile(const QString& path) {
  ClearErrors();
  if (!LoadCoreImageFile(path, CoreImageList)) {
    ShowPlatformMessage(WithFirstErrorReason(u"ファイルの読み込みに失敗しました"_s));
    return false;
  }
  OrganizeImage = nullptr;  // the boxes were replaced
  FInfoRows.clear();   // the information rows were of the document before
  SetCurrentFileName(path);
  SortAndListCoreBoxes();
  {
    // The page is shown once, by the call below.
    const TScopedFlag quiet(FLoadingDocument);
    JobPage->setCurrentWidget(OrganizeTab);
  }
  // Called directly because setCurrentWidget emits nothing when the organise page is already
  // current; this way the new document is shown in both cases.
  OrganizeTabShow();
  MarkBoxesSaved();  // the boxes as sorted and shown are those of the file
  return true;
}

// Runs before Qt switches, so currentWidget is still the page being left. Sorting may move boxes,
// and OrganizeImage points into them, so leaving the organise page drops its selection.
void TCoreImageManagerMainForm::JobPageChanging(bool& allowChange) {
  if (CoreImageList.Boxes.empty()) {
    allowChange = false;
    return;
  }
  CoreImageList.SortBoxes();
  if (JobPage->currentWidget() == OrganizeTab) {
    OrganizeBoxIndex = 0;
    OrganizeImageIndex = 0;
    OrganizeImage = nullptr;
  }
}

void TCoreImageManagerMainForm::JobPageChange() { setAcceptDrops(AcceptsDroppedFiles()); }

bool TCoreImageManagerMainForm::AcceptsDroppedFiles() const { return JobPage->currentWidget() == SortingTab; }

// The page is tested again here although the drop registration has its own test. Suffixes are
// compared in lower case, so a.JPG is taken and a.png is skipped without a message. The grid is
// refreshed whatever the import returns, since photographs loaded before a failing one stay.
void TCoreImageManagerMainForm::WMDropFiles(const QStringList& paths) {
  if (!AcceptsDroppedFiles()) return;
  TBusyWindow busy(this);
  QStringList photos;
  for (const QString& path : paths) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"jpg"_s || suffix == u"jpeg"_s) photos.append(path);
  }
  ImportPhotoFiles(photos);
  RefreshPhotoGrid();
}

void TCoreImageManagerMainForm::FormCloseQuery(bool& canClose) {
  canClose = ConfirmDiscard(u"現在のデータを廃棄して終了しますか?"_s);
  if (!canClose) return;
  TCoreImageManagerSetting::Instance().StoreWindowPlacement(this);
}

// Yields a fingerprint for comparison, not a file image. After the XML come three pointer-sized
// values per photograph, so two photographs add 48 bytes in a 64-bit program. A missing stream
// counts as 0, and the third value tells a cut-out without a stream from no cut-out. The addresses
// mean something only within the running process.
QByteArray TCoreImageManagerMainForm::SavedContent() const {
  QByteArray content;
  TZrXmlNode document;
  document.InitDocument(1, 0, 1);
  if (TZrXmlNode* root = document.AddChild(u"data"_s); root != nullptr && WriteCoreImageDataXml(root, CoreImageList))
    SaveBorXmlStream(content, document, true);
  // The pictures themselves are written from their streams, or encoded anew when there is none.
  for (const TCoreImageDepthData& box : CoreImageList.Boxes) {
    for (const TCoreImageData& photo : box.Images) {
      const quintptr ids[] = {reinterpret_cast<quintptr>(photo.ImageStream.get()),
                              reinterpret_cast<quintptr>(photo.CutoffStream.get()),
                              photo.HasCutoffImage() ? quintptr(1) : quintptr(0)};
      content.append(reinterpret_cast<const char*>(ids), sizeof ids);
    }
  }
  return content;
}

// The pool is tested first, which spares building the XML when it already decides the answer.
bool TCoreImageManagerMainForm::HasUnsavedWork(bool withPool) const {
  return (withPool && !PremenstImages.empty()) || SavedContent() != FSavedContent;
}

// The order matters: the open cell is committed to the sheet, the sheet is stored into the
// photographs, and only then is the document compared. Otherwise the last edit would be missed.
// The edits stay stored even when the user answers No.
bool TCoreImageManagerMainForm::ConfirmDiscard(const QString& question, bool withPool) {
  if (InfoSheet->InplaceEditor() != nullptr) InfoSheet->CommitInplaceEdit();
  StoreInfoSheet();
  if (!HasUnsavedWork(withPool)) return true;
  return ShowPlatformMessage(question, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes;
}

void TCoreImageManagerMainForm::MarkBoxesSaved() { FSavedContent = SavedContent(); }

void TCoreImageManagerMainForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  if (canClose) event->accept();
  else event->ignore();
}

// close() raises closeEvent, so the menu command and the title bar button go through the same
// question.
void TCoreImageManagerMainForm::mfCloseClick() { close(); }

void TCoreImageManagerMainForm::mfNewClick() {
  if (!ConfirmDiscard(u"現在のデータを廃棄して新規作成しますか?"_s)) return;
  ClearAllData();
}

void TCoreImageManagerMainForm::mfHistsClick(QAction* item) {
  const auto index = ZrControlTag(item);
  if (index < 0 || index >= SettingData.Histories.size()) return;
  // As 開く: asked only when boxes not yet saved would be lost; the pool stays.
  if (!ConfirmDiscard(u"現在のデータを廃棄して別のファイルを読み込みしますか?"_s, false)) return;
  const QString path = SettingData.Histories[index];  // the open rewrites the history
  LoadDataFile(path);
}

void TCoreImageManagerMainForm::mhManualClick() { ExecManual(u"ZVコア写真整理 マニュアル.pdf"_s); }

// The image's cursor shape acts as the switch: events reach the scroll control only while it is
// SizeAllCursor. The three handlers test it separately, so the shape should hold from press to
// release.
void TCoreImageManagerMainForm::OrganizeViewImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                                           int y) {
  if (OrganizeViewImage->cursor().shape() != Qt::SizeAllCursor) return;
  OrganizeImageControl.MouseDown(button, shift, x, y);
}

void TCoreImageManagerMainForm::OrganizeViewImageMouseMove(Qt::KeyboardModifiers shift, int x, int y) {
  if (OrganizeViewImage->cursor().shape() != Qt::SizeAllCursor) return;
  OrganizeImageControl.MouseMove(shift, x, y);
}

void TCoreImageManagerMainForm::OrganizeViewImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                                         int y) {
  if (OrganizeViewImage->cursor().shape() != Qt::SizeAllCursor) return;
  OrganizeImageControl.MouseUp(button, shift, x, y);
}

// Only predicts what Qt will do with the event and changes nothing itself. It has to match the
// behaviour of QTabBar and QTabWidget, or a page change could get past JobPageChanging.
int TCoreImageManagerMainForm::UserTargetPage(QObject* watched, QEvent* event) const {
  const int current = JobPage->currentIndex();
  const int count = JobPage->count();
  // Does not wrap: on the first of four pages step(-1) gives -1, while step(1) gives 1.
  const auto step = [&](int by) {
    const int target = current + by;
    return target >= 0 && target < count ? target : -1;
  };
  const bool onTabBar = watched == JobPage->tabBar();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a quick pair arrives as a double click and can also select a tab, so
    // both types are handled. tabAt returns -1 beside the tabs, which means no change.
    case QEvent::MouseButtonDblClick: {
      if (!onTabBar) return -1;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return -1;
      return JobPage->tabBar()->tabAt(mouse->position().toPoint());
    }
    case QEvent::Wheel: {
      if (!onTabBar) return -1;
      const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
      // The vertical angle wins over the horizontal one. A positive value goes to the previous
      // page, so 120 on page 2 gives 1.
      const int d = delta.y() != 0 ? delta.y() : delta.x();
      return d == 0 ? -1 : step(d > 0 ? -1 : 1);
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool ctrl = key->modifiers() & Qt::ControlModifier;
      switch (key->key()) {
        // The page control's own keys, wherever the focus is on it.
        case Qt::Key_Tab:
        // These keys wrap, unlike step: with four pages, forward from 3 gives (3 + 1) % 4 = 0.
        case Qt::Key_PageDown: return ctrl ? (current + 1) % count : -1;
        case Qt::Key_Backtab:
        // Adding count keeps the left side of % from going negative: back from 0 gives (0 + 4 - 1)
        // % 4 = 3.
        case Qt::Key_PageUp: return ctrl ? (current + count - 1) % count : -1;
        // The tab bar's keys, while it has the focus.
        case Qt::Key_Left:
        case Qt::Key_Up: return onTabBar ? step(-1) : -1;
        case Qt::Key_Right:
        case Qt::Key_Down: return onTabBar ? step(1) : -1;
        case Qt::Key_Home: return onTabBar ? 0 : -1;
        case Qt::Key_End: return onTabBar ? count - 1 : -1;
        default: return -1;
      }
    }
    default: return -1;
  }
}

bool TCoreImageManagerMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == OrganizeViewImage) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint screen = mouse->globalPosition().toPoint();  // the scroll box works in screen positions
      if (type == QEvent::MouseButtonPress) OrganizeViewImageMouseDown(mouse->button(), mouse->modifiers(), screen.x(), screen.y());
      else if (type == QEvent::MouseMove) OrganizeViewImageMouseMove(mouse->modifiers(), screen.x(), screen.y());
      else OrganizeViewImageMouseUp(mouse->button(), mouse->modifiers(), screen.x(), screen.y());
    }
    // The image's events are watched, not consumed, so they still reach the control itself.
    return QMainWindow::eventFilter(watched, event);
  }
  if (watched == JobPage->tabBar() || watched == JobPage) {
    const int target = UserTargetPage(watched, event);
    // A click on the current tab must not ask, because JobPageChanging also sorts the boxes and
    // drops the organise selection. An allowed event goes on to Qt, which switches the page and
    // emits currentChanged.
    if (target >= 0 && target != JobPage->currentIndex()) {
      bool allowChange = true;
      JobPageChanging(allowChange);
      if (!allowChange) return true;  // refused: the event goes no further
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
