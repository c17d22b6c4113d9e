// The organise page of the main window: box by box, each photograph's use (adopted, kept for
// other use, not adopted), the red frame over the core box with the widths of its wooden border
// and partitions and the 1 m rows inside it, the cut-out, the erase of the photographs not
// adopted and the box settings. The page keeps only the chosen box and photograph and what is
// on the screen; the boxes and photographs are the window's.

#include "Coreimagemanagermain.h"

#include "CoreBoxInfoDlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrDrawGrid.h"
#include "ZrImageControl.h"
#include "ZrMessage.h"
#include "ZrShape.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clGray = 0x808080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clLime = 0x00FF00;
// The use marks in the box list run from 17 to 26 pixels below the top of the row, so a row much
// lower than 30 would cut them off.
constexpr int kCoreRowHeight = 30;
constexpr int kImageCellWidth = 150;
constexpr int kImageCellHeight = 120;

// Hands the watched object's events to a handler; true from it ends the event there.
class TOrganizeEventHook : public QObject {
 public:
  // The hook is a child of the widget it watches, so Qt deletes it together with that widget. That
  // is why BuildOrganizeTab can create hooks with new and drop the pointer.
  TOrganizeEventHook(QObject* watched, std::function<bool(QEvent*)> handler)
      : QObject(watched), FHandler(std::move(handler)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The handler is given the watched object's events whatever their type, so it has to test the
    // type itself and return false for those it does not want.
    if (FHandler(event)) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(QEvent*)> FHandler;
};

// The photograph's pixel size as the picture layer reports it; 0 x 0 without a picture.
QSize PhotoSize(TVarenGdiBitmap& photo) {
  // The shared bitmap is asked first and the GDI+ one is prepared only when there is none. Callers
  // divide by this width, so they must test it for 0 first.
  if (const TSharedBitmap bitmap = photo.GetBitmap()) return bitmap->size();
  return photo.PrepareGpBitmap() ? photo.GpSize() : QSize(0, 0);
}

// BoxRange holds left, top, right and bottom in photograph pixels. A range with no width or no
// height counts as not set yet: 50, 400, 950, 400 is empty although its width is 900.
// OrganizeImageListSelectCell then fills in a starting frame.
bool EmptyRange(const TCoreImageData& photo) {
  return photo.BoxRange[2] == photo.BoxRange[0] || photo.BoxRange[3] == photo.BoxRange[1];
}

// Cuts toward zero, so 12.5 becomes 12 and -12.5 becomes -12. The frame and its rows are placed
// with it, while ReadFrameFromShape rounds.
int Trunc(double value) { return static_cast<int>(std::trunc(value)); }

// A square of the colour beside an adoption button.
QLabel* ColourSquare(QWidget* parent, TColor colour) {
  auto* square = new QLabel(parent);
  square->setFixedSize(14, 14);
  square->setStyleSheet(u"background-color: %1; border: 1px solid black;"_s.arg(ZrColorToQColor(colour).name()));
  return square;
}

// The edits start disabled and OrganizeCut1MeterCheckClick enables them, because the widths place
// only the 1 m rows. A value above 200 put in by setValue is shown as 200.
QSpinBox* WidthEdit(QWidget* parent, const char* name) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setRange(0, 200);
  edit->setEnabled(false);
  edit->setFixedWidth(56);
  return edit;
}

}  // namespace

