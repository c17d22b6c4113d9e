#pragma once
// "調査位置の確認": Siteboard's position map. The project's borings as named points over the
// map tiles, with the list of borings beside the map. Drag to pan, zoom by the menu or the
// wheel over the map, fit all, centre a boring from the list, finer tiles at one scale
// (magnification), reload the tiles, save or copy the view.
//
// All positions are world pixels at the current zoom. The view bitmap is magnification times
// the map image's size and is shown scaled down by the magnification. One window per program,
// freed on close; its destruction stops the tile download.

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <vector>

#include "Coreimage.h"
#include "Mapviewcoodinate.h"
#include "Mapviewmouse.h"
#include "Varengsimapmanager.h"
#include "ZrFileDialogs.h"

class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QSplitter;
class QTimer;
class QUrl;
class TBedManagerData;
class TZrImageControl;

// The setting "tile_list_url" beside "tile_server": the page that lists the tile service's
// tiles, shown and opened by the map window. Only an http or https address is taken.
inline constexpr const char16_t* kTileListUrlValueName = u"tile_list_url";
inline constexpr const char16_t* kDefaultTileListUrl = u"https://maps.gsi.go.jp/development/ichiran.html";
QString ReadTileListUrlSetting();

// Opens an address in the desktop's browser; tests answer it. Returns the previous hook.
using TZrOpenUrlHook = std::function<bool(const QUrl& url)>;
TZrOpenUrlHook SetOpenUrlHook(TZrOpenUrlHook hook);

// One mark of a drawing pass: its place in the view bitmap, name and selection.
struct TMapBoringMark {
  int x = 0;
  int y = 0;
  QString name;
  bool selected = false;
};

class TMapViewForm : public QMainWindow {
  Q_OBJECT

 public:
  // `makeQueue` replaces the tile download (tests); the layer table is set up when empty.
  explicit TMapViewForm(QWidget* owner = nullptr, const TGsiImageCache::TQueueFactory& makeQueue = {});
  ~TMapViewForm() override;

  void SetBorings(const TBedManagerData& project);
  void ReloadBorings(const TBedManagerData& project);
  void FitAll();
  void RefreshView();
  void DrawBorings();
  void ChangeZoomBy(int step);
  // Starts the 20 ms composition timer (the map manager calls it for each tile drawn).
  void RequestRepaint();

  // Handlers.
  void UpdateTimerTimer();
  void mfSaveClick();
  void mfExportKMLClick() {}
  void mfCloseClick();
  void mvZoomUpClick();
  void mvZoomDownClick();
  void mvAllClick();
  void mvMul1Click() { SetMagnification(1); }
  void mvMul2Click() { SetMagnification(2); }
  void mvMul4Click() { SetMagnification(4); }
  void mvReloadClick();
  void meClipboadClick();
  void BoringListClick();
  void UrlLinkLabelClick();
  void ViewImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void ViewImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void ViewImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // The wheel: acts only when `global` lies over the map image; P is the mouse's last position.
  void FormMouseWheelUp(const QPoint& global);
  void FormMouseWheelDown(const QPoint& global);
  void FormResize();

  // State, for the main window and tests.
  int Zoom() const { return FZoom; }
  int CentreX() const { return FCentreX; }
  int CentreY() const { return FCentreY; }
  int TileOffsetX() const { return FTileOffsetX; }
  int TileOffsetY() const { return FTileOffsetY; }
  int Magnification() const { return FMagnification; }
  int Selected() const { return FSelected; }
  const TBitmap& ViewBitmap() const { return FView; }
  const std::vector<TMapViewCoodinate>& Borings() const { return FBorings; }
  TGsiMapManager& MapManager() { return FMapManager; }
  const TCoodinate& South() const { return FSouth; }
  const TCoodinate& North() const { return FNorth; }
  const TCoodinate& West() const { return FWest; }
  const TCoodinate& East() const { return FEast; }

  // Controls.
  TZrImageControl* ViewImage;
  QSplitter* LeftSplitter;
  QListWidget* BoringList;
  QWidget* BottomPanel;
  QLabel* GsiInfoLabel;
  QLabel* UrlLinkLabel;
  QTimer* UpdateTimer;
  TSaveDialog SaveImageDialog;
  QAction* mfExportKML;
  QAction* mfSave;
  QAction* mfClose;
  QAction* mvZoomUp;
  QAction* mvZoomDown;
  QAction* mvAll;
  QAction* mvMul1;
  QAction* mvMul2;
  QAction* mvMul4;
  QAction* mvReload;
  QAction* meClipboad;
  QActionGroup* MagnificationGroup;

 protected:
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void SetMagnification(int tag);
  void RecalcPixels();
  // The question about the selected point; unless Yes the selection goes and the view is
  // composed again.
  void AskKeepSelection();
  void ClearSelection();
  bool OverViewImage(const QPoint& global) const;

  int FZoom = 0;
  int FCentreX = 0;
  int FCentreY = 0;
  int FTileOffsetX = 0;
  int FTileOffsetY = 0;
  TCoodinate FSouth, FNorth, FWest, FEast;
  TBitmap FView;
  int FMagnification = 1;
  TMapViewMouse FMouse;
  TGsiMapManager FMapManager;
  std::vector<TMapViewCoodinate> FBorings;
  int FSelected = -1;
  bool FDestroying = false;
};

// The position check of Siteboard's main window: makes the one map window (owned by `owner`)
// when there is none, takes the borings, fits them all and shows the window refreshed. True.
bool ShowBoringMap(const TBedManagerData& project, QWidget* owner = nullptr);
// After a change of borings or coordinates: the borings again at the same zoom and centre,
// when the window exists and is showing; nothing otherwise. True.
bool ShowBoringsOnMap(const TBedManagerData& project);
// The program's map window, or null.
TMapViewForm* BoringMapWindow();
