// The connected photo page of the main window: the boxes with their page starts, headings,
// brightness and the photograph each shows, the paper, box width and depth labels, the preview
// of one page, the print job with its progress and the export of one JPEG per page. The pages
// themselves are drawn by the window's connected photo page builder.

#include "Coreimagemanagermain.h"

#include "Connectpagerangedlg.h"
#include "Depthclassutil.h"
#include "Logviewerprinter.h"
#include "Varenvclprinterhelper.h"
#include "ZrPdfPrintFile.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrImageControl.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

// When set, it takes the place of the page range question: it gets from 1, to and maxPage as the
// page count, and may change from and to. False ends the print before a file is asked for or a job
// set up; the range it leaves is clamped afterwards.
std::function<bool(int& from, int& to, int maxPage)> TCoreImageManagerMainForm::ConnectPrintDialogHook;
// When set, it is called in place of the timer and the dialog's own event loop, so it has to drive
// ConnectPrintTaskDialogTimer itself until the job is finished. Returning earlier counts as a
// cancelled print, and the device is aborted.
std::function<void(QProgressDialog& dialog)> TCoreImageManagerMainForm::ConnectPrintTaskHook;

namespace {

constexpr TColor clSkyBlue = 0xF0CAA6;
// Columns 0 to 4 hold the page start, depth range, heading height, brightness and adopted
// photograph; photograph k of a box stands in column 5 + k, so the third one (k = 2) is in column
// 7.
constexpr int kFirstPhotoCol = 5;
// Codes for SetPrinterPaperSize, not to be mixed with CoreImageList.PaperWidth, which holds 1 for
// A4 and 2 for A3.
constexpr int kPaperA4 = 9;
constexpr int kPaperA3 = 8;

// A whole number of the trimmed text (an optional sign, digits); false for anything else.
bool ReadWholeNumber(const QString& text, std::int32_t& value) {
  // Full-width digits do not survive the step to Latin-1 as digits, so they are refused like
  // letters.
  const QByteArray digits = text.trimmed().toLatin1();
  if (digits.isEmpty()) return false;
  const char* begin = digits.constData();
  const char* end = begin + digits.size();
  // from_chars reads a minus but no plus, so a plus is stepped over first; a lone "+" then leaves
  // nothing to read and fails below.
  if (*begin == '+') ++begin;
  std::int32_t read = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, read);
  // The whole text has to be used up: "12m" stops at the m and fails, as does a number too large
  // for 32 bits. value keeps what it held on failure, so callers may set a default beforehand.
  if (ec != std::errc() || ptr != end || begin == end) return false;
  value = read;
  return true;
}

// Cuts toward zero, 12.9 to 12 and -12.9 to -12, so sizes come out at most as large as computed.
// The value has to fit an int.
int Trunc(double value) { return static_cast<int>(std::trunc(value)); }

// Hands the watched object's events to a handler; true from it ends the event there.
class TConnectEventHook : public QObject {
 public:
  // The hook is a child of the object it watches and is deleted with it, which is why callers
  // create it with new and keep no pointer.
  TConnectEventHook(QObject* watched, std::function<bool(QEvent*)> handler)
      : QObject(watched), FHandler(std::move(handler)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (FHandler(event)) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(QEvent*)> FHandler;
};

}  // namespace

