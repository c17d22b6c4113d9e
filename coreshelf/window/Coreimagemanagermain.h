#pragma once
// "ZVコア写真整理", Coreshelf's main window: the four job pages (sorting the imported photographs
// into core boxes, organising each box's photographs, the connected photo pages and the photo
// information), the current core photo file with the caption and the recent-file menu, the
// reset of all data, the loading of a core photo file, the page rules, the photographs dropped
// onto the sorting page, the manual and closing.
//
// The class is written in several source files: this unit's own (the window and its rules),
// Coreimagemanagermain_common (what the pages share: fitting and showing photographs, zoom
// steps, box texts) and one file per page (_sorting, _organize, _connect, _info) with the
// page's steps that the window calls.

#include "Coreimagedata.h"
#include "Coreimagedepthdata.h"
#include "Coreimagemanagersetting.h"
#include "Coreimagemanconnectimagebuilder.h"
#include "Varendrop.h"
#include "ZrFileDialogs.h"
#include "Varenscrollboxctrl.h"
#include "Varenshapemouse.h"

#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QBrush;
class QByteArray;
class QCheckBox;
class QGroupBox;
class QProgressDialog;
class QRadioButton;
class QSlider;
class QSpinBox;
class QColor;
class QMimeData;
class QRect;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QToolButton;
class QWidget;
class TAdvStringGrid;
class TDrawGrid;
class TMeterCountUpDown;
class TShape;
class TVarenAdvStringGridCommon;
class TVarenAdvStringGridUndoSet;
class TZrImageControl;
struct TGridRect;

class TCoreImageManagerMainForm : public QMainWindow {
  Q_OBJECT
 public:
  // parameters: the command line after the program's name.
  explicit TCoreImageManagerMainForm(const QStringList& parameters = QStringList(), QWidget* parent = nullptr);
  ~TCoreImageManagerMainForm() override;

  // ---- controls ----
  QTabWidget* JobPage;
  QWidget* SortingTab;   // "コア写真の仕分け"
  QWidget* OrganizeTab;  // "写真整理"
  QWidget* ConnectTab;   // "連結写真の作成"
  QWidget* InfoTab;      // "写真情報"
  QScrollArea* SortingViewBox;
  TZrImageControl* SortingViewImage;
  // the sorting page's controls (Coreimagemanagermain_sorting)
  TDrawGrid* SortingPremenstBox;
  QSplitter* SortingPremenstSplitter;
  QWidget* SotringMainPanel;
  QWidget* SortingControlPanel;
  QToolButton* SortingImageFitButton;
  QToolButton* SortingImagePixelSizeButton;
  QSplitter* SotingInformationSplitter;
  QWidget* SortingInfomationPanel;
  TAdvStringGrid* SortingCoreImageBox;
  QWidget* SortingInfoControlPanel1;
  QLabel* SortingNumCoreInBoxLabel;
  TMeterCountUpDown* SortingNumCoreInBoxUpDown;
  QLineEdit* SortingNumCoreInBoxEdit;
  QWidget* SortingInfoControlPanel2;
  QPushButton* SortingAddCoreBoxButton;
  QPushButton* SortingAddMultiCoreBoxButton;
  QMenu* SortingPremenstBoxPopupMenu;
  QAction* ppbAddPictures;
  QAction* ppbErasePicture;
  QMenu* SortingCoreImageBoxPopupMenu;
  QAction* cibChangeBottom;
  QAction* cibRejectCoreImage;
  QAction* cibEraseBox;
  QAction* cibSortBox;
  // the organise page's controls (Coreimagemanagermain_organize)
  QWidget* OrganizeCorePanel;
  TAdvStringGrid* OrganizeCoreList;
  QPushButton* EraseUnusedImageButton;
  TDrawGrid* OrganizeImageList;
  QScrollArea* OrganizeViewBox;
  TZrImageControl* OrganizeViewImage;
  TShape* OrganizeCoreBoxShape;
  QToolButton* OrganizeImageFitButton;
  QToolButton* OrganizeImagePixelSizeButton;
  QPushButton* CoreBoxInfoButton;
  QPushButton* OrganizeSelButton;
  QPushButton* OrganizeOtherButton;
  QPushButton* OrganizeNoSelButton;
  QGroupBox* OrganizeCutoffGroup;
  QPushButton* CutoffButton;
  QCheckBox* OrganizeCut1MeterCheck;
  QSpinBox* OrganizeFrameTopWidthEdit;
  QSpinBox* OrganizeFrameLeftWidthEdit;
  QSpinBox* OrganizeFrameRightWidthEdit;
  QSpinBox* OrganizeFrameBottomWidthEdit;
  QSpinBox* OrganizeSepSizeEdit;
  QSpinBox* OrganizeNumCoreEdit;  // its own up-down; kept hidden
  QMenu* OrganizeImagePopupMenu;
  QAction* oipRejectCoreImage;
  QMenu* OrganizeCorePopupMenu;
  QAction* ocpCoreBoxInfo;
  // the connected photo page's controls (Coreimagemanagermain_connect)
  TAdvStringGrid* ConnectCoreList;
  QPushButton* ConnectEasySettingButton;
  QGroupBox* PaperSizeRadioGroup;
  QRadioButton* PaperA4Radio;
  QRadioButton* PaperA3Radio;
  QGroupBox* CoreBoxWidthGroup;
  QRadioButton* AutoWidthRadio;
  QRadioButton* SelectedWidthRadio;
  QLineEdit* CoreBoxWidthEdit;
  QCheckBox* ShowDepthTabCheck;
  QScrollArea* ConnectViewBox;
  TZrImageControl* ConnectViewImage;
  QSlider* PageTrackBar;
  QLineEdit* PageNumEdit;
  QToolButton* ConnectImageFitButton;
  // the information page's controls (Coreimagemanagermain_info)
  TAdvStringGrid* InfoSheet;
  QMenu* InfoSheetPopupMenu;
  QAction* isaCut;
  QAction* isaCopy;
  QAction* isaPaste;
  QAction* isaUndo;
  QAction* isaDelete;

