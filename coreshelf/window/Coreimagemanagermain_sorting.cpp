// The sorting page of the main window: the photographs imported and not yet placed into a core
// box (the pool, shown as thumbnails), the view of the current one, and the box list. Boxes
// are made one by one or in bulk, edited with the later boxes shifted, emptied back into the
// pool, deleted and re-sorted; the viewed photograph is dragged onto the box it shows.

#include "Coreimagemanagermain.h"

#include "CoreBoxInfoDlg.h"
#include "Depthclassutil.h"
#include "Multicoreboxdlg.h"
#include "Rejectcoreimagedlg.h"
#include "Varenwaitingdlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrDrawGrid.h"
#include "ZrImageControl.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <map>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

// Builds the sorting page and runs it over two lists: the pool PremenstImages, with PremenstIndex
// as the current photograph, and CoreImageList.Boxes. A selection in the thumbnail grid sets
// PremenstIndex, from which the view is scaled and shown; a drag from the view ends in
// PutCurrentPhotoInBox, which moves that photograph from the pool into a box. Row i of the box
// grid stands for Boxes[i], so code that changes the boxes also rewrites the affected rows. After
// the pool changes, UpdatePhotoGridLayout brings the grid size, the current index and the view
// back into step. BuildSortingTab has to run first, as the other methods use the widgets it makes.
const QString TCoreImageManagerMainForm::SortingPhotoDragType = u"application/x-coreshelf-unsorted-photo"_s;

// Thumbnails drawn once per photograph (its picture's identity and the attributes the drawing
// applies) and area size.
struct TCoreImageManagerMainForm::TThumbnailCache {
  using TKey = std::tuple<qint64, const void*, int, int>;
  // The attributes pointer in the key is only compared, never followed. Another attributes object
  // therefore gives another key, and the thumbnail is drawn afresh instead of being taken from the
  // cache.
  std::map<TKey, QImage> Images;
  static constexpr size_t kLimit = 512;  // dropped all at once beyond this
};

namespace {

constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clGray = 0x808080;
constexpr int kBoxRowHeight = 25;
// Room for the text line and one row of thumbnails: the pictures start 25 below the top and are 30
// high, which leaves 5 free at the bottom. Change it together with SortingCoreImageBoxDrawCell.
constexpr int kExpandedBoxRowHeight = 60;
// Compared with the horizontal plus the vertical distance: 6 across and 4 down starts a drag, 6
// across and 3 down does not.
constexpr int kDragThreshold = 10;

// The hourglass over the application and, with a window, the window disabled, while it lives.
class TSortingBusy {
 public:
  // Override cursors form a stack in Qt, so these objects may be nested: a menu command holds one
  // while UpdatePhotoGridLayout makes its own, and the hourglass stays until the outermost is
  // gone.
  explicit TSortingBusy(QWidget* disabled = nullptr) : FDisabled(disabled) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (FDisabled) FDisabled->setEnabled(false);
  }
  ~TSortingBusy() {
    if (FDisabled) FDisabled->setEnabled(true);
    QApplication::restoreOverrideCursor();
  }
  // A copy would restore the cursor a second time and take away an override that belongs to
  // someone else.
  TSortingBusy(const TSortingBusy&) = delete;
  TSortingBusy& operator=(const TSortingBusy&) = delete;

 private:
  QWidget* FDisabled;
};

// Hands the watched object's events to a handler; true from it ends the event there.
class TEventHook : public QObject {
 public:
  // The watched object becomes the parent and deletes the hook with itself, which is why callers
  // can write a bare new and keep no pointer. The handler must not outlive what it captures.
  TEventHook(QObject* watched, std::function<bool(QEvent*)> handler) : QObject(watched), FHandler(std::move(handler)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (FHandler(event)) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(QEvent*)> FHandler;
};

// A height of zero or less, as in the default, leaves the panel free to be sized by its layout.
QWidget* NewPanel(QWidget* parent, int height = -1) {
  auto* panel = new QWidget(parent);
  if (height > 0) panel->setFixedHeight(height);
  return panel;
}

}  // namespace