// Needs ConnectTab and JobPage to exist. The controls get their start values before the signals
// are connected, so setting them here starts no redraw on a half-built page.
void TCoreImageManagerMainForm::BuildConnectTab() {
  auto* page = new QHBoxLayout(ConnectTab);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(2);

  // The list of boxes with the easy setting and the page settings below it.
  auto* left = new QWidget(ConnectTab);
  left->setFixedWidth(430);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 0, 0, 0);
  ConnectCoreList = new TAdvStringGrid(left);
  ConnectCoreList->setObjectName(u"ConnectCoreList"_s);
  ConnectCoreList->SetColCount(6);
  ConnectCoreList->SetRowCount(2);
  ConnectCoreList->SetFixedRows(1);
  ConnectCoreList->SetFixedCols(0);
  ConnectCoreList->SetDefaultRowHeight(30);
  ConnectCoreList->setRowHeight(0, 22);
  // The sixth column is the first photograph column. It has a width but no heading, and
  // ConnectTabShow adds more like it when a box has several photographs.
  static const int widths[6] = {33, 106, 54, 59, 40, 40};
  for (int col = 0; col < 6; ++col) ConnectCoreList->SetColWidth(col, widths[col]);
  static const char16_t* headers[5] = {u"先頭", u"深度範囲", u"見出し高", u"明度補正", u"採用"};
  for (int col = 0; col < 5; ++col) ConnectCoreList->SetCells(col, 0, QString::fromUtf16(headers[col]));
  ConnectCoreList->Sizing.Cols = true;
  column->addWidget(ConnectCoreList, 1);
  ConnectEasySettingButton = new QPushButton(u"連結写真の簡易設定"_s, left);
  column->addWidget(ConnectEasySettingButton);
  auto* settings = new QHBoxLayout;
  PaperSizeRadioGroup = new QGroupBox(u"用紙サイズ"_s, left);
  auto* paper = new QHBoxLayout(PaperSizeRadioGroup);
  PaperA4Radio = new QRadioButton(u"A4"_s, PaperSizeRadioGroup);
  PaperA3Radio = new QRadioButton(u"A3"_s, PaperSizeRadioGroup);
  PaperA4Radio->setChecked(true);
  paper->addWidget(PaperA4Radio);
  paper->addWidget(PaperA3Radio);
  settings->addWidget(PaperSizeRadioGroup);
  CoreBoxWidthGroup = new QGroupBox(u"コア箱の幅"_s, left);
  auto* width = new QVBoxLayout(CoreBoxWidthGroup);
  AutoWidthRadio = new QRadioButton(u"サイズ自動"_s, CoreBoxWidthGroup);
  AutoWidthRadio->setChecked(true);
  auto* selected = new QHBoxLayout;
  // Both width buttons have the group box as parent, so Qt makes them exclude each other although
  // they sit in different layouts.
  SelectedWidthRadio = new QRadioButton(u"指定した幅"_s, CoreBoxWidthGroup);
  CoreBoxWidthEdit = new QLineEdit(u"140"_s, CoreBoxWidthGroup);
  CoreBoxWidthEdit->setAlignment(Qt::AlignCenter);
  CoreBoxWidthEdit->setFixedWidth(50);
  CoreBoxWidthEdit->setEnabled(false);
  selected->addWidget(SelectedWidthRadio);
  selected->addWidget(CoreBoxWidthEdit);
  selected->addWidget(new QLabel(u"mm"_s, CoreBoxWidthGroup));
  width->addWidget(AutoWidthRadio);
  width->addLayout(selected);
  settings->addWidget(CoreBoxWidthGroup);
  column->addLayout(settings);
  ShowDepthTabCheck = new QCheckBox(u"深度を表示"_s, left);
  column->addWidget(ShowDepthTabCheck);
  page->addWidget(left);

  // The preview with the page controls.
  auto* right = new QWidget(ConnectTab);
  auto* view = new QVBoxLayout(right);
  view->setContentsMargins(0, 0, 0, 0);
  ConnectViewBox = new QScrollArea(right);
  ConnectViewBox->setObjectName(u"ConnectViewBox"_s);
  ConnectViewBox->viewport()->setStyleSheet(u"background-color: gray;"_s);
  // The image control lies on a sheet, and the scroll area moves the sheet. ShowImageScaled
  // depends on this when it adds the scroll positions to the image's place.
  auto* sheet = new QWidget(ConnectViewBox);
  ConnectViewImage = new TZrImageControl(sheet);
  ConnectViewBox->setWidget(sheet);
  // The sheet's size is set by hand: to the view in fit mode, grown to the picture by
  // ShowImageScaled. With automatic resizing the scroll area would size it as well.
  ConnectViewBox->setWidgetResizable(false);
  view->addWidget(ConnectViewBox, 1);
  auto* pages = new QHBoxLayout;
  PageTrackBar = new QSlider(Qt::Horizontal, right);
  PageTrackBar->setRange(1, 1);
  PageTrackBar->setValue(1);
  PageNumEdit = new QLineEdit(u"1"_s, right);
  PageNumEdit->setFixedWidth(50);
  ConnectImageFitButton = new QToolButton(right);
  ConnectImageFitButton->setText(u"全体表示"_s);
  ConnectImageFitButton->setCheckable(true);
  ConnectImageFitButton->setChecked(true);
  pages->addWidget(PageTrackBar, 1);
  pages->addWidget(PageNumEdit);
  pages->addWidget(new QLabel(u"ページ"_s, right));
  pages->addWidget(ConnectImageFitButton);
  view->addLayout(pages);
  page->addWidget(right, 1);

  // The events.
  connect(ConnectEasySettingButton, &QPushButton::clicked, this,
          [this] { ConnectEasySettingButtonClick(ConnectEasySettingButton); });
  // The grid passes the row before the column here, unlike in the other callbacks below. The
  // heading row and the depth range column are not open to editing.
  ConnectCoreList->OnIsFixedCell = [](QObject*, int row, int col, bool& fixed) { fixed = row == 0 || col == 1; };
  // The brightness needs the editor that takes a minus sign, as its range is -100 to 100; the
  // heading height takes no negative number. ConnectCoreListCellValidate checks both ranges.
  ConnectCoreList->OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) {
    editor = col == 0 ? edCheckBox : col == 2 ? edPositiveNumeric : col == 3 ? edNumeric : edNone;
  };
  ConnectCoreList->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
    isFloat = col == 2 || col == 3;
    if (isFloat) format = u"0"_s;
  };
  ConnectCoreList->OnCheckBoxClick = [this](QObject*, int col, int row, bool state) {
    ConnectCoreListCheckBoxClick(col, row, state);
  };
  ConnectCoreList->OnCellValidate = [this](QObject*, int col, int row, QString& value, bool& valid) {
    ConnectCoreListCellValidate(col, row, value, valid);
  };
  ConnectCoreList->OnDblClickCell = [this](QObject*, int col, int row) { ConnectCoreListDblClickCell(col, row); };
  ConnectCoreList->OnDrawCell = [this](QObject*, int col, int row, const QRect& rect, bool, bool, bool,
                                       QPainter& painter) { ConnectCoreListDrawCell(col, row, rect, &painter); };
  // valueChanged also fires when code moves the slider. RedrawConnectPage and PageNumEditExit
  // depend on that to get the new page drawn.
  connect(PageTrackBar, &QSlider::valueChanged, this, [this](int) { PageTrackBarChange(); });
  connect(PageNumEdit, &QLineEdit::editingFinished, this, [this] { PageNumEditExit(); });
  // clicked comes from the user and not from setChecked, so ResetConnectControls and
  // ShowConnectSettings can set these buttons without their handlers writing back into
  // CoreImageList. With toggled, resetting the controls would overwrite the document's settings.
  connect(PaperA4Radio, &QRadioButton::clicked, this, [this] { PaperSizeRadioGroupClick(); });
  connect(PaperA3Radio, &QRadioButton::clicked, this, [this] { PaperSizeRadioGroupClick(); });
  connect(AutoWidthRadio, &QRadioButton::clicked, this, [this] { AutoWidthRadioClick(); });
  connect(SelectedWidthRadio, &QRadioButton::clicked, this, [this] { SelectedWidthRadioClick(); });
  connect(CoreBoxWidthEdit, &QLineEdit::editingFinished, this, [this] { CoreBoxWidthEditExit(); });
  connect(ShowDepthTabCheck, &QCheckBox::clicked, this, [this] { ShowDepthTabCheckClick(); });
  connect(ConnectImageFitButton, &QToolButton::clicked, this, [this] { ConnectImageFitButtonClick(); });
  new TConnectEventHook(ConnectViewBox, [this](QEvent* event) {
    if (event->type() == QEvent::Resize) ConnectViewBoxResize(ConnectViewBox);
    return false;
  });
  // The wheel event arrives at the viewport, not at the scroll area itself. With Ctrl it zooms and
  // ends here; otherwise handled stays false and the view scrolls as usual.
  new TConnectEventHook(ConnectViewBox->viewport(), [this](QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    bool handled = false;
    if (wheel->angleDelta().y() > 0) ConnectViewBoxMouseWheelUp(wheel->modifiers(), handled);
    else if (wheel->angleDelta().y() < 0) ConnectViewBoxMouseWheelDown(wheel->modifiers(), handled);
    return handled;
  });
  connect(JobPage, &QTabWidget::currentChanged, this, [this](int) {
    if (JobPage->currentWidget() == ConnectTab) ConnectTabShow();
  });
}