void TCoreImageManagerMainForm::BuildOrganizeTab() {
  auto* page = new QHBoxLayout(OrganizeTab);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(2);

  // The box list and the erase button.
  OrganizeCorePanel = new QWidget(OrganizeTab);
  OrganizeCorePanel->setFixedWidth(200);
  auto* left = new QVBoxLayout(OrganizeCorePanel);
  left->setContentsMargins(0, 0, 0, 0);
  OrganizeCoreList = new TAdvStringGrid(OrganizeCorePanel);
  OrganizeCoreList->setObjectName(u"OrganizeCoreList"_s);
  OrganizeCoreList->SetFixedRows(0);
  OrganizeCoreList->SetFixedCols(0);
  OrganizeCoreList->SetColCount(1);
  OrganizeCoreList->SetRowCount(1);
  OrganizeCoreList->SetDefaultRowHeight(kCoreRowHeight);
  // A starting width only; OrganizeCorePanelResize fits the column to the viewport at each resize.
  OrganizeCoreList->SetColWidth(0, 195);
  OrganizeCoreList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  OrganizeCoreList->setContextMenuPolicy(Qt::CustomContextMenu);
  left->addWidget(OrganizeCoreList, 1);
  EraseUnusedImageButton = new QPushButton(u"不採用を一括削除"_s, OrganizeCorePanel);
  left->addWidget(EraseUnusedImageButton);
  page->addWidget(OrganizeCorePanel);

  // The strip of the box's photographs over the view and its controls.
  auto* right = new QWidget(OrganizeTab);
  auto* column = new QVBoxLayout(right);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  OrganizeImageList = new TDrawGrid(right);
  OrganizeImageList->setObjectName(u"OrganizeImageList"_s);
  OrganizeImageList->SetRowCount(1);
  OrganizeImageList->SetColCount(1);
  OrganizeImageList->SetDefaultColWidth(kImageCellWidth);
  OrganizeImageList->SetDefaultRowHeight(kImageCellHeight);
  OrganizeImageList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  OrganizeImageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The scroll bar is always on, so its height is part of the fixed height and the strip stays
  // equally high whether or not the photographs fit across.
  OrganizeImageList->setFixedHeight(kImageCellHeight + 2 * TDrawGrid::GridLineWidth() +
                                    OrganizeImageList->horizontalScrollBar()->sizeHint().height() + 4);
  OrganizeImageList->setContextMenuPolicy(Qt::CustomContextMenu);
  column->addWidget(OrganizeImageList);

  auto* lower = new QHBoxLayout;
  lower->setSpacing(2);
  OrganizeViewBox = new QScrollArea(right);
  OrganizeViewBox->setObjectName(u"OrganizeViewBox"_s);
  OrganizeViewBox->viewport()->setStyleSheet(u"background-color: silver;"_s);
  // The picture, the red frame and the row shapes are all children of this sheet. They therefore
  // scroll together and share one coordinate system, which PlaceFrameShape and ReadFrameFromShape
  // rely on when they add or subtract the picture's position.
  auto* sheet = new QWidget(OrganizeViewBox);
  OrganizeViewImage = new TZrImageControl(sheet);
  OrganizeViewImage->setCursor(Qt::SizeAllCursor);
  OrganizeViewImage->hide();
  OrganizeViewBox->setWidget(sheet);
  // The scroll area must not size the sheet itself, since in fit mode OrganizeViewBoxResize does
  // so.
  OrganizeViewBox->setWidgetResizable(false);
  OrganizeCoreBoxShape = new TShape(sheet);
  OrganizeCoreBoxShape->setObjectName(u"OrganizeCoreBoxShape"_s);
  // Without a fill the photograph stays visible through the frame.
  OrganizeCoreBoxShape->Brush.Clear = true;
  OrganizeCoreBoxShape->Pen = TShapePen{Qt::red, 3, Qt::DotLine, TPenMode::pmMerge};
  OrganizeCoreBoxShape->hide();
  lower->addWidget(OrganizeViewBox, 1);

  auto* controls = new QWidget(right);
  controls->setFixedWidth(190);
  auto* stack = new QVBoxLayout(controls);
  stack->setContentsMargins(4, 0, 4, 4);
  auto* zoom = new QHBoxLayout;
  OrganizeImageFitButton = new QToolButton(controls);
  OrganizeImageFitButton->setText(u"全体表示"_s);
  OrganizeImageFitButton->setCheckable(true);
  OrganizeImageFitButton->setChecked(true);
  OrganizeImagePixelSizeButton = new QToolButton(controls);
  OrganizeImagePixelSizeButton->setText(u"等倍表示"_s);
  zoom->addWidget(OrganizeImageFitButton);
  zoom->addWidget(OrganizeImagePixelSizeButton);
  zoom->addStretch(1);
  stack->addLayout(zoom);
  CoreBoxInfoButton = new QPushButton(u"コア箱設定"_s, controls);
  stack->addWidget(CoreBoxInfoButton);
  // The button is taken as a reference to the member pointer, so the call both creates the button
  // and stores it in the form. clNone puts an empty label where the others have their colour
  // square.
  const auto adoption = [&](QPushButton*& button, const QString& caption, TColor colour) {
    auto* row = new QHBoxLayout;
    row->addWidget(colour == clNone ? new QLabel(controls) : ColourSquare(controls, colour));
    button = new QPushButton(caption, controls);
    row->addWidget(button, 1);
    stack->addLayout(row);
  };
  adoption(OrganizeSelButton, u"採用"_s, clBlue);
  adoption(OrganizeOtherButton, u"別に利用"_s, clGreen);
  adoption(OrganizeNoSelButton, u"不採用"_s, clNone);

  OrganizeCutoffGroup = new QGroupBox(u"切り出し"_s, controls);
  auto* cut = new QVBoxLayout(OrganizeCutoffGroup);
  CutoffButton = new QPushButton(u"切り出し"_s, OrganizeCutoffGroup);
  cut->addWidget(CutoffButton);
  OrganizeCut1MeterCheck = new QCheckBox(u"1m毎も切り出し"_s, OrganizeCutoffGroup);
  cut->addWidget(OrganizeCut1MeterCheck);
  auto* widths = new QGridLayout;
  widths->addWidget(new QLabel(u"枠幅"_s, OrganizeCutoffGroup), 0, 0, 1, 4);
  OrganizeFrameTopWidthEdit = WidthEdit(OrganizeCutoffGroup, "OrganizeFrameTopWidthEdit");
  OrganizeFrameLeftWidthEdit = WidthEdit(OrganizeCutoffGroup, "OrganizeFrameLeftWidthEdit");
  OrganizeFrameRightWidthEdit = WidthEdit(OrganizeCutoffGroup, "OrganizeFrameRightWidthEdit");
  OrganizeFrameBottomWidthEdit = WidthEdit(OrganizeCutoffGroup, "OrganizeFrameBottomWidthEdit");
  OrganizeSepSizeEdit = WidthEdit(OrganizeCutoffGroup, "OrganizeSepSizeEdit");
  widths->addWidget(new QLabel(u"上"_s, OrganizeCutoffGroup), 1, 0);
  widths->addWidget(OrganizeFrameTopWidthEdit, 1, 1);
  widths->addWidget(new QLabel(u"左"_s, OrganizeCutoffGroup), 1, 2);
  widths->addWidget(OrganizeFrameLeftWidthEdit, 1, 3);
  widths->addWidget(new QLabel(u"右"_s, OrganizeCutoffGroup), 2, 2);
  widths->addWidget(OrganizeFrameRightWidthEdit, 2, 3);
  widths->addWidget(new QLabel(u"下"_s, OrganizeCutoffGroup), 2, 0);
  widths->addWidget(OrganizeFrameBottomWidthEdit, 2, 1);
  widths->addWidget(new QLabel(u"仕切り幅"_s, OrganizeCutoffGroup), 3, 0, 1, 2);
  widths->addWidget(OrganizeSepSizeEdit, 3, 3);
  cut->addLayout(widths);
  auto* cores = new QHBoxLayout;
  auto* coresLabel = new QLabel(u"コア数"_s, OrganizeCutoffGroup);
  OrganizeNumCoreEdit = new QSpinBox(OrganizeCutoffGroup);
  OrganizeNumCoreEdit->setRange(1, 5);
  OrganizeNumCoreEdit->setEnabled(false);
  cores->addWidget(coresLabel);
  cores->addWidget(OrganizeNumCoreEdit);
  coresLabel->hide();
  OrganizeNumCoreEdit->hide();
  cut->addLayout(cores);
  stack->addWidget(OrganizeCutoffGroup);
  stack->addStretch(1);
  lower->addWidget(controls);
  column->addLayout(lower, 1);
  page->addWidget(right, 1);

  // The popup menus.
  OrganizeImagePopupMenu = new QMenu(this);
  oipRejectCoreImage = OrganizeImagePopupMenu->addAction(u"コア写真を除外する"_s);
  OrganizeCorePopupMenu = new QMenu(this);
  ocpCoreBoxInfo = OrganizeCorePopupMenu->addAction(u"コア箱の設定"_s);

  // The events, in the order of the page's controls.
  OrganizeCoreList->OnSelectCell = [this](QObject*, int col, int row, bool&) { OrganizeCoreListSelectCell(col, row); };
  OrganizeCoreList->OnGetCellColor = [](QObject*, int, int, QBrush&, TGridCellFont&) {};
  OrganizeCoreList->OnDrawCell = [this](QObject*, int col, int row, const QRect& rect, bool, bool, bool,
                                        QPainter& painter) { OrganizeCoreListDrawCell(col, row, rect, &painter); };
  connect(OrganizeCoreList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    OrganizeCorePopupMenuPopup(OrganizeCoreList->viewport()->mapFrom(OrganizeCoreList, at));
    OrganizeCorePopupMenu->popup(OrganizeCoreList->mapToGlobal(at));
  });
  // The viewport is watched rather than the grid, because its width is what the column must fill
  // and a vertical scroll bar changes it without resizing the grid.
  new TOrganizeEventHook(OrganizeCoreList->viewport(), [this](QEvent* event) {
    if (event->type() == QEvent::Resize) OrganizeCorePanelResize();
    return false;
  });
  connect(EraseUnusedImageButton, &QPushButton::clicked, this, [this] { EraseUnusedImageButtonClick(); });
  connect(OrganizeImageList, &TDrawGrid::DrawCell, this,
          [this](int col, int row, const QRect& rect, int state) { OrganizeImageListDrawCell(col, row, rect, state); });
  connect(OrganizeImageList, &TDrawGrid::SelectCell, this,
          [this](int col, int row, bool*) { OrganizeImageListSelectCell(col, row); });
  connect(OrganizeImageList, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { OrganizeImagePopupMenu->popup(OrganizeImageList->mapToGlobal(at)); });
  // Watched on the scroll area and not on its viewport: a scroll bar that appears or goes resizes
  // only the viewport, and so does not call OrganizeViewBoxResize again from within its own work.
  new TOrganizeEventHook(OrganizeViewBox, [this](QEvent* event) {
    if (event->type() == QEvent::Resize) OrganizeViewBoxResize();
    return false;
  });
  // Wheel events arrive at the viewport. Returning handled ends a Ctrl+wheel here, so the view
  // zooms without scrolling as well; without Ctrl the handlers leave it false and the scroll area
  // scrolls as usual.
  new TOrganizeEventHook(OrganizeViewBox->viewport(), [this](QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    bool handled = false;
    if (wheel->angleDelta().y() > 0) OrganizeViewBoxMouseWheelUp(wheel->modifiers(), handled);
    else if (wheel->angleDelta().y() < 0) OrganizeViewBoxMouseWheelDown(wheel->modifiers(), handled);
    return handled;
  });
  OrganizeCoreBoxShape->setMouseTracking(true);
  OrganizeCoreBoxShape->OnMouseDown = [this](TShape*, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
                                             QPoint screen) { OrganizeCoreBoxShapeMouseDown(button, shift, x, y, screen); };
  OrganizeCoreBoxShape->OnMouseMove = [this](TShape*, Qt::KeyboardModifiers shift, int x, int y, QPoint screen) {
    OrganizeCoreBoxShapeMouseMove(shift, x, y, screen);
  };
  OrganizeCoreBoxShape->OnMouseUp = [this](TShape*, Qt::MouseButton, Qt::KeyboardModifiers, int, int, QPoint) {
    OrganizeCoreBoxShapeMouseUp();
  };
  OrganizeCoreBoxShape->OnMouseLeave = [this](TShape*) { OrganizeCoreBoxShapeMouseLeave(); };
  connect(OrganizeImageFitButton, &QToolButton::clicked, this, [this] { OrganizeImageFitButtonClick(); });
  connect(OrganizeImagePixelSizeButton, &QToolButton::clicked, this, [this] { OrganizeImagePixelSizeButtonClick(); });
  connect(CoreBoxInfoButton, &QPushButton::clicked, this, [this] { CoreBoxInfoButtonClick(); });
  connect(OrganizeSelButton, &QPushButton::clicked, this, [this] { OrganizeSelButtonClick(); });
  connect(OrganizeOtherButton, &QPushButton::clicked, this, [this] { OrganizeOtherButtonClick(); });
  connect(OrganizeNoSelButton, &QPushButton::clicked, this, [this] { OrganizeNoSelButtonClick(); });
  connect(CutoffButton, &QPushButton::clicked, this, [this] { CutoffButtonClick(); });
  // clicked comes from the user's action and not from setChecked, so code can change the state of
  // the check box without running the handler.
  connect(OrganizeCut1MeterCheck, &QCheckBox::clicked, this, [this] { OrganizeCut1MeterCheckClick(); });
  const std::pair<QSpinBox*, TFrameWidthEdit> edits[] = {{OrganizeFrameTopWidthEdit, TFrameWidthEdit::Top},
                                                          {OrganizeFrameLeftWidthEdit, TFrameWidthEdit::Left},
                                                          {OrganizeFrameRightWidthEdit, TFrameWidthEdit::Right},
                                                          {OrganizeFrameBottomWidthEdit, TFrameWidthEdit::Bottom},
                                                          {OrganizeSepSizeEdit, TFrameWidthEdit::Separator}};
  for (const auto& item : edits) {
    // Copied for the lambda, which lives on after this loop and the local table are gone.
    const TFrameWidthEdit which = item.second;
    connect(item.first, &QSpinBox::valueChanged, this, [this, which](int) { OrganizeFrameWidthEditChange(which); });
  }
  connect(OrganizeNumCoreEdit, &QSpinBox::valueChanged, this, [this](int) { OrganizeNumCoreEditChange(); });
  connect(oipRejectCoreImage, &QAction::triggered, this, [this] { oipRejectCoreImageClick(); });
  connect(ocpCoreBoxInfo, &QAction::triggered, this, [this] { ocpCoreBoxInfoClick(); });
  connect(JobPage, &QTabWidget::currentChanged, this, [this](int) {
    // Changes to other tabs are ignored, and so is a change made while FLoadingDocument is set;
    // OrganizeTabShow would otherwise walk through the boxes and could alter their photographs
    // during that time.
    if (JobPage->currentWidget() == OrganizeTab && !FLoadingDocument) OrganizeTabShow();
  });
}

