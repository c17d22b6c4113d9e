#include "EditCoreImageInfoFrm.h"

#include "Cellvalidate.h"
#include "Coreimagereader.h"
#include "Modaldlgutil.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"
#include "Zrgengo.h"
#include "ZrDateTime.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"
#include "Zrundoredo.h"

#include <QAction>
#include <QDate>
#include <QFontMetrics>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>

using namespace Qt::StringLiterals;

std::function<void(TEditCoreImageInfoForm& form)> TEditCoreImageInfoForm::ModalHook;
QPointer<TEditCoreImageInfoForm> EditCoreImageInfoForm;

namespace {

const QString kFailedTab = u"失敗"_s;

QString TwoDigits(int value) { return QString::number(value).rightJustified(2, u'0'); }

// The parts of a text split at `separator`, each a whole number of at most `width` digits.
bool ReadParts(const QString& text, QChar separator, const int (&widths)[3], int count, int (&values)[3]) {
  const QStringList parts = text.split(separator);
  if (parts.size() != count) return false;
  for (int i = 0; i < count; ++i) {
    const QByteArray digits = parts[i].toLatin1();
    if (digits.isEmpty() || digits.size() > widths[i]) return false;
    const char* end = digits.constData() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.constData(), end, values[i]);
    if (ec != std::errc() || ptr != end) return false;
  }
  return true;
}

}  // namespace

QString CoreImageDateText(double dateTime) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(dateTime, date, time);
  if (!date.isValid()) return QString();
  return QString::number(date.year()).rightJustified(4, u'0') + u'/' + TwoDigits(date.month()) + u'/' +
         TwoDigits(date.day());
}

QString CoreImageTimeText(double dateTime) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(dateTime, date, time);
  if (!time.isValid()) return QString();
  return TwoDigits(time.hour()) + u':' + TwoDigits(time.minute());
}

bool CoreImageDateTimeFromTexts(const QString& dateText, const QString& timeText, double& dateTime) {
  int date[3] = {0, 0, 0};
  int time[3] = {0, 0, 0};
  if (!ReadParts(dateText.trimmed(), u'/', {4, 2, 2}, 3, date)) return false;
  if (!ReadParts(timeText.trimmed(), u':', {2, 2, 2}, 2, time)) return false;
  const QDate day(date[0], date[1], date[2]);
  const QTime clock(time[0], time[1]);
  if (!day.isValid() || !clock.isValid()) return false;
  dateTime = ZrDateTimeValue(day, clock);
  return true;
}

TEditCoreImageInfoForm::TEditCoreImageInfoForm(QWidget* owner)
    : QDialog(owner),
      FGridCommon(std::make_unique<TVarenAdvStringGridCommon>()),
      FUndoSet(std::make_unique<TVarenAdvStringGridUndoSet>()) {
  setWindowTitle(u"コア写真情報編集"_s);
  setFont(ModalDialogFont());
  resize(999, 392);
  BuildControls();
  BuildActions();
  ConnectGridEvents();
}

TEditCoreImageInfoForm::~TEditCoreImageInfoForm() {
  // The grid's handlers reach the helpers: the grid goes first.
  delete InfoSheet;
  InfoSheet = nullptr;
}