// ---- the page's steps the window calls ----

void TCoreImageManagerMainForm::ResetConnectControls() {
  // Puts the controls back and leaves CoreImageList as it is, so a caller has to bring in the
  // model's values or reset them itself. One row stays under the heading even without boxes: with
  // one fixed row, 0 boxes give 2 rows and 12 boxes give 13.
  const int count = static_cast<int>(CoreImageList.Boxes.size());
  ConnectCoreList->SetRowCount(ConnectCoreList->FixedRows() + std::max(1, count));
  ConnectCoreList->ClearNormalCells();
  for (int row = ConnectCoreList->FixedRows(); row < ConnectCoreList->RowCount(); ++row)
    ConnectCoreList->AddCheckBox(0, row, false);
  PaperA4Radio->setChecked(true);
  AutoWidthRadio->setChecked(true);
  CoreBoxWidthEdit->setEnabled(false);
  ShowDepthTabCheck->setChecked(false);
}

// Setting the controls runs no click handler, so the model's fields are reset here as well. The
// boxes and their page starts stay as they are.
void TCoreImageManagerMainForm::ResetConnectTab() {
  ResetConnectControls();
  // A new document's settings: A4, the automatic width, no depths.
  CoreImageList.PaperWidth = 1;
  // kNoValueInt stands for the automatic width; the preview and the print then draw a box 140 mm
  // wide.
  CoreImageList.ReferenceWidth = kNoValueInt;
  CoreImageList.ShowDepthTab = false;
}

// Carries the settings from the model to the controls, the opposite way to the click handlers. In
// automatic mode the disabled edit shows 140, the width drawn in that case.
void TCoreImageManagerMainForm::ShowConnectSettings() {
  const bool automatic = IsNoValueInt(CoreImageList.ReferenceWidth);
  // Qt does not let setChecked(false) clear the checked button of an exclusive group. The switch
  // is made by whichever of these two lines turns its button on, so both are needed.
  AutoWidthRadio->setChecked(automatic);
  SelectedWidthRadio->setChecked(!automatic);
  CoreBoxWidthEdit->setEnabled(!automatic);
  CoreBoxWidthEdit->setText(automatic ? u"140"_s : QString::number(CoreImageList.ReferenceWidth));
  (CoreImageList.PaperWidth == 2 ? PaperA3Radio : PaperA4Radio)->setChecked(true);
  ShowDepthTabCheck->setChecked(CoreImageList.ShowDepthTab);
}

// ---- pages ----

std::int32_t TCoreImageManagerMainForm::FindConnectPageTop(std::int32_t page) const {
  // Pages count from 1 and the result is an index into Boxes. With page starts at boxes 0, 3 and
  // 7, page 2 gives 3, while page 4 gives -1, as does page 0.
  std::int32_t seen = 0;
  for (size_t i = 0; i < CoreImageList.Boxes.size(); ++i)
    if (CoreImageList.Boxes[i].ConnectTop && ++seen == page) return static_cast<std::int32_t>(i);
  return -1;
}

// This is also the highest page FindConnectPageTop can find. It is 0 while no box starts a page;
// boxes before the first start are not counted as a page.
std::int32_t TCoreImageManagerMainForm::ConnectPageCount() const {
  std::int32_t count = 0;
  for (const TCoreImageDepthData& box : CoreImageList.Boxes) count += box.ConnectTop ? 1 : 0;
  return count;
}

// Walks the boxes once, which need to be in depth order, and puts as many on a page as fit into
// the given metres. Page starts set by hand are overwritten.
void TCoreImageManagerMainForm::SetEasyPageStarts(std::int32_t meters) {
  std::vector<TCoreImageDepthData>& boxes = CoreImageList.Boxes;
  if (boxes.empty()) return;
  // Starting from the first box's own upper depth makes that box a page start as soon as its lower
  // depth lies deeper.
  TDepth limit = boxes.front().UpperDepth;
  for (TCoreImageDepthData& box : boxes) {
    // A box reaching below the limit opens a page, and the limit moves to its upper depth plus the
    // metres. For boxes 0-5, 5-10 and 10-15 m with 10 m a page: the first starts a page with limit
    // 10, the second ends at 10 and stays on it, and the third reaches 15 and starts the next
    // page.
    box.ConnectTop = limit < box.Depth;
    if (box.ConnectTop) limit = AddDepthMeters(box.UpperDepth, meters);
  }
}