// The widgets are made first and the handlers connected last, because one handler may touch
// several parts of the page: a selected thumbnail, for example, needs the view, the fit button and
// the scroll area.
void TCoreImageManagerMainForm::BuildSortingTab() {
  auto* layout = new QHBoxLayout(SortingTab);
  layout->setContentsMargins(0, 0, 0, 0);
  SotingInformationSplitter = new QSplitter(Qt::Horizontal, SortingTab);
  layout->addWidget(SotingInformationSplitter);
  SortingPremenstSplitter = new QSplitter(Qt::Horizontal, SotingInformationSplitter);

  // The thumbnails of the pool.
  SortingPremenstBox = new TDrawGrid(SortingPremenstSplitter);
  SortingPremenstBox->setObjectName(u"SortingPremenstBox"_s);
  SortingPremenstBox->SetColCount(1);
  SortingPremenstBox->SetRowCount(1);
  SortingPremenstBox->SetDefaultColWidth(150);
  SortingPremenstBox->SetDefaultRowHeight(120);
  SortingPremenstBox->setContextMenuPolicy(Qt::CustomContextMenu);

  // The view and its two buttons.
  SotringMainPanel = new QWidget(SortingPremenstSplitter);
  auto* main = new QVBoxLayout(SotringMainPanel);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  SortingViewBox = new QScrollArea(SotringMainPanel);
  SortingViewBox->setObjectName(u"SortingViewBox"_s);
  SortingViewBox->setBackgroundRole(QPalette::NoRole);
  SortingViewBox->viewport()->setStyleSheet(u"background-color: silver;"_s);
  // The image control lies on a plain sheet, and the sheet is what the scroll area scrolls. With
  // widgetResizable off the scroll area leaves the sheet's size alone, so in fit mode
  // SortingViewBoxResize has to set it.
  auto* sheet = new QWidget(SortingViewBox);
  SortingViewImage = new TZrImageControl(sheet);
  SortingViewImage->hide();
  SortingViewBox->setWidget(sheet);
  SortingViewBox->setWidgetResizable(false);
  main->addWidget(SortingViewBox, 1);
  SortingControlPanel = NewPanel(SotringMainPanel, 35);
  auto* controls = new QHBoxLayout(SortingControlPanel);
  controls->setContentsMargins(4, 4, 4, 4);
  SortingImageFitButton = new QToolButton(SortingControlPanel);
  SortingImageFitButton->setText(u"全体表示"_s);
  SortingImageFitButton->setCheckable(true);
  // The page starts in fit mode. This checked state is the only record of the mode;
  // SortingViewBoxResize and ShowSortingFit read it from the button.
  SortingImageFitButton->setChecked(true);
  SortingImagePixelSizeButton = new QToolButton(SortingControlPanel);
  SortingImagePixelSizeButton->setText(u"等倍表示"_s);
  SortingImagePixelSizeButton->setAutoRaise(true);
  controls->addWidget(SortingImageFitButton);
  controls->addWidget(SortingImagePixelSizeButton);
  controls->addStretch(1);
  main->addWidget(SortingControlPanel);

  // The box list with the metres per box and the two add buttons.
  SortingInfomationPanel = new QWidget(SotingInformationSplitter);
  auto* info = new QVBoxLayout(SortingInfomationPanel);
  info->setContentsMargins(0, 0, 0, 0);
  info->setSpacing(0);
  SortingCoreImageBox = new TAdvStringGrid(SortingInfomationPanel);
  SortingCoreImageBox->setObjectName(u"SortingCoreImageBox"_s);
  SortingCoreImageBox->SetFixedRows(0);
  SortingCoreImageBox->SetFixedCols(0);
  SortingCoreImageBox->SetColCount(1);
  SortingCoreImageBox->SetRowCount(1);
  SortingCoreImageBox->SetColWidth(0, 195);
  SortingCoreImageBox->SetDefaultRowHeight(kBoxRowHeight);
  SortingCoreImageBox->setFrameShape(QFrame::NoFrame);
  SortingCoreImageBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SortingCoreImageBox->setContextMenuPolicy(Qt::CustomContextMenu);
  SortingCoreImageBox->setAcceptDrops(true);
  SortingCoreImageBox->viewport()->setAcceptDrops(true);
  info->addWidget(SortingCoreImageBox, 1);
  SortingInfoControlPanel1 = NewPanel(SortingInfomationPanel, 29);
  auto* meters = new QHBoxLayout(SortingInfoControlPanel1);
  meters->setContentsMargins(4, 2, 4, 2);
  SortingNumCoreInBoxLabel = new QLabel(u"コア箱あたりのm数"_s, SortingInfoControlPanel1);
  SortingNumCoreInBoxUpDown = new TMeterCountUpDown(SortingInfoControlPanel1);
  SortingNumCoreInBoxEdit = SortingNumCoreInBoxUpDown->Edit();
  ZrSetWidgetImeMode(SortingNumCoreInBoxUpDown, TZrImeMode::Closed);
  meters->addWidget(SortingNumCoreInBoxLabel);
  meters->addWidget(SortingNumCoreInBoxUpDown);
  info->addWidget(SortingInfoControlPanel1);
  SortingInfoControlPanel2 = NewPanel(SortingInfomationPanel, 35);
  auto* add = new QHBoxLayout(SortingInfoControlPanel2);
  add->setContentsMargins(4, 4, 4, 4);
  SortingAddCoreBoxButton = new QPushButton(u"コア箱追加"_s, SortingInfoControlPanel2);
  SortingAddMultiCoreBoxButton = new QPushButton(u"まとめてコア箱追加"_s, SortingInfoControlPanel2);
  add->addWidget(SortingAddCoreBoxButton);
  add->addWidget(SortingAddMultiCoreBoxButton);
  info->addWidget(SortingInfoControlPanel2);

  // When the window grows, the view takes the extra width; the thumbnails and the box list keep
  // theirs until a splitter is moved.
  SortingPremenstSplitter->setStretchFactor(0, 0);
  SortingPremenstSplitter->setStretchFactor(1, 1);
  SotingInformationSplitter->setStretchFactor(0, 1);
  SotingInformationSplitter->setStretchFactor(1, 0);
  SortingPremenstSplitter->setSizes({171, 600});
  SotingInformationSplitter->setSizes({780, 199});

  // The popup menus.
  SortingPremenstBoxPopupMenu = new QMenu(this);
  ppbAddPictures = SortingPremenstBoxPopupMenu->addAction(u"写真を追加(&A)"_s);
  ppbErasePicture = SortingPremenstBoxPopupMenu->addAction(u"選択中の写真を削除(&E)"_s);
  SortingCoreImageBoxPopupMenu = new QMenu(this);
  cibChangeBottom = SortingCoreImageBoxPopupMenu->addAction(u"コア箱の設定(&C)"_s);
  cibRejectCoreImage = SortingCoreImageBoxPopupMenu->addAction(u"コア箱から写真を除外する"_s);
  SortingCoreImageBoxPopupMenu->addSeparator();
  cibEraseBox = SortingCoreImageBoxPopupMenu->addAction(u"コア箱の削除"_s);
  SortingCoreImageBoxPopupMenu->addSeparator();
  cibSortBox = SortingCoreImageBoxPopupMenu->addAction(u"コア箱の並べ替え"_s);

  // The events, in the order of the page's controls.
  connect(SortingPremenstBox, &TDrawGrid::DrawCell, this,
          [this](int col, int row, const QRect& rect, int state) { SortingPremenstBoxDrawCell(col, row, rect, state); });
  connect(SortingPremenstBox, &TDrawGrid::SelectCell, this,
          [this](int col, int row, bool*) { SortingPremenstBoxSelectCell(col, row); });
  // Mouse events of a scrolling widget arrive at its viewport, so the hook sits there. It returns
  // false, and the grid still gets the release for its own handling.
  new TEventHook(SortingPremenstBox->viewport(), [this](QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      SortingPremenstBoxClick();
    return false;
  });
  connect(SortingPremenstBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { SortingPremenstBoxPopupMenuPopup(at); });
  connect(SortingPremenstSplitter, &QSplitter::splitterMoved, this, [this](int, int) { SortingPremenstSplitterMoved(); });
  new TEventHook(SortingViewBox, [this](QEvent* event) {
    if (event->type() == QEvent::Resize) SortingViewBoxResize();
    return false;
  });
  // Returning handled decides who gets the wheel: with Ctrl the zoom takes it and the event ends
  // here, otherwise it goes on and the scroll area scrolls as usual.
  new TEventHook(SortingViewBox->viewport(), [this](QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    bool handled = false;
    if (wheel->angleDelta().y() > 0) SortingViewBoxMouseWheelUp(wheel->modifiers(), handled);
    else if (wheel->angleDelta().y() < 0) SortingViewBoxMouseWheelDown(wheel->modifiers(), handled);
    return handled;
  });
  new TEventHook(SortingViewImage, [this](QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
      return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint local = mouse->position().toPoint();
    const QPoint screen = mouse->globalPosition().toPoint();  // the scroll box works in screen positions
    if (type == QEvent::MouseButtonPress) SortingViewImageMouseDown(mouse->button(), mouse->modifiers(), local, screen);
    else if (type == QEvent::MouseMove) SortingViewImageMouseMove(mouse->modifiers(), local, screen);
    else SortingViewImageMouseUp(mouse->button(), mouse->modifiers(), screen);
    return false;
  });
  connect(SortingImageFitButton, &QToolButton::clicked, this, [this] { SortingImageFitButtonClick(); });
  connect(SortingImagePixelSizeButton, &QToolButton::clicked, this, [this] { SortingImagePixelSizeButtonClick(); });
  connect(SortingNumCoreInBoxUpDown, &QSpinBox::valueChanged, this, [this](int) { SortingNumCoreInBoxEditChange(); });
  connect(SortingAddCoreBoxButton, &QPushButton::clicked, this, [this] { SortingAddCoreBoxButtonClick(); });
  connect(SortingAddMultiCoreBoxButton, &QPushButton::clicked, this, [this] { SortingAddMultiCoreBoxButtonClick(); });
  new TEventHook(SortingInfomationPanel, [this](QEvent* event) {
    if (event->type() == QEvent::Resize) SortingInfomationPanelResize();
    return false;
  });
  SortingCoreImageBox->OnGetCellColor = [this](QObject*, int row, int, QBrush& brush, TGridCellFont& font) {
    SortingCoreImageBoxGetCellColor(row, brush, font.Color);
  };
  SortingCoreImageBox->OnGetAlignment = [this](QObject*, int row, int, TAlignment&, TVAlignment& vAlign) {
    if (SortingCoreImageBox->rowHeight(row) != kBoxRowHeight) vAlign = vtaTop;  // the expanded row: text above
  };
  SortingCoreImageBox->OnSelectCell = [this](QObject*, int col, int row, bool&) {
    SortingCoreImageBoxSelectCell(col, row);
  };
  SortingCoreImageBox->OnDrawCell = [this](QObject*, int col, int row, const QRect& rect, bool, bool, bool, QPainter& painter) {
    SortingCoreImageBoxDrawCell(col, row, rect, &painter);
  };
  SortingCoreImageBox->OnDragEnter = [](QObject*, QObject*, const QMimeData* data, bool& accept) {
    accept = data && data->hasFormat(SortingPhotoDragType);  // the row is judged as it moves
  };
  SortingCoreImageBox->OnDragOver = [this](QObject*, QObject*, const QMimeData* data, int x, int y, bool& accept) {
    SortingCoreImageBoxDragOver(data, x, y, accept);
  };
  SortingCoreImageBox->OnDragDrop = [this](QObject*, QObject*, const QMimeData* data, int x, int y) {
    SortingCoreImageBoxDragDrop(data, x, y);
  };
  connect(SortingCoreImageBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { SortingCoreImageBoxPopupMenuPopup(at); });
  connect(ppbAddPictures, &QAction::triggered, this, [this] { ppbAddPicturesClick(); });
  connect(ppbErasePicture, &QAction::triggered, this, [this] { ppbErasePictureClick(); });
  connect(cibChangeBottom, &QAction::triggered, this, [this] { cibChangeBottomClick(); });
  connect(cibRejectCoreImage, &QAction::triggered, this, [this] { cibRejectCoreImageClick(); });
  connect(cibEraseBox, &QAction::triggered, this, [this] { cibEraseBoxClick(); });
  connect(cibSortBox, &QAction::triggered, this, [this] { cibSortBoxClick(); });
  // Each change to this page lists the boxes again, so the grid catches up with changes made to
  // the list while another page was in front.
  connect(JobPage, &QTabWidget::currentChanged, this, [this](int) {
    if (JobPage->currentWidget() == SortingTab) SortingTabShow();
  });
}