void TEditCoreImageInfoForm::BuildControls() {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* tabArea = new QWidget(this);
  auto* column = new QVBoxLayout(tabArea);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(0);
  BoringTab = new QTabBar(tabArea);
  BoringTab->setObjectName(u"BoringTab"_s);
  BoringTab->setExpanding(false);
  BoringTab->setDrawBase(true);
  column->addWidget(BoringTab);

  InfoSheet = new TAdvStringGrid(tabArea);
  InfoSheet->setObjectName(u"InfoSheet"_s);
  TAdvStringGrid* grid = InfoSheet;
  grid->SetColCount(7);
  grid->SetRowCount(2);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  static const int widths[7] = {30, 103, 83, 69, 181, 77, 315};
  for (int col = 0; col < 7; ++col) grid->SetColWidth(col, widths[col]);
  // The date and time in the dialogs' font: at least as wide as their texts.
  const QFontMetrics metrics(font());
  grid->SetColWidth(kColDate, std::max(widths[kColDate], metrics.horizontalAdvance(u"0000/00/00"_s) + 12));
  grid->SetColWidth(kColTime, std::max(widths[kColTime], metrics.horizontalAdvance(u"00:00"_s) + 12));
  grid->setRowHeight(0, 22);
  grid->Navigation.AlwaysEdit = true;
  grid->Navigation.AllowCtrlEnter = false;
  grid->Navigation.AllowClipboardRowGrow = false;
  grid->Navigation.AllowClipboardColGrow = false;
  grid->Sizing.Cols = true;
  grid->MouseActions.DirectEdit = true;
  static const char16_t* headers[7] = {u"No.", u"深度範囲", u"撮影日", u"撮影時間", u"撮影場所", u"天候", u"コメント"};
  for (int col = 0; col < 7; ++col) grid->SetCells(col, 0, QString::fromUtf16(headers[col]));
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(FUndoSet.get());
  column->addWidget(grid, 1);
  row->addWidget(tabArea, 1);

  auto* commands = new QWidget(this);
  commands->setFixedWidth(100);
  auto* stack = new QVBoxLayout(commands);
  stack->setContentsMargins(8, 8, 8, 8);
  ApplyButton = new QPushButton(u"設定"_s, commands);
  ApplyButton->setObjectName(u"ApplyButton"_s);
  CancelButton = new QPushButton(u"キャンセル"_s, commands);
  CancelButton->setObjectName(u"CancelButton"_s);
  stack->addWidget(ApplyButton);
  stack->addWidget(CancelButton);
  stack->addStretch(1);
  row->addWidget(commands);

  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(BoringTab, &QTabBar::currentChanged, this, [this](int) {
    BoringTabChanging();
    BoringTabChange();
  });
}

QAction* TEditCoreImageInfoForm::MakeAction(const char* name, const QString& caption, const QKeySequence& shortcut) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  action->setProperty("Category", u"編集"_s);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  return action;
}

void TEditCoreImageInfoForm::BuildActions() {
  isaCut = MakeAction("isaCut", u"切り取り(&T)"_s, QKeySequence(Qt::CTRL | Qt::Key_X));
  isaCopy = MakeAction("isaCopy", u"コピー(&C)"_s, QKeySequence(Qt::CTRL | Qt::Key_C));
  isaPaste = MakeAction("isaPaste", u"貼り付け(&P)"_s, QKeySequence(Qt::CTRL | Qt::Key_V));
  isaUndo = MakeAction("isaUndo", u"元に戻す(&U)"_s, QKeySequence(Qt::CTRL | Qt::Key_Z));
  isaDelete = MakeAction("isaDelete", u"削除(&D)"_s, QKeySequence(Qt::Key_Delete));
  connect(isaCut, &QAction::triggered, this, [this] { isaCutExecute(); });
  connect(isaCopy, &QAction::triggered, this, [this] { isaCopyExecute(); });
  connect(isaPaste, &QAction::triggered, this, [this] { isaPasteExecute(); });
  connect(isaUndo, &QAction::triggered, this, [this] { isaUndoExecute(); });
  connect(isaDelete, &QAction::triggered, this, [this] { isaDeleteExecute(); });
}

void TEditCoreImageInfoForm::ConnectGridEvents() {
  TAdvStringGrid* grid = InfoSheet;
  grid->OnEnter = [this](QObject* s) { FGridCommon->GridEnter(s); };
  grid->OnExit = [this](QObject* s) { FGridCommon->GridExit(s); };
  grid->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) { FGridCommon->KeyDown(s, key, shift); };
  grid->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    FGridCommon->MouseDown(s, b, m, x, y);
  };
  grid->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) { FGridCommon->MouseMove(s, m, x, y); };
  grid->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    FGridCommon->MouseUp(s, b, m, x, y);
  };
  grid->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { InfoSheetSelectCell(s, col, row, can); };
  grid->OnIsFixedCell = [this](QObject* s, int row, int col, bool& fixed) { InfoSheetIsFixedCell(s, row, col, fixed); };
  grid->OnGetEditorType = [this](QObject* s, int col, int row, TEditorType& editor) {
    InfoSheetGetEditorType(s, col, row, editor);
  };
  grid->OnGetFloatFormat = [](QObject*, int, int, bool& isFloat, QString&) { isFloat = false; };
  grid->OnCellValidate = [this](QObject* s, int col, int row, QString& value, bool& valid) {
    InfoSheetCellValidate(s, col, row, value, valid);
  };
  grid->OnClipboardPasteDone = [this](QObject* s, const TGridRect& pasted) { InfoSheetClipboardPasteDone(s, pasted); };
}