// Refills the list from the model whenever the tab is opened: controls cleared, settings shown,
// page starts asked for if needed, then cells filled and the page drawn. It also writes to the
// model, as boxes without a chosen photograph get one here.
void TCoreImageManagerMainForm::ConnectTabShow() {
  ResetConnectControls();
  ShowConnectSettings();
  std::vector<TCoreImageDepthData>& boxes = CoreImageList.Boxes;
  // Without a start for the slider's page there is nothing to draw, so the metres per page are
  // asked for first. The call passes no sender and so draws nothing; the drawing follows at the
  // end.
  if (boxes.empty() || FindConnectPageTop(PageTrackBar->value()) < 0) ConnectEasySettingButtonClick();
  int photoCols = 0;
  for (const TCoreImageDepthData& box : boxes) photoCols = std::max<int>(photoCols, static_cast<int>(box.Images.size()));
  // Columns are added and not taken away: a box with 3 photographs needs 5 + 3 = 8 columns, and a
  // later document with fewer leaves the extra ones empty.
  if (kFirstPhotoCol + photoCols > ConnectCoreList->ColCount()) {
    const int before = ConnectCoreList->ColCount();
    ConnectCoreList->SetColCount(kFirstPhotoCol + photoCols);
    for (int col = before; col < ConnectCoreList->ColCount(); ++col) ConnectCoreList->SetColWidth(col, 40);
  }
  const int fixed = ConnectCoreList->FixedRows();
  for (size_t i = 0; i < boxes.size(); ++i) {
    TCoreImageDepthData& box = boxes[i];
    // A box without photographs keeps a blank row. Rows still match box indexes one to one, which
    // the list's handlers need to find the box.
    if (box.Images.empty()) continue;
    const int row = fixed + static_cast<int>(i);
    ConnectCoreList->SetCheckBoxState(0, row, box.ConnectTop);
    ConnectCoreList->SetCells(1, row, GetDepthRangeText(box));
    int firstRanged = -1, lastAdoptedRanged = -1;
    for (size_t k = 0; k < box.Images.size(); ++k) {
      const TCoreImageData& photo = box.Images[k];
      const int col = kFirstPhotoCol + static_cast<int>(k);
      // A photograph without a box range cannot be put on a page and is marked with a cross
      // instead of a thumbnail.
      if (!photo.BoxRangeSet) {
        ConnectCoreList->SetCells(col, row, u"×"_s);
        continue;
      }
      if (firstRanged < 0) firstRanged = static_cast<int>(k);
      ConnectCoreList->SetCells(col, row, u" "_s);
      if (photo.Attribute == ciaAdopted) {
        // With several adopted photographs the last one supplies the heading height, while the
        // first one becomes the photograph drawn, because ConnectImageNumber is filled just once.
        lastAdoptedRanged = static_cast<int>(k);
        ConnectCoreList->SetCells(4, row, u" "_s);
        // The adopted photograph is drawn in column 4, and "<" in its own column points there. The
        // draw and double-click handlers test for exactly this text, so change it in all three
        // places.
        ConnectCoreList->SetCells(col, row, u"<"_s);
        if (IsNoValueInt(box.ConnectImageNumber)) box.ConnectImageNumber = static_cast<std::int32_t>(k);
      }
    }
    // With no adopted photograph that has a range, the first one with a range is used. A choice
    // already stored in the box wins over both.
    if (IsNoValueInt(box.ConnectImageNumber) && firstRanged >= 0) box.ConnectImageNumber = firstRanged;
    const int headingPhoto = lastAdoptedRanged >= 0 ? lastAdoptedRanged : firstRanged;
    if (!IsNoValueInt(box.HeadingHeight)) {
      ConnectCoreList->SetCells(2, row, QString::number(box.HeadingHeight));
    } else if (headingPhoto >= 0) {
      const TCoreImageData& photo = box.Images[static_cast<size_t>(headingPhoto)];
      // A height worked out from the box range is shown but not stored: BoxRange[1] = 30 and
      // BoxRange[3] = 230 show 200, and HeadingHeight keeps no value until the user enters one.
      ConnectCoreList->SetCells(2, row, QString::number(photo.BoxRange[3] - photo.BoxRange[1]));
    }
    const std::int32_t used = box.ConnectImageNumber;
    // ConnectImageNumber can hold no value or -1, so it is tested against the list before it
    // serves as an index.
    const bool hasUsed = used >= 0 && used < static_cast<std::int32_t>(box.Images.size());
    ConnectCoreList->SetCells(3, row, hasUsed ? QString::number(box.Images[static_cast<size_t>(used)].Brightness) : u"0"_s);
  }
  ShowConnectSettings();
  RedrawConnectPage();
}

// Any answer other than a whole number from 1 up leaves the present page starts untouched.
void TCoreImageManagerMainForm::ConnectEasySettingButtonClick(QObject* sender) {
  const QString answer = ZrInputBox(u"1ページあたりに表示する最大m数を入力してください"_s,
                                    u"1ページあたりに表示する最大m数"_s, QString(), this);
  std::int32_t meters = 0;
  if (!ReadWholeNumber(answer, meters)) {
    ShowPlatformMessage(u"入力値は数字でありません"_s);
    return;
  }
  if (meters <= 0) {
    ShowPlatformMessage(u"1m以上を設定してください"_s);
    return;
  }
  SetEasyPageStarts(meters);
  const int fixed = ConnectCoreList->FixedRows();
  for (size_t i = 0; i < CoreImageList.Boxes.size(); ++i)
    ConnectCoreList->SetCheckBoxState(0, fixed + static_cast<int>(i), CoreImageList.Boxes[i].ConnectTop);
  // ConnectTabShow calls without a sender and draws by itself once its list is filled; a redraw
  // here would be done twice.
  if (sender) RedrawConnectPage();
}

// Draws the slider's page into ConnectPageBitmap and shows it. It may move the slider, which calls
// it again through PageTrackBarChange before the outer call goes on.
void TCoreImageManagerMainForm::RedrawConnectPage() {
  const int p = PageTrackBar->value();
  const std::int32_t count = ConnectPageCount();
  const std::int32_t first = FindConnectPageTop(p);
  const int before = PageTrackBar->value();
  if (count >= 1) {
    // The slider's range follows the number of page starts, which changes with the ticks in the
    // list. With the slider at 5 and 3 pages left, the slider drops to 3 and that page is drawn by
    // the nested call.
    if (PageTrackBar->maximum() != count) PageTrackBar->setMaximum(count);  // a position above follows
    if (PageTrackBar->value() > PageTrackBar->maximum()) PageTrackBar->setValue(PageTrackBar->maximum());
  }
  if (first < 0) {
    // first was looked up for the old position, so in that example it is -1 and the slider ends on
    // page 1. At 1 already, nothing is set, which ends the chain of nested calls.
    if (PageTrackBar->value() != 1) PageTrackBar->setValue(1);  // which draws page 1
    return;
  }
  // The bitmap is reused from page to page. A change of paper therefore has to call
  // CreateConnectPageBitmap itself, as PaperSizeRadioGroupClick does.
  if (ConnectPageBitmap.GetBitmap()) ConnectPageBitmap.ResetGdipObjects();
  else CreateConnectPageBitmap();
  if (PageTrackBar->value() != before) PageNumEdit->setText(QString::number(PageTrackBar->value()));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TSharedBitmap bitmap = ConnectPageBitmap.GetBitmap();
  if (bitmap && !bitmap->isNull()) {
    // The block ends the painter before the cached image is dropped and the bitmap is scaled for
    // the view.
    QPainter canvas(bitmap.get());
    canvas.fillRect(QRect(0, 0, bitmap->width(), bitmap->height()), Qt::white);
    // W and C are in hundredths of a millimetre, so 140 mm is 14000. C is the line the box column
    // is centred on.
    const std::int32_t W = IsNoValueInt(CoreImageList.ReferenceWidth) ? 14000 : CoreImageList.ReferenceWidth * 100;
    const std::int32_t C = CoreImageList.PaperWidth == 2 ? 14850 : 11000;
    TCoreImageRect rect;
    // The page bitmap has one pixel per tenth of a millimetre, hence the 0.1. On A4 with automatic
    // width, left is 0.1 * (11000 - 7000) = 400 and right is 400 + 1400 = 1800.
    rect.left = Trunc(0.1 * (C - W / 2));
    rect.right = rect.left + Trunc(0.1 * W);
    rect.top = 160;
    rect.bottom = 2160;
    ConnectImageBuilder.DrawPage(&canvas, first, 0.1 * W, rect);
  }
  ConnectPageBitmap.ResetGdipObjects();  // the picture changed under its cached image
  ConnectViewBoxResize();
  QApplication::restoreOverrideCursor();
}