// ---- the page's steps the window calls ----

void TCoreImageManagerMainForm::ClearOrganizeTab() {
  OrganizeCoreList->ClearNormalCells();
  // The list keeps at least one row even without boxes, so handlers have to check a row against
  // Boxes before using it.
  OrganizeCoreList->SetRowCount(std::max<int>(1, static_cast<int>(CoreImageList.Boxes.size())));
  OrganizeBoxIndex = -1;
  OrganizeImageIndex = -1;
  // OrganizeImage points into the Images of a box. It has to be dropped whenever those photographs
  // may move or go, or the next redraw would follow a dangling pointer.
  OrganizeImage = nullptr;
  OrganizeImageList->SetColCount(1);
  OrganizeImageList->Repaint();
  // With no photograph chosen this clears the picture and hides the frame and the rows. The row
  // shapes themselves stay for SyncCoreRowShapes to use again.
  OrganizeViewBoxResize();
}

void TCoreImageManagerMainForm::OrganizeTabShow() {
  std::vector<TCoreImageDepthData>& boxes = CoreImageList.Boxes;
  const int count = static_cast<int>(boxes.size());
  // The page is rebuilt from the boxes each time it is shown, so changes made elsewhere appear
  // here; the choice goes back to the first photograph of the first box.
  OrganizeCoreList->ClearNormalCells();
  OrganizeCoreList->SetRowCount(std::max(1, count));
  OrganizeBoxIndex = -1;
  OrganizeImageIndex = -1;
  OrganizeImage = nullptr;
  for (int i = 0; i < count; ++i) {
    TCoreImageDepthData& box = boxes[static_cast<size_t>(i)];
    OrganizeCoreList->SetCells(0, i, GetDepthRangeText(box));
    // A box with a single photograph needs no decision, so that photograph is adopted. With two or
    // more, none is changed. As this runs at each showing of the tab, a lone photograph set to not
    // adopted becomes adopted again next time.
    if (box.Images.size() == 1 && box.Images.front().Attribute == ciaNone) box.Images.front().Attribute = ciaAdopted;
  }
  if (count > 0) {
    OrganizeBoxIndex = 0;
    OrganizeImageList->SetColCount(std::max<int>(1, static_cast<int>(boxes.front().Images.size())));
  }
  OrganizeImageList->SetCurrent(0, 0);
  OrganizeImageList->Repaint();
  OrganizeCoreList->viewport()->update();
  // Called directly, so loading the first photograph does not depend on the grid reporting a
  // change of cell. Without boxes, or with an empty first box, it only clears the view.
  OrganizeImageListSelectCell(0, 0);
}