  // ---- main menu ----
  QMenu* mFile;
  QAction* mfImportPicture;
  QAction* mfNew;
  QAction* mfOpen;
  QAction* mfSave;
  QAction* mfSaveAs;
  QMenu* mfHists;
  QAction* mfRefBorLog;
  QMenu* mfImport;
  QAction* mfiImportCutoffImages;
  QMenu* mfExport;
  QAction* mfeSaveAdoptPhotos;
  QAction* mfeSaveConnectPhoto;
  QAction* mfeExportCutoffImages;
  QAction* mfPrintConnectImage;
  QAction* mfClose;
  QMenu* mHelp;
  QAction* mhManual;

  // ---- members ----
  std::vector<TBasicCoreImageData> PremenstImages;  // imported, not yet in a box
  TCoreImageManagerSettingData SettingData;
  TCoreImageDepthList CoreImageList;  // the open document
  std::int32_t PremenstIndex = -1;
  std::int32_t SortingNumCoreInBox = 5;  // metres per box of new boxes
  varen::TScrollBoxImageControl SortingImageControl;
  std::int32_t OrganizeBoxIndex = -1;
  std::int32_t OrganizeImageIndex = -1;
  TCoreImageData* OrganizeImage = nullptr;  // into CoreImageList; not owned
  varen::TScrollBoxImageControl OrganizeImageControl;
  std::vector<TShape*> OrganizeSepShapes;  // owned by the form
  TVarenShapeMouse CoreBoxShapeMouse;
  bool Updating = true;