// Besides making the bitmap, this sets PrinterDotsX and PrinterDotsY, which the print job computes
// its rectangle from. It has to run again after the printer or its paper has changed.
void TCoreImageManagerMainForm::CreateConnectPageBitmap() {
  TPrinterPageInfo info;
  GetPrinterPageInfo(info);
  PrinterDotsX = info.DotsX;
  PrinterDotsY = info.DotsY;
  // PrinterDotsX counts dots per hundredth of a millimetre, so this gives the page width in
  // tenths. With 0.2 dots and a PageWidth of 4200 it is 4200 * 0.1 / 0.2 = 2100 pixels for 210 mm.
  const int width = PrinterDotsX > 0 ? Trunc(info.DeviceMode.PageWidth * 0.1 / PrinterDotsX) : 0;
  const int height = PrinterDotsY > 0 ? Trunc(info.DeviceMode.PageHeight * 0.1 / PrinterDotsY) : 0;
  ConnectPageBitmap.ResetGdipObjects();
  // Without usable printer data both sizes are 0; at least one pixel each way keeps the image from
  // being a null one.
  ConnectPageBitmap.SetBitmap(std::make_shared<TBitmap>(std::max(1, width), std::max(1, height), QImage::Format_RGB888));
}

// The saving and the message about a page left out both take the name from here, so the user reads
// the same file name either way.
QString TCoreImageManagerMainForm::ConnectPagePath(const QString& basePath, const TDepth& upper, const TDepth& lower) {
  return basePath + DepthNameText(upper) + u'-' + DepthNameText(lower) + u".jpg"_s;
}

bool TCoreImageManagerMainForm::SaveConnectPageJpeg(const QString& basePath, const TDepth& upper, const TDepth& lower,
                                                    TVarenGdiBitmap& image, QString* written, QString* reason) {
  const QString path = ConnectPagePath(basePath, upper, lower);
  // Set before the save is tried, so the caller can name the file when it fails.
  if (written) *written = path;
  return SaveGdiBitmapAsJpeg(path, image, -1, reason);
}

// ---- the list ----

void TCoreImageManagerMainForm::ConnectCoreListCheckBoxClick(int, int row, bool state) {
  // A click in the heading gives a negative index, and the blank row kept without boxes gives one
  // past the end; both are ignored.
  const int index = row - ConnectCoreList->FixedRows();
  if (index < 0 || index >= static_cast<int>(CoreImageList.Boxes.size())) return;
  CoreImageList.Boxes[static_cast<size_t>(index)].ConnectTop = state;
  RedrawConnectPage();
}

void TCoreImageManagerMainForm::ConnectCoreListCellValidate(int col, int row, QString& value, bool& valid) {
  const int index = row - ConnectCoreList->FixedRows();
  if (index < 0 || index >= static_cast<int>(CoreImageList.Boxes.size()) || (col != 2 && col != 3)) return;
  TCoreImageDepthData& box = CoreImageList.Boxes[static_cast<size_t>(index)];
  std::int32_t number = 0;
  // valid is touched just to refuse a value: a heading height below 0, a brightness outside -100
  // to 100, or no whole number.
  if (!ReadWholeNumber(value, number) || (col == 2 && number < 0) || (col == 3 && (number < -100 || number > 100))) {
    valid = false;
    return;
  }
  // The cell gets the number as it was read, so "+5" becomes "5" and "007" becomes "7".
  value = QString::number(number);
  if (col == 2) {
    box.HeadingHeight = number;
  } else if (box.ConnectImageNumber >= 0 && box.ConnectImageNumber < static_cast<std::int32_t>(box.Images.size())) {
    // Brightness belongs to the photograph and not to the box, so it goes to the photograph the
    // box shows at present and stays with it when another is chosen.
    box.Images[static_cast<size_t>(box.ConnectImageNumber)].Brightness = number;
  }
  RedrawConnectPage();
}

// Chooses the photograph a box shows on its page: column 4 takes the adopted one, a later column
// its own photograph. A "<" cell does nothing, as its photograph is chosen through column 4.
void TCoreImageManagerMainForm::ConnectCoreListDblClickCell(int col, int row) {
  const int index = row - ConnectCoreList->FixedRows();
  if (col < 4 || index < 0 || index >= static_cast<int>(CoreImageList.Boxes.size())) return;
  if (ConnectCoreList->Cells(col, row) == u"<"_s) return;
  TCoreImageDepthData& box = CoreImageList.Boxes[static_cast<size_t>(index)];
  std::int32_t choice = -1;
  if (col == 4) {
    choice = box.FindAdoptedImage();
  } else {
    const int k = col - kFirstPhotoCol;
    if (k >= static_cast<int>(box.Images.size())) return;
    // A photograph without a box range gives -1, which leaves the box with no chosen photograph.
    choice = box.Images[static_cast<size_t>(k)].BoxRangeSet ? k : -1;
  }
  if (choice == box.ConnectImageNumber) return;
  box.ConnectImageNumber = choice;
  ConnectCoreList->viewport()->update();
}