// ---- the box list ----

void TCoreImageManagerMainForm::ShowOrganizeBoxImages() {
  // The caller must have checked OrganizeBoxIndex. OrganizeImage is left as it is on purpose of
  // the next step: OrganizeImageListSelectCell reads it as the previous photograph and can take
  // the frame over from it, even from another box.
  const TCoreImageDepthData& box = CoreImageList.Boxes[static_cast<size_t>(OrganizeBoxIndex)];
  OrganizeImageList->SetColCount(std::max<int>(1, static_cast<int>(box.Images.size())));
  OrganizeImageList->SetCurrent(0, 0);
  OrganizeImageList->Repaint();
  OrganizeImageListSelectCell(0, 0);
}

void TCoreImageManagerMainForm::RefreshOrganizeLists() {
  OrganizeCoreList->viewport()->update();
  OrganizeImageList->Repaint();
}

void TCoreImageManagerMainForm::OrganizeCoreListSelectCell(int, int row) {
  // The blank row shown when there are no boxes ends here.
  if (row < 0 || row >= static_cast<int>(CoreImageList.Boxes.size())) return;
  OrganizeBoxIndex = row;
  ShowOrganizeBoxImages();
}

void TCoreImageManagerMainForm::OrganizeCorePanelResize() {
  OrganizeCoreList->SetColWidth(0, OrganizeCoreList->viewport()->width());
}

void TCoreImageManagerMainForm::OrganizeCoreListDrawCell(int, int row, const QRect& rect, QPainter* canvas) {
  if (row < 0 || row >= static_cast<int>(CoreImageList.Boxes.size())) {
    canvas->fillRect(rect, ZrColorToQColor(clSilver));
    canvas->setPen(ZrColorToQColor(clGray));
    canvas->drawText(rect.left() + 10, rect.top() + 3, rect.width() - 10, rect.height() - 3, Qt::AlignLeft | Qt::AlignTop,
                     OrganizeCoreList->Cells(0, row));
    return;
  }
  const TCoreImageDepthData& box = CoreImageList.Boxes[static_cast<size_t>(row)];
  canvas->save();
  // A box without photographs is grey, so gaps stand out in the list.
  canvas->fillRect(rect, ZrColorToQColor(box.Images.empty() ? clSilver : clBtnFace));
  canvas->setPen(Qt::black);
  canvas->drawText(rect.left() + 10, rect.top() + 3, rect.width() - 10, rect.height() - 3, Qt::AlignLeft | Qt::AlignTop,
                   OrganizeCoreList->Cells(0, row));
  // Each use has a fixed place: adopted at 5, special at 18, other at 31 pixels from the left.
  // Photographs with the same use draw over one another and the last one decides the fill: if the
  // first of two is marked for cutting and the second is not, the mark ends up unfilled.
  for (const TCoreImageData& photo : box.Images) {
    int from = 0;
    QColor pen;
    switch (photo.Attribute) {
      case ciaAdopted: from = 5, pen = ZrColorToQColor(clBlue); break;
      case ciaSpecial: from = 18, pen = ZrColorToQColor(clRed); break;
      case ciaOther: from = 31, pen = ZrColorToQColor(clGreen); break;
      // A photograph not adopted leaves no mark.
      default: continue;
    }
    canvas->setPen(QPen(pen, 3));
    canvas->setBrush(ZrColorToQColor(photo.BoxRangeSet ? clLime : clBtnFace));
    canvas->drawRect(QRect(QPoint(rect.left() + from, rect.top() + 17), QPoint(rect.left() + from + 9, rect.top() + 26)));
  }
  canvas->restore();
}

// ---- the strip of the box's photographs ----