  // ---- the window ----
  // The start: placement, settings, no current file, all data cleared, the command line, the
  // zoom steps. Runs on the first show.
  void FormShow();
  // The path becomes the current file (empty: none), the history is stored, the recent-file
  // menu and the caption rebuilt.
  void SetCurrentFileName(const QString& path);
  void UpdateCaption();
  // Empties the sort list and the boxes, resets the four pages and shows the sorting page.
  void ClearAllData();
  // Loads the core photo file; on success it becomes the current file and the organise page
  // shows; on failure "ファイルの読み込みに失敗しました".
  bool LoadDataFile(const QString& path);
  // The user's page change: refused while there is no core box.
  void JobPageChanging(bool& allowChange);
  void JobPageChange();
  // Whether the window takes dropped files now: while the sorting page is current.
  bool AcceptsDroppedFiles() const;
  // Dropped files: the ".jpg" and ".jpeg" ones imported in drop order, the window disabled and
  // the hourglass shown meanwhile.
  void WMDropFiles(const QStringList& paths);
  // Asks first when boxes or pool photographs would be lost (refused on any answer but Yes);
  // then stores the placement.
  void FormCloseQuery(bool& canClose);
  // True when the window holds work a New or the close would lose: photographs in the pool
  // (never saved; withPool), or anything a save would write that differs from what was last
  // loaded, saved or cleared (the boxes, their photographs with their adoption, cut-outs and
  // information, the link to a borehole log). An Open keeps the pool and loses only the rest.
  bool HasUnsavedWork(bool withPool) const;
  // Takes the information sheet's edits into the photographs as a save does (the cell being
  // edited first); then, with unsaved work, asks the question (Yes and No); true when there is
  // none or on Yes.
  bool ConfirmDiscard(const QString& question, bool withPool = true);
  // The document as it is now counts as saved.
  void MarkBoxesSaved();
  void mfCloseClick();
  void mfNewClick();
  void mfHistsClick(QAction* item);
  void mhManualClick();

  // ---- the File menu's commands (Coreimagemanagermain_file) ----
  // The chosen photographs imported (ImportPhotoFiles), the window disabled meanwhile.
  void mfImportPictureClick();
  void ppbAddPicturesClick();
  // A chosen .cpd loaded under the working box; nothing asked.
  void mfOpenClick();
  // To the current file under the working box; without one, Save As.
  void mfSaveClick();
  void mfSaveAsClick();
  // The information sheet's edits taken, the document written; on success the current file,
  // else "ファイルの保存に失敗しました".
  bool SaveDataFile(const QString& path);
  // The log chosen becomes the document's link; with Yes the log, stored again as a new
  // generation in its own version, names the current file as its core photo file.
  void mfRefBorLogClick();
  // Each box's adopted photograph as <folder>/<prefix>_<top>-<bottom>.jpg; the paths that could
  // not be written are reported together at the end.
  void mfeSaveAdoptPhotosClick();
  TOpenDialog OpenImageDialog{this};  // photographs, several at once
  TOpenDialog OpenDataDialog{this};
  TSaveDialog SaveDataDialog{this};
  TOpenDialog OpenBdfDialog{this};
  void OrganizeViewImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void OrganizeViewImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void OrganizeViewImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

