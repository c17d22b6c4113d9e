/*
 * Runs the correction tool's window: a column of thumbnails, a zoomable view of the selected
 * photograph with draggable corner outlines, and the preview and saving of the rectified picture.
 * Corners exist twice, as picture pixels in TransData.ControlPoints and as display pixels in
 * BoxPoints and LidPoints. RefreshView derives the display points from the record at the current
 * zoom, a drag moves the display points alone, and the mouse release converts them back. Entering
 * the corrected tab builds the picture before RefreshView shows it. CurrentIndex selects the
 * photograph in all lists, and HasCurrent must hold before it is used as an index.
 */
#include "Imagetransmainfrm.h"

#include "Varengdipvcl.h"
#include "Varenwaitcursor.h"
#include "Warningdlg.h"
#include "ZrColor.h"
#include "ZrDrawGrid.h"
#include "ZrImageControl.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdlib>

namespace {

constexpr TColor clGreen = 0x008000;
constexpr int kOriginalTab = 0;
constexpr int kCorrectedTab = 1;
constexpr int kThumbnailWidth = 140;
constexpr int kThumbnailHeight = 120;

// What the user is told when no corrected picture can be had.
const QString kBuildFailedText = QStringLiteral("補正画像を作成できませんでした。");
const QString kSaveBuildFailedText =
    QStringLiteral("補正画像を作成できなかったため、保存しませんでした。");
const QString kNotCorrectedText =
    QStringLiteral("この写真の補正画像がまだ作成されていないため、保存しませんでした。");
const QString kWriteFailedText = QStringLiteral("ファイルに書き込めませんでした。");

// Holds the one hook that can stand in for running a file dialog. Being a local static, it is
// constructed on first use and does not depend on the order in which other globals are set up.
TImageFileDialogHook& FileDialogHook() {
  static TImageFileDialogHook hook;
  return hook;
}

// The glyph of the fit button: a frame with its four corners pushed out.
QIcon FitGlyph() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(4, 4, 7, 7);
  painter.drawLine(0, 0, 3, 3);
  painter.drawLine(15, 0, 12, 3);
  painter.drawLine(0, 15, 3, 12);
  painter.drawLine(15, 15, 12, 12);
  return QIcon(pixmap);
}

using varen::TWaitCursor;

}  // namespace

TImageTransSetting& TImageTransSetting::Instance() {
  static TImageTransSetting setting;
  return setting;
}

// Hands back the hook that was set before, so a caller can put it in place again afterwards; an
// empty hook brings back the real dialogs.
TImageFileDialogHook SetImageFileDialogHook(TImageFileDialogHook hook) {
  TImageFileDialogHook previous = std::move(FileDialogHook());
  FileDialogHook() = std::move(hook);
  return previous;
}

// Both the open and the save dialog run through here. A cancelled dialog gives an empty list,
// which the callers take as nothing to do.
QStringList ExecuteImageFileDialog(QFileDialog& dialog) {
  if (FileDialogHook()) return FileDialogHook()(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

// ---- overlay ----

TOverlayImage::TOverlayImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  // Without tracking, moves would arrive only while a button is held, and the cursor could not
  // change when the mouse merely passes over a corner.
  setMouseTracking(true);
  // The cursor shape doubles as the state of the mouse handling: size-all means a press goes to
  // the view, the pointing hand that a corner is under the mouse, the cross that a corner is being
  // dragged.
  setCursor(Qt::SizeAllCursor);
}

void TOverlayImage::paintEvent(QPaintEvent*) {
  if (FPicture.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), FPicture);
}

// ---- the form ----