void TCoreImageManagerMainForm::OrganizeImageListSelectCell(int col, int) {
  // The strip always has at least one column, so column 0 of an empty box gets this far and must
  // not be used as an index.
  const bool validBox = OrganizeBoxIndex >= 0 && OrganizeBoxIndex < static_cast<int>(CoreImageList.Boxes.size());
  TCoreImageDepthData* box = validBox ? &CoreImageList.Boxes[static_cast<size_t>(OrganizeBoxIndex)] : nullptr;
  if (!box || col < 0 || col >= static_cast<int>(box->Images.size())) {
    OrganizeViewBoxResize();
    return;
  }
  // The setValue calls below fire valueChanged, and OrganizeFrameWidthEditChange returns at once
  // while this is set. Otherwise it would run ReadFrameFromShape and store the frame still on the
  // screen, which belongs to the previous photograph, in the new one.
  Updating = true;
  const TCoreImageData* previous = OrganizeImage;
  OrganizeImageIndex = col;
  OrganizeImage = &box->Images[static_cast<size_t>(col)];
  TCoreImageData& photo = *OrganizeImage;
  OrganizeOtherButton->setDefault(photo.Attribute == ciaOther);
  OrganizeSelButton->setDefault(photo.Attribute == ciaAdopted);
  OrganizeNoSelButton->setDefault(photo.Attribute != ciaOther && photo.Attribute != ciaAdopted);
  if (EmptyRange(photo)) {
    // Photographs of core boxes are often framed alike, so a photograph without a range starts
    // from the frame and widths of the one shown before it. After an erase or a removal
    // OrganizeImage is null, and the default frame below is used instead.
    if (previous && previous != OrganizeImage) {
      std::copy(std::begin(previous->BoxRange), std::end(previous->BoxRange), photo.BoxRange);
      std::copy(std::begin(previous->FrameWidths), std::end(previous->FrameWidths), photo.FrameWidths);
      photo.PartitionWidth = previous->PartitionWidth;
    } else {
      const QSize size = PhotoSize(photo.Image);
      const int w = size.width(), h = size.height();
      if (w < 100 || h < 100) {
        // Too small for the margins: the whole picture.
        photo.BoxRange[0] = 0;
        photo.BoxRange[1] = 0;
        photo.BoxRange[2] = std::max(0, w - 1);
        photo.BoxRange[3] = std::max(0, h - 1);
      } else {
        // The default frame covers the lower half with a margin of 50 at the left, right and
        // bottom. A 4000 x 3000 photograph gets left 50, top 1500, right 3950 and bottom 1500 +
        // 1450 = 2950.
        photo.BoxRange[0] = 50;
        photo.BoxRange[1] = h / 2;
        photo.BoxRange[2] = 50 + (w - 100);
        photo.BoxRange[3] = h / 2 + (h / 2 - 50);
      }
      // Widths are in photograph pixels, as the range is; PlaceCoreRowShapes scales them for the
      // screen.
      photo.FrameWidths[0] = 50;
      photo.FrameWidths[1] = 30;
      photo.FrameWidths[2] = 50;
      photo.FrameWidths[3] = 30;
      photo.PartitionWidth = 30;
    }
  }
  // An edit limits what it shows to 0 to 200, but the photograph keeps its own value, since
  // nothing is written back while Updating is set.
  OrganizeFrameLeftWidthEdit->setValue(photo.FrameWidths[0]);
  OrganizeFrameTopWidthEdit->setValue(photo.FrameWidths[1]);
  OrganizeFrameRightWidthEdit->setValue(photo.FrameWidths[2]);
  OrganizeFrameBottomWidthEdit->setValue(photo.FrameWidths[3]);
  OrganizeSepSizeEdit->setValue(photo.PartitionWidth);
  const QSize view = OrganizeViewBox->viewport()->size();
  int w = 0, h = 0;
  // A newly chosen photograph starts at a scale found for the view less 10 pixels each way, even
  // when the fit button is up. Zoom is kept in whole percent, so 0.337 becomes 33. The lower bound
  // of 0 matters because converting a negative double to an unsigned type is undefined.
  const double scale = GetFitScale(w, h, photo.Image, view.width() - 10, view.height() - 10);
  OrganizeImageControl.SetZoom(static_cast<std::uint32_t>(std::max(0.0, std::trunc(scale * 100))));
  SyncCoreRowShapes();
  OrganizeViewBoxResize();
  Updating = false;
}

void TCoreImageManagerMainForm::OrganizeImageListDrawCell(int col, int, const QRect& rect, int state) {
  QPainter* canvas = OrganizeImageList->Canvas();
  if (!canvas) return;
  if (OrganizeBoxIndex < 0 || OrganizeBoxIndex >= static_cast<int>(CoreImageList.Boxes.size())) return;
  // Filled before the column is checked, so the single cell of a box without photographs is
  // painted too.
  canvas->fillRect(rect, ZrColorToQColor((state & gdSelected) ? clSkyBlue : clSilver));
  TCoreImageDepthData& box = CoreImageList.Boxes[static_cast<size_t>(OrganizeBoxIndex)];
  if (col < 0 || col >= static_cast<int>(box.Images.size())) return;
  TCoreImageData& photo = box.Images[static_cast<size_t>(col)];
  // The inset of 5 leaves room for the coloured frame, which is 3 wide and drawn 2 pixels inside
  // the cell.
  DrawThumbnail(canvas, photo.Image, rect.adjusted(5, 5, -5, -5));
  canvas->save();
  canvas->setBrush(Qt::NoBrush);
  TColor frame = clNone;
  if (photo.Attribute == ciaAdopted) frame = clBlue;
  else if (photo.Attribute == ciaOther) frame = clGreen;
  else if (photo.Attribute == ciaSpecial) frame = clRed;
  if (frame != clNone) {
    canvas->setPen(QPen(ZrColorToQColor(frame), 3));
    canvas->drawRect(QRect(QPoint(rect.left() + 2, rect.top() + 2), QPoint(rect.right() - 2, rect.bottom() - 2)));
  }
  if (photo.BoxRangeSet) {
    canvas->setPen(QPen(ZrColorToQColor(clLime), 3));
    // Three points make a tick in the upper right corner, the sign that the photograph is marked
    // for cutting.
    const QPoint mark[3] = {{rect.right() - 30, rect.top() + 20}, {rect.right() - 25, rect.top() + 25},
                            {rect.right() - 5, rect.top() + 10}};
    canvas->drawPolyline(mark, 3);
  }
  canvas->restore();
}

// ---- the view ----