// ---- the page's steps the window calls ----

void TCoreImageManagerMainForm::ClearSortingTab() {
  // One cell is left in each grid. In the box grid this blank row is the state for "no boxes", and
  // SortingCoreImageBoxGetCellColor paints it in its own colour.
  SortingPremenstBox->SetColCount(1);
  SortingPremenstBox->SetRowCount(1);
  SortingCoreImageBox->ClearNormalCells();
  SortingCoreImageBox->SetRowCount(1);
  SortingPremenstBox->Repaint();
  SortingCoreImageBox->viewport()->update();
  SortingViewImage->SetPicture(QImage());
  SortingViewImage->hide();
  FThumbnails.reset();  // the photographs they were drawn from are gone
}

// Sorting changes which box each index means, so every row is written again to keep row i equal to
// Boxes[i]. An index taken before the call may point to another box afterwards.
void TCoreImageManagerMainForm::SortAndListCoreBoxes() {
  CoreImageList.SortBoxes();
  const int count = static_cast<int>(CoreImageList.Boxes.size());
  // An empty list still keeps one blank row; the first box added later takes it over, since the
  // add buttons set the row count to the number of boxes.
  SortingCoreImageBox->SetRowCount(std::max(1, count));
  SortingCoreImageBox->ClearNormalCells();
  for (int i = 0; i < count; ++i)
    SortingCoreImageBox->SetCells(0, i, GetCoreBoxText(CoreImageList.Boxes[static_cast<size_t>(i)]));
}

