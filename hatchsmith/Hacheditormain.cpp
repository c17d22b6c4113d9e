/*
 * Shows a working set of hatches as a grid of thumbnails, one tab per code type, and runs the
 * commands that load, save, merge, edit and delete entries. Commands change WorkHachData first,
 * then rebuild the lists in WorkHachImages through RefreshAll or RefreshCurrentType, which sort
 * them, lay out the grid and update the title. CurrentHachImages points at the list on display.
 * The grid stores no content: a cell stands for list index row * columns + column, and drawing,
 * selecting and searching all rely on that mapping. FModified marks unsaved changes and makes
 * close, new and open ask before they go on.
 */
#include "Hacheditormain.h"

#include "Choosemergemethoddlg.h"
#include "Hacheditordata.h"
#include "Hacheditwin.h"
#include "Hachimages.h"
#include "Hachselector.h"
#include "ZrColor.h"
#include "ZrDrawGrid.h"
#include "ZrMessage.h"
#include "ZrMetafile.h"
#include "Zrerror.h"
#include "Zrexeca.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kClientWidth = 674;
// Height without the menu bar; the constructor adds the bar's size hint on top.
constexpr int kClientHeight = 586;
constexpr int kCellSize = 128;
constexpr TColor kSelectedCellColor = 0xFFC8C8;
constexpr TColor kCellColor = 0xDCDCDC;
constexpr TColor kEmptyCellColor = 0xFFFFFF;
// The key filter passes this one value for both Return and the keypad Enter, so SearchBoxKeyDown
// has a single key to test.
constexpr int kEnterKey = 13;

const QString kHachFilter = u"ハッチ設定ファイル(*.vbhach);;すべてのファイル(*.*)"_s;

// The static inside the function exists from the first call on. An empty hook tests as false, and
// that is how the dialogs decide to show a real window.
THachFileDialogHook& FileDialogHook() {
  static THachFileDialogHook hook;
  return hook;
}

// Returns the button code, and the callers read it differently: ConfirmDiscard goes on unless it
// is No, while loading the standard set requires Yes.
int Question(const QString& text) {
  return ShowPlatformMessage(text, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question);
}

void Inform(const QString& text) { ShowPlatformMessage(text, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information); }