TImageTransMainForm::TImageTransMainForm(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("画像変形ツール"));
  // Milliseconds since the first call, from one timer shared by all forms. Only differences
  // between two readings mean anything, which is how ZoomStep uses them.
  TickCount = [] {
    static QElapsedTimer clock = [] {
      QElapsedTimer timer;
      timer.start();
      return timer;
    }();
    return static_cast<std::int64_t>(clock.elapsed());
  };

  mFile = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  mfOpen = mFile->addAction(QStringLiteral("開く(&O)..."));
  mfSep1 = mFile->addSeparator();
  mfClose = mFile->addAction(QStringLiteral("終了(&X)"));
  connect(mfOpen, &QAction::triggered, this, [this] { mfOpenClick(); });
  connect(mfClose, &QAction::triggered, this, [this] { mfCloseClick(); });

  auto* client = new QWidget(this);
  auto* row = new QHBoxLayout(client);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  ImageList = new TDrawGrid(client);
  ImageList->setObjectName(QStringLiteral("ImageList"));
  ImageList->setFixedWidth(161);
  ImageList->SetColCount(1);
  ImageList->SetDefaultColWidth(kThumbnailWidth);
  ImageList->SetDefaultRowHeight(kThumbnailHeight);
  ImageList->SetRowCount(1);
  connect(ImageList, &TDrawGrid::DrawCell, this,
          [this](int col, int r, const QRect& rect, int state) { ImageListDrawCell(col, r, rect, state); });
  connect(ImageList, &TDrawGrid::SelectCell, this,
          [this](int col, int r, bool* canSelect) { ImageListSelectCell(col, r, canSelect); });
  row->addWidget(ImageList);

  ViewModePage = new QWidget(client);
  auto* page = new QVBoxLayout(ViewModePage);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);
  ViewModeTabs = new QTabBar(ViewModePage);
  ViewModeTabs->setObjectName(QStringLiteral("ViewModeTabs"));
  ViewModeTabs->addTab(QStringLiteral("オリジナル"));
  ViewModeTabs->addTab(QStringLiteral("補正後"));
  ViewModeTabs->setCurrentIndex(kOriginalTab);
  ViewModeTabs->setExpanding(false);
  // Connected after the tabs are added and selected: adding the first tab already emits
  // currentChanged, and the handler works with widgets that are made further down.
  connect(ViewModeTabs, &QTabBar::currentChanged, this, [this](int) { ViewModeTabsChange(); });
  page->addWidget(ViewModeTabs);
  ViewBox = new QScrollArea(ViewModePage);
  ViewBox->setObjectName(QStringLiteral("ViewBox"));
  // The sheet keeps its own size instead of being stretched to the viewport, so a picture larger
  // than the view can be scrolled.
  ViewBox->setWidgetResizable(false);
  auto* sheet = new QWidget;
  ViewBox->setWidget(sheet);
  PrevImage = new TZrImageControl(sheet);
  PrevImage->setObjectName(QStringLiteral("PrevImage"));
  // As a child of PrevImage the overlay shares its origin and moves with it when the view scrolls,
  // so overlay coordinates are display coordinates of the picture.
  OverwrapImage = new TOverlayImage(PrevImage);
  OverwrapImage->setObjectName(QStringLiteral("OverwrapImage"));
  PrevImage->hide();
  ViewBox->installEventFilter(this);
  ViewBox->viewport()->installEventFilter(this);
  OverwrapImage->installEventFilter(this);
  page->addWidget(ViewBox, 1);
  row->addWidget(ViewModePage, 1);

  CommandPanel = new QWidget(client);
  CommandPanel->setObjectName(QStringLiteral("CommandPanel"));
  CommandPanel->setFixedWidth(185);
  auto* commands = new QVBoxLayout(CommandPanel);
  commands->setContentsMargins(8, 8, 8, 8);
  FitImageButton = new QToolButton(CommandPanel);
  FitImageButton->setObjectName(QStringLiteral("FitImageButton"));
  FitImageButton->setCheckable(true);
  FitImageButton->setChecked(true);
  FitImageButton->setIcon(FitGlyph());
  FitImageButton->setFixedSize(32, 28);
  connect(FitImageButton, &QToolButton::clicked, this, [this] { FitImageButtonClick(); });
  BySizeButton = new QPushButton(QStringLiteral("1:1にする"), CommandPanel);
  BySizeButton->setObjectName(QStringLiteral("BySizeButton"));
  connect(BySizeButton, &QPushButton::clicked, this, [this] { BySizeButtonClick(); });
  auto* zoomRow = new QHBoxLayout;
  zoomRow->addWidget(FitImageButton);
  zoomRow->addWidget(BySizeButton, 1);
  commands->addLayout(zoomRow);
  BuildFlapCheck = new QCheckBox(QStringLiteral("フタ・黒板の変形も修正"), CommandPanel);
  BuildFlapCheck->setObjectName(QStringLiteral("BuildFlapCheck"));
  // Connected to clicked, which setChecked does not emit, so TakeFlags can show a record's flags
  // without setting off the handlers that write them.
  connect(BuildFlapCheck, &QCheckBox::clicked, this, [this] { BuildFlapCheckClick(); });
  commands->addWidget(BuildFlapCheck);
  SameEdgeCheck = new QCheckBox(QStringLiteral("ヒンジ部長さは共通"), CommandPanel);
  SameEdgeCheck->setObjectName(QStringLiteral("SameEdgeCheck"));
  connect(SameEdgeCheck, &QCheckBox::clicked, this, [this] { SameEdgeCheckClick(); });
  commands->addWidget(SameEdgeCheck);
  commands->addStretch(1);
  SaveButton = new QPushButton(QStringLiteral("保存"), CommandPanel);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
  commands->addWidget(SaveButton);
  row->addWidget(CommandPanel);
  setCentralWidget(client);

  OpenImageDialog = new QFileDialog(this);
  OpenImageDialog->setObjectName(QStringLiteral("OpenImageDialog"));
  OpenImageDialog->setDefaultSuffix(QStringLiteral("jpg"));
  OpenImageDialog->setNameFilters({QStringLiteral("すべて (*.jpg *.jpeg *.bmp)"),
                                   QStringLiteral("JPEG イメージファイル (*.jpg)"),
                                   QStringLiteral("JPEG イメージファイル (*.jpeg)"),
                                   QStringLiteral("ビットマップ (*.bmp)")});
  OpenImageDialog->setFileMode(QFileDialog::ExistingFiles);
  OpenImageDialog->setAcceptMode(QFileDialog::AcceptOpen);
  SaveImageDialog = new QFileDialog(this);
  SaveImageDialog->setObjectName(QStringLiteral("SaveImageDialog"));
  SaveImageDialog->setDefaultSuffix(QStringLiteral("jpg"));
  SaveImageDialog->setNameFilters({QStringLiteral("JPEGファイル(*.jpg)")});
  SaveImageDialog->setAcceptMode(QFileDialog::AcceptSave);
  SaveImageDialog->setFileMode(QFileDialog::AnyFile);
  SaveImageDialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  SaveImageDialog->setOption(QFileDialog::ReadOnly, false);

  // The menu bar takes its height out of the window, so it is added to leave 541 pixels for the
  // content.
  resize(784, 541 + menuBar()->sizeHint().height());
}