// Returns false at the first path that is missing or cannot be loaded. A missing path is found
// before any loading, so the pool is then unchanged; a load failure in the second pass keeps the
// photographs already loaded. The grid is not touched here, RefreshPhotoGrid shows the result.
bool TCoreImageManagerMainForm::ImportPhotoFiles(const QStringList& paths) {
  // Pass 1: every path must exist; names already in the document are skipped.
  QStringList accepted;
  bool skipped = false;
  for (const QString& path : paths) {
    const QFileInfo file(path);
    if (!file.exists()) {
      ShowPlatformMessage(u"'"_s + path + u"'がありません"_s);
      return false;
    }
    // Only the name without its folder is compared, against the pool and every box: a/001.jpg is
    // skipped when b/001.jpg is already in the document.
    const QString name = file.fileName();
    bool known = false;
    for (const TBasicCoreImageData& photo : PremenstImages) known = known || photo.FileName == name;
    for (const TCoreImageDepthData& box : CoreImageList.Boxes)
      for (const TCoreImageData& photo : box.Images) known = known || photo.FileName == name;
    if (known) skipped = true;
    else accepted.append(path);
  }
  if (skipped) ShowPlatformMessage(u"すでに読み込んでいるファイル名と同名のファイルは読み込みません"_s);

  // Pass 2: the accepted files loaded into the pool in their order.
  TSortingBusy busy;
  ShowWorkingBox(u"コア写真の取り込み"_s, u"コア写真の取り込み中"_s);
  for (const QString& path : accepted) {
    TBasicCoreImageData photo;
    QString reason;
    if (!photo.LoadFromFile(path, &reason)) {
      // The working box has no guard object as the cursor has, so each way out of the loop must
      // close it itself.
      CloseWorkingBox();
      ShowPlatformMessage(u"'"_s + path + u"'の読み込みに失敗しました"_s + (reason.isEmpty() ? QString() : u'\n' + reason));
      return false;
    }
    PremenstImages.push_back(std::move(photo));
  }
  CloseWorkingBox();
  return true;
}

void TCoreImageManagerMainForm::RefreshPhotoGrid() {
  // The layout step may move the current cell to the one of PremenstIndex, so the cell is
  // remembered first and put back afterwards.
  const int col = SortingPremenstBox->Col();
  const int row = SortingPremenstBox->Row();
  UpdatePhotoGridLayout(SortingPremenstSplitter);
  SortingPremenstBox->SetCurrent(col, row);
  SortingPremenstBox->Repaint();
  // Reads the cell back from the grid instead of using the remembered one, so PremenstIndex
  // follows the cell the grid really ended up on.
  SortingPremenstBoxSelectCell(SortingPremenstBox->Col(), SortingPremenstBox->Row());
}

// ---- the thumbnail grid ----

void TCoreImageManagerMainForm::UpdatePhotoGridLayout(QObject* sender) {
  // Fits as many columns as the width holds and derives the rows by rounding up. With a width of
  // 480, columns of 150 and 7 photographs this gives 3 columns and (7 + 2) / 3 = 3 rows. At least
  // one column is kept, which also protects the division when the grid is narrower than a
  // thumbnail.
  const int count = static_cast<int>(PremenstImages.size());
  const int cols = std::max(1, SortingPremenstBox->viewport()->width() / SortingPremenstBox->DefaultColWidth());
  const int rows = (count + cols - 1) / cols;
  // A sender allows the shortcut for an unchanged grid shape, so dragging the splitter costs
  // little. Callers that pass none get the full pass: going from 6 to 5 photographs in 3 columns
  // keeps 2 rows, yet the index and the view still have to be renewed.
  if (sender && cols == SortingPremenstBox->ColCount() && rows == SortingPremenstBox->RowCount()) return;
  TSortingBusy busy;
  SortingPremenstBox->SetColCount(cols);
  SortingPremenstBox->SetRowCount(rows);
  // An index that fell off the end, as after taking out the last photograph, moves to the new last
  // one. With an empty pool it becomes -1, which the next test uses to hide the view.
  if (PremenstIndex < 0 || PremenstIndex >= count) PremenstIndex = count - 1;
  if (PremenstIndex < 0) {
    SortingViewImage->hide();
  } else {
    const int row = PremenstIndex / cols;
    // The cell is the index taken apart again: index 5 in 3 columns is row 1, column 5 - 3 * 1 =
    // 2. It must agree with col + row * ColCount, used wherever a cell is turned into an index.
    SortingPremenstBox->SetCurrent(PremenstIndex - cols * row, row);
    SortingViewBoxResize();
  }
  SortingPremenstBox->Repaint();
}

void TCoreImageManagerMainForm::SortingPremenstSplitterMoved() { UpdatePhotoGridLayout(SortingPremenstSplitter); }

void TCoreImageManagerMainForm::DrawThumbnail(QPainter* canvas, TVarenGdiBitmap& photo, const QRect& area) {
  // Areas without size and pictures that cannot be prepared are left out, and the cell shows just
  // its background. The picture key is asked for only after the preparation, and a key of 0 is not
  // cached.
  if (area.width() <= 0 || area.height() <= 0 || !photo.PrepareGpBitmap()) return;
  const qint64 picture = photo.GpPictureKey();
  if (picture == 0) return;
  if (!FThumbnails) FThumbnails = std::make_shared<TThumbnailCache>();
  const TThumbnailCache::TKey key{picture, TGdiplusSession::Instance().ImageAttributes().get(),
                                  area.width(), area.height()};
  auto found = FThumbnails->Images.find(key);
  if (found == FThumbnails->Images.end()) {
    // Emptying before the insertion keeps the map at 512 entries or fewer. It also invalidates the
    // iterator found, which is why that is set anew from emplace below.
    if (FThumbnails->Images.size() >= TThumbnailCache::kLimit) FThumbnails->Images.clear();
    QImage thumbnail(area.size(), QImage::Format_ARGB32_Premultiplied);
    // The area is cleared to transparent because a new QImage holds undefined pixels; where the
    // picture does not cover it, the colour of the cell shows through.
    thumbnail.fill(Qt::transparent);
    {
      // The inner scope ends the painter before the image is moved into the cache; an image must
      // not be moved away while a painter is still active on it.
      QPainter painter(&thumbnail);
      DrawImageFit(&painter, photo, 0, 0, area.width(), area.height());
    }
    found = FThumbnails->Images.emplace(key, std::move(thumbnail)).first;
  }
  canvas->drawImage(area.topLeft(), found->second);
}