// Rounds up so that a partly filled last row counts: 12 images in 5 columns give (12 + 4) / 5 = 3
// rows. An empty list still gives 1 row. The column count must not be 0.
int RowsFor(int count, int cols) { return std::max(1, (count + cols - 1) / cols); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// File dialogs

bool ExecuteOpenHachDialog(QWidget* owner, QString& fileName) {
  // With a hook set, no dialog is built. The folder argument is empty because opening has no
  // starting folder.
  if (FileDialogHook()) return FileDialogHook()(false, fileName, QString());
  QFileDialog dialog(owner);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(u"vbhach"_s);
  dialog.setNameFilter(kHachFilter);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = dialog.selectedFiles().constFirst();
  return true;
}

bool ExecuteSaveHachDialog(QWidget* owner, QString& fileName, const QString& initialDir) {
  if (FileDialogHook()) return FileDialogHook()(true, fileName, initialDir);
  QFileDialog dialog(owner);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(u"vbhach"_s);
  dialog.setNameFilter(kHachFilter);
  // The folder goes in before the name: mfSaveAsClick passes the two apart, and the bare name does
  // not say where it belongs.
  if (!initialDir.isEmpty()) dialog.setDirectory(initialDir);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = dialog.selectedFiles().constFirst();
  return true;
}

THachFileDialogHook SetHachFileDialogHook(THachFileDialogHook hook) {
  // The old hook is moved out before the new one goes in, so a caller can keep it and put it back
  // later.
  THachFileDialogHook previous = std::move(FileDialogHook());
  FileDialogHook() = std::move(hook);
  return previous;
}

// ---------------------------------------------------------------------------------------------
// Construction

THachEditorMainForm::THachEditorMainForm(const QStringList& parameters, QWidget* parent)
    : QMainWindow(parent), FParameters(parameters) {
  setObjectName(u"HachEditorMainForm"_s);
  setWindowTitle(u"ハッチエディター"_s);
  QFont face(u"IPAexGothic"_s);
  face.setPixelSize(13);
  setFont(face);
  // One buffer serves the drawing of all cells; ViewGridDrawCell repaints it for each thumbnail.
  FThumbnail = QImage(FThumbnailRect.size(), QImage::Format_RGB888);

  // The menus must exist before the resize below, which reads the menu bar's size hint.
  BuildMenus();
  BuildControls();
  resize(kClientWidth, kClientHeight + HachEditorMainMenu->sizeHint().height());
  // Until here resize events and tab changes are ignored, since FormResize and TypeTabChange need
  // the finished grid.
  FBuilding = false;
}

THachEditorMainForm::~THachEditorMainForm() {
  // The thumbnail lists outlive the window; the current one is chosen again by the next window.
  CurrentHachImages = nullptr;
}

void THachEditorMainForm::BuildMenus() {
  HachEditorMainMenu = new QMenuBar(this);
  setMenuBar(HachEditorMainMenu);
  // Creates an action, stores it in the member passed by reference and binds it to a handler
  // without parameters. The inner lambda copies the handler pointer because this helper is gone
  // once BuildMenus returns.
  auto item = [this](QMenu* menu, QAction*& action, const QString& caption, void (THachEditorMainForm::*handler)()) {
    action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };

  mFile = HachEditorMainMenu->addMenu(u"ファイル(&F)"_s);
  item(mFile, mfNew, u"新規作成(&N)"_s, &THachEditorMainForm::mfNewClick);
  item(mFile, mfOpen, u"開く(&O)..."_s, &THachEditorMainForm::mfOpenClick);
  item(mFile, mfSave, u"上書き保存(&S)"_s, &THachEditorMainForm::mfSaveClick);
  item(mFile, mfSaveAs, u"名前を付けて保存(&A)..."_s, &THachEditorMainForm::mfSaveAsClick);
  mFile->addSeparator();
  item(mFile, mfMerge, u"別のハッチセットの取り込み(&M)"_s, &THachEditorMainForm::mfMergeClick);
  mFile->addSeparator();
  item(mFile, mfLoadStandard, u"標準ハッチを読み込む(&H)"_s, &THachEditorMainForm::mfLoadStandardClick);
  mFile->addSeparator();
  item(mFile, mfExit, u"終了(&X)"_s, &THachEditorMainForm::mfExitClick);

  mEdit = HachEditorMainMenu->addMenu(u"編集(&E)"_s);
  item(mEdit, meNew, u"ハッチの新規作成(&N)"_s, &THachEditorMainForm::OnNewClick);
  item(mEdit, meEdit, u"ハッチの編集(&E)"_s, &THachEditorMainForm::OnEditClick);
  item(mEdit, meDelete, u"ハッチの削除(&D)"_s, &THachEditorMainForm::OnDeleteClick);

  mSort = HachEditorMainMenu->addMenu(u"並び替え(&S)"_s);
  SortGroup = new QActionGroup(this);
  SortGroup->setExclusive(true);
  // The pairs hold the addresses of the member pointers, so the loop can create each action and
  // store it in its member.
  for (auto [action, caption] : {std::pair{&msSortNone, u"並び替えなし(&O)"_s}, std::pair{&msName, u"名称で並び替え(&N)"_s},
                                 std::pair{&msCode, u"コードで並び替え(&C)"_s}}) {
    *action = mSort->addAction(caption);
    (*action)->setCheckable(true);
    SortGroup->addAction(*action);
  }
  // setChecked does not emit triggered, so choosing the default order starts no sort.
  msSortNone->setChecked(true);
  connect(SortGroup, &QActionGroup::triggered, this, [this](QAction* action) { msSortClick(action); });

  mHelp = HachEditorMainMenu->addMenu(u"ヘルプ(&H)"_s);
  item(mHelp, mhManual, u"マニュアル(&M)"_s, &THachEditorMainForm::mhManualClick);

  GridPopupMenu = new QMenu(this);
  // The popup shares its handlers with the Edit menu, so both act on the grid's current cell.
  item(GridPopupMenu, gpmEdit, u"編集(&E)"_s, &THachEditorMainForm::OnEditClick);
  GridPopupMenu->addSeparator();
  item(GridPopupMenu, gpmDelete, u"削除(&D)"_s, &THachEditorMainForm::OnDeleteClick);
}

void THachEditorMainForm::BuildControls() {
  auto* client = new QWidget(this);
  setCentralWidget(client);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  CommandPanel = new QWidget(client);
  CommandPanel->setFixedHeight(25);
  auto* panelLayout = new QHBoxLayout(CommandPanel);
  panelLayout->setContentsMargins(0, 1, 2, 1);
  panelLayout->setSpacing(2);
  panelLayout->addStretch(1);
  SearchBox = new QLineEdit(CommandPanel);
  SearchBox->setFixedWidth(194);
  SearchBox->setPlaceholderText(u"ハッチの検索"_s);
  // Enter is picked up in eventFilter, which starts the search.
  SearchBox->installEventFilter(this);
  panelLayout->addWidget(SearchBox);
  SearchButton = new QToolButton(CommandPanel);
  SearchButton->setFixedSize(23, 22);
  SearchButton->setAutoRaise(true);
  SearchButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  connect(SearchButton, &QToolButton::clicked, this, [this] { SearchButtonClick(); });
  panelLayout->addWidget(SearchButton);
  layout->addWidget(CommandPanel);

  TypeTab = new QTabBar(client);
  TypeTab->setExpanding(false);
  TypeTab->setDrawBase(true);
  // The order matters: TypeTabChange takes the tab index plus 1 as the code type, so the first tab
  // is type 1.
  for (const QString& caption : {u"岩石"_s, u"岩相"_s, u"変成岩"_s, u"変成岩相"_s}) TypeTab->addTab(caption);
  TypeTab->setCurrentIndex(0);
  // Connected after the tabs were added, because the first addTab already makes a tab current and
  // emits this signal.
  connect(TypeTab, &QTabBar::currentChanged, this, [this] {
    if (!FBuilding) TypeTabChange();
  });
  layout->addWidget(TypeTab);

  ViewGrid = new TDrawGrid(client);
  ViewGrid->SetColor(clBtnFace);
  ViewGrid->SetDefaultColWidth(kCellSize);
  ViewGrid->SetDefaultRowHeight(kCellSize);
  ViewGrid->SetColCount(1);
  ViewGrid->SetRowCount(1);
  ViewGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ViewGrid, &TDrawGrid::DrawCell, this,
          [this](int col, int row, const QRect& rect, int state) { ViewGridDrawCell(col, row, rect, state); });
  connect(ViewGrid, &TDrawGrid::DblClick, this, [this] { OnEditClick(); });
  // The requested point is relative to the grid, while popup wants screen coordinates.
  connect(ViewGrid, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& point) { GridPopupMenu->popup(ViewGrid->mapToGlobal(point)); });
  layout->addWidget(ViewGrid, 1);
}