  // ---- the sorting page (Coreimagemanagermain_sorting) ----
  // The thumbnail grid's columns from its width and rows from the pool; with a sender, nothing
  // when both counts stay. The current photograph kept inside the pool and shown.
  void UpdatePhotoGridLayout(QObject* sender = nullptr);
  // The current photograph into the box at the index (the drop's action); nothing for an index
  // outside the list or without a current photograph.
  void PutCurrentPhotoInBox(std::int32_t boxIndex);
  // The thumbnail of the photograph fitted into the area, drawn as DrawImageFit draws it; kept
  // per photograph and area size, so a repaint does not scale the photograph again.
  void DrawThumbnail(QPainter* canvas, TVarenGdiBitmap& photo, const QRect& area);
  void SortingTabShow();
  void SortingPremenstSplitterMoved();
  void SortingViewBoxResize();
  // The current photograph fitted into the sorting view (the fit SortingViewBoxResize left for
  // the events to run).
  void ShowSortingFit();
  void SortingPremenstBoxClick();
  void SortingPremenstBoxSelectCell(int col, int row);
  void SortingPremenstBoxDrawCell(int col, int row, const QRect& rect, int state);
  void SortingPremenstBoxPopupMenuPopup(const QPoint& position);
  void ppbErasePictureClick();
  void SortingViewImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& local,
                                 const QPoint& screen);
  void SortingViewImageMouseMove(Qt::KeyboardModifiers shift, const QPoint& local, const QPoint& screen);
  void SortingViewImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& screen);
  void SortingViewBoxMouseWheelDown(Qt::KeyboardModifiers shift, bool& handled);
  void SortingViewBoxMouseWheelUp(Qt::KeyboardModifiers shift, bool& handled);
  void SortingImageFitButtonClick();
  void SortingImagePixelSizeButtonClick();
  void SortingNumCoreInBoxEditChange();
  void SortingAddCoreBoxButtonClick();
  void SortingAddMultiCoreBoxButtonClick();
  void SortingInfomationPanelResize();
  void SortingCoreImageBoxPopupMenuPopup(const QPoint& position);
  void cibChangeBottomClick();
  void cibRejectCoreImageClick();
  void cibEraseBoxClick();
  void cibSortBoxClick();
  void SortingCoreImageBoxDragOver(const QMimeData* data, int x, int y, bool& accept);
  void SortingCoreImageBoxDragDrop(const QMimeData* data, int x, int y);
  void SortingCoreImageBoxDrawCell(int col, int row, const QRect& rect, QPainter* canvas);
  void SortingCoreImageBoxGetCellColor(int row, QBrush& brush, QColor& fontColor);
  void SortingCoreImageBoxSelectCell(int col, int row);
  // The drag of the viewed photograph's own type.
  static const QString SortingPhotoDragType;

  // ---- the organise page (Coreimagemanagermain_organize) ----
  void OrganizeCoreListSelectCell(int col, int row);
  void OrganizeCorePanelResize();
  void OrganizeCoreListDrawCell(int col, int row, const QRect& rect, QPainter* canvas);
  void OrganizeImageListSelectCell(int col, int row);
  void OrganizeImageListDrawCell(int col, int row, const QRect& rect, int state);
  void OrganizeViewBoxResize();
  void OrganizeViewBoxMouseWheelDown(Qt::KeyboardModifiers shift, bool& handled);
  void OrganizeViewBoxMouseWheelUp(Qt::KeyboardModifiers shift, bool& handled);
  void OrganizeImageFitButtonClick();
  void OrganizeImagePixelSizeButtonClick();
  void OrganizeCoreBoxShapeMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
                                     const QPoint& screen);
  void OrganizeCoreBoxShapeMouseMove(Qt::KeyboardModifiers shift, int x, int y, const QPoint& screen);
  void OrganizeCoreBoxShapeMouseUp();
  void OrganizeCoreBoxShapeMouseLeave();
  void OrganizeSelButtonClick();
  void OrganizeOtherButtonClick();
  void OrganizeNoSelButtonClick();
  void OrganizeNumCoreEditChange();
  void CutoffButtonClick();
  void OrganizeCut1MeterCheckClick();
  // The five width edits: which of the photograph's widths the edit's position becomes.
  enum class TFrameWidthEdit { Top, Left, Right, Bottom, Separator };
  void OrganizeFrameWidthEditChange(TFrameWidthEdit edit);
  void EraseUnusedImageButtonClick();
  void oipRejectCoreImageClick();
  void OrganizeCorePopupMenuPopup(const QPoint& position);
  void ocpCoreBoxInfoClick();
  void CoreBoxInfoButtonClick();
  // The row rectangles made or destroyed to the current box's metres per box.
  void SyncCoreRowShapes();
  // The photograph's frame onto the screen; the scale of screen to photograph pixels (0
  // without a current photograph).
  double PlaceFrameShape();
  // The frame on the screen back into the photograph's box range; the scale of screen to
  // photograph pixels (0 without a current photograph).
  double ReadFrameFromShape();
  // The 1 m rows inside the frame at the scale of screen to photograph pixels.
  void PlaceCoreRowShapes(double scale);
  void SetAdoptionState(QPushButton* button, std::int32_t state);
  void EditCoreBoxSettings(int row);

  // ---- the connected photo page (Coreimagemanagermain_connect) ----
  void ConnectTabShow();
  // With a sender (the button): redraws after setting the page starts.
  void ConnectEasySettingButtonClick(QObject* sender = nullptr);
  void ConnectCoreListCheckBoxClick(int col, int row, bool state);
  void ConnectCoreListCellValidate(int col, int row, QString& value, bool& valid);
  void ConnectCoreListDblClickCell(int col, int row);
  void ConnectCoreListDrawCell(int col, int row, const QRect& rect, QPainter* canvas);
  void PageTrackBarChange();
  void PageNumEditExit();
  void PaperSizeRadioGroupClick();
  void AutoWidthRadioClick();
  void SelectedWidthRadioClick();
  void CoreBoxWidthEditExit();
  void ShowDepthTabCheckClick();
  // Without a sender also while another page is current.
  void ConnectViewBoxResize(QObject* sender = nullptr);
  void ConnectViewBoxMouseWheelDown(Qt::KeyboardModifiers shift, bool& handled);
  void ConnectViewBoxMouseWheelUp(Qt::KeyboardModifiers shift, bool& handled);
  void ConnectImageFitButtonClick();
  void mfPrintConnectImageClick();
  void ConnectPrintTaskDialogTimer();
  void mfeSaveConnectPhotoClick();
  // Page n (from 1) begins at the n-th box that starts a page: its index, -1 when there is none.
  std::int32_t FindConnectPageTop(std::int32_t page) const;
  std::int32_t ConnectPageCount() const;
  // Every box's page start from the metres per page (above 0).
  void SetEasyPageStarts(std::int32_t meters);
  void RedrawConnectPage();
  void CreateConnectPageBitmap();
  // The file of a connected page: <basePath><upper>-<lower>.jpg.
  static QString ConnectPagePath(const QString& basePath, const TDepth& upper, const TDepth& lower);
  // Writes the page to its file; false when it could not be written (a file of that name then
  // stays as it was), with the reason in `reason` when given.
  static bool SaveConnectPageJpeg(const QString& basePath, const TDepth& upper, const TDepth& lower,
                                  TVarenGdiBitmap& image, QString* written = nullptr, QString* reason = nullptr);
  // The page bitmap the preview shows.
  TVarenGdiBitmap ConnectPageBitmap;
  TCoreImageManConnectImageBuilder ConnectImageBuilder;
  double ConnectZoom = 0.0;
  double PrinterDotsX = 0.0;  // dots per 0.01 mm, as last read
  double PrinterDotsY = 0.0;
  // The print job: its box width, the rectangle in printer dots, the pages and the progress.
  struct TConnectPrintJob {
    std::int32_t BoxWidth = 0;
    TCoreImageRect Rect;
    bool PageInProgress = false;
    bool Finished = false;
    int From = 1, To = 1, Position = 1;
  };
  TConnectPrintJob ConnectPrintJob;
  QProgressDialog* ConnectPrintTaskDialog = nullptr;  // while a job runs
  QPainter* FConnectPrintPainter = nullptr;           // the printer's, while a job runs
  // Tests: the page range question (Qt's print dialog, or the range dialog without a printer)
  // answered with its pages (from, to, at most maxPage); false cancels. And the progress
  // dialog run instead of modally.
  static std::function<bool(int& from, int& to, int maxPage)> ConnectPrintDialogHook;
  static std::function<void(QProgressDialog& dialog)> ConnectPrintTaskHook;

  // ---- the information page (Coreimagemanagermain_info) ----
  void InfoTabShow();
  void InfoSheetSelectCell(QObject* sender, int col, int row);
  void InfoSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void InfoSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted);
  void isaCutExecute();
  void isaCopyExecute();
  void isaPasteExecute();
  void isaDeleteExecute();
  void isaUndoExecute();
  // The sheet's rows into the photographs they were filled from, while those are still their
  // boxes' adopted ones.
  void WriteInfoSheetBack();

  // ---- what the pages share (Coreimagemanagermain_common) ----
  static const double ZoomScaleTable[8];
  // The scale that fits the photo into maxWidth x maxHeight and the fitted size.
  static double GetFitScale(int& width, int& height, TVarenGdiBitmap& photo, int maxWidth, int maxHeight);
  // The photo centred and fitted into the area of the canvas.
  static bool DrawImageFit(QPainter* canvas, TVarenGdiBitmap& photo, int left, int top, int width, int height);
  // The photo fitted into the control's client area less 5 pixels each side, into the image.
  static bool ShowImageFit(TZrImageControl* image, TVarenGdiBitmap& photo, QWidget* control, double& scale);
  // The photo at the scale into the image within the scroll box.
  static bool ShowImageScaled(TZrImageControl* image, TVarenGdiBitmap& photo, QScrollArea* scrollBox, double scale);
  static void ZoomOutScale(double& scale);
  static void ZoomInScale(double& scale);
  // "5.00 ～ 10.00m"; GetCoreBoxText adds "[n]" for a box with n photos.
  static QString GetDepthRangeText(const TCoreImageDepthData& box);
  static QString GetCoreBoxText(const TCoreImageDepthData& box);

 protected:
  // ---- the pages' steps the window calls (one file per page) ----
  virtual void ResetInfoSheetEditing();    // _info
  virtual void StoreInfoSheet();           // _info: the sheet's edits into the photographs
  virtual void ClearSortingTab();          // _sorting
  virtual void ClearOrganizeTab();         // _organize: also no box, no photo
  virtual void ResetConnectTab();          // _connect
  virtual void SortAndListCoreBoxes();     // _sorting
  virtual void OrganizeTabShow();          // _organize
  // _sorting: false when a path is missing (nothing imported) or a photograph does not load
  // (those before it stay).
  virtual bool ImportPhotoFiles(const QStringList& paths);
  virtual void RefreshPhotoGrid();         // _sorting

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;


 private:
  // What a save would write: the data document, and each photograph's picture and cut-out
  // (the pictures by identity), to tell the document from the one last saved.
  QByteArray SavedContent() const;
  QByteArray FSavedContent;
  void BuildControls();
  void BuildSortingTab();  // _sorting
  void BuildOrganizeTab();  // _organize
  void BuildInfoTab();      // _info
  void BuildConnectTab();   // _connect
  // The page's controls to a new document's settings; the document is not told.
  void ResetConnectControls();
  // The width, paper and depth controls from the document's settings.
  void ShowConnectSettings();
  // The current box's photographs into the strip, its first one selected (algorithm of a box
  // chosen).
  void ShowOrganizeBoxImages();
  void RefreshOrganizeLists();
  void BuildMenu();
  void BuildFileDialogs();  // _file: the four file dialogs' filters, titles and extensions
  // The page the user's event on the tab bar or the page control would make current; -1 when
  // the event changes no page.
  int UserTargetPage(QObject* watched, QEvent* event) const;

  QStringList FParameters;
  bool FShown = false;
  varen::TDrop FDrop;
  // The sorting page's pointer state: a press that may start a drag, a pan with Shift.
  QPoint FSortingPressAt;
  bool FSortingDragPending = false;
  bool FSortingFitPending = false;  // ShowSortingFit is queued
  bool FSortingPanning = false;
  // Set while a load makes the organise page current: the load shows the page itself.
  bool FLoadingDocument = false;
  // The organise page: the mouse position of the box list's popup.
  QPoint FOrganizeCorePopupAt{-1, -1};
  // The information page: its editing object, its undo and, per data row, the picture of the
  // adopted photograph the row was filled from (none: the row writes nothing back) with the
  // date and time texts it was filled with (cells still showing them give back the photograph's
  // own shooting time, seconds included).
  std::unique_ptr<TVarenAdvStringGridCommon> FInfoGridCommon;
  std::unique_ptr<TVarenAdvStringGridUndoSet> FInfoUndoSet;
  struct TInfoRow {
    std::weak_ptr<QByteArray> Picture;
    QString Date;
    QString Time;
  };
  std::vector<TInfoRow> FInfoRows;
  bool FInfoPasteRecorded = false;  // the paste-done event recorded the paste as an undo step
  struct TThumbnailCache;
  std::shared_ptr<TThumbnailCache> FThumbnails;  // made on the first thumbnail
};