void TCoreImageManagerMainForm::OrganizeViewBoxResize() {
  // Every change of photograph, use, zoom or window size ends here. It works in a fixed order:
  // picture first, then the frame from BoxRange, then the rows from the frame's geometry, since
  // each step measures against the one before.
  if (!OrganizeImage) {
    OrganizeViewImage->SetPicture(QImage());
    OrganizeViewImage->hide();
    OrganizeCoreBoxShape->hide();
    for (TShape* row : OrganizeSepShapes) row->hide();
    return;
  }
  TVarenGdiBitmap& photo = OrganizeImage->Image;
  OrganizeViewImage->show();
  if (OrganizeImageFitButton->isChecked()) {
    // The sheet is brought to the size of the viewport first, as it may still be as large as a
    // zoomed picture.
    if (QWidget* sheet = OrganizeViewBox->widget()) sheet->resize(OrganizeViewBox->viewport()->size());
    double scale = 0;
    // The fitted scale is stored as the zoom, so releasing the fit button carries on from nearly
    // the same size.
    if (ShowImageFit(OrganizeViewImage, photo, OrganizeViewBox, scale))
      OrganizeImageControl.SetZoom(static_cast<std::uint32_t>(std::max(0.0, std::trunc(scale * 100))));
  } else {
    ShowImageScaled(OrganizeViewImage, photo, OrganizeViewBox, OrganizeImageControl.Zoom() * 0.01);
  }
  // Only a photograph with a use has a frame to adjust; one not adopted is shown plain.
  if (OrganizeImage->Attribute != ciaNone) {
    OrganizeCoreBoxShape->show();
    OrganizeCoreBoxShape->raise();
    const double scale = PlaceFrameShape();
    if (scale > 0) PlaceCoreRowShapes(scale);
  } else {
    OrganizeCoreBoxShape->hide();
  }
  // isHidden tells only whether the frame itself was hidden. isVisible would also be false while
  // the tab or window is not on screen, and the rows would then stay hidden when it came back.
  const bool rows = !OrganizeCoreBoxShape->isHidden() && OrganizeCut1MeterCheck->isChecked();
  for (TShape* row : OrganizeSepShapes) row->setVisible(rows);
}

void TCoreImageManagerMainForm::OrganizeViewBoxMouseWheelDown(Qt::KeyboardModifiers shift, bool& handled) {
  // Without Ctrl handled stays false and the wheel scrolls the view.
  if (!(shift & Qt::ControlModifier)) return;
  OrganizeImageControl.ZoomOut();
  OrganizeViewBoxResize();
  handled = true;
}

void TCoreImageManagerMainForm::OrganizeViewBoxMouseWheelUp(Qt::KeyboardModifiers shift, bool& handled) {
  if (!(shift & Qt::ControlModifier)) return;
  OrganizeImageControl.ZoomIn();
  OrganizeViewBoxResize();
  handled = true;
}

void TCoreImageManagerMainForm::OrganizeImageFitButtonClick() {
  // Both positions of the fit button come here. Scrolling goes back to the start, and when the
  // button is released the view keeps the last stored zoom.
  OrganizeViewBox->horizontalScrollBar()->setValue(0);
  OrganizeViewBox->verticalScrollBar()->setValue(0);
  OrganizeViewBoxResize();
}

void TCoreImageManagerMainForm::OrganizeImagePixelSizeButtonClick() {
  OrganizeImageControl.SetZoom(100);
  // The button has to be up before the redraw, or OrganizeViewBoxResize would take the fit branch
  // and replace the 100 just set. setChecked does not send clicked, so OrganizeImageFitButtonClick
  // does not run.
  OrganizeImageFitButton->setChecked(false);
  OrganizeViewBoxResize();
}

// ---- the frame and its rows ----

void TCoreImageManagerMainForm::OrganizeCoreBoxShapeMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                                              int x, int y, const QPoint& screen) {
  CoreBoxShapeMouse.ShapeMouseDown(OrganizeCoreBoxShape, button, shift, x, y, screen);
}

void TCoreImageManagerMainForm::OrganizeCoreBoxShapeMouseMove(Qt::KeyboardModifiers shift, int x, int y,
                                                              const QPoint& screen) {
  CoreBoxShapeMouse.ShapeMouseMove(OrganizeCoreBoxShape, shift, x, y, screen);
  // Moving over the frame without a pressed button must not change the range. During a drag each
  // move writes the frame back to the photograph and lets the rows follow.
  if (!CoreBoxShapeMouse.Pressed()) return;
  const double scale = ReadFrameFromShape();
  if (scale > 0) PlaceCoreRowShapes(scale);
}

void TCoreImageManagerMainForm::OrganizeCoreBoxShapeMouseUp() { CoreBoxShapeMouse.ShapeMouseUp(); }

void TCoreImageManagerMainForm::OrganizeCoreBoxShapeMouseLeave() {
  // Leaving the frame ends a drag in the same way as releasing the button.
  CoreBoxShapeMouse.ShapeMouseUp();
  OrganizeCoreBoxShape->unsetCursor();
}

void TCoreImageManagerMainForm::SyncCoreRowShapes() {
  if (OrganizeBoxIndex < 0 || OrganizeBoxIndex >= static_cast<int>(CoreImageList.Boxes.size())) return;
  // The wanted number of rows is the box's MeterCount, with a negative count taken as none.
  // Existing shapes are kept and only the difference is deleted or created.
  const int n = std::max(0, CoreImageList.Boxes[static_cast<size_t>(OrganizeBoxIndex)].MeterCount);
  if (static_cast<int>(OrganizeSepShapes.size()) == n) return;
  while (static_cast<int>(OrganizeSepShapes.size()) > n) {
    // Deleting a child widget also takes it out of its parent, so only the list entry remains to
    // be removed.
    delete OrganizeSepShapes.back();
    OrganizeSepShapes.pop_back();
  }
  if (static_cast<int>(OrganizeSepShapes.size()) < n) {
    while (static_cast<int>(OrganizeSepShapes.size()) < n) {
      auto* row = new TShape(OrganizeViewBox->widget());
      row->Pen = TShapePen{Qt::red, 1, Qt::SolidLine, TPenMode::pmCopy};
      row->Brush.Clear = true;
      // The rows lie inside the frame. Letting mouse events pass through them keeps the frame
      // movable where a row covers it.
      row->setAttribute(Qt::WA_TransparentForMouseEvents);
      // New rows stay hidden until OrganizeViewBoxResize decides whether rows are shown.
      row->hide();
      OrganizeSepShapes.push_back(row);
    }
    // New children are stacked on top, so the frame is raised above them again.
    OrganizeCoreBoxShape->raise();
  }
  if (OrganizeImage) OrganizeImage->MeterCount = n;
  if (!OrganizeCoreBoxShape->isHidden()) {
    const double scale = ReadFrameFromShape();
    if (scale > 0) PlaceCoreRowShapes(scale);
  }
}