// ---------------------------------------------------------------------------------------------
// Window events

void THachEditorMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window can be shown more than once. Running FormShow again would load the start file anew or
  // start a new set in the middle of editing.
  if (FShown) return;
  FShown = true;
  FormShow();
}

// Ignoring the event keeps the window open. mfExitClick ends up here too, because close() sends
// this event.
void THachEditorMainForm::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void THachEditorMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!FBuilding) FormResize();
}

bool THachEditorMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SearchBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      SearchBoxKeyDown(kEnterKey);
      // Returning true consumes the key, so the line edit does not handle it as well.
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Chooses the starting set. An existing file with the suffix vbhach, in upper or lower case, is
// opened; in the other cases the window starts with a new set, after a message if the parameter
// names no existing file.
void THachEditorMainForm::FormShow() {
  if (!FParameters.isEmpty()) {
    const QString& parameter = FParameters.constFirst();
    const QFileInfo info(parameter);
    if (info.isFile()) {
      if (info.suffix().toLower() == u"vbhach"_s) {
        OpenHachFile(parameter);
        return;
      }
    } else {
      Inform(u"コマンドラインパラメータは実在するファイル名のみです"_s);
    }
  }
  mfNewClick();
}

bool THachEditorMainForm::FormCloseQuery() { return ConfirmDiscard(u"終了しますか?"_s); }

// Drops the buffer; ViewGridDrawCell makes a new one if it finds it null.
void THachEditorMainForm::FormClose() { FThumbnail = QImage(); }

// Fits the number of columns to the window width, then derives the rows. A width of 674 gives 674
// / 128 = 5 columns, and a very narrow window still gets one. The current cell is put back by
// column and row, provided that it still exists.
void THachEditorMainForm::FormResize() {
  const int col = ViewGrid->Col();
  const int row = ViewGrid->Row();
  const int cols = std::max(1, width() / kCellSize);
  ViewGrid->SetColCount(cols);
  ViewGrid->SetRowCount(CurrentHachImages ? RowsFor(CurrentHachImages->Count(), cols) : 1);
  if (col < ViewGrid->ColCount() && row < ViewGrid->RowCount()) ViewGrid->SetCurrent(col, row);
}

