#pragma once
// Photowarp's main window: the list of opened photographs at the left, the view with its two
// tabs (the photograph with the corner outlines over it, and the corrected picture) and the
// command panel at the right. The user drags the red box outline (and the green lid outline)
// onto the photograph, looks at the corrected picture and saves it as a JPEG file.

#include "Basicboringlogappsetting.h"
#include "Imagetransdata.h"
#include "Varenscrollboxctrl.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QFileDialog;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabBar;
class QToolButton;
class TDrawGrid;
class TZrImageControl;

// The window placement of Photowarp, under the key "ImageTrans".
class TImageTransSetting : public TBasicBoringLogAppSetting {
 public:
  TImageTransSetting() : TBasicBoringLogAppSetting(QStringLiteral("ImageTrans"), QString()) {}
  static TImageTransSetting& Instance();
};

// The open and save dialogs' modal runs: the hook's answer when one is set (tests), else the
// dialog's own; the chosen files, none for cancel.
using TImageFileDialogHook = std::function<QStringList(QFileDialog& dialog)>;
// Returns the previous hook.
TImageFileDialogHook SetImageFileDialogHook(TImageFileDialogHook hook);
QStringList ExecuteImageFileDialog(QFileDialog& dialog);

// The outline overlay: a transparent picture over the photograph that takes its mouse.
class TOverlayImage : public QWidget {
  Q_OBJECT
 public:
  explicit TOverlayImage(QWidget* parent = nullptr);
  QImage& Picture() { return FPicture; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage FPicture;
};

class TImageTransMainForm : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr std::int32_t NoValue = TImageTransData::NoValue;
  // Dragged points: 0 ... 3 box corners, 10 ... 13 lid corners.
  static constexpr int NoPoint = -1;

  explicit TImageTransMainForm(QWidget* parent = nullptr);
  ~TImageTransMainForm() override;

  // Handlers.
  void FormShow();
  bool FormCloseQuery();
  void mfOpenClick();
  void mfCloseClick();
  void SaveButtonClick();
  void ViewModeTabsChange();
  void FitImageButtonClick();
  void BySizeButtonClick();
  void ImageListDrawCell(int col, int row, const QRect& rect, int state);
  void ImageListSelectCell(int col, int row, bool* canSelect);
  void ViewBoxResize();
  // Ctrl + wheel at a position of the view's client area; true when handled.
  bool ViewBoxMouseWheelUp(Qt::KeyboardModifiers shift, const QPoint& mousePos);
  bool ViewBoxMouseWheelDown(Qt::KeyboardModifiers shift, const QPoint& mousePos);
  // pos: on the images (overlay pixels); global: the screen position for drag scrolling.
  void PrevImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& pos,
                          const QPoint& global);
  void PrevImageMouseMove(Qt::KeyboardModifiers shift, const QPoint& pos, const QPoint& global);
  void PrevImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& pos,
                        const QPoint& global);
  void BuildFlapCheckClick();
  void SameEdgeCheckClick();

  // The corner under a point of the images: 0 ... 3, 10 ... 13, or NoPoint.
  int HitCorner(const QPoint& pos) const;
  // The milliseconds the zoom step's guard reads (a monotonic clock unless a test sets one).
  std::function<std::int64_t()> TickCount;

  // Controls.
  QWidget* CommandPanel = nullptr;
  QToolButton* FitImageButton = nullptr;
  QCheckBox* BuildFlapCheck = nullptr;
  QCheckBox* SameEdgeCheck = nullptr;
  QPushButton* SaveButton = nullptr;
  QPushButton* BySizeButton = nullptr;
  TDrawGrid* ImageList = nullptr;
  QWidget* ViewModePage = nullptr;  // the tab control's area: tabs over the view
  QTabBar* ViewModeTabs = nullptr;
  QScrollArea* ViewBox = nullptr;
  TZrImageControl* PrevImage = nullptr;
  TOverlayImage* OverwrapImage = nullptr;
  QMenu* mFile = nullptr;
  QAction* mfOpen = nullptr;
  QAction* mfSep1 = nullptr;
  QAction* mfClose = nullptr;
  QFileDialog* OpenImageDialog = nullptr;
  QFileDialog* SaveImageDialog = nullptr;

  // Members, in order.
  TImageTransData TransData;
  varen::TScrollBoxImageControl View;
  std::int32_t CurrentIndex = NoValue;
  QPoint BoxPoints[4];
  QPoint LidPoints[4];
  QPoint DragOffset;
  int DraggedPoint = NoPoint;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HasCurrent() const;
  varen::TImageStreamPtr ShownEntry() const;
  void RefreshView();
  void Redraw();
  void DrawOverlay();
  bool ZoomStep(bool zoomIn, const QPoint& mousePos);
  void TakeFlags();
  QPoint& PointOf(int dragged);
  // The corrected picture to a new file; false (the folder as it was) when it cannot be made or
  // written, with the system's reason for a refused write in `reason`.
  bool WriteCorrected(const QString& fileName, QString& reason);

  bool FShown = false;
  std::optional<std::int64_t> FLastZoomTick;
};

// The JPEG quality of the saved corrected pictures.
inline constexpr int kCorrectedJpegQuality = 90;
