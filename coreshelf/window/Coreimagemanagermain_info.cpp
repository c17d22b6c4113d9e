// The photo information page of the main window: one row per core box with the shooting date,
// time, place, weather and comment of the box's adopted photograph, edited with the sheets'
// keyboard, clipboard and undo, and handed to the photographs at the next save. Each row
// remembers the picture of the photograph it was filled from, so a save after the boxes were
// sorted, removed or re-adopted writes every row to its own photograph or not at all.

#include "Coreimagemanagermain.h"

#include "Cellvalidate.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"
#include "Varendatacheck.h"
#include "ZrAdvStringGrid.h"
#include "ZrDateTime.h"
#include "ZrImeMode.h"
#include "Zrundoredo.h"

#include <QAction>
#include <QDate>
#include <QFontMetrics>
#include <QMenu>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kColDate = 2;
constexpr int kColTime = 3;
constexpr int kColPlace = 4;
constexpr int kColWeather = 5;
constexpr int kColComment = 6;

QString TwoDigits(int value) { return QString::number(value).rightJustified(2, u'0'); }

// "yyyy/mm/dd" and "hh:nn" of a date-time value; empty for a value with no date.
QString ShotDateText(double value) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(value, date, time);
  if (!date.isValid()) return QString();
  return QString::number(date.year()).rightJustified(4, u'0') + u'/' + TwoDigits(date.month()) + u'/' +
         TwoDigits(date.day());
}

QString ShotTimeText(double value) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(value, date, time);
  if (!date.isValid() || !time.isValid()) return QString();
  return TwoDigits(time.hour()) + u':' + TwoDigits(time.minute());
}

// The date of `value` with the time of day of `timeOf` (to the millisecond).
double WithTimeOfDayOf(double value, double timeOf) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(value, date, time);
  QDate ignored;
  QTime kept;
  ZrSplitDateTimeValue(timeOf, ignored, kept);
  if (!date.isValid() || !kept.isValid()) return value;
  return ZrDateTimeValue(date, kept);
}

}  // namespace

void TCoreImageManagerMainForm::BuildInfoTab() {
  auto* layout = new QVBoxLayout(InfoTab);
  layout->setContentsMargins(0, 0, 0, 0);
  InfoSheet = new TAdvStringGrid(InfoTab);
  InfoSheet->setObjectName(u"InfoSheet"_s);
  TAdvStringGrid* grid = InfoSheet;
  grid->SetColCount(7);
  grid->SetRowCount(2);
  grid->SetFixedRows(1);
  grid->SetFixedCols(0);
  static const int widths[7] = {30, 103, 83, 69, 181, 77, 315};
  for (int col = 0; col < 7; ++col) grid->SetColWidth(col, widths[col]);
  // The date and time in the window's font: at least as wide as their texts.
  const QFontMetrics metrics(grid->font());
  grid->SetColWidth(kColDate, std::max(widths[kColDate], metrics.horizontalAdvance(u"0000/00/00"_s) + 12));
  grid->SetColWidth(kColTime, std::max(widths[kColTime], metrics.horizontalAdvance(u"00:00"_s) + 12));
  grid->setRowHeight(0, 22);
  grid->Navigation.AlwaysEdit = true;
  grid->Navigation.AllowClipboardRowGrow = false;
  grid->Navigation.AllowClipboardColGrow = false;
  grid->Sizing.Cols = true;
  grid->MouseActions.DirectEdit = true;
  static const char16_t* headers[7] = {u"No.", u"深度範囲", u"撮影日", u"撮影時間", u"撮影場所", u"天候", u"コメント"};
  for (int col = 0; col < 7; ++col) grid->SetCells(col, 0, QString::fromUtf16(headers[col]));
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(FInfoUndoSet.get());
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(grid);

  // The edit actions ("編集") and the popup menu of the first four.
  struct TActionItem {
    QAction** Action;
    const char* Name;
    QString Caption;
    QKeySequence Shortcut;
    QString Hint;
    void (TCoreImageManagerMainForm::*Handler)();
  };
  const TActionItem items[] = {
      {&isaCut, "isaCut", u"切り取り(&T)"_s, QKeySequence(Qt::CTRL | Qt::Key_X),
       u"切り取り|選択部分を切り取ってクリップボードに入れます"_s, &TCoreImageManagerMainForm::isaCutExecute},
      {&isaCopy, "isaCopy", u"コピー(&C)"_s, QKeySequence(Qt::CTRL | Qt::Key_C),
       u"コピー|選択部分をコピーしてクリップボードに入れます"_s, &TCoreImageManagerMainForm::isaCopyExecute},
      {&isaPaste, "isaPaste", u"貼り付け(&P)"_s, QKeySequence(Qt::CTRL | Qt::Key_V),
       u"貼り付け|クリップボードの内容を挿入します"_s, &TCoreImageManagerMainForm::isaPasteExecute},
      {&isaUndo, "isaUndo", u"元に戻す(&U)"_s, QKeySequence(Qt::CTRL | Qt::Key_Z),
       u"元に戻す|直前の操作を元に戻します"_s, &TCoreImageManagerMainForm::isaUndoExecute},
      {&isaDelete, "isaDelete", u"削除(&D)"_s, QKeySequence(Qt::Key_Delete), u"削除|選択部分を消去します"_s,
       &TCoreImageManagerMainForm::isaDeleteExecute},
  };
  InfoSheetPopupMenu = new QMenu(this);
  for (const TActionItem& item : items) {
    auto* action = new QAction(item.Caption, InfoTab);
    action->setObjectName(QString::fromLatin1(item.Name));
    action->setProperty("Category", u"編集"_s);
    action->setShortcut(item.Shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    const QStringList hint = item.Hint.split(u'|');
    action->setToolTip(hint.value(0));
    action->setStatusTip(hint.value(1));
    InfoTab->addAction(action);
    const auto handler = item.Handler;
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    *item.Action = action;
  }
  InfoSheetPopupMenu->addActions({isaCut, isaCopy, isaPaste, isaUndo});
  connect(grid, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { InfoSheetPopupMenu->popup(InfoSheet->mapToGlobal(at)); });

  // The sheet's events: most go to the editing object as they come.
  TVarenAdvStringGridCommon* common = FInfoGridCommon.get();
  grid->OnEnter = [common](QObject* s) { common->GridEnter(s); };
  grid->OnExit = [common](QObject* s) { common->GridExit(s); };
  grid->OnKeyDown = [common](QObject* s, int& key, Qt::KeyboardModifiers shift) { common->KeyDown(s, key, shift); };
  grid->OnMouseMove = [common](QObject* s, Qt::KeyboardModifiers m, int x, int y) { common->MouseMove(s, m, x, y); };
  grid->OnMouseUp = [common](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    common->MouseUp(s, b, m, x, y);
  };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool&) { InfoSheetSelectCell(s, col, row); };
  grid->OnIsFixedCell = [](QObject*, int, int col, bool& fixed) { fixed = col <= 1; };
  grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) {
    editor = col >= kColDate && col <= kColComment ? edNormal : edNone;
  };
  grid->OnGetFloatFormat = [](QObject*, int, int, bool& isFloat, QString&) { isFloat = false; };
  grid->OnCellValidate = [this](QObject* s, int col, int row, QString& value, bool& valid) {
    InfoSheetCellValidate(s, col, row, value, valid);
  };
  grid->OnClipboardPasteDone = [this](QObject* s, const TGridRect& pasted) { InfoSheetClipboardPasteDone(s, pasted); };
  connect(JobPage, &QTabWidget::currentChanged, this, [this](int) {
    if (JobPage->currentWidget() == InfoTab) InfoTabShow();
  });
}