double TCoreImageManagerMainForm::PlaceFrameShape() {
  if (!OrganizeImage) return 0;
  const QSize size = PhotoSize(OrganizeImage->Image);
  if (size.width() <= 0) return 0;
  // Returns screen pixels per photograph pixel, or 0 when nothing can be placed. One factor serves
  // both directions, so the picture must be shown undistorted. With 4000 pixels shown 1000 wide it
  // is 0.25, and the range 50, 1500, 3950, 2950 gives a frame at 12, 375 of 975 x 362, plus the
  // picture's position.
  const double s = static_cast<double>(OrganizeViewImage->width()) / size.width();
  const std::int32_t* range = OrganizeImage->BoxRange;
  OrganizeCoreBoxShape->setGeometry(OrganizeViewImage->x() + Trunc(s * range[0]), OrganizeViewImage->y() + Trunc(s * range[1]),
                                    std::max(0, Trunc(s * (range[2] - range[0]))),
                                    std::max(0, Trunc(s * (range[3] - range[1]))));
  return s;
}

double TCoreImageManagerMainForm::ReadFrameFromShape() {
  if (!OrganizeImage || OrganizeViewImage->width() <= 0) return 0;
  const QSize size = PhotoSize(OrganizeImage->Image);
  if (size.width() <= 0) return 0;
  // The reverse of PlaceFrameShape, with t in photograph pixels per screen pixel. The way there
  // and back is not exact: at t = 4 a left edge of 50 was placed at 12 and is read back as 48.
  const double t = static_cast<double>(size.width()) / OrganizeViewImage->width();
  const QRect shape = OrganizeCoreBoxShape->geometry();
  std::int32_t* range = OrganizeImage->BoxRange;
  // Left and top are limited first and the far edges are counted from them, so a frame pulled
  // beyond the left edge keeps its width: at t = 4, x = -10 gives left 0 and, with a width of 975,
  // right 3900.
  range[0] = std::max(0, static_cast<int>(std::round(t * (shape.x() - OrganizeViewImage->x()))));
  range[1] = std::max(0, static_cast<int>(std::round(t * (shape.y() - OrganizeViewImage->y()))));
  range[2] = range[0] + static_cast<int>(std::round(t * shape.width()));
  range[3] = range[1] + static_cast<int>(std::round(t * shape.height()));
  // The far edges stop at the last pixel, 3999 for a width of 4000. Only the stored range is
  // limited; the shape stays where it is.
  if (range[2] >= size.width()) range[2] = size.width() - 1;
  if (range[3] >= size.height()) range[3] = size.height() - 1;
  // Given in the same sense as PlaceFrameShape, screen pixels per photograph pixel, so either
  // result can go to PlaceCoreRowShapes.
  return 1 / t;
}

void TCoreImageManagerMainForm::PlaceCoreRowShapes(double c) {
  if (!OrganizeCut1MeterCheck->isChecked() || !OrganizeImage) return;
  const std::int32_t* frame = OrganizeImage->FrameWidths;
  const double L = frame[0], T = frame[1], R = frame[2], B = frame[3];
  const double S = OrganizeImage->PartitionWidth;
  const int n = OrganizeImage->MeterCount;
  // Also keeps the division below from dividing by zero.
  if (n <= 0) return;
  const QRect shape = OrganizeCoreBoxShape->geometry();
  const int x = Trunc(c * L + shape.x());
  const int width = Trunc(shape.width() - c * (L + R));
  // n rows and n - 1 partitions fill the height inside the border. Adding one more partition makes
  // n equal steps g, each a row plus a partition. With c = 0.25, border 30 above and below,
  // partition 30, frame height 362 and n = 5: g = (362 - 15 + 7.5) / 5 = 70.9, and a row is 63
  // high.
  const double g = (shape.height() - c * (T + B) + c * S) / n;
  const int height = Trunc(g - c * S);
  const int y0 = Trunc(c * T + shape.y());
  // The photograph's MeterCount can differ from the number of shapes, for instance after
  // EditCoreBoxSettings, which makes no shapes. The smaller number keeps the index within the
  // list.
  const int count = std::min<int>(n, static_cast<int>(OrganizeSepShapes.size()));
  // Each row is counted from y0 with the unrounded g, so cutting to whole pixels does not add up
  // from row to row. A frame smaller than its border gives rows of size 0 instead of negative
  // sizes.
  for (int i = 0; i < count; ++i)
    OrganizeSepShapes[static_cast<size_t>(i)]->setGeometry(x, Trunc(y0 + g * i), std::max(0, width), std::max(0, height));
}

// ---- the photograph's use, the widths and the cut-out ----

void TCoreImageManagerMainForm::SetAdoptionState(QPushButton* button, std::int32_t state) {
  if (!OrganizeImage) return;
  // The default button shows the photograph's current use, as it does after choosing a photograph.
  for (QPushButton* b : {OrganizeSelButton, OrganizeOtherButton, OrganizeNoSelButton}) b->setDefault(b == button);
  if (OrganizeImage->Attribute == state) return;
  // A box has at most one adopted photograph through this method: the one adopted before falls
  // back to not adopted, while special and other uses are kept. The new state is set after this
  // loop, which would otherwise be free to clear it.
  if (state == ciaAdopted && OrganizeBoxIndex >= 0 && OrganizeBoxIndex < static_cast<int>(CoreImageList.Boxes.size()))
    for (TCoreImageData& photo : CoreImageList.Boxes[static_cast<size_t>(OrganizeBoxIndex)].Images)
      if (photo.Attribute == ciaAdopted) photo.Attribute = ciaNone;
  OrganizeImage->Attribute = state;
  OrganizeImageList->Repaint();
  // Needed because a change to or from not adopted hides or shows the frame.
  OrganizeViewBoxResize();
  OrganizeCoreList->viewport()->update();
}

void TCoreImageManagerMainForm::OrganizeSelButtonClick() { SetAdoptionState(OrganizeSelButton, ciaAdopted); }
void TCoreImageManagerMainForm::OrganizeOtherButtonClick() { SetAdoptionState(OrganizeOtherButton, ciaOther); }
void TCoreImageManagerMainForm::OrganizeNoSelButtonClick() { SetAdoptionState(OrganizeNoSelButton, ciaNone); }

void TCoreImageManagerMainForm::OrganizeNumCoreEditChange() {
  if (!Updating) SyncCoreRowShapes();
}

void TCoreImageManagerMainForm::CutoffButtonClick() {
  if (!OrganizeImage) return;
  // Only a photograph already marked is cut now; a first press marks it for the save.
  if (OrganizeImage->BoxRangeSet) OrganizeImage->MakeCutoffImage(kNoValueInt);
  OrganizeImage->BoxRangeSet = true;
  // Both lists show the mark, as a lime fill in the box list and as a tick in the strip.
  RefreshOrganizeLists();
}

