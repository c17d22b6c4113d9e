/*
 * Lets the user tick photographs of one core box and takes the ticked ones out of it.
 * FillCoreImageList lays the grid out as one row with a column per photograph, so a column number
 * is also an index into the box's Images; drawing, ticking and removal all rest on that match. The
 * grid holds the check states, while the pictures are read from the box at each paint.
 * RunRejectCoreImageDialog ties the steps together: fill, modal loop, then removal if Applied was
 * set.
 */
#include "Rejectcoreimagedlg.h"

#include "Modaldlgutil.h"
#include "Varendrawutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TRejectCoreImageDialog&)> TRejectCoreImageDialog::ModalHook;

TRejectCoreImageDialog::TRejectCoreImageDialog(TCoreImageDepthData& box, QWidget* owner)
    : QDialog(owner, Qt::Tool), FBox(box) {
  setWindowTitle(u"コア写真を除外"_s);
  QFont font = ModalDialogFont();
  font.setPixelSize(13);
  setFont(font);
  // The dialog is still hidden here, so Qt holds the resize event back until it is shown. By then
  // the grid and the buttons that resizeEvent places exist.
  resize(612, 297);
  Label1 = new QLabel(u"チェックを入れたコア写真を選択から除外します"_s, this);
  Label1->move(8, 5);
  Label1->adjustSize();
  CoreImageList = new TAdvStringGrid(this);
  CoreImageList->SetFixedRows(0);
  CoreImageList->SetFixedCols(0);
  CoreImageList->SetRowCount(1);
  CoreImageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  CoreImageList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont gridFont(u"Tahoma"_s);
  gridFont.setPixelSize(11);
  CoreImageList->setFont(gridFont);
  // Editing on with the check box as every cell's editor: a click on a cell or Space flips its box.
  CoreImageList->OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = edCheckBox; };
  CoreImageList->OnDrawCell = [this](QObject*, int col, int row, const QRect& rect, bool, bool, bool, QPainter& painter) {
    CoreImageListDrawCell(col, row, rect, &painter);
  };
  // Zooming moves in steps of 100 from this start, which keeps the side a multiple of 100.
  SetCellSize(200);
  ZoomUpButton = new QPushButton(u"+ 拡大"_s, this);
  ZoomDownButton = new QPushButton(u"- 縮小"_s, this);
  ApplyButton = new QPushButton(u"除外する"_s, this);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  connect(ZoomUpButton, &QPushButton::clicked, this, [this] { ZoomUpButtonClick(); });
  connect(ZoomDownButton, &QPushButton::clicked, this, [this] { ZoomDownButtonClick(); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TRejectCoreImageDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int w = width(), h = height();
  // The grid starts below the label and leaves 50 pixels for the buttons: a height of 297 gives it
  // 222. The lower bound of 0 keeps a very low window from asking for a negative height.
  CoreImageList->setGeometry(0, 25, w, std::max(0, h - 75));
  ZoomUpButton->setGeometry(8, h - 38, 75, 26);
  ZoomDownButton->setGeometry(89, h - 38, 75, 26);
  ApplyButton->setGeometry(w - 172, h - 38, 80, 26);
  CancelButton->setGeometry(w - 86, h - 38, 80, 26);
}

int TRejectCoreImageDialog::CellSize() const { return CoreImageList->horizontalHeader()->defaultSectionSize(); }

void TRejectCoreImageDialog::SetCellSize(int size) {
  // The header's default section size doubles as the store of the current zoom, which CellSize
  // reads back. Columns that already exist are set one by one as well.
  CoreImageList->horizontalHeader()->setDefaultSectionSize(size);
  for (int c = 0; c < CoreImageList->ColCount(); ++c) CoreImageList->SetColWidth(c, size);
  CoreImageList->SetDefaultRowHeight(size);
  CoreImageList->viewport()->update();
}

void TRejectCoreImageDialog::FillCoreImageList() {
  // A box without photographs still gets one column, so code that goes from columns to Images must
  // check the index against the number of photographs.
  const int count = std::max<int>(1, static_cast<int>(FBox.Images.size()));
  CoreImageList->SetColCount(count);
  for (int c = 0; c < count; ++c) {
    CoreImageList->SetColWidth(c, CellSize());
    CoreImageList->SetCells(c, 0, QString());
    CoreImageList->AddCheckBox(c, 0, false);
  }
}

void TRejectCoreImageDialog::TakeRejectedPhotos(TCoreImageDepthData& box, std::vector<TCoreImageData>& rejected) const {
  // Counted before anything is erased. Together with the column count it keeps the placeholder
  // cell of an empty box from being taken for a photograph.
  const int photos = static_cast<int>(box.Images.size());
  const int cols = CoreImageList->ColCount();
  const auto checked = [this](int i) {
    bool state = false;
    return CoreImageList->GetCheckBoxState(i, 0, state) && state;
  };
  for (int i = 0; i < cols && i < photos; ++i)
    if (checked(i)) rejected.push_back(box.Images[static_cast<size_t>(i)]);
  // Erasing runs from the highest index down, because each removal shifts the later photographs.
  // With 1 and 3 ticked, 3 goes first and 1 still means the same picture; upwards, the old 3 would
  // have moved to 2.
  for (int i = cols - 1; i >= 0; --i)
    if (i < photos && checked(i)) box.DeleteImage(i);
}

void TRejectCoreImageDialog::CoreImageListDrawCell(int col, int, const QRect& rect, QPainter* canvas) {
  // The cell drawn whole: its check box in the strip above the photograph.
  canvas->fillRect(rect, Qt::white);
  bool state = false;
  CoreImageList->GetCheckBoxState(col, 0, state);
  QStyleOptionButton check;
  check.rect = QRect(rect.left() + 5, rect.top() + 5, 15, 15);
  check.state = QStyle::State_Enabled | (state ? QStyle::State_On : QStyle::State_Off);
  CoreImageList->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, canvas, CoreImageList);
  if (col < 0 || col >= static_cast<int>(FBox.Images.size())) return;  // no photograph for this cell
  TVarenGdiBitmap& photo = FBox.Images[static_cast<size_t>(col)].Image;
  if (!photo.EnsureGpBitmap()) return;
  const QSize size = photo.GetGpBitmap()->size();
  // The area begins below the check box and keeps a margin of 5 at the other sides. A 200 x 200
  // cell leaves 190 x 170; a 3800 x 3000 photograph is scaled by 0.05 to 190 x 150 and centred, 10
  // pixels below the area's top.
  const QRect area(rect.left() + 5, rect.top() + 25, rect.width() - 10, rect.height() - 30);
  int fw = 0, fh = 0;
  FitGraphic(fw, fh, size.width(), size.height(), area.width(), area.height());
  const QRect target(area.left() + (area.width() - fw) / 2, area.top() + (area.height() - fh) / 2, fw, fh);
  TGdiplusSession::Instance().DrawToCanvas(canvas, photo, target, false);
}

void TRejectCoreImageDialog::ZoomUpButtonClick() {
  if (CellSize() <= 999) SetCellSize(CellSize() + 100);
}

void TRejectCoreImageDialog::ZoomDownButtonClick() {
  if (CellSize() >= 201) SetCellSize(CellSize() - 100);
}

void TRejectCoreImageDialog::ApplyButtonClick() {
  if (ShowPlatformMessage(u"選択したコア写真を除外します"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
      ZrMsgYes)
    return;
  // Closing a QDialog this way ends it as rejected, just like cancel, so this flag is what tells
  // the two apart.
  Applied = true;
  close();
}

bool RunRejectCoreImageDialog(TCoreImageDepthData& box, std::vector<TCoreImageData>& rejected, QWidget* owner) {
  auto dialog = std::make_unique<TRejectCoreImageDialog>(box, owner);
  dialog->FillCoreImageList();
  RunModalDialog<TRejectCoreImageDialog>(*dialog, TRejectCoreImageDialog::ModalHook);
  if (!dialog->Applied) return false;
  dialog->TakeRejectedPhotos(box, rejected);
  return true;
}