// ---- the page's steps the window calls ----

void TCoreImageManagerMainForm::ResetInfoSheetEditing() {
  FInfoGridCommon->EnterMode = gemFirstTabDown;
  FInfoUndoSet->Record(InfoSheet);
  // The rows shown belong to the document before: none of them is written back.
  FInfoRows.clear();
}

void TCoreImageManagerMainForm::StoreInfoSheet() { WriteInfoSheetBack(); }

void TCoreImageManagerMainForm::InfoTabShow() {
  TAdvStringGrid* grid = InfoSheet;
  const int fixed = grid->FixedRows();
  const std::vector<TCoreImageDepthData>& boxes = CoreImageList.Boxes;
  FInfoRows.assign(boxes.size(), TInfoRow());
  if (boxes.empty()) {
    grid->SetRowCount(fixed + 1);
    grid->ClearNormalCells();
    grid->setEnabled(false);
    return;
  }
  grid->SetRowCount(fixed + static_cast<int>(boxes.size()));
  grid->ClearNormalCells();
  grid->setEnabled(true);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const TCoreImageDepthData& box = boxes[i];
    const int row = fixed + static_cast<int>(i);
    grid->SetCells(0, row, QString::number(i + 1));
    grid->SetCells(1, row, box.UpperDepth.GetText() + u" ～ "_s + box.Depth.GetText());
    const std::int32_t adopted = box.FindAdoptedImage();
    if (adopted < 0) continue;
    const TCoreImageData& photo = box.Images[static_cast<size_t>(adopted)];
    TInfoRow& filled = FInfoRows[i];
    filled.Picture = photo.ImageStream;
    filled.Date = ShotDateText(photo.ShotDateTime);
    filled.Time = ShotTimeText(photo.ShotDateTime);
    grid->SetCells(kColDate, row, filled.Date);
    grid->SetCells(kColTime, row, filled.Time);
    grid->SetCells(kColPlace, row, photo.ShotPlace);
    grid->SetCells(kColWeather, row, photo.Weather);
    grid->SetCells(kColComment, row, photo.Comment);
  }
}

