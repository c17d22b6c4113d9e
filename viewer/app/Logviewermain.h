#pragma once
// The viewer's main form "柱状図": one tab per opened borehole over the page view, the main
// menu, the status bar with the log type, the page width and the zoom. It owns for the whole
// run the layout, the open documents, the hatch lookup, the page drawer of the screen, the
// core-photo link and the drop target; it opens documents, draws the current page into the
// drawer's metafile and shows it at a zoom, prints and exports DXF.

#include "Cnlogviewermain.h"
#include "Depthrangeshape.h"
#include "Drawlog.h"
#include "Gevpipereceiver.h"
#include "Hachcorrection.h"
#include "Logviewercoreimagemanager.h"
#include "Logviewersettingdata.h"
#include "Varendrop.h"
#include "Varenmovemouse.h"
#include "Varenscrollboxctrl.h"
#include "ZrFileDialogs.h"

#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;
class QStatusBar;
class QTabBar;
class QToolButton;
class TBoringLogData;

// The page image: the drawer's page metafile replayed at the view's size, only where exposed.
class TLogPageView : public QWidget {
  Q_OBJECT

 public:
  explicit TLogPageView(QWidget* parent = nullptr) : QWidget(parent) {}
  void SetMetafile(const TZrMetafile* metafile) { FMetafile = metafile; }

 signals:
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const TZrMetafile* FMetafile = nullptr;
};

class TLogViewerMainForm : public QMainWindow, public TLogViewerMainFormLink {
  Q_OBJECT

 public:
  // The command line without the program name.
  explicit TLogViewerMainForm(const QStringList& arguments = QStringList(), QWidget* parent = nullptr);
  ~TLogViewerMainForm() override;

  // --- start-up and closing ---
  void FormShow();
  void StartUp();
  void ParseCommandLine(QStringList* paths);
  void SyncMenuChecks();
  void FormActivate();
  bool FormCloseQuery();
  void FormClose();
  void UpdateCaption();

  // --- documents and tabs ---
  bool OpenFiles(const QStringList& paths, bool replace);
  bool AddOpenablePath(const QString& path, QStringList& list);
  void AddDataFiles(const QStringList& list, bool keep);
  void ReloadBorings();
  bool LoadBoringFile(const QString& path, std::shared_ptr<TBoringLogData>& doc);
  void PrepareHachCorrection();
  void RefreshWaterLevels() override;
  void RefreshFileWaterLevel(int index);
  void CheckRockClassColors();
  bool CanAcceptDrop(const QStringList& names);
  bool OnDropFiles(const QStringList& names);

  // --- the page ---
  void UpdateView(TLogViewerSettingData* layout) override;
  void ShowPageImage();
  // Dots per inch of the window's screen (fixed by SetScreenDpi for tests).
  double ScreenDpi() const;
  void SetScreenDpi(double dpi) { FFixedDpi = dpi; }
  void meZoomUpClick();
  void meZoomDownClick();
  void me100Click();
  bool DoMouseWheel(Qt::KeyboardModifiers shift, int delta, const QPoint& position);
  // The millisecond tick the wheel reads (replaced by tests).
  void SetTickCount(std::function<std::uint32_t()> tick) { FTick = std::move(tick); }
  void LogViewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void LogViewMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void LogViewMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void BoringTabChange();
  void FormResize();
  void ReloadButtonClick();
  void msFineAccuracyClick();
  void msLowAccuracyClick();

  // --- menu commands ---
  void ApplyLayout(const TLogViewerSettingData& layout) override;
  bool CheckLogTypeMenu(int code) override;
  bool CheckPageWidthMenu(int flag) override;
  int GetCurrentBoringIndex() const override;
  TBoringLogList& OpenBorings() override { return Borings; }
  void SetLogTypeClick(int code);
  void ChangePageWidth(int flag);
  void mfPrintClick();
  void mfAllPrintClick();
  void mfPrintSetupClick();
  void mfeExportToDxfClick();
  void mfeExportToDxfAllClick();
  void mfExitClick();
  void MatchPrinterPaper();

  // A menu item by its name; null for an unknown name.
  QAction* MenuItem(const QString& name) const;
  QString StatusText(int panel) const;

  // Controls.
  QTabBar* BoringTab;
  QToolButton* ReloadButton;
  QScrollArea* ViewBox;
  TLogPageView* LogView;
  TDepthRangeShape* DepthRangeShape;
  QStatusBar* LogViewerStatusBar;
  QMenuBar* LogViewerMainMenu;
  TOpenDialog OpenBoringDialog;
  TSaveDialog ExportDxfDialog;