bool TEditCoreImageInfoForm::SetBorings(const std::vector<CoreImageInfoEntry>& borings) {
  FBorings = borings;
  const QSignalBlocker quiet(BoringTab);
  while (BoringTab->count() > 0) BoringTab->removeTab(0);
  for (CoreImageInfoEntry& boring : FBorings) {
    boring.changed = false;
    bool read = false;
    if (!boring.path.isEmpty()) {
      TCoreImageReader reader;
      try {
        read = reader.ReadAdoptedPhotos(boring.path, boring.photos);
      } catch (const EZrDateConvertError&) {
        read = false;
      }
      if (!read) boring.photos.clear();
    }
    const int tab = BoringTab->addTab(read ? boring.name : kFailedTab);
    BoringTab->setTabEnabled(tab, read);
  }
  // The first tab is shown (the tab bar may keep a disabled "失敗" tab current).
  if (BoringTab->count() > 0) BoringTab->setCurrentIndex(0);
  const int current = BoringTab->currentIndex();
  FShownTab = current;
  ShowBoring(current < 0 ? 0 : current);
  return true;
}

void TEditCoreImageInfoForm::ShowBoring(int index) {
  if (index < 0 || index >= static_cast<int>(FBorings.size())) return;
  FShownTab = index;
  const CoreImageInfoEntry& boring = FBorings[static_cast<std::size_t>(index)];
  TAdvStringGrid* grid = InfoSheet;
  if (BoringTab->tabText(index) == kFailedTab || boring.photos.empty()) {
    grid->SetRowCount(grid->FixedRows() + 1);
    grid->ClearNormalCells();
    grid->setEnabled(false);
    return;
  }
  grid->setEnabled(true);
  grid->SetRowCount(grid->FixedRows() + static_cast<int>(boring.photos.size()));
  grid->SetColRow(kColDate, grid->FixedRows());
  grid->ClearNormalCells();
  for (std::size_t i = 0; i < boring.photos.size(); ++i) {
    const TCoreImageInfo& photo = boring.photos[i];
    const int row = grid->FixedRows() + static_cast<int>(i);
    grid->SetCells(0, row, QString::number(i + 1));
    grid->SetCells(kColDepth, row, photo.topDepth.GetText() + u" ～ "_s + photo.bottomDepth.GetText());
    grid->SetCells(kColDate, row, CoreImageDateText(photo.shotDateTime));
    grid->SetCells(kColTime, row, CoreImageTimeText(photo.shotDateTime));
    grid->SetCells(kColPlace, row, photo.shotPlace);
    grid->SetCells(kColWeather, row, photo.weather);
    grid->SetCells(kColComment, row, photo.comment);
  }
  FUndoSet->Record(grid);
}

void TEditCoreImageInfoForm::BoringTabChanging() {
  TAdvStringGrid* grid = InfoSheet;
  if (!grid->isEnabled() || FShownTab < 0 || FShownTab >= static_cast<int>(FBorings.size())) return;
  if (grid->EditMode()) grid->HideInplaceEdit();
  CoreImageInfoEntry& boring = FBorings[static_cast<std::size_t>(FShownTab)];
  for (std::size_t i = 0; i < boring.photos.size(); ++i) {
    TCoreImageInfo& photo = boring.photos[i];
    const int row = grid->FixedRows() + static_cast<int>(i);
    if (row >= grid->RowCount()) break;
    const QString dateText = grid->Cells(kColDate, row);
    const QString timeText = grid->Cells(kColTime, row);
    // The grid shows minutes: a date and time left as shown keep their seconds.
    double value = 0.0;
    if ((dateText != CoreImageDateText(photo.shotDateTime) || timeText != CoreImageTimeText(photo.shotDateTime)) &&
        CoreImageDateTimeFromTexts(dateText, timeText, value) && value != photo.shotDateTime) {
      photo.shotDateTime = value;
      boring.changed = true;
    }
    const struct {
      int col;
      QString* field;
    } texts[] = {{kColPlace, &photo.shotPlace}, {kColWeather, &photo.weather}, {kColComment, &photo.comment}};
    for (const auto& text : texts) {
      const QString cell = grid->Cells(text.col, row);
      if (cell != *text.field) {
        *text.field = cell;
        boring.changed = true;
      }
    }
  }
}

void TEditCoreImageInfoForm::BoringTabChange() { ShowBoring(BoringTab->currentIndex()); }