void TCoreImageManagerMainForm::OrganizeCut1MeterCheckClick() {
  if (Updating || !OrganizeImage) return;
  const bool on = OrganizeCut1MeterCheck->isChecked();
  // The widths matter only for the 1 m rows, so they can be edited only while those are switched
  // on.
  for (QSpinBox* edit : {OrganizeFrameTopWidthEdit, OrganizeFrameLeftWidthEdit, OrganizeFrameRightWidthEdit,
                         OrganizeFrameBottomWidthEdit, OrganizeSepSizeEdit})
    edit->setEnabled(on);
  OrganizeViewBoxResize();
}

void TCoreImageManagerMainForm::OrganizeFrameWidthEditChange(TFrameWidthEdit edit) {
  if (Updating || !OrganizeImage) return;
  TCoreImageData& photo = *OrganizeImage;
  // FrameWidths is ordered left, top, right, bottom, like BoxRange, so the top edit writes index 1
  // and the left edit index 0.
  switch (edit) {
    case TFrameWidthEdit::Top: photo.FrameWidths[1] = OrganizeFrameTopWidthEdit->value(); break;
    case TFrameWidthEdit::Left: photo.FrameWidths[0] = OrganizeFrameLeftWidthEdit->value(); break;
    case TFrameWidthEdit::Right: photo.FrameWidths[2] = OrganizeFrameRightWidthEdit->value(); break;
    case TFrameWidthEdit::Bottom: photo.FrameWidths[3] = OrganizeFrameBottomWidthEdit->value(); break;
    case TFrameWidthEdit::Separator: photo.PartitionWidth = OrganizeSepSizeEdit->value(); break;
  }
  const double scale = ReadFrameFromShape();
  if (scale > 0) PlaceCoreRowShapes(scale);
}

// ---- erasing and removing photographs, the box settings ----

void TCoreImageManagerMainForm::EraseUnusedImageButtonClick() {
  std::vector<TCoreImageDepthData>& boxes = CoreImageList.Boxes;
  // Every box is checked before anything is deleted, so a box without an adopted photograph stops
  // the erase with all the boxes unchanged.
  for (const TCoreImageDepthData& box : boxes) {
    if (box.FindAdoptedImage() < 0) {
      ShowPlatformMessage(u"採用したコア写真がないコア箱があります"_s);
      return;
    }
  }
  if (ShowPlatformMessage(u"全てのコア箱で不採用のコア写真を一括で削除します"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  OrganizeImage = nullptr;  // the photographs move in their boxes
  // Counted down, because a deletion moves the later photographs one place forward: counting up,
  // the second of two neighbours to be erased would be skipped. Photographs kept for special or
  // other use stay.
  for (TCoreImageDepthData& box : boxes)
    for (int i = static_cast<int>(box.Images.size()) - 1; i >= 0; --i)
      if (box.Images[static_cast<size_t>(i)].Attribute == ciaNone) box.DeleteImage(i);
  // The indexes from before the erase may no longer fit, so the current row's box is chosen afresh
  // with its first photograph.
  const int row = OrganizeCoreList->Row();
  if (row >= 0 && row < static_cast<int>(boxes.size())) {
    OrganizeBoxIndex = row;
    ShowOrganizeBoxImages();
  }
  RefreshOrganizeLists();
}

void TCoreImageManagerMainForm::oipRejectCoreImageClick() {
  if (OrganizeBoxIndex < 0 || OrganizeBoxIndex >= static_cast<int>(CoreImageList.Boxes.size())) return;
  TCoreImageDepthData& box = CoreImageList.Boxes[static_cast<size_t>(OrganizeBoxIndex)];
  // The menu acts on the strip's current cell, whatever the use of that photograph, so an adopted
  // one can be removed as well.
  const int col = OrganizeImageList->Col();
  if (col < 0 || col >= static_cast<int>(box.Images.size())) return;
  if (ShowPlatformMessage(u"選択したコア写真を除外します"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
      ZrMsgYes)
    return;
  // Set after the last early return, so each override is matched by the restore at the end; an
  // unmatched one would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  OrganizeImage = nullptr;  // the photographs after it move up
  box.DeleteImage(col);
  OrganizeCoreList->viewport()->update();
  ShowOrganizeBoxImages();
  QApplication::restoreOverrideCursor();
}

// When the menu entry is chosen the mouse is already over the menu, so the place of the right
// click is kept here for ocpCoreBoxInfoClick.
void TCoreImageManagerMainForm::OrganizeCorePopupMenuPopup(const QPoint& position) { FOrganizeCorePopupAt = position; }

void TCoreImageManagerMainForm::ocpCoreBoxInfoClick() {
  const QPoint at = FOrganizeCorePopupAt;
  const QSize area = OrganizeCoreList->viewport()->size();
  if (at.x() < 0 || at.x() >= area.width() || at.y() < 0 || at.y() >= area.height()) return;
  // Starting at -1 means that a point for which no cell is filled in ends at the row check of
  // EditCoreBoxSettings. The box edited is the one under the click, which need not be the chosen
  // one.
  int col = -1, row = -1;
  OrganizeCoreList->MouseToCell(at.x(), at.y(), col, row);
  EditCoreBoxSettings(row);
}

void TCoreImageManagerMainForm::CoreBoxInfoButtonClick() { EditCoreBoxSettings(OrganizeBoxIndex); }

void TCoreImageManagerMainForm::EditCoreBoxSettings(int row) {
  if (row < 0 || row >= static_cast<int>(CoreImageList.Boxes.size())) return;
  TCoreImageDepthData& box = CoreImageList.Boxes[static_cast<size_t>(row)];
  if (box.Images.empty()) return;
  // The dialog works on copies, so a cancelled dialog leaves the box as it was.
  TDepth start = box.StartDepth, top = box.UpperDepth, bottom = box.Depth;
  std::int32_t meters = box.MeterCount;
  if (!ShowCoreBoxInfoDialog(start, top, bottom, meters, this)) return;
  box.StartDepth = start;
  box.UpperDepth = top;
  box.Depth = bottom;
  box.MeterCount = meters;
  // Each photograph carries its own count, which PlaceCoreRowShapes reads, so it has to follow the
  // box.
  for (TCoreImageData& photo : box.Images) photo.MeterCount = meters;
  // The list keeps the text in its cell, so new depths would not appear through a repaint alone.
  OrganizeCoreList->SetCells(0, row, GetDepthRangeText(box));
  OrganizeCoreList->viewport()->update();
}