void THachEditorMainForm::TypeTabChange() {
  // QTabBar reports -1 when no tab is current; clamping keeps the array index valid.
  const int index = std::clamp(TypeTab->currentIndex(), 0, 3);
  // Only points into WorkHachImages; the window does not own the list.
  CurrentHachImages = &WorkHachImages[static_cast<std::size_t>(index)];
  FCurrentCodeType = index + 1;
  ViewGrid->SetRowCount(RowsFor(CurrentHachImages->Count(), ViewGrid->ColCount()));
  ViewGrid->Repaint();
}

// ---------------------------------------------------------------------------------------------
// Own operations

bool THachEditorMainForm::ConfirmDiscard(const QString& question) {
  // True means go ahead. It asks only when there are unsaved changes. The argument is the end of
  // the sentence, so callers pass just the closing question, such as the one for quitting.
  if (!FModified) return true;
  return Question(u"現在の編集を廃棄して"_s + question) != ZrMsgNo;
}

bool THachEditorMainForm::OpenHachFile(const QString& fileName) {
  FModified = false;
  // Old errors are cleared first, so that the reason shown after a failure belongs to this load.
  ClearErrors();
  if (WorkHachData.LoadFromFile(fileName)) {
    FFileName = fileName;
    RefreshAll();
    return true;
  }
  // The reason on the second line, as the reader recorded it.
  Inform(WithFirstErrorReason(u"ファイルの読み込みに失敗しました"_s));
  RefreshAll();
  return false;
}

// Used when the whole set may have changed. ApplySort has to run before FormResize: through
// TypeTabChange it sets CurrentHachImages, from which FormResize counts the rows.
void THachEditorMainForm::RefreshAll() {
  for (std::int32_t type = hctRock; type <= hctMForm; ++type)
    BuildHachImages(*WorkHachImagesOf(type), WorkHachData, type);
  ApplySort();
  FormResize();
  UpdateCaption();
  ViewGrid->SetCurrent(0, 0);
  ViewGrid->setFocus();
}

// The lighter refresh after a change to one entry: only the shown type's thumbnails are rebuilt,
// and the grid is not sent back to its first cell.
void THachEditorMainForm::RefreshCurrentType() {
  BuildHachImages(*WorkHachImagesOf(FCurrentCodeType), WorkHachData, FCurrentCodeType);
  ApplySort();
  FormResize();
  UpdateCaption();
}

void THachEditorMainForm::ApplySort() {
  const int key = msName->isChecked() ? THachImageList::smName
                  : msCode->isChecked() ? THachImageList::smCode
                                        : THachImageList::smPosition;
  // Every list is sorted, not just the shown one, so a later tab change needs no sorting.
  // TypeTabChange then repaints the grid.
  for (THachImageList& images : WorkHachImages) images.Sort(key);
  TypeTabChange();
}

// Has to be called after each change of FFileName or FModified, as the title is built from both.
void THachEditorMainForm::UpdateCaption() {
  QString caption = u"ハッチエディター - "_s;
  caption += FFileName.isEmpty() ? u"<新規作成>"_s : u"["_s + FFileName + u"]"_s;
  if (FModified) caption += u" *変更あり*"_s;
  setWindowTitle(caption);
}

// The reverse of the mapping in SelectedImage: with 5 columns, index 7 is column 2, row 1.
void THachEditorMainForm::SelectIndex(int index) {
  const int cols = ViewGrid->ColCount();
  ViewGrid->SetCurrent(index % cols, index / cols);
}

THachImage* THachEditorMainForm::SelectedImage() const {
  if (!CurrentHachImages) return nullptr;
  const int index = ViewGrid->Row() * ViewGrid->ColCount() + ViewGrid->Col();
  // The last row can have cells beyond the last image, and these are ordinary cells that can be
  // selected. Callers therefore have to expect null.
  if (index < 0 || index >= CurrentHachImages->Count()) return nullptr;
  return (*CurrentHachImages)[index].get();
}

// ---------------------------------------------------------------------------------------------
// File commands