void TCoreImageManagerMainForm::SortingPremenstBoxDrawCell(int col, int row, const QRect& rect, int state) {
  QPainter* canvas = SortingPremenstBox->Canvas();
  if (!canvas) return;
  // With an empty pool the grid can still have a current cell; it is then painted like the others,
  // not as a selection.
  const bool selected = (state & gdSelected) && !PremenstImages.empty();
  canvas->fillRect(rect, ZrColorToQColor(selected ? clSkyBlue : clSilver));
  const int index = col + row * SortingPremenstBox->ColCount();
  // The last row may have more cells than photographs, and those stay plain background.
  if (index < 0 || index >= static_cast<int>(PremenstImages.size())) return;
  DrawThumbnail(canvas, PremenstImages[static_cast<size_t>(index)].Image, rect.adjusted(5, 5, -5, -5));
}

// Turns the cell into PremenstIndex and sets the zoom to the fitted size, so a newly chosen
// photograph starts fitted in either mode. For a cell past the last photograph the index is out of
// range, and SortingViewBoxResize then clears and hides the view.
void TCoreImageManagerMainForm::SortingPremenstBoxSelectCell(int col, int row) {
  PremenstIndex = col + row * SortingPremenstBox->ColCount();
  if (PremenstIndex >= 0 && PremenstIndex < static_cast<int>(PremenstImages.size())) {
    const QSize view = SortingViewBox->viewport()->size();
    int w = 0, h = 0;
    const double scale = GetFitScale(w, h, PremenstImages[static_cast<size_t>(PremenstIndex)].Image,
                                     view.width() - 10, view.height() - 10);
    // Zoom is a whole percentage and the cast cuts the fraction: a scale of 0.375 gives 37. The
    // lower bound matters because converting a negative double to an unsigned type is undefined.
    SortingImageControl.SetZoom(static_cast<std::uint32_t>(std::max(0.0, scale * 100)));
  }
  SortingViewBoxResize();
}

void TCoreImageManagerMainForm::SortingPremenstBoxClick() {
  SortingPremenstBoxSelectCell(SortingPremenstBox->Col(), SortingPremenstBox->Row());
}

void TCoreImageManagerMainForm::SortingPremenstBoxPopupMenuPopup(const QPoint& position) {
  int col = 0, row = 0;
  // The cell under the pointer is made current before the menu opens, because ppbErasePictureClick
  // acts on the grid's current cell. Outside the cells the choice stays as it was.
  if (SortingPremenstBox->MouseToCell(SortingPremenstBox->viewport()->mapFrom(SortingPremenstBox, position), col, row))
    SortingPremenstBox->ChooseCell(col, row);
  SortingPremenstBoxPopupMenu->popup(SortingPremenstBox->mapToGlobal(position));
}