void TEditCoreImageInfoForm::ApplyButtonClick() {
  BoringTabChanging();
  bool changed = false;
  for (const CoreImageInfoEntry& boring : FBorings) changed = changed || boring.changed;
  if (!changed) {
    accept();
    return;
  }
  if (ShowPlatformMessage(u"変更されたデータをコア写真管理ファイルに保存します"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) == ZrMsgYes) {
    SaveAll();
    accept();
    return;
  }
  if (ShowPlatformMessage(u"変更を反映しないで画面を閉じても良いですか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) == ZrMsgYes)
    reject();
}

void TEditCoreImageInfoForm::SaveAll() {
  for (const CoreImageInfoEntry& boring : FBorings) {
    if (!boring.changed) continue;
    bool saved = false;
    TCoreImageReader reader;
    try {
      saved = reader.UpdateShootingInfo(boring.path, boring.photos);
    } catch (const EZrDateConvertError&) {
      saved = false;
    }
    if (!saved) ShowPlatformMessage(QFileInfo(boring.path).fileName() + u"の更新に失敗しました"_s);
  }
}

void TEditCoreImageInfoForm::InfoSheetSelectCell(QObject* sender, int col, int row, bool&) {
  FGridCommon->SelectCell(sender, col, row);
  ZrSetFocusImeMode(col >= kColPlace && col <= kColComment ? TZrImeMode::Open : TZrImeMode::Closed);
}

void TEditCoreImageInfoForm::InfoSheetIsFixedCell(QObject*, int, int col, bool& isFixed) { isFixed = col <= kColDepth; }

void TEditCoreImageInfoForm::InfoSheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  editor = col >= kColDate && col <= kColComment ? edNormal : edNone;
}

void TEditCoreImageInfoForm::InfoSheetCellValidate(QObject*, int col, int row, QString& value, bool& valid) {
  if (col == kColDate)
    valid = ValidateDateText(value, FGridCommon->CellText, TFutureDate::Keep);
  else if (col == kColTime)
    valid = ValidateTimeText(value, FGridCommon->CellText);
  else if (col >= kColPlace && col <= kColComment)
    value = value.trimmed();
  if (valid)
    if (TVarenAdvStringGridUndoManager* recorder = FUndoSet->Recorder())
      recorder->RecordCellChange(InfoSheet, col, row, value);
}

void TEditCoreImageInfoForm::InfoSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted) {
  FGridCommon->ClipboardPasteDone(sender, pasted);
  RecordGrid();
}

void TEditCoreImageInfoForm::RecordGrid() {
  if (TVarenAdvStringGridUndoManager* recorder = FUndoSet->Recorder()) recorder->RecordChange(InfoSheet);
}

void TEditCoreImageInfoForm::isaCutExecute() {
  if (!focusWidget()) return;
  if (TAdvStringGrid* grid = FGridCommon->CutSelection(focusWidget()))
    if (!TVarenAdvStringGridCommon::IsEditMode(grid)) RecordGrid();
}

void TEditCoreImageInfoForm::isaCopyExecute() {
  if (focusWidget()) FGridCommon->CopySelection(focusWidget());
}

void TEditCoreImageInfoForm::isaPasteExecute() {
  if (!focusWidget()) return;
  if (TAdvStringGrid* grid = FGridCommon->PasteSelection(focusWidget()))
    if (!TVarenAdvStringGridCommon::IsEditMode(grid)) RecordGrid();
}

void TEditCoreImageInfoForm::isaUndoExecute() {
  if (!focusWidget()) return;
  if (TZrUndoRedoHistory* history = FUndoSet->History()) history->Undo();
}

void TEditCoreImageInfoForm::isaDeleteExecute() {
  if (!focusWidget()) return;
  if (TAdvStringGrid* grid = FGridCommon->DeleteSelection(focusWidget()))
    if (!TVarenAdvStringGridCommon::IsEditMode(grid)) RecordGrid();
}

bool EditCoreImageInfoList(QWidget* owner, const std::vector<CoreImageInfoEntry>& borings) {
  if (borings.empty()) return true;
  TEditCoreImageInfoForm form(owner);
  EditCoreImageInfoForm = &form;
  form.SetBorings(borings);
  RunModalDialog<TEditCoreImageInfoForm>(form, TEditCoreImageInfoForm::ModalHook);
  EditCoreImageInfoForm = nullptr;
  return true;
}