// Returning before the fill leaves the cell to the grid's own drawing, which is how the "<" marks
// and the cells past a box's last photograph appear.
void TCoreImageManagerMainForm::ConnectCoreListDrawCell(int col, int row, const QRect& rect, QPainter* canvas) {
  const int index = row - ConnectCoreList->FixedRows();
  if (col < 4 || index < 0 || index >= static_cast<int>(CoreImageList.Boxes.size())) return;
  if (ConnectCoreList->Cells(col, row) == u"<"_s) return;
  TCoreImageDepthData& box = CoreImageList.Boxes[static_cast<size_t>(index)];
  TCoreImageData* photo = nullptr;
  std::int32_t number = -1;
  if (col == 4) {
    number = box.FindAdoptedImage();
    if (number >= 0) photo = &box.Images[static_cast<size_t>(number)];
  } else {
    number = col - kFirstPhotoCol;
    if (number >= static_cast<int>(box.Images.size())) return;  // left to the grid
    if (box.Images[static_cast<size_t>(number)].BoxRangeSet) photo = &box.Images[static_cast<size_t>(number)];
  }
  // When the adopted photograph is the chosen one it is highlighted in column 4, since its own
  // column shows "<" and is not drawn here.
  const bool used = number >= 0 && number == box.ConnectImageNumber;
  canvas->fillRect(rect, used ? ZrColorToQColor(clSkyBlue) : QColor(Qt::white));
  if (!photo) return;
  // Each thumbnail with its own photograph's correction, none left installed after it.
  const TCoreImageBrightness brightness(photo->Brightness);
  // The 5 pixels left free on each side keep the background visible as a frame, and its colour
  // tells which photograph is used.
  DrawThumbnail(canvas, photo->Image, rect.adjusted(5, 5, -5, -5));
}

// ---- settings ----

void TCoreImageManagerMainForm::PaperSizeRadioGroupClick() {
  const bool a3 = PaperA3Radio->isChecked();
  CoreImageList.PaperWidth = a3 ? 2 : 1;
  // The order matters: the paper is set on the printer first, the bitmap then takes its size from
  // the printer's page data, and the page is drawn into the new bitmap last.
  SetPrinterPaperSize(a3 ? kPaperA3 : kPaperA4);
  CreateConnectPageBitmap();
  RedrawConnectPage();
}

void TCoreImageManagerMainForm::AutoWidthRadioClick() {
  // The text of the width edit is kept, so going back to the chosen width picks up the number
  // entered before.
  CoreImageList.ReferenceWidth = kNoValueInt;
  CoreBoxWidthEdit->setEnabled(false);
  RedrawConnectPage();
}

void TCoreImageManagerMainForm::SelectedWidthRadioClick() {
  CoreBoxWidthEdit->setEnabled(true);
  std::int32_t width = 0;
  // A width below 1 mm counts as no number.
  if (!ReadWholeNumber(CoreBoxWidthEdit->text(), width) || width < 1) {
    CoreBoxWidthEdit->setText(u"140"_s);
    width = 140;
  }
  CoreImageList.ReferenceWidth = width;
  RedrawConnectPage();
}

void TCoreImageManagerMainForm::CoreBoxWidthEditExit() {
  std::int32_t width = 0;
  // Text that gives no width of at least 1 mm puts 140 back in the edit and stores the automatic
  // width, which the preview and the print draw at 140 mm too.
  if (ReadWholeNumber(CoreBoxWidthEdit->text(), width) && width >= 1) {
    CoreImageList.ReferenceWidth = width;
    CoreBoxWidthEdit->setText(QString::number(width));
  } else {
    CoreBoxWidthEdit->setText(u"140"_s);
    CoreImageList.ReferenceWidth = kNoValueInt;
  }
  RedrawConnectPage();
}

void TCoreImageManagerMainForm::ShowDepthTabCheckClick() {
  CoreImageList.ShowDepthTab = ShowDepthTabCheck->isChecked();
  RedrawConnectPage();
}

// ---- page navigation and the view ----

void TCoreImageManagerMainForm::PageTrackBarChange() {
  PageNumEdit->setText(QString::number(PageTrackBar->value()));
  RedrawConnectPage();
}

void TCoreImageManagerMainForm::PageNumEditExit() {
  std::int32_t page = 0;
  // The slider holds the valid page, so a refused entry is replaced by its position.
  const QString previous = QString::number(PageTrackBar->value());
  if (!ReadWholeNumber(PageNumEdit->text(), page)) {
    ShowPlatformMessage(u"値が数値ではありません"_s);
    PageNumEdit->setText(previous);
    return;
  }
  if (page < 1 || page > PageTrackBar->maximum()) {
    ShowPlatformMessage(u"値がページの範囲ではありません"_s);
    PageNumEdit->setText(previous);
    return;
  }
  // Setting the slider to the value it has emits no signal, so the same page has to be redrawn
  // directly.
  if (page != PageTrackBar->value()) PageTrackBar->setValue(page);  // which redraws
  else RedrawConnectPage();
}

// A sender is passed by the view's own events and buttons, which are ignored while another tab is
// in front. RedrawConnectPage passes none and gets the picture updated in either case.
void TCoreImageManagerMainForm::ConnectViewBoxResize(QObject* sender) {
  if (sender && JobPage->currentWidget() != ConnectTab) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!ConnectPageBitmap.GetBitmap()) CreateConnectPageBitmap();
  if (ConnectImageFitButton->isChecked()) {
    // ShowImageScaled lets the sheet grow but not shrink, so the fit mode brings it back to the
    // view's size, and no scroll range is left over.
    if (QWidget* sheet = ConnectViewBox->widget()) sheet->resize(ConnectViewBox->viewport()->size());
    double scale = 0;
    // The fit scale is remembered as the zoom, so switching the fit off keeps the picture's size
    // and the wheel steps go on from there.
    if (ShowImageFit(ConnectViewImage, ConnectPageBitmap, ConnectViewBox, scale)) ConnectZoom = scale;
  } else {
    ShowImageScaled(ConnectViewImage, ConnectPageBitmap, ConnectViewBox, ConnectZoom);
  }
  QApplication::restoreOverrideCursor();
}

// From a zoom of 0.42 the step goes down to 0.35, and at 0.05 it stays. While the fit button is
// down, showing the page sets the fit scale again, so the steps take effect with the button up.
void TCoreImageManagerMainForm::ConnectViewBoxMouseWheelDown(Qt::KeyboardModifiers shift, bool& handled) {
  if (!(shift & Qt::ControlModifier)) return;
  ZoomOutScale(ConnectZoom);
  ConnectViewBoxResize(ConnectViewBox);
  handled = true;
}

void TCoreImageManagerMainForm::ConnectViewBoxMouseWheelUp(Qt::KeyboardModifiers shift, bool& handled) {
  if (!(shift & Qt::ControlModifier)) return;
  ZoomInScale(ConnectZoom);
  ConnectViewBoxResize(ConnectViewBox);
  handled = true;
}