TImageTransMainForm::~TImageTransMainForm() = default;

void TImageTransMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window can be shown more than once, for instance after being hidden; the flag lets FormShow
  // run for the first time only.
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TImageTransMainForm::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery())
    event->accept();
  else
    event->ignore();
}

void TImageTransMainForm::FormShow() {
  TImageTransSetting& setting = TImageTransSetting::Instance();
  {
    TZrRegistry registry;
    // When the key cannot be opened, the window keeps the size the constructor gave it.
    if (registry.OpenKeyReadOnly(setting.GetRegistryKey())) setting.LoadWindowPlacement(this, registry);
  }
  View.SetZoomLevels({5, 10, 15, 20, 25, 30, 40, 50, 75, 100});
  // Merely a starting value: while the fit button is checked, as the constructor leaves it,
  // RefreshView calls FitZoom each time.
  View.SetZoom(20);
  View.SetScale(1.0);
  View.SetScrollBox(ViewBox);
  // The disclaimer once the window is on the screen: a modal loop run from inside the show
  // would keep the window from being mapped until it ends.
  QTimer::singleShot(0, this, [this] {
    TWarningDialog dialog(this);
    ExecuteWarningDialog(dialog);
  });
}

// Stores the window placement on the way out. The answer is true in every case, so a registry key
// that cannot be opened does not keep the window from closing.
bool TImageTransMainForm::FormCloseQuery() {
  TImageTransSetting& setting = TImageTransSetting::Instance();
  TZrRegistry registry;
  if (registry.OpenKey(setting.GetRegistryKey(), true)) setting.SaveWindowPlacement(this, registry);
  return true;
}