void TCoreImageManagerMainForm::ppbErasePictureClick() {
  const int index = SortingPremenstBox->Col() + SortingPremenstBox->Row() * SortingPremenstBox->ColCount();
  if (index < 0 || index >= static_cast<int>(PremenstImages.size())) return;
  if (ShowPlatformMessage(u"選択した写真を除外します"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
      ZrMsgYes)
    return;
  // Made after the question, so that the window is disabled and the hourglass shown only for the
  // work and not while the user answers.
  TSortingBusy busy(this);
  PremenstImages.erase(PremenstImages.begin() + index);
  UpdatePhotoGridLayout(SortingPremenstSplitter);
  SortingPremenstBox->Repaint();
}

// ---- the view ----

void TCoreImageManagerMainForm::SortingViewBoxResize() {
  if (PremenstIndex < 0 || PremenstIndex >= static_cast<int>(PremenstImages.size())) {
    SortingViewImage->SetPicture(QImage());
    SortingViewImage->hide();
    return;
  }
  TVarenGdiBitmap& photo = PremenstImages[static_cast<size_t>(PremenstIndex)].Image;
  SortingViewImage->show();
  if (SortingImageFitButton->isChecked()) {
    // A sheet as large as the viewport leaves the scroll area nothing to scroll.
    if (QWidget* sheet = SortingViewBox->widget()) sheet->resize(SortingViewBox->viewport()->size());
    // The zoom at once; the picture is fitted when the events next run, once for however many
    // changes came before (a run of photographs put into boxes fits only the one left current).
    const QSize view = SortingViewBox->viewport()->size();
    int w = 0, h = 0;
    const double scale = GetFitScale(w, h, photo, view.width() - 10, view.height() - 10);
    SortingImageControl.SetZoom(static_cast<std::uint32_t>(std::max(0.0, scale * 100)));
    if (!FSortingFitPending) {
      FSortingFitPending = true;
      // The flag lets one call at most wait in the queue. It runs with the window as its context,
      // so Qt drops it if the window is destroyed first.
      QMetaObject::invokeMethod(this, [this] { ShowSortingFit(); }, Qt::QueuedConnection);
    }
  } else {
    ShowImageScaled(SortingViewImage, photo, SortingViewBox, SortingImageControl.Zoom() * 0.01);
  }
}

void TCoreImageManagerMainForm::ShowSortingFit() {
  // Cleared before the tests, so that a run that returns early does not block later requests.
  FSortingFitPending = false;
  // The pool, the index or the mode can have changed since the call was queued, so everything is
  // tested again and nothing is carried over from the request.
  if (PremenstIndex < 0 || PremenstIndex >= static_cast<int>(PremenstImages.size()) ||
      !SortingImageFitButton->isChecked())
    return;
  double scale = 0;
  // The scale is taken over only when the picture was really shown; otherwise the zoom set by
  // SortingViewBoxResize stays.
  if (ShowImageFit(SortingViewImage, PremenstImages[static_cast<size_t>(PremenstIndex)].Image, SortingViewBox, scale))
    SortingImageControl.SetZoom(static_cast<std::uint32_t>(std::max(0.0, scale * 100)));
}

// The button has already toggled when this runs. If the click switched the fit off, the photograph
// is drawn at the zoom last set, which is the fitted one, and the wheel can go on from there.
void TCoreImageManagerMainForm::SortingImageFitButtonClick() {
  SortingViewBox->horizontalScrollBar()->setValue(0);
  SortingViewBox->verticalScrollBar()->setValue(0);
  SortingViewBoxResize();
}

void TCoreImageManagerMainForm::SortingImagePixelSizeButtonClick() {
  SortingImageControl.SetZoom(100);
  // Must come before the resize call, which in fit mode would replace the 100 with the fitted
  // zoom. Setting the state from code does not emit clicked, so SortingImageFitButtonClick does
  // not run.
  SortingImageFitButton->setChecked(false);
  SortingViewBoxResize();
}

void TCoreImageManagerMainForm::SortingViewBoxMouseWheelUp(Qt::KeyboardModifiers shift, bool& handled) {
  // Without Ctrl handled stays false and the wheel scrolls. With the fit button checked the resize
  // call puts the fitted zoom back, so the wheel zooms only outside fit mode.
  if (!(shift & Qt::ControlModifier)) return;
  SortingImageControl.ZoomIn();
  SortingViewBoxResize();
  handled = true;
}

void TCoreImageManagerMainForm::SortingViewBoxMouseWheelDown(Qt::KeyboardModifiers shift, bool& handled) {
  if (!(shift & Qt::ControlModifier)) return;
  SortingImageControl.ZoomOut();
  SortingViewBoxResize();
  handled = true;
}

void TCoreImageManagerMainForm::SortingViewImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                                          const QPoint& local, const QPoint& screen) {
  // Shift decides between the two uses of the mouse, and a press starts one or the other: a pan,
  // or a drag that waits until the pointer has moved far enough.
  if (shift & Qt::ShiftModifier) {
    // A pan through the image control while the mouse moves.
    FSortingPanning = true;
    SortingViewImage->setCursor(Qt::SizeAllCursor);
    // Pushed on the application's cursor stack and taken off by SortingViewImageMouseUp when the
    // pan ends; the two calls must stay paired.
    QApplication::setOverrideCursor(Qt::SizeAllCursor);
    SortingImageControl.MouseDown(button, shift, screen.x(), screen.y());
    return;
  }
  if (button == Qt::LeftButton) {
    FSortingDragPending = true;
    FSortingPressAt = local;
  }
}

void TCoreImageManagerMainForm::SortingViewImageMouseMove(Qt::KeyboardModifiers shift, const QPoint& local,
                                                          const QPoint& screen) {
  if (FSortingPanning) {
    SortingImageControl.MouseMove(shift, screen.x(), screen.y());
    return;
  }
  if (!FSortingDragPending || (local - FSortingPressAt).manhattanLength() < kDragThreshold) return;
  // Cleared before exec, which returns only when the drag is over, so that one press starts one
  // drag at most.
  FSortingDragPending = false;
  auto* data = new QMimeData;
  // The format marks the drag as coming from this page. The index travels along as text, but the
  // drop works with PremenstIndex itself.
  data->setData(SortingPhotoDragType, QByteArray::number(PremenstIndex));
  auto* drag = new QDrag(SortingViewImage);
  // The drag takes ownership of the data, and Qt disposes of the drag object after it has run, so
  // neither is deleted here.
  drag->setMimeData(data);
  drag->exec(Qt::MoveAction);
}

void TCoreImageManagerMainForm::SortingViewImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                                        const QPoint& screen) {
  // A release before the threshold was a plain click, so the waiting drag is dropped whether or
  // not a pan was running.
  FSortingDragPending = false;
  if (!FSortingPanning) return;
  FSortingPanning = false;
  SortingImageControl.MouseUp(button, shift, screen.x(), screen.y());
  SortingViewImage->unsetCursor();
  QApplication::restoreOverrideCursor();
}

// ---- the boxes ----

void TCoreImageManagerMainForm::SortingNumCoreInBoxEditChange() {
  SortingNumCoreInBox = SortingNumCoreInBoxUpDown->value();
}

// The new box continues where the last one in the list ends, or at 0 for an empty list. With a
// last bottom of 10 m and 5 metres per box it covers 10 to 15 m. The list is not sorted here, so
// the box stays at the end until the sort command.
void TCoreImageManagerMainForm::SortingAddCoreBoxButtonClick() {
  std::vector<TCoreImageDepthData>& boxes = CoreImageList.Boxes;
  const TDepth top = boxes.empty() ? DepthFromMeters(0) : TruncateDepthToMeter(boxes.back().Depth);
  TCoreImageDepthData box;
  box.UpperDepth = top;
  box.StartDepth = top;
  box.Depth = AddDepthMeters(top, SortingNumCoreInBox);
  box.MeterCount = SortingNumCoreInBox;
  boxes.push_back(box);
  const int count = static_cast<int>(boxes.size());
  SortingCoreImageBox->SetRowCount(count);
  SortingCoreImageBox->SetCells(0, count - 1, GetCoreBoxText(boxes.back()));
}