void TCoreImageManagerMainForm::ConnectImageFitButtonClick() { ConnectViewBoxResize(ConnectImageFitButton); }

// ---- printing ----

void TCoreImageManagerMainForm::mfPrintConnectImageClick() {
  // The steps run from the checks through the page range and the PDF name to the job record and
  // the painter; the progress dialog's timer then draws a page per tick. Declining a question
  // returns before the job or the device is touched.
  if (CoreImageList.Boxes.empty()) {
    ShowPlatformMessage(u"写真がありません"_s);
    return;
  }
  const std::int32_t count = ConnectPageCount();
  if (FindConnectPageTop(PageTrackBar->value()) < 0) {
    ShowPlatformMessage(u"連結写真の設定がなされていません"_s);
    return;
  }
  int from = 1, to = count;
  TLogViewerPrinter& printer = LogViewerPrinter();
  if (ConnectPrintDialogHook) {
    if (!ConnectPrintDialogHook(from, to, count)) return;
  } else if (!printer.HasPrinter()) {
    // Without a printer the pages go to the PDF file asked next, its one question: the page
    // range is asked alone, not by Qt's print dialog, which would ask for a file of its own.
    if (!RunConnectPageRangeDialog(from, to, count, this)) return;
  } else {
    QPrintDialog dialog(ZrPrinter(), this);
    dialog.setMinMax(1, count);
    dialog.setFromTo(1, count);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() != QDialog::Accepted) return;
    // A dialog that reports no from page leaves the range at all pages, as set above.
    if (dialog.fromPage() > 0) {
      from = dialog.fromPage();
      to = dialog.toPage();
    }
  }
  // from is fixed first because it is the lower bound for to: with 5 pages, a range of 4 to 2
  // becomes 4 to 4. count is at least 1 here, since a page start was found above, so the bounds
  // are in order.
  from = std::clamp(from, 1, count);
  to = std::clamp(to, from, count);
  printer.SetTitle(u"連結写真"_s);
  if (!printer.HasPrinter() && !AskPdfFile(SettingData.CurrentFileName.isEmpty() ? u"連結写真"_s
                                                                                  : SettingData.CurrentFileName))
    return;
  // A fresh record, so that the finished mark of an earlier print does not end this one at its
  // first tick.
  ConnectPrintJob = TConnectPrintJob();
  ConnectPrintJob.From = from;
  ConnectPrintJob.To = to;
  ConnectPrintJob.Position = from;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Called for PrinterDotsX and PrinterDotsY, which the rectangle below needs and which the print
  // dialog may have changed.
  CreateConnectPageBitmap();
  const std::int32_t W = IsNoValueInt(CoreImageList.ReferenceWidth) ? 14000 : CoreImageList.ReferenceWidth * 100;
  const std::int32_t C = CoreImageList.PaperWidth == 2 ? 14850 : 11000;
  ConnectPrintJob.BoxWidth = W;
  // The same layout as in RedrawConnectPage, in printer dots: with 0.2 dots per hundredth of a
  // millimetre, A4 and automatic width, left is 0.2 * 4000 = 800 and right is 800 + 2800 = 3600.
  ConnectPrintJob.Rect.left = Trunc(PrinterDotsX * (C - W / 2));
  ConnectPrintJob.Rect.top = Trunc(PrinterDotsY * 1600);
  ConnectPrintJob.Rect.right = ConnectPrintJob.Rect.left + Trunc(PrinterDotsX * W);
  ConnectPrintJob.Rect.bottom = ConnectPrintJob.Rect.top + 2000;
  // Without a printer the pages go into a private file that takes the PDF file's name only when
  // whole; the old file stays otherwise.
  QPrinter* device = ZrPrinter();
  const bool toPdf = device->outputFormat() == QPrinter::PdfFormat;
  TZrPdfPrintFile pdf;
  if (toPdf) {
    if (device->outputFileName().isEmpty() || !pdf.Begin(device->outputFileName())) {
      QApplication::restoreOverrideCursor();
      ShowPlatformMessage(pdf.FailureText(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
      return;
    }
    // From here on the device writes to the private file, so each way out has to give it the
    // target name back, or the next print would start from the private name.
    device->setOutputFileName(pdf.PrintName());
  }
  QPainter painter;
  const bool started = painter.begin(device);
  QApplication::restoreOverrideCursor();
  if (!started) {
    if (toPdf) device->setOutputFileName(pdf.Target());
    ShowPlatformMessage(u"印刷を開始できませんでした"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return;
  }
  // The painter is a local of this method; the timer's steps reach it through this pointer, which
  // is cleared before the painter ends.
  FConnectPrintPainter = &painter;

  QProgressDialog dialog(u"印刷の準備をしています"_s, u"キャンセル"_s, from, to, this);
  dialog.setWindowTitle(u"連結写真の印刷"_s);
  dialog.setValue(from);
  // The value is set to the last page before that page is drawn. With automatic closing or
  // resetting, the dialog would disappear at that moment and the last page would be lost.
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setMinimumDuration(0);
  ConnectPrintTaskDialog = &dialog;
  QTimer timer;
  connect(&timer, &QTimer::timeout, this, [this] { ConnectPrintTaskDialogTimer(); });
  if (ConnectPrintTaskHook) {
    ConnectPrintTaskHook(dialog);
  } else {
    // Drawing from a timer inside the dialog's event loop lets the cancel button be handled
    // between two pages.
    timer.start(10);
    dialog.exec();
    timer.stop();
  }
  // Both pointers lead to locals of this method. With the dialog's pointer cleared, a late tick
  // returns at once.
  ConnectPrintTaskDialog = nullptr;
  FConnectPrintPainter = nullptr;
  // The abort has to come before the painter's end, which would otherwise complete the document of
  // a cancelled print.
  if (!ConnectPrintJob.Finished) device->abort();
  const bool ended = painter.end();
  if (!toPdf) return;
  device->setOutputFileName(pdf.Target());
  // A cancelled print saves nothing.
  if (!ConnectPrintJob.Finished) return;
  // Finish is not reached when the painter failed to end, so incomplete output does not take the
  // PDF file's name.
  if (!ended || !pdf.Finish())
    ShowPlatformMessage(pdf.FailureText(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
}

// One tick does one step. For pages 2 to 3, the first tick draws page 2 and moves on, the second
// draws page 3 and marks the job finished, and the third shows the closing text.
void TCoreImageManagerMainForm::ConnectPrintTaskDialogTimer() {
  QProgressDialog* dialog = ConnectPrintTaskDialog;
  // PageInProgress keeps a tick that comes in while a page is being drawn from starting another
  // one on the same painter.
  if (!dialog || ConnectPrintJob.PageInProgress) return;
  if (ConnectPrintJob.Finished) {
    dialog->setLabelText(u"印刷完了"_s);
    // The closing text stays readable for half a second. With the dialog as context, Qt drops the
    // call if the dialog is gone by then.
    QTimer::singleShot(500, dialog, &QDialog::accept);
    return;
  }
  const int position = ConnectPrintJob.Position;
  dialog->setLabelText(QString::number(position) + u"ページを印刷中"_s);
  ConnectPrintJob.PageInProgress = true;
  const std::int32_t first = FindConnectPageTop(position);
  if (first >= 0 && FConnectPrintPainter) {
    TCoreImageRect rect = ConnectPrintJob.Rect;
    // The page builder is shared with the preview and the export, so its drawing mode is switched
    // for this page and put back afterwards.
    const bool dib = ConnectImageBuilder.paintAsDib;
    ConnectImageBuilder.paintAsDib = true;
    ConnectImageBuilder.DrawPage(FConnectPrintPainter, first, PrinterDotsY * ConnectPrintJob.BoxWidth, rect);
    ConnectImageBuilder.paintAsDib = dib;
  }
  ConnectPrintJob.PageInProgress = false;
  if (position < ConnectPrintJob.To) {
    // A new page is begun just when another one follows, so the document does not end with an
    // empty sheet.
    ZrPrinter()->newPage();
    ConnectPrintJob.Position = position + 1;
    dialog->setValue(ConnectPrintJob.Position);
  } else {
    ConnectPrintJob.Finished = true;
  }
}

// ---- export ----

void TCoreImageManagerMainForm::mfeSaveConnectPhotoClick() {
  std::vector<double> scales;
  std::int32_t meanWidth = kNoValueInt;
  // The mean width is offered as the default for the pixel width asked below, and the scales give
  // the height of each picture.
  ConnectImageBuilder.CalcPageScales(scales, meanWidth);
  if (IsNoValueInt(meanWidth)) return;  // no page with a box to draw
  const QString current = SettingData.CurrentFileName;
  QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
  if (!ZrBrowseForFolder(this, u"書き込みフォルダーを選択してください"_s, folder)) return;
  if (!QFileInfo(folder).isDir()) return;
  const QString prefix = ZrInputBox(u"ファイル名先頭の設定"_s, u"孔番を入力してください"_s, QString(), this);
  const QString answer =
      ZrInputBox(u"コア箱の幅"_s, u"コア箱の幅をピクセルで入力してください"_s, QString::number(meanWidth), this);
  std::int32_t I = 0;
  if (!ReadWholeNumber(answer, I) || I < 1) {
    ShowPlatformMessage(answer.trimmed() + u"は数値でありません"_s);
    return;
  }
  const QString base = QDir(folder).filePath(prefix + u'_');
  const bool depths = CoreImageList.ShowDepthTab;
  // With depths shown, 200 pixels are kept free on both sides: a box width of 1000 gives a picture
  // of 1400 with the boxes from 200 to 1200.
  const int margin = depths ? 200 : 0;
  const int imageWidth = depths ? I + 400 : I;
  // The scales hold one entry before the first page when boxes come before it.
  const std::int32_t pages = ConnectPageCount();
  // With 4 scales for 3 pages the offset is 1, and page 1 reads the second entry.
  const size_t offset = scales.size() > static_cast<size_t>(pages) ? scales.size() - static_cast<size_t>(pages) : 0;
  TVarenGdiBitmap image(std::make_unique<TBitmap>());
  QStringList failed;
  const std::vector<TCoreImageDepthData>& boxes = CoreImageList.Boxes;
  for (std::int32_t page = 1; page <= pages; ++page) {
    const std::int32_t first = FindConnectPageTop(page);
    const std::int32_t next = FindConnectPageTop(page + 1);
    // A page runs to the box before the next start, the last page to the last box. With starts at
    // 0 and 3 among 5 boxes, page 1 holds boxes 0 to 2 and page 2 boxes 3 to 4. The file name
    // takes its depths from these two ends.
    const std::int32_t last = next < 0 ? static_cast<std::int32_t>(boxes.size()) - 1 : next - 1;
    const size_t entry = offset + static_cast<size_t>(page - 1);
    const double scale = entry < scales.size() ? scales[entry] : 0.0;
    // The scale is the page's height in thousandths of the box width: 1500 at a width of 800
    // pixels gives 1200 rows.
    const int height = Trunc(I * scale / 1000);
    if (height <= 0) {
      // Nothing to draw (a first box whose photograph is not cut out): no picture of one row.
      failed << ConnectPagePath(base, boxes[static_cast<size_t>(first)].UpperDepth, boxes[static_cast<size_t>(last)].Depth) +
                    u"は描く写真がないため保存しませんでした"_s;
      continue;
    }
    image.ResetGdipObjects();
    image.SetBitmap(std::make_shared<TBitmap>(imageWidth, height, QImage::Format_RGB888));
    {
      // The painter has to end before the picture is saved, hence the inner block.
      QPainter canvas(image.GetBitmap().get());
      canvas.fillRect(QRect(0, 0, imageWidth, height), Qt::white);
      TCoreImageRect rect{margin, 0, I + margin, 2000};
      ConnectImageBuilder.DrawPage(&canvas, first, I, rect);
    }
    // Drops what was cached for the bitmap, so the save works from the pixels just drawn.
    image.ResetGdipObjects();
    QString path;
    QString reason;
    if (!SaveConnectPageJpeg(base, boxes[static_cast<size_t>(first)].UpperDepth, boxes[static_cast<size_t>(last)].Depth,
                             image, &path, &reason))
      failed << path + u"の保存に失敗しました\n"_s + reason + u": "_s + path;  // the reason and the file below
  }
  // Pages not written are named, after all the others were tried.
  if (!failed.isEmpty()) ShowPlatformMessage(failed.join(u'\n'));
}