void TImageTransMainForm::mfOpenClick() {
  const QStringList files = ExecuteImageFileDialog(*OpenImageDialog);
  if (files.isEmpty()) return;
  // Failures are skipped; only a picture refused for its pixel count is named, with the reason.
  QStringList overCap;
  for (const QString& file : files) {
    if (TransData.AddImageFile(file) != TImageTransData::NoValue) continue;
    QFile picture(file);
    if (!picture.open(QIODevice::ReadOnly)) continue;
    // Peeking leaves the stream at its start, where PictureHeaderSize needs it to read the header.
    // The first two bytes limit the message to bitmap and JPEG files; other refused files are
    // passed over in silence.
    const QByteArray magic = picture.peek(2);
    if ((magic == "BM" || magic == "\xFF\xD8") && PixelsExceedCap(PictureHeaderSize(picture))) overCap << file;
  }
  if (!overCap.isEmpty())
    ShowPlatformMessage(overCap.join(u'\n') + u'\n' + PhotoPixelCapMessage(), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
  ImageList->SetRowCount(TransData.Count());
  ImageList->Repaint();
  // With a photograph already selected, the new ones only join the list and the view stays as it
  // is.
  if (HasCurrent()) return;
  if (TransData.Count() > 0) {
    // Set here by hand, because ImageListSelectCell ignores a selection as long as there is no
    // current photograph.
    CurrentIndex = 0;
    ImageList->SetCurrent(0, 0);
    TakeFlags();
    RefreshView();
  }
}

void TImageTransMainForm::mfCloseClick() { close(); }

void TImageTransMainForm::SaveButtonClick() {
  if (!HasCurrent()) return;
  // A reference into the vector, so the Corrected flag read below is the current one; it stays
  // valid only while no photograph is added before the method ends.
  const TTransformControlPoint& record = TransData.ControlPoints[static_cast<std::size_t>(CurrentIndex)];
  const QFileInfo photograph(record.FileName);
  SaveImageDialog->setDirectory(photograph.absolutePath());
  // Only the last suffix is dropped: "a.b.jpg" suggests "a.b-fix.jpg", beside the photograph.
  SaveImageDialog->selectFile(photograph.completeBaseName() + QStringLiteral("-fix.jpg"));
  const QStringList chosen = ExecuteImageFileDialog(*SaveImageDialog);
  if (chosen.isEmpty()) return;
  const QString fileName = chosen.first();
  if (QFileInfo::exists(fileName)) {
    ShowPlatformMessage(QStringLiteral("上書き保存は出来ません"));
    return;
  }
  QString problem;
  {
    // Lives in this block only, so that it is gone before the message below opens.
    TWaitCursor wait;
    // On the original tab the corners may have moved since the last build, so the picture is built
    // anew. On the corrected tab the entry is saved as shown, and the flag must be checked:
    // selecting another photograph there does not build it, and the entry may still hold the plain
    // photograph.
    if (ViewModeTabs->currentIndex() == kOriginalTab) {
      if (!TransData.BuildCorrected(CurrentIndex)) problem = kSaveBuildFailedText;
    } else if (!record.Corrected) {
      problem = kNotCorrectedText;
    }
    // The system's reason and the file on the second line: the refused write's own, else what
    // the folder tells.
    QString reason;
    if (problem.isEmpty() && !WriteCorrected(fileName, reason))
      problem = kWriteFailedText + u'\n' +
                (reason.isEmpty() ? ZrWriteRefusalLine(fileName) : reason + QStringLiteral(": ") + fileName);
  }
  if (!problem.isEmpty()) ShowPlatformMessage(problem, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
}

// Decodes the corrected entry and writes it as JPEG. When there is no entry or it does not decode,
// reason stays empty, and SaveButtonClick then falls back on ZrWriteRefusalLine for the second
// line of its message.
bool TImageTransMainForm::WriteCorrected(const QString& fileName, QString& reason) {
  reason.clear();
  const varen::TImageStreamPtr entry = TransData.CorrectedImages.Item(CurrentIndex);
  if (!entry) return false;
  const TBitmap picture = entry->Decode();
  if (picture.isNull()) return false;
  TVarenGdiBitmap wrapper(std::make_unique<TBitmap>(picture));
  // The picture takes the name only once it is written whole: a failed write leaves nothing
  // under it to remove (and a file of that name made meanwhile by someone else is kept).
  return SaveGdiBitmapAsJpeg(fileName, wrapper, kCorrectedJpegQuality, &reason);
}

void TImageTransMainForm::ViewModeTabsChange() {
  // Built on every entry to the tab, whatever the Corrected flag says, so corners changed on the
  // original tab are taken up. After a failed build the refresh below still runs and shows what
  // the entry held before.
  if (ViewModeTabs->currentIndex() == kCorrectedTab && HasCurrent()) {
    bool built;
    {
      TWaitCursor wait;
      built = TransData.BuildCorrected(CurrentIndex);
    }
    if (!built) ShowPlatformMessage(kBuildFailedText, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  }
  RefreshView();
}

void TImageTransMainForm::FitImageButtonClick() { RefreshView(); }

void TImageTransMainForm::BySizeButtonClick() {
  // Unchecked before the refresh, since RefreshView would otherwise fit the picture again and the
  // 100 percent would be lost.
  FitImageButton->setChecked(false);
  View.SetZoom(100);
  RefreshView();
}

void TImageTransMainForm::ImageListDrawCell(int, int row, const QRect& rect, int) {
  // The grid has one row even before a photograph is opened; a row without a photograph is left
  // blank.
  if (row >= TransData.Count()) return;
  QPainter* canvas = ImageList->Canvas();
  // Thumbnails come from the sources, so they show the photograph as opened on either tab.
  const varen::TImageStreamPtr entry = TransData.Sources.Item(row);
  if (canvas && entry) entry->Draw(canvas, rect, nullptr, true);
}

void TImageTransMainForm::ImageListSelectCell(int, int row, bool*) {
  if (!HasCurrent()) return;
  if (row < 0 || row >= TransData.Count()) return;
  CurrentIndex = row;
  TakeFlags();
  RefreshView();
}

void TImageTransMainForm::ViewBoxResize() {
  // Without a current photograph both images are released and hidden; RefreshView would return
  // early and leave them as they were.
  if (!HasCurrent()) {
    PrevImage->SetPicture(QImage());
    OverwrapImage->Picture() = QImage();
    PrevImage->hide();
    OverwrapImage->hide();
    return;
  }
  RefreshView();
}

bool TImageTransMainForm::ViewBoxMouseWheelUp(Qt::KeyboardModifiers shift, const QPoint& mousePos) {
  // Without Ctrl the event is declined and the scroll area scrolls as usual. With Ctrl it counts
  // as handled even when ZoomStep does nothing, so a dropped zoom step does not turn into
  // scrolling.
  if (!(shift & Qt::ControlModifier)) return false;
  ZoomStep(true, mousePos);
  return true;
}

bool TImageTransMainForm::ViewBoxMouseWheelDown(Qt::KeyboardModifiers shift, const QPoint& mousePos) {
  if (!(shift & Qt::ControlModifier)) return false;
  ZoomStep(false, mousePos);
  return true;
}

// Changes the zoom by one level around the mouse. The picture point under the mouse is read with
// the old zoom and scroll positions, and after the change View is asked for the positions that
// bring that point back under it.
bool TImageTransMainForm::ZoomStep(bool zoomIn, const QPoint& mousePos) {
  if (!HasCurrent() || !ShownEntry()) return false;
  const std::int64_t now = TickCount();
  // Steps less than 10 ms after the last accepted one are dropped. With events at 100, 105 and 111
  // the second is ignored and the third runs, because a dropped step does not move FLastZoomTick.
  if (FLastZoomTick && now - *FLastZoomTick < 10) return false;
  FLastZoomTick = now;
  int pictureX = 0, pictureY = 0;
  View.PictureAt(mousePos.x(), mousePos.y(), ViewBox->horizontalScrollBar()->value(),
                 ViewBox->verticalScrollBar()->value(), pictureX, pictureY);
  if (zoomIn)
    View.ZoomIn();
  else
    View.ZoomOut();
  int horizontal = 0, vertical = 0;
  View.ScrollFor(mousePos.x(), mousePos.y(), pictureX, pictureY, horizontal, vertical);
  RefreshView();
  // After the refresh, so that the ranges fit the new size.
  ViewBox->horizontalScrollBar()->setValue(std::max(horizontal, 0));
  ViewBox->verticalScrollBar()->setValue(std::max(vertical, 0));
  return true;
}

// Finds the corner under the mouse in display pixels: 0 to 3 for the box, 10 to 13 for the lid,
// else NoPoint. Box corners are tested first, so on a shared hinge the box corner is the one
// taken, and the lid counts only when it is to be built.
int TImageTransMainForm::HitCorner(const QPoint& pos) const {
  if (!HasCurrent()) return NoPoint;
  auto near = [&pos](const QPoint& point) {
    // Reaches 4 pixels each way: for a corner at (100, 50), a press at (104, 46) hits and one at
    // (105, 50) does not.
    return std::abs(pos.x() - point.x()) < 5 && std::abs(pos.y() - point.y()) < 5;
  };
  for (int i = 0; i < 4; ++i)
    if (near(BoxPoints[i])) return i;
  if (TransData.ControlPoints[static_cast<std::size_t>(CurrentIndex)].BuildLid)
    for (int i = 0; i < 4; ++i)
      if (near(LidPoints[i])) return 10 + i;
  return NoPoint;
}

// Turns a result of HitCorner back into its point, 12 into LidPoints[2] for example. NoPoint must
// be ruled out before the call.
QPoint& TImageTransMainForm::PointOf(int dragged) {
  return dragged >= 10 ? LidPoints[dragged - 10] : BoxPoints[dragged];
}

void TImageTransMainForm::PrevImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                             const QPoint& pos, const QPoint& global) {
  // A corner is taken only if an earlier move has already shown the hand over it; any other press
  // goes to the view.
  const int hit = OverwrapImage->cursor().shape() == Qt::PointingHandCursor ? HitCorner(pos) : NoPoint;
  if (hit == NoPoint) {
    // The view gets screen coordinates, because the overlay itself moves when the picture scrolls
    // and positions relative to it would shift along.
    View.MouseDown(button, shift, global.x(), global.y());
    return;
  }
  DraggedPoint = hit;
  // Keeps the corner from jumping to the mouse: one at (100, 50) grabbed at (103, 50) gives an
  // offset of (3, 0), and a move to (113, 60) puts it at (110, 60).
  DragOffset = pos - PointOf(hit);
  OverwrapImage->setCursor(Qt::CrossCursor);
  // Keeps the cross wherever the mouse goes during the drag. Override cursors are stacked, so this
  // call needs the one restore in PrevImageMouseUp.
  QApplication::setOverrideCursor(Qt::CrossCursor);
}

void TImageTransMainForm::PrevImageMouseMove(Qt::KeyboardModifiers shift, const QPoint& pos,
                                             const QPoint& global) {
  if (OverwrapImage->cursor().shape() == Qt::CrossCursor && DraggedPoint != NoPoint) {
    const QPoint moved = pos - DragOffset;
    PointOf(DraggedPoint) = moved;
    // With a common hinge, the lid's bottom corners follow the box's top corners during the drag,
    // by the same pairing as in SetCommonHinge.
    if (HasCurrent() && TransData.ControlPoints[static_cast<std::size_t>(CurrentIndex)].CommonHinge) {
      if (DraggedPoint == 1) LidPoints[2] = moved;
      if (DraggedPoint == 0) LidPoints[3] = moved;
    }
    // Only the outlines are redrawn while dragging; the picture is not drawn again and the record
    // keeps its old corners until the button is released.
    DrawOverlay();
    return;
  }
  View.MouseMove(shift, global.x(), global.y());
  // Chosen anew on each move outside a drag; this is what decides whether the next press takes a
  // corner.
  OverwrapImage->setCursor(HitCorner(pos) != NoPoint ? Qt::PointingHandCursor : Qt::SizeAllCursor);
}

void TImageTransMainForm::PrevImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                           const QPoint& pos, const QPoint& global) {
  if (OverwrapImage->cursor().shape() != Qt::CrossCursor || DraggedPoint == NoPoint) {
    View.MouseUp(button, shift, global.x(), global.y());
    return;
  }
  (void)pos;
  if (HasCurrent()) {
    TTransformControlPoint& record = TransData.ControlPoints[static_cast<std::size_t>(CurrentIndex)];
    // All eight corners are converted, not just the dragged one, since a drag on a common hinge
    // moves a lid point as well.
    for (int i = 0; i < 4; ++i) {
      int x = 0, y = 0;
      View.DisplayToPicture(BoxPoints[i].x(), BoxPoints[i].y(), x, y);
      record.BoxCorners[i] = QPoint(x, y);
      View.DisplayToPicture(LidPoints[i].x(), LidPoints[i].y(), x, y);
      record.LidCorners[i] = QPoint(x, y);
    }
  }
  DraggedPoint = NoPoint;
  OverwrapImage->setCursor(Qt::SizeAllCursor);
  QApplication::restoreOverrideCursor();
}

void TImageTransMainForm::BuildFlapCheckClick() {
  if (!HasCurrent()) return;
  TransData.ControlPoints[static_cast<std::size_t>(CurrentIndex)].BuildLid = BuildFlapCheck->isChecked();
  // The flag moves no corner, so drawing again is enough; DrawOverlay then shows or leaves out the
  // lid.
  Redraw();
}

void TImageTransMainForm::SameEdgeCheckClick() {
  if (!HasCurrent()) return;
  TTransformControlPoint& record = TransData.ControlPoints[static_cast<std::size_t>(CurrentIndex)];
  TImageTransData::SetCommonHinge(record, SameEdgeCheck->isChecked());
  // SetCommonHinge may have moved two lid corners in the record, so the display points are derived
  // again. Zoom and placement are unchanged, which is why RefreshView is not needed.
  for (int i = 0; i < 4; ++i) {
    int x = 0, y = 0;
    View.PictureToDisplay(record.BoxCorners[i].x(), record.BoxCorners[i].y(), x, y);
    BoxPoints[i] = QPoint(x, y);
    View.PictureToDisplay(record.LidCorners[i].x(), record.LidCorners[i].y(), x, y);
    LidPoints[i] = QPoint(x, y);
  }
  Redraw();
}

bool TImageTransMainForm::HasCurrent() const {
  return CurrentIndex != NoValue && CurrentIndex >= 0 && CurrentIndex < TransData.Count();
}

varen::TImageStreamPtr TImageTransMainForm::ShownEntry() const {
  if (!HasCurrent()) return nullptr;
  return ViewModeTabs->currentIndex() == kCorrectedTab ? TransData.CorrectedImages.Item(CurrentIndex)
                                                       : TransData.Sources.Item(CurrentIndex);
}

// Shows the current record's options in the two check boxes. The caller must make sure that there
// is a current photograph.
void TImageTransMainForm::TakeFlags() {
  const TTransformControlPoint& record = TransData.ControlPoints[static_cast<std::size_t>(CurrentIndex)];
  BuildFlapCheck->setChecked(record.BuildLid);
  SameEdgeCheck->setChecked(record.CommonHinge);
}

// Brings the whole view in line with the current photograph, tab and zoom. The order matters: the
// fit comes first because the display size and the display points depend on the zoom, and the
// overlay gets its geometry before Redraw because DrawOverlay sizes its image from it.
void TImageTransMainForm::RefreshView() {
  if (!HasCurrent()) return;
  const varen::TImageStreamPtr entry = ShownEntry();
  if (!entry) return;
  if (FitImageButton->isChecked())
    View.FitZoom(entry->Width, entry->Height, ViewBox->viewport()->width(), ViewBox->viewport()->height());
  int displayWidth = 0, displayHeight = 0;
  View.DisplaySize(entry->Width, entry->Height, displayWidth, displayHeight);
  View.Place(PrevImage, displayWidth, displayHeight, ViewBox);
  OverwrapImage->setGeometry(0, 0, displayWidth, displayHeight);
  const TTransformControlPoint& record = TransData.ControlPoints[static_cast<std::size_t>(CurrentIndex)];
  for (int i = 0; i < 4; ++i) {
    int x = 0, y = 0;
    View.PictureToDisplay(record.BoxCorners[i].x(), record.BoxCorners[i].y(), x, y);
    BoxPoints[i] = QPoint(x, y);
    View.PictureToDisplay(record.LidCorners[i].x(), record.LidCorners[i].y(), x, y);
    LidPoints[i] = QPoint(x, y);
  }
  PrevImage->show();
  OverwrapImage->show();
  Redraw();
}

void TImageTransMainForm::Redraw() {
  const varen::TImageStreamPtr entry = ShownEntry();
  if (!entry) return;
  {
    TWaitCursor wait;
    QImage& picture = PrevImage->Picture();
    picture.fill(Qt::white);
    // The painter ends with this block, so the picture is complete before the update is requested.
    QPainter painter(&picture);
    entry->Draw(&painter, QRect(0, 0, picture.width(), picture.height()), nullptr, false);
  }
  PrevImage->update();
  DrawOverlay();
}

void TImageTransMainForm::DrawOverlay() {
  // White is the overlay's transparent colour: the fill shows nothing but the outlines.
  QImage& overlay = OverwrapImage->Picture();
  const QSize size = OverwrapImage->size();
  // Made anew only when the size has changed; during a drag the same image is cleared and used
  // again. An empty size gives a null image, which cannot be painted on.
  if (overlay.size() != size) overlay = QImage(size, QImage::Format_ARGB32_Premultiplied);
  if (overlay.isNull()) return;
  overlay.fill(Qt::transparent);
  // The corners belong to the original photograph, so the corrected tab gets a blank overlay.
  if (ViewModeTabs->currentIndex() == kOriginalTab && HasCurrent()) {
    const TTransformControlPoint& record = TransData.ControlPoints[static_cast<std::size_t>(CurrentIndex)];
    QPainter painter(&overlay);
    if (record.BuildLid) {
      painter.setPen(QPen(ZrColorToQColor(clGreen), 3));
      // Starts at the bottom left and goes over the top to the bottom right, leaving the hinge
      // edge open. On a common hinge the red top edge of the box runs there; with separate hinges
      // the line is closed back to corner 3.
      QPolygon lid{LidPoints[3], LidPoints[0], LidPoints[1], LidPoints[2]};
      if (!record.CommonHinge) lid << LidPoints[3];
      painter.drawPolyline(lid);
    }
    painter.setPen(QPen(ZrColorToQColor(clRed), 3));
    painter.drawPolyline(QPolygon{BoxPoints[3], BoxPoints[0], BoxPoints[1], BoxPoints[2], BoxPoints[3]});
  }
  OverwrapImage->update();
}

bool TImageTransMainForm::eventFilter(QObject* watched, QEvent* event) {
  // The overlay covers the picture, so it is the widget that receives the mouse. The presses,
  // moves and releases handled here are consumed and go no further.
  if (watched == OverwrapImage) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        PrevImageMouseDown(mouse->button(), mouse->modifiers(), mouse->position().toPoint(),
                           mouse->globalPosition().toPoint());
        return true;
      }
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        PrevImageMouseMove(mouse->modifiers(), mouse->position().toPoint(), mouse->globalPosition().toPoint());
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        PrevImageMouseUp(mouse->button(), mouse->modifiers(), mouse->position().toPoint(),
                         mouse->globalPosition().toPoint());
        return true;
      }
      default:
        break;
    }
  } else if (watched == ViewBox->viewport() && event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    // Relative to the viewport, which is why ZoomStep passes the scroll bar values along with it.
    const QPoint at = wheel->position().toPoint();
    const int delta = wheel->angleDelta().y();
    // A purely sideways wheel turn has no vertical part and is left to the scroll area.
    if (delta == 0) return false;
    const bool handled = delta > 0 ? ViewBoxMouseWheelUp(wheel->modifiers(), at)
                                   : ViewBoxMouseWheelDown(wheel->modifiers(), at);
    if (handled) wheel->accept();
    // True stops the event here, so the scroll area does not also scroll on a Ctrl zoom.
    return handled;
  } else if (watched == ViewBox->viewport() && event->type() == QEvent::Resize) {
    // The viewport's own resize: the scroll area has laid it out by then, so the fit takes
    // the new client size, not the one before the resize.
    ViewBoxResize();
  }
  return QMainWindow::eventFilter(watched, event);
}