void THachEditorMainForm::mfNewClick() {
  if (!ConfirmDiscard(u"新規作成しますか?"_s)) return;
  FModified = false;
  FFileName.clear();
  ClearWorkData();
  // Besides showing the emptied list, this sets CurrentHachImages, which is what gives a freshly
  // opened window its list.
  TypeTabChange();
  UpdateCaption();
  ViewGrid->SetCurrent(0, 0);
  ViewGrid->setFocus();
}

void THachEditorMainForm::mfOpenClick() {
  // The question comes before the file dialog. Cancelling that dialog still changes nothing, since
  // loading starts only with a chosen file.
  if (!ConfirmDiscard(u"読み込みますか?"_s)) return;
  QString fileName;
  if (ExecuteOpenHachDialog(this, fileName)) OpenHachFile(fileName);
}

// A set without a file name goes through the save dialog, and an unchanged one is not written. The
// modified mark goes away only after a successful write.
void THachEditorMainForm::mfSaveClick() {
  if (FFileName.isEmpty()) {
    mfSaveAsClick();
    return;
  }
  if (!FModified) return;
  if (SaveWorkData()) {
    FModified = false;
    UpdateCaption();
  }
}

bool THachEditorMainForm::SaveWorkData() {
  ClearErrors();
  if (WorkHachData.SaveToFile(FFileName)) return true;
  // The system's reason and the file on the second line.
  Inform(WithFirstErrorReason(u"ファイルの保存に失敗しました"_s));
  return false;
}

void THachEditorMainForm::mfSaveAsClick() {
  QString fileName;
  QString folder;
  if (!FFileName.isEmpty()) {
    // The dialog takes name and folder apart, so the current path is split for it.
    const QFileInfo info(FFileName);
    fileName = info.fileName();
    folder = info.path();
  }
  if (!ExecuteSaveHachDialog(this, fileName, folder)) return;
  // Set before saving, because SaveWorkData writes to FFileName.
  FFileName = fileName;
  if (SaveWorkData()) FModified = false;
  UpdateCaption();
}

void THachEditorMainForm::mfMergeClick() {
  QString fileName;
  if (!ExecuteOpenHachDialog(this, fileName)) return;
  // Both flags start as false and go on to the merge as the chooser leaves them.
  bool overwrite = false;
  bool overwriteName = false;
  ChooseMergeMethod(this, overwrite, overwriteName);
  ClearErrors();
  if (!WorkHachData.MergeFromFile(fileName, overwrite, overwriteName)) {
    Inform(WithFirstErrorReason(u"取り込みに失敗しました"_s));
    return;
  }
  // The flag goes on before the refresh, so that the caption shows the change.
  FModified = true;
  RefreshAll();
}

void THachEditorMainForm::mfLoadStandardClick() {
  if (Question(u"標準ハッチを読み込みますか?"_s) != ZrMsgYes) return;
  FModified = false;
  // The standard set belongs to no file, so the next save asks for a name.
  FFileName.clear();
  if (!WorkHachData.LoadStandard(false)) Inform(u"標準ハッチの読み込みに失敗しました"_s);
  RefreshAll();
}

void THachEditorMainForm::mfExitClick() { close(); }

void THachEditorMainForm::mhManualClick() { ExecManual(u"ZV柱状図ハッチエディター マニュアル.pdf"_s); }

// ---------------------------------------------------------------------------------------------
// Entry commands

void THachEditorMainForm::OnEditClick() {
  // Edits the entry behind the selected thumbnail in place. EditHachItem answers true only if the
  // dialog was applied and the entry changed, so a cancelled or idle edit does not mark the set as
  // modified.
  THachImage* image = SelectedImage();
  if (!image) return;
  TBoringHachItem* entry = FindHachItem(*image);
  if (!entry) return;
  // Kept now, because the dialog overwrites the code in the entry.
  const std::int32_t oldCode = entry->code;
  if (!EditHachItem(FCurrentCodeType, *entry)) return;
  // References in the same list follow a new code: when entry 100 becomes 200, patterns that
  // referred to 100 refer to 200 afterwards. Without this they would point at a code the entry no
  // longer has.
  if (entry->code != oldCode && image->list) {
    const std::int32_t newCode = entry->code;
    for (TBoringHachItem& item : *image->list)
      for (THachPattern& pattern : item.patterns)
        if (pattern.isRefer && pattern.refer == oldCode) pattern.refer = newCode;
  }
  FModified = true;
  RefreshCurrentType();
}