  // Members, in the order of construction.
  bool MenuSyncing = false;
  varen::TScrollBoxImageControl ViewControl;
  TLogViewerSettingData Layout;
  TBoringLogList Borings;
  THachCorrection HachLookup;
  TDrawLog LogDrawer;
  TLogViewerSettingData* CurrentLayout = nullptr;
  std::unique_ptr<TVarenMoveMouse> RangeMouse;
  TLogViewerCoreImageManager CoreImages;
  varen::TDrop FileDrop;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void BuildControls();
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = QString());
  void ExportDxf(int index, const QString& path);
  QString CurrentDataPath() const;

  QStringList FArguments;
  std::map<QString, QAction*> FItems;
  std::vector<QLabel*> FPanels;
  QActionGroup* FLogTypeGroup = nullptr;
  QActionGroup* FPageWidthGroup = nullptr;
  QActionGroup* FAccuracyGroup = nullptr;
  std::function<std::uint32_t()> FTick;
  double FFixedDpi = 0;
  bool FShown = false;
  bool FStarted = false;

  // --- core-photo file command ---
 public:
  // "コア写真整理ファイルの選択(&C)": chooses the current tab's core-photo file; the path goes
  // into the document and into the tab's entry of CoreImages, then the page is drawn again.
  void msRelCoreImageClick();
  TOpenDialog OpenCoreImageDialog;

 private:
  void SetupCoreImageCommand();
  // --- end core-photo file command ---
  // --- main menu commands and the detailed settings window ---
 public:
  void mfBlankLogClick();
  void mfOpenSettingClick();
  void mfSaveSettingClick();
  void mfSaveAsSettingClick();
  void mfLoadSettingListClick();
  void mfAddSettingListClick();
  void mfSelectBoringLogClick();
  void mfLoadHachsetClick();
  void msResetHachClick();
  void ResetStandardHach();
  void RefreshHachAndRedraw();
  void meCopyClick();
  void msItemWidthSettingClick();
  void msSettingClick();
  void mhManualClick();
  TOpenDialog OpenSettingDialog;
  TSaveDialog SaveSettingDialog;
  TOpenDialog OpenHachDialog;

 private:
  void ConnectMenuCommands();
  // --- end main menu commands and the detailed settings window ---
  // --- preview link ---
 public:
  void EnterPreviewMode();
  // A text that does not read leaves the page as it was and says why in the status bar (and the
  // error list); no box waits for a click.
  void OnPreviewText(const QString& text);
  void OnPreviewEnd();
  // A refusal of the preview link, shown in the status bar.
  void ShowPreviewRefusal(const QString& text);
  void ReloadButtonClick2();
  // The preview link; its descriptors may be replaced before the first show (tests).
  TGevPipeReceiver PipeReceiver;

 private:
  QString FPreviewCaption;  // the caption while the link is active
  bool FLeftApplication = false;  // the user has been in another program since the start
  // --- end preview link ---
  // --- add-ons: menus, info blocks, depth-range frame, close requests ---
 public:
  // The add-ons' menu items at the first show, in load order.
  void AddAddonMenus();
  // The click handler of every add-on menu item: the owner of the item's tag gets the current
  // document, then the click; its answer 2 places the add-on column of that id again.
  void mAddonClick(QObject* sender);
  // Mode 1 lays the frame over the depths (in screen pixels, once), any other mode hides it.
  int ShowDepthRange(int mode, const TDepth& top, const TDepth& bottom);
  void DepthRangeShapeMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void DepthRangeShapeMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  // The depth at the frame's top edge goes to the add-ons.
  void DepthRangeShapeMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // While the frame is shown: its middle moves under the cursor and that depth goes out.
  void LogViewDblClick();
  // The add-on close request (TAddonCloseModelessEvent) with its id.
  void OnAddonCloseModeless(std::int32_t id);
  // The info block of a type (1: version 100, 2: version 101) refreshed from CurrentLayout.
  std::int32_t GetAddonInfo(std::int32_t type, void** slot);
  // The cursor in LogView's coordinates that LogViewDblClick reads (replaced by tests).
  void SetLogViewCursor(std::function<QPoint()> cursor) { FLogViewCursor = std::move(cursor); }

 protected:
  bool event(QEvent* event) override;

 private:
  void RegisterAddonHost();
  void UnregisterAddonHost();
  void AddAddonMenuItem(QAction* parent, QAction** slot);
  // Screen pixels per paper unit at the current zoom.
  double AddonPixelsPerUnit() const;
  std::function<QPoint()> FLogViewCursor;
  // --- end add-ons ---
};

// The process-wide last wheel time (0 at start); tests reset it.
std::uint32_t& LastWheelTime();
// The status text of a log type code ("様式不明" for an unknown code).
QString LogTypeStatusText(int code);