void TCoreImageManagerMainForm::SortingAddMultiCoreBoxButtonClick() {
  std::vector<TCoreImageDepthData>& boxes = CoreImageList.Boxes;
  // Offered as the dialog's starting values, which the user may change; the box making below uses
  // only what the dialog hands back.
  std::int32_t meters = SortingNumCoreInBoxUpDown->value();
  TDepth from = DepthFromMeters(0);
  TDepth to;  // none: its field starts empty
  if (!boxes.empty()) {
    from = TruncateDepthToMeter(boxes.back().Depth);
    to = AddDepthMeters(from, meters);
  }
  if (!RunMultiCoreBoxDialog(from, to, meters, this)) return;
  TDepth top = from;
  int made = 0;
  // The test stands at the end, so at least one box is made whatever range was entered. For 0 to
  // 12 m with 5 metres per box the bottoms are 5, 10 and 12: after the third box the test compares
  // 15 with 12 and stops.
  do {
    TCoreImageDepthData box;
    box.UpperDepth = top;
    const TDepth bottom = AddDepthMeters(top, meters);
    // The last box is cut off at the end of the range, while its MeterCount keeps the full number
    // of metres.
    box.Depth = to < bottom ? to : bottom;
    box.MeterCount = meters;
    boxes.push_back(box);
    const int count = static_cast<int>(boxes.size());
    SortingCoreImageBox->SetRowCount(count);
    SortingCoreImageBox->SetCells(0, count - 1, GetCoreBoxText(boxes.back()));
    top = box.Depth;
    ++made;
  } while (AddDepthMeters(from, made * meters) < to);
}

void TCoreImageManagerMainForm::cibChangeBottomClick() {
  const int index = SortingCoreImageBox->Row() - SortingCoreImageBox->FixedRows();
  std::vector<TCoreImageDepthData>& boxes = CoreImageList.Boxes;
  if (index < 0 || index >= static_cast<int>(boxes.size())) return;
  TCoreImageDepthData& box = boxes[static_cast<size_t>(index)];
  // The dialog edits copies, so cancelling leaves the box as it was and the old bottom is still
  // there to compare with.
  TDepth start = box.StartDepth, top = box.UpperDepth, bottom = box.Depth;
  std::int32_t meters = box.MeterCount;
  if (!ShowCoreBoxInfoDialog(start, top, bottom, meters, this)) return;
  bool shiftLater = false;
  std::int32_t shift = 0;
  // The question comes only when the bottom changed and a later box exists. It is answered before
  // anything is stored, so the edits below run in one go.
  if (bottom != box.Depth && index + 1 < static_cast<int>(boxes.size()) &&
      ShowPlatformMessage(u"変更された下端深度に合わせて、以降のコア箱の深度範囲を変更しますか?"_s, QString(),
                          TZrMsgButtons::YesNo, TZrMsgIcon::Information) == ZrMsgYes) {
    shiftLater = true;
    // Has to be taken before box.Depth is overwritten below, or the difference would be zero. A
    // bottom moved from 10 to 11 m turns a following box of 10 to 15 m into 11 to 16 m.
    shift = bottom.GetValue() - box.Depth.GetValue();
  }
  box.StartDepth = start;
  box.UpperDepth = top;
  box.Depth = bottom;
  box.MeterCount = meters;
  // Each photograph carries its own copy of the metre count, set when it was put into the box, so
  // the copies have to follow the box.
  for (TCoreImageData& photo : box.Images) photo.MeterCount = meters;
  SortingCoreImageBox->SetCells(0, index, GetCoreBoxText(box));
  if (!shiftLater) return;
  const auto moved = [shift](const TDepth& depth) {
    TDepth result(depth);
    // A depth without a value stays without one; adding the shift would turn it into a real depth.
    if (!depth.IsNoValue()) result.SetRawValue(depth.GetValue() + shift);
    return result;
  };
  for (size_t i = static_cast<size_t>(index) + 1; i < boxes.size(); ++i) {
    boxes[i].UpperDepth = moved(boxes[i].UpperDepth);
    boxes[i].Depth = moved(boxes[i].Depth);
    SortingCoreImageBox->SetCells(0, static_cast<int>(i), GetCoreBoxText(boxes[i]));
  }
}

void TCoreImageManagerMainForm::cibRejectCoreImageClick() {
  const int index = SortingCoreImageBox->Row() - SortingCoreImageBox->FixedRows();
  if (index < 0 || index >= static_cast<int>(CoreImageList.Boxes.size())) return;
  TCoreImageDepthData& box = CoreImageList.Boxes[static_cast<size_t>(index)];
  if (box.Images.empty()) return;  // nothing to take out
  std::vector<TCoreImageData> rejected;
  if (!RunRejectCoreImageDialog(box, rejected, this)) return;
  TSortingBusy busy(this);
  // Only the base part goes back into the pool; what TCoreImageData adds for a photograph in a box
  // is left behind.
  for (const TCoreImageData& photo : rejected) PremenstImages.push_back(static_cast<const TBasicCoreImageData&>(photo));
  // Called without a sender, as the pool can grow while the number of rows stays the same.
  UpdatePhotoGridLayout();
  SortingCoreImageBox->SetCells(0, index, GetCoreBoxText(box));
  // The box may have lost its last photograph, and its row must then shrink back to the normal
  // height.
  SortingCoreImageBoxSelectCell(0, SortingCoreImageBox->Row());
  SortingCoreImageBox->viewport()->update();
}