void THachEditorMainForm::OnNewClick() {
  if (!CurrentHachImages) return;
  TBoringHachItem entry;
  // The dialog needs the type together with the code to tell whether the entry is drawn as a
  // built-in figure.
  entry.code_type = FCurrentCodeType;
  if (!EditHachItem(FCurrentCodeType, entry)) return;
  FModified = true;
  // The entry joins the set only now, so cancelling the dialog leaves the list as it was.
  WorkHachData.GetList(FCurrentCodeType)->push_back(entry);
  RefreshCurrentType();
}

void THachEditorMainForm::OnDeleteClick() {
  THachImage* image = SelectedImage();
  if (!image) return;
  const QString question =
      u"名称:"_s + image->name + u"、コード:"_s + THachSelectorForm::CodeText(image->code) + u"を削除しまか?"_s;
  if (Question(question) == ZrMsgNo) return;
  TBoringHachList& list = *WorkHachData.GetList(FCurrentCodeType);
  const THachDeletion deletion(list, image->code);
  // A negative index means that there is no entry to remove.
  if (deletion.TargetIndex() < 0) return;
  list.erase(list.begin() + deletion.TargetIndex());
  FModified = true;
  RefreshCurrentType();
}

// ---------------------------------------------------------------------------------------------
// Grid and search

void THachEditorMainForm::ViewGridDrawCell(int col, int row, const QRect& rect, int state) {
  QPainter* canvas = ViewGrid->Canvas();
  if (!canvas) return;
  // The same row-by-row mapping as in SelectedImage. Cells past the last image are only filled
  // with the empty colour.
  const int index = row * ViewGrid->ColCount() + col;
  const bool hasImage = CurrentHachImages && index >= 0 && index < CurrentHachImages->Count();
  const TColor fill = !hasImage ? kEmptyCellColor : (state & gdSelected) ? kSelectedCellColor : kCellColor;
  canvas->fillRect(rect, ZrColorToQColor(fill));
  if (!hasImage) return;
  const THachImage& image = *(*CurrentHachImages)[index];

  if (FThumbnail.isNull()) FThumbnail = QImage(FThumbnailRect.size(), QImage::Format_RGB888);
  // The buffer still holds the thumbnail drawn before; without the fill it would show through.
  FThumbnail.fill(Qt::white);
  if (image.metafile) {
    // The block ends this painter before the image is drawn onto the grid below.
    QPainter picture(&FThumbnail);
    image.metafile->Play(&picture, QRectF(FThumbnailRect));
  }
  canvas->drawImage(QPoint(rect.left() + 4, rect.top() + 4), FThumbnail);

  // Texts by their top-left corner, in the grid's font, with no background.
  const int bottom = rect.top() + rect.height();
  canvas->setFont(ViewGrid->font());
  canvas->setPen(ZrColorToQColor(clWindowText));
  canvas->setBackgroundMode(Qt::TransparentMode);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
  // In a cell 128 high the name starts at 88 and the code at 108, both below the thumbnail, which
  // ends at 4 + 80 = 84.
  canvas->drawText(QRect(rect.left() + 10, bottom - 40, rect.width(), 20), flags, image.name);
  canvas->drawText(QRect(rect.left() + 10, bottom - 20, rect.width(), 20), flags,
                   THachSelectorForm::CodeText(image.code));
}

void THachEditorMainForm::SearchButtonClick() {
  if (!CurrentHachImages) return;
  const QString text = SearchBox->text();
  const std::int32_t number = NumberOfText(text);
  // Takes the first match in the current sort order, on the shown tab only. A name must match
  // exactly, while a code may be typed without its leading zeros, because it is compared as a
  // number.
  for (int i = 0; i < CurrentHachImages->Count(); ++i) {
    const THachImage& image = *(*CurrentHachImages)[i];
    if (image.name == text || image.code == number) {
      SelectIndex(i);
      return;
    }
  }
  Inform(text + u"は見つかりませんでした"_s);
}

void THachEditorMainForm::SearchBoxKeyDown(int key) {
  if (key == kEnterKey) SearchButtonClick();
}

void THachEditorMainForm::msSortClick(QAction* item) {
  // The group has already checked an action the user clicked; checking it here lets the method be
  // called directly with an action too.
  if (item) item->setChecked(true);
  ApplySort();
}