void TCoreImageManagerMainForm::WriteInfoSheetBack() {
  TAdvStringGrid* grid = InfoSheet;
  const int fixed = grid->FixedRows();
  // The adopted photograph of each box, found by the picture its row was filled from.
  const auto adoptedWith = [this](const QByteArray* picture) -> TCoreImageData* {
    for (TCoreImageDepthData& box : CoreImageList.Boxes) {
      const std::int32_t adopted = box.FindAdoptedImage();
      if (adopted < 0) continue;
      TCoreImageData& photo = box.Images[static_cast<size_t>(adopted)];
      if (photo.ImageStream.get() == picture) return &photo;
    }
    return nullptr;
  };
  for (size_t i = 0; i < FInfoRows.size(); ++i) {
    const int row = fixed + static_cast<int>(i);
    if (row >= grid->RowCount()) break;
    const TInfoRow& filled = FInfoRows[i];
    const std::shared_ptr<QByteArray> picture = filled.Picture.lock();
    if (!picture) continue;  // a row of no adopted photograph, or of one gone since
    TCoreImageData* photo = adoptedWith(picture.get());
    if (!photo) continue;  // no longer adopted
    const QString date = grid->Cells(kColDate, row);
    const QString time = grid->Cells(kColTime, row);
    // Cells still showing what they were filled with give back the photograph's own value: the
    // sheet shows no seconds, and nobody typed the time away.
    if (date != filled.Date || time != filled.Time) {
      double shot = ParseDateTimeText(date + u' ' + time);
      if (shot != 0 && time == filled.Time) shot = WithTimeOfDayOf(shot, photo->ShotDateTime);
      if (shot != 0) photo->ShotDateTime = shot;
    }
    photo->ShotPlace = grid->Cells(kColPlace, row);
    photo->Weather = grid->Cells(kColWeather, row);
    photo->Comment = grid->Cells(kColComment, row);
  }
}

// ---- the sheet's events ----

void TCoreImageManagerMainForm::InfoSheetSelectCell(QObject* sender, int col, int row) {
  FInfoGridCommon->SelectCell(sender, col, row);
  ZrSetFocusImeMode(col >= kColPlace && col <= kColComment ? TZrImeMode::Open : TZrImeMode::Closed);
}

void TCoreImageManagerMainForm::InfoSheetCellValidate(QObject*, int col, int row, QString& value, bool& valid) {
  if (col == kColDate)
    valid = ValidateDateText(value, FInfoGridCommon->CellText, TFutureDate::Keep);
  else if (col == kColTime)
    valid = ValidateTimeText(value, FInfoGridCommon->CellText);
  else if (col >= kColPlace && col <= kColComment)
    value = value.trimmed();
  if (valid)
    if (TVarenAdvStringGridUndoManager* recorder = FInfoUndoSet->Recorder())
      recorder->RecordCellChange(InfoSheet, col, row, value);
}

void TCoreImageManagerMainForm::InfoSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted) {
  FInfoGridCommon->ClipboardPasteDone(sender, pasted);
  if (TVarenAdvStringGridUndoManager* recorder = FInfoUndoSet->Recorder()) recorder->RecordChange(InfoSheet);
  FInfoPasteRecorded = true;
}

// ---- the edit actions ----

void TCoreImageManagerMainForm::isaCutExecute() {
  if (!focusWidget()) return;
  if (FInfoGridCommon->CutSelection(focusWidget()) && !TVarenAdvStringGridCommon::IsEditMode(InfoSheet))
    if (TVarenAdvStringGridUndoManager* recorder = FInfoUndoSet->Recorder()) recorder->RecordChange(InfoSheet);
}

void TCoreImageManagerMainForm::isaCopyExecute() {
  if (focusWidget()) FInfoGridCommon->CopySelection(focusWidget());
}

void TCoreImageManagerMainForm::isaPasteExecute() {
  if (!focusWidget()) return;
  FInfoPasteRecorded = false;
  // A paste into the sheet is recorded once: by its paste-done event, else here. Recording it
  // twice would leave the first undo with nothing to undo.
  if (FInfoGridCommon->PasteSelection(focusWidget()) && !TVarenAdvStringGridCommon::IsEditMode(InfoSheet) &&
      !FInfoPasteRecorded)
    if (TVarenAdvStringGridUndoManager* recorder = FInfoUndoSet->Recorder()) recorder->RecordChange(InfoSheet);
}

void TCoreImageManagerMainForm::isaDeleteExecute() {
  if (!focusWidget()) return;
  if (FInfoGridCommon->DeleteSelection(focusWidget()) && !TVarenAdvStringGridCommon::IsEditMode(InfoSheet))
    if (TVarenAdvStringGridUndoManager* recorder = FInfoUndoSet->Recorder()) recorder->RecordChange(InfoSheet);
}

void TCoreImageManagerMainForm::isaUndoExecute() {
  if (!focusWidget()) return;
  if (TZrUndoRedoHistory* history = FInfoUndoSet->History()) history->Undo();
}