void TCoreImageManagerMainForm::cibEraseBoxClick() {
  const int index = SortingCoreImageBox->Row() - SortingCoreImageBox->FixedRows();
  if (index < 0 || index >= static_cast<int>(CoreImageList.Boxes.size())) return;
  if (ShowPlatformMessage(u"選択した深度のコア箱を削除します"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  TSortingBusy busy(this);
  CoreImageList.DeleteBox(index);  // its photographs go with it
  const int count = static_cast<int>(CoreImageList.Boxes.size());
  SortingCoreImageBox->SetRowCount(std::max(1, count));
  // The boxes behind the deleted one move up by one, so all rows are written again instead of
  // removing a single one.
  SortingCoreImageBox->ClearNormalCells();
  for (int i = 0; i < count; ++i)
    SortingCoreImageBox->SetCells(0, i, GetCoreBoxText(CoreImageList.Boxes[static_cast<size_t>(i)]));
  // Row heights belong to row numbers and not to boxes; after the shift they are worked out again
  // for the box now on the current row.
  SortingCoreImageBoxSelectCell(0, SortingCoreImageBox->Row());
  SortingCoreImageBox->viewport()->update();
}

void TCoreImageManagerMainForm::cibSortBoxClick() {
  if (ShowPlatformMessage(u"コア箱を並び替えします"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
      ZrMsgYes)
    return;
  SortAndListCoreBoxes();
  SortingCoreImageBox->viewport()->update();
}

// Both indexes are checked first, so a drop outside the rows, which arrives as -1, or an empty
// pool changes nothing. The photograph is copied into the box before it is erased from the pool;
// the reverse order would copy its neighbour or read past the end.
void TCoreImageManagerMainForm::PutCurrentPhotoInBox(std::int32_t boxIndex) {
  std::vector<TCoreImageDepthData>& boxes = CoreImageList.Boxes;
  if (boxIndex < 0 || boxIndex >= static_cast<int>(boxes.size())) return;
  if (PremenstIndex < 0 || PremenstIndex >= static_cast<int>(PremenstImages.size())) return;
  TCoreImageDepthData& box = boxes[static_cast<size_t>(boxIndex)];
  TCoreImageData photo(PremenstImages[static_cast<size_t>(PremenstIndex)]);
  // Taken from the box, so that its photographs agree on the metre count; cibChangeBottomClick
  // keeps this up when the box is edited.
  photo.MeterCount = box.MeterCount;
  box.Images.push_back(std::move(photo));
  SortingCoreImageBox->SetCells(0, boxIndex, GetCoreBoxText(box));
  SortingCoreImageBox->viewport()->update();
  PremenstImages.erase(PremenstImages.begin() + PremenstIndex);
  UpdatePhotoGridLayout();  // the photograph that moved up becomes current
}

// ---- the box grid ----

void TCoreImageManagerMainForm::SortingTabShow() {
  SortingCoreImageBox->ClearNormalCells();
  const int count = static_cast<int>(CoreImageList.Boxes.size());
  if (SortingCoreImageBox->RowCount() != std::max(1, count)) SortingCoreImageBox->SetRowCount(std::max(1, count));
  for (int i = 0; i < count; ++i)
    SortingCoreImageBox->SetCells(0, i, GetCoreBoxText(CoreImageList.Boxes[static_cast<size_t>(i)]));
  SortingCoreImageBox->viewport()->update();
}

void TCoreImageManagerMainForm::SortingCoreImageBoxGetCellColor(int row, QBrush& brush, QColor& fontColor) {
  if (row >= 0 && row < static_cast<int>(CoreImageList.Boxes.size())) {
    const bool filled = !CoreImageList.Boxes[static_cast<size_t>(row)].Images.empty();
    brush = QBrush(ZrColorToQColor(filled ? clMoneyGreen : clBtnFace));
  } else {
    // Rows without a box, in practice the single blank row of an empty list, get a grey look of
    // their own.
    brush = QBrush(ZrColorToQColor(clSilver));
    fontColor = ZrColorToQColor(clGray);
  }
}

// Expands the selected row when its box has photographs and sets the others to the normal height.
// The height doubles as the state: the alignment handler and SortingCoreImageBoxDrawCell take any
// height other than kBoxRowHeight to mean expanded.
void TCoreImageManagerMainForm::SortingCoreImageBoxSelectCell(int, int row) {
  const int count = static_cast<int>(CoreImageList.Boxes.size());
  if (count == 0) return;
  for (int r = 0; r < SortingCoreImageBox->RowCount(); ++r) {
    const bool expanded = r == row && r < count && !CoreImageList.Boxes[static_cast<size_t>(r)].Images.empty();
    SortingCoreImageBox->setRowHeight(r, expanded ? kExpandedBoxRowHeight : kBoxRowHeight);
  }
}

void TCoreImageManagerMainForm::SortingCoreImageBoxDrawCell(int, int row, const QRect& rect, QPainter* canvas) {
  if (row < 0 || row >= static_cast<int>(CoreImageList.Boxes.size())) return;
  if (SortingCoreImageBox->rowHeight(row) == kBoxRowHeight) return;
  TCoreImageDepthData& box = CoreImageList.Boxes[static_cast<size_t>(row)];
  // Thumbnails of 50 by 30 stand 60 apart below the text: the first starts 10 from the left edge,
  // the second 70, the third 130. They share the cache of the pool grid under their own size.
  for (size_t i = 0; i < box.Images.size(); ++i)
    DrawThumbnail(canvas, box.Images[i].Image, QRect(rect.left() + 10 + 60 * static_cast<int>(i), rect.top() + 25, 50, 30));
}

void TCoreImageManagerMainForm::SortingInfomationPanelResize() {
  // The only column follows the panel's width, so the box text and the thumbnails can use all of
  // it.
  SortingCoreImageBox->SetColWidth(0, SortingInfomationPanel->contentsRect().width());
}

void TCoreImageManagerMainForm::SortingCoreImageBoxPopupMenuPopup(const QPoint& position) {
  const QPoint cell = SortingCoreImageBox->viewport()->mapFrom(SortingCoreImageBox, position);
  int col = -1, row = -1;
  SortingCoreImageBox->MouseToCell(cell.x(), cell.y(), col, row);
  // Makes the row under the pointer current before the menu opens, since the commands for a single
  // box read the grid's current row. Below the last row the earlier choice stays.
  if (row >= 0) SortingCoreImageBox->SetRow(row);
  SortingCoreImageBoxPopupMenu->popup(SortingCoreImageBox->mapToGlobal(position));
}

void TCoreImageManagerMainForm::SortingCoreImageBoxDragOver(const QMimeData* data, int x, int y, bool& accept) {
  // Starts at -1 to stand for no row, which refuses the drag between or below the rows.
  int col = -1, row = -1;
  SortingCoreImageBox->MouseToCell(x, y, col, row);
  accept = data && data->hasFormat(SortingPhotoDragType) && row >= 0;
}

void TCoreImageManagerMainForm::SortingCoreImageBoxDragDrop(const QMimeData*, int x, int y) {
  int col = -1, row = -1;
  SortingCoreImageBox->MouseToCell(x, y, col, row);
  // The row is passed on unchecked because PutCurrentPhotoInBox tests the range; that also covers
  // the blank row of an empty list, which the drag-over test lets through.
  PutCurrentPhotoInBox(row);
}
