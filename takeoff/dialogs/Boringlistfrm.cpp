/*
 * Lets the user add, remove, reorder and re-link the borings of a take-off in a grid, then
 * rebuilds the document's records from the rows. ShowBoringListForm drives it: SetSettingData
 * fills the grid, the dialog runs, and ApplySettingData writes back after an accept, so a cancel
 * leaves the records as they were. RowDataIndexes runs parallel to the data rows and holds each
 * row's index into the document's records, or -1 for a boring added here. Records read while
 * adding wait in FAddedRecords, keyed by path, so accepting need not read an unchanged file again.
 */
#include "Boringlistfrm.h"

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "Bmdiofile.h"
#include "Loadaccumulatedata.h"
#include "Modaldlgutil.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrDateTime.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

std::function<void(TBoringListForm&)> TBoringListForm::ModalHook;

namespace {
// These positions also index the headers and widths arrays in the constructor, so a new column
// needs an entry in both and a larger kColCount. Column 0 is the fixed one and carries no boring
// data.
constexpr int kNameCol = 1;
constexpr int kFileCol = 2;
constexpr int kHeldCol = 3;
constexpr int kWrittenCol = 4;
constexpr int kReloadCol = 5;
constexpr int kUncountedCol = 6;  // drilling below the last diameter record, which is not counted
constexpr int kColCount = 7;

// The metres below the last diameter record ("17.92m"), empty when the holes reach the bottom.
QString UncountedText(const TAccumulateData& record) {
  // The no-value result, not a zero length, is what leaves the cell empty, and the colour and hint
  // handlers take any text in that cell as a mark.
  const TFixFloat below = AccumulateUncountedLength(record);
  return below.IsNoValue() ? QString() : below.FormatDecimals(2) + u'm';
}

// Pads with zeros on the left and never cuts: 7 in width 2 gives "07", 2024 in width 4 stays
// "2024".
QString Digits(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

// The file's last write as the window shows it, or "ファイルなし".
QString WrittenText(const QString& path) {
  if (!QFileInfo(path).isFile()) return u"ファイルなし"_s;
  return TBoringListForm::FormatStamp(TBoringListForm::FileStamp(path));
}
}  // namespace

TBoringListForm::TBoringListForm(QWidget* owner)
    : QDialog(owner),
      ReloadItems(std::make_shared<QStringList>(QStringList{u"しない"_s, u"する"_s})),
      OpenBoringDialog(std::make_unique<TOpenDialog>(this)) {
  setObjectName(u"BoringListForm"_s);
  setWindowTitle(u"ボーリング管理"_s);
  setFont(ModalDialogFont());
  resize(897, 281);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  BoringSheet = new TAdvStringGrid(this);
  BoringSheet->setObjectName(u"BoringSheet"_s);
  BoringSheet->SetColCount(kColCount);
  BoringSheet->SetFixedRows(1);
  BoringSheet->SetFixedCols(1);
  BoringSheet->SetRowCount(2);
  BoringSheet->SetDefaultRowHeight(25);
  BoringSheet->MouseActions.RowSelect = true;
  BoringSheet->Sizing.Cols = true;
  const QString headers[] = {QString(),        u"孔名"_s,   u"ファイル名"_s,     u"前回データ日時"_s,
                             u"最終更新日時"_s, u"再読込"_s, u"孔径記録より下"_s};
  const int widths[] = {20, 162, 236, 141, 151, 64, 96};
  // The two stamp columns hold their whole text, seconds included, in the grid's font.
  const int stampWidth = BoringSheet->fontMetrics().horizontalAdvance(u"0000/00/00 00:00:00"_s) + 16;
  for (int c = 0; c < kColCount; ++c) {
    BoringSheet->SetCells(c, 0, headers[c]);
    const bool stamp = c == kHeldCol || c == kWrittenCol;
    // The widths are minimums for the stamp columns: with a stamp width of 150 the held column
    // grows from 141 to 150 and the written column keeps its 151.
    BoringSheet->SetColWidth(c, stamp ? std::max(widths[c], stampWidth) : widths[c]);
  }
  // The mark's column holds its header.
  BoringSheet->SetColWidth(kUncountedCol, std::max(widths[kUncountedCol],
                                                   BoringSheet->fontMetrics().horizontalAdvance(headers[kUncountedCol]) + 16));
  // The form grows by what the stamp columns gained plus the whole mark column, so the other
  // columns keep their room. With stamp columns of 155 and a mark column of 96 the width is 897 +
  // 14 + 4 + 96 = 1011.
  resize(width() + (BoringSheet->columnWidth(kHeldCol) - widths[kHeldCol]) +
             (BoringSheet->columnWidth(kWrittenCol) - widths[kWrittenCol]) + BoringSheet->columnWidth(kUncountedCol),
         height());
  outer->addWidget(BoringSheet, 1);

  CommandPanel = new QWidget(this);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->setFixedWidth(94);
  auto* panel = new QVBoxLayout(CommandPanel);
  const auto button = [this, panel](const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, CommandPanel);
    b->setObjectName(name);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter pressed in
    // the grid could then trigger one of these buttons.
    b->setAutoDefault(false);
    panel->addWidget(b);
    return b;
  };
  ApplyButton = button(u"ApplyButton"_s, u"設定"_s);
  CancelButton = button(u"CancelButton"_s, u"キャンセル"_s);
  panel->addSpacing(12);
  UpButton = button(u"UpButton"_s, QString());
  UpButton->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  DownButton = button(u"DownButton"_s, QString());
  DownButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  panel->addStretch(1);
  AddButton = button(u"AddButton"_s, u"追加"_s);
  RemoveButton = button(u"RemoveButton"_s, u"削除"_s);
  outer->addWidget(CommandPanel);

  BoringListPopupMenu = new QMenu(BoringSheet);
  BoringListPopupMenu->setObjectName(u"BoringListPopupMenu"_s);
  pSelectLinkFile = BoringListPopupMenu->addAction(u"参照ファイルを選択する"_s);
  pSelectLinkFile->setObjectName(u"pSelectLinkFile"_s);
  // Without this policy the grid does not emit customContextMenuRequested and the menu below would
  // not open. The position of that signal is in viewport coordinates for a scroll area, hence the
  // mapping through viewport().
  BoringSheet->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(BoringSheet, &QWidget::customContextMenuRequested, BoringListPopupMenu,
          [this](const QPoint& pos) { BoringListPopupMenu->popup(BoringSheet->viewport()->mapToGlobal(pos)); });

  OpenBoringDialog->DefaultExt = u"bdf"_s;
  OpenBoringDialog->Filter =
      u"柱状図ファイル(*.xml;*.bdf)|*.xml;*.bdf|柱状図ファイル(*.bdf)|*.bdf|ボーリング交換ファイル(*.xml)|*.xml|"
      u"ボーリング管理ファイル(*.bmf)|*.bmf|ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s;

  // The grid passes column before row, while BoringSheetCanEditCell takes row before column; both
  // are ints, so a swapped call would still compile.
  BoringSheet->OnGetEditorType = [this](QObject*, int col, int row, TEditorType& editor) {
    editor = !BoringSheetCanEditCell(row, col) ? edNone : edComboList;
  };
  BoringSheet->OnGetEditorProp = [this](QObject*, int col, int) {
    if (col == kReloadCol) SetGridComboItems(BoringSheet, *ReloadItems);
  };
  // The order of the tests matters: the mark column also satisfies the last condition, so a marked
  // cell has to be caught before it. An unmarked cell falls through to the grey stripes.
  BoringSheet->OnGetCellColor = [](QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
    if (col == kReloadCol)
      SetStripeBrushColor(sender, row, brush, 0xE8F8F8, 0xF8FFFF);
    else if (col == kUncountedCol && row > 0 && !static_cast<TAdvStringGrid*>(sender)->Cells(col, row).isEmpty())
      brush = QBrush(QColor(0xFF, 0xD8, 0xD8));  // a marked boring
    else if (col >= kNameCol)
      SetStripeBrushColor(sender, row, brush, 0xE0E0E0, 0xF0F0F0);
  };

  // A cell reading "2.50m" gives the hint "孔径記録より下 2.50m（数量に含まず）"; for other cells the hint is
  // left untouched.
  BoringSheet->OnGridHint = [this](QObject*, int col, int row, QString& hint) {
    const QString below = BoringSheet->Cells(col, row);
    if (col == kUncountedCol && row >= BoringSheet->FixedRows() && !below.isEmpty())
      hint = u"孔径記録より下 "_s + below + u"（数量に含まず）"_s;
  };

  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(UpButton, &QPushButton::clicked, this, [this] { UpButtonClick(); });
  connect(DownButton, &QPushButton::clicked, this, [this] { DownButtonClick(); });
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  connect(RemoveButton, &QPushButton::clicked, this, [this] { RemoveButtonClick(); });
  connect(pSelectLinkFile, &QAction::triggered, this, [this] { pSelectLinkFileClick(); });
}

// The grid is a child widget, deleted by the QWidget base after this class's own members are gone.
// Handlers that capture the form are dropped first, so a late call from the grid cannot reach
// destroyed members such as ReloadItems.
TBoringListForm::~TBoringListForm() {
  BoringSheet->OnGetEditorType = {};
  BoringSheet->OnGetEditorProp = {};
  BoringSheet->OnGetCellColor = {};
  BoringSheet->OnGridHint = {};
}

bool TBoringListForm::BoringSheetCanEditCell(int row, int col) const {
  return row >= BoringSheet->FixedRows() && col == kReloadCol;
}

// An invalid date gives an empty text; otherwise the parts are padded to a fixed width, as in
// "2024/03/05 07:08:09", which is the pattern the stamp columns are measured with.
QString TBoringListForm::FormatStamp(double value) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(value, date, time);
  if (!date.isValid()) return QString();
  return Digits(date.year(), 4) + u'/' + Digits(date.month(), 2) + u'/' + Digits(date.day(), 2) + u' ' +
         Digits(time.hour(), 2) + u':' + Digits(time.minute(), 2) + u':' + Digits(time.second(), 2);
}

double TBoringListForm::FileStamp(const QString& path) {
  const QDateTime written = QFileInfo(path).lastModified().toLocalTime();
  return ZrDateTimeValue(written.date(), written.time());
}

// Takes the file off with the item lists of FSetting, or with default-constructed ones while none
// is set. The stamp is written after a successful load, and it is what the held-date column shows
// when the list is next opened.
bool TBoringListForm::ReadRecord(const QString& path, TAccumulateData& record) const {
  const TBedAccumulateSettingData standard;
  if (!LoadAccumulateDataFromFile(path, record, FSetting ? *FSetting : standard)) return false;
  record.date_time_stump = FileStamp(path);
  return true;
}

// The write time and size are kept beside the record so that ApplySettingData can tell whether the
// file changed in between. Adding the same path again replaces the earlier entry, so two rows may
// share one record.
void TBoringListForm::HoldAddedRecord(const QString& path, TAccumulateData&& record) {
  const QFileInfo info(path);
  FAddedRecords.insert_or_assign(path, TAddedRecord{std::move(record), info.lastModified(), info.size()});
}

// Rows must be appended in order at the end of the list, because the closing push_back pairs the
// new entry with this row by position alone. A null record means the file could not be read and
// leaves the mark empty.
void TBoringListForm::AppendRow(int row, const QString& name, const QString& path, const TAccumulateData* record) {
  if (BoringSheet->RowCount() <= row) BoringSheet->SetRowCount(row + 1);
  const QString written = FormatStamp(FileStamp(path));
  BoringSheet->SetCells(kNameCol, row, name);
  BoringSheet->SetCells(kFileCol, row, path);
  BoringSheet->SetCells(kHeldCol, row, written);
  BoringSheet->SetCells(kWrittenCol, row, written);
  // The reload choice stays blank because an added boring has no earlier record to replace;
  // ApplySettingData handles such rows before it looks at this column.
  BoringSheet->SetCells(kReloadCol, row, QString());
  BoringSheet->SetCells(kUncountedCol, row, record ? UncountedText(*record) : QString());
  RowDataIndexes.push_back(-1);
}

// Keeps the address of the data, which must therefore outlive the form's use of it. An empty
// document goes straight to the file dialog, and false comes back when that added no row, so
// ShowBoringListForm ends without running the list.
bool TBoringListForm::SetSettingData(const TBedAccumulateSettingData& data) {
  FSetting = &data;
  if (data.datas.empty()) {
    AddButtonClick();
    return !RowDataIndexes.empty();
  }
  const int first = BoringSheet->FixedRows();
  BoringSheet->SetRowCount(first + static_cast<int>(data.datas.size()));
  RowDataIndexes.clear();
  for (std::size_t i = 0; i < data.datas.size(); ++i) {
    const TAccumulateData& record = data.datas[i];
    const int row = first + static_cast<int>(i);
    BoringSheet->SetCells(kNameCol, row, record.boring);
    BoringSheet->SetCells(kFileCol, row, record.org_file);
    BoringSheet->SetCells(kHeldCol, row, FormatStamp(record.date_time_stump));
    BoringSheet->SetCells(kWrittenCol, row, WrittenText(record.org_file));
    BoringSheet->SetCells(kReloadCol, row, ReloadItems->value(0));
    BoringSheet->SetCells(kUncountedCol, row, UncountedText(record));
    RowDataIndexes.push_back(static_cast<int>(i));
  }
  BoringSheet->SetColRow(kReloadCol, first);
  return true;
}

// With one fixed row, an empty list starts filling at row 1, while a list of three borings has a
// row count of 4 and continues at row 4. A cancelled file dialog changes nothing in the list.
void TBoringListForm::AddButtonClick() {
  OpenBoringDialog->MultiSelect = true;
  OpenBoringDialog->FileName.clear();
  if (!OpenBoringDialog->Execute()) return;
  // An empty list shows one empty row, which the first new row takes.
  int row = RowDataIndexes.empty() ? BoringSheet->FixedRows() : BoringSheet->RowCount();
  // Falls back to the single FileName when the dialog reports no file list, so the loop below
  // serves both cases.
  const QStringList chosen =
      OpenBoringDialog->Files.isEmpty() ? QStringList{OpenBoringDialog->FileName} : OpenBoringDialog->Files;
  for (const QString& path : chosen) {
    if (QFileInfo(path).suffix().compare(u"bmf"_s, Qt::CaseInsensitive) == 0) {
      QStringList files;
      QStringList names;
      // A boring list that cannot be read is skipped without a message, and the remaining chosen
      // files are still handled.
      if (!GetFileListFromBmf(path, files, &names)) continue;
      for (qsizetype i = 0; i < files.size(); ++i) {
        // A file of the list that cannot be read keeps its row; 設定 reports it.
        TAccumulateData record;
        const bool read = ReadRecord(files[i], record);
        AppendRow(row++, names.value(i), files[i], read ? &record : nullptr);
        // The record is moved away last, since AppendRow still reads it for the mark.
        if (read) HoldAddedRecord(files[i], std::move(record));
      }
    } else {
      // The file is taken off once, here: its name and its mark are shown at once, and 設定
      // takes the record as read.
      TAccumulateData record;
      // Unlike an entry of a boring list, a directly chosen file that cannot be read gets no row
      // at all.
      if (!ReadRecord(path, record)) continue;
      AppendRow(row++, record.boring, path, &record);
      HoldAddedRecord(path, std::move(record));
    }
  }
}

void TBoringListForm::RemoveButtonClick() {
  const int row = BoringSheet->Row();
  const int first = BoringSheet->FixedRows();
  // The placeholder row of an empty list has no entry in RowDataIndexes, so it is refused here
  // before the question is asked.
  if (row < first || row - first >= static_cast<int>(RowDataIndexes.size())) return;
  if (ShowPlatformMessage(u"選択した孔をリストから削除しても良いですか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  // Selected row 3 with one fixed row drops entry 2. The document's record itself stays until
  // ApplySettingData rebuilds the list without it.
  RowDataIndexes.erase(RowDataIndexes.begin() + (row - first));
  // The last boring's row is cleared instead of removed, so the sheet keeps the one empty row that
  // AddButtonClick fills first.
  if (RowDataIndexes.empty())
    BoringSheet->ClearNormalCells();
  else
    BoringSheet->RemoveRows(row, 1);
}

// Exchanges a row with the one above it; the first data row has no partner and is refused.
void TBoringListForm::SwapRows(int row) {
  const int first = BoringSheet->FixedRows();
  if (row <= first || row >= BoringSheet->RowCount()) return;
  for (int col = kNameCol; col < kColCount; ++col) {
    const QString above = BoringSheet->Cells(col, row - 1);
    BoringSheet->SetCells(col, row - 1, BoringSheet->Cells(col, row));
    BoringSheet->SetCells(col, row, above);
  }
  const std::size_t i = static_cast<std::size_t>(row - first);
  // The index has to travel with the cells, otherwise ApplySettingData would pair a row's path and
  // reload choice with another boring's record.
  if (i < RowDataIndexes.size()) std::swap(RowDataIndexes[i], RowDataIndexes[i - 1]);
}

void TBoringListForm::UpButtonClick() {
  const int row = BoringSheet->Row();
  if (row <= BoringSheet->FixedRows()) return;
  SwapRows(row);
  BoringSheet->SetRow(row - 1);
}

// Moving down is the same exchange seen from the lower row: from row 2 of 3 it swaps rows 3 and 2,
// then selects row 3 so that the selection follows the boring.
void TBoringListForm::DownButtonClick() {
  const int row = BoringSheet->Row();
  if (row < BoringSheet->FixedRows() || row + 1 >= BoringSheet->RowCount()) return;
  SwapRows(row + 1);
  BoringSheet->SetRow(row + 1);
}

void TBoringListForm::pSelectLinkFileClick() {
  const int row = BoringSheet->Row();
  if (row < BoringSheet->FixedRows()) return;
  OpenBoringDialog->MultiSelect = false;
  const QString current = BoringSheet->Cells(kFileCol, row);
  OpenBoringDialog->FileName = QFileInfo(current).isFile() ? current : QString();
  if (!OpenBoringDialog->Execute()) return;
  const QString chosen = OpenBoringDialog->FileName;
  // Choosing the same file again leaves the user's reload choice as it was.
  if (chosen == current) return;
  BoringSheet->SetCells(kFileCol, row, chosen);
  // A new path alone would not touch an existing record; setting the reload column makes
  // ApplySettingData read the new file, after the user has agreed there.
  BoringSheet->SetCells(kReloadCol, row, ReloadItems->value(1));
}

// Builds the new record list in row order, which is how reordering and removal reach the document.
// A row whose added file cannot be read is reported and dropped, while a failed reload is reported
// and keeps the old record.
void TBoringListForm::ApplySettingData(TBedAccumulateSettingData& data) {
  HideGridCombo(this);
  BoringSheet->HideInplaceEdit();
  std::vector<TAccumulateData> rebuilt;
  const int first = BoringSheet->FixedRows();
  int reloadAnswer = 0;  // 0 not asked yet, else the answer
  // Remembers which lists the added records were read with before FSetting switches to the target.
  // Records held from other lists are not reused, as their quantities were sorted by those lists.
  const TBedAccumulateSettingData* setting = FSetting;
  FSetting = &data;
  const auto readFresh = [this](const QString& path, TAccumulateData& record) { return ReadRecord(path, record); };
  for (std::size_t i = 0; i < RowDataIndexes.size(); ++i) {
    const int row = first + static_cast<int>(i);
    const QString path = BoringSheet->Cells(kFileCol, row);
    const int k = RowDataIndexes[i];
    if (k < 0) {
      // The take-off read when the file was added, when it was read with these lists and the
      // file is unchanged since.
      const auto added = setting == &data ? FAddedRecords.find(path) : FAddedRecords.end();
      if (added != FAddedRecords.end()) {
        const QFileInfo info(path);
        if (info.isFile() && info.lastModified() == added->second.Written && info.size() == added->second.Size) {
          // Copied, not moved, because a second row with the same path may need the held record
          // again.
          rebuilt.push_back(added->second.Record);
          continue;
        }
      }
      TAccumulateData record;
      if (readFresh(path, record))
        rebuilt.push_back(std::move(record));
      else
        ShowPlatformMessage(path + u"の読み込みに失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
      continue;
    }
    if (static_cast<std::size_t>(k) >= data.datas.size()) continue;
    // The cell text is compared with the entry of the same list that fills the combo, so wording
    // changed in ReloadItems stays consistent here.
    if (BoringSheet->Cells(kReloadCol, row) == ReloadItems->value(1)) {
      // The question is asked once, at the first row marked for reload, and its answer holds for
      // all later ones. A refusal falls through to the copy of the old record.
      if (reloadAnswer == 0)
        reloadAnswer = ShowPlatformMessage(u"読み込み直しても良いですか?\n前のデータはリセットされます"_s, QString(),
                                           TZrMsgButtons::YesNo, TZrMsgIcon::Question);
      if (reloadAnswer == ZrMsgYes) {
        TAccumulateData record;
        if (readFresh(path, record)) {
          rebuilt.push_back(std::move(record));
          continue;
        }
        ShowPlatformMessage(path + u"は読み込みし直せませんでした"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
      }
    }
    rebuilt.push_back(data.datas[static_cast<std::size_t>(k)]);
  }
  // Replaced only after the loop, since the rows refer to the old list by index until the last one
  // is done.
  data.datas = std::move(rebuilt);
}

// True means the dialog was accepted, not that every file could be read or that anything changed.
// False covers a null pointer, an empty document to which nothing was added, and a cancel.
bool ShowBoringListForm(TBedAccumulateSettingData* data) {
  if (!data) return false;
  TBoringListForm form(QApplication::activeWindow());
  if (!form.SetSettingData(*data)) return false;
  if (!RunModalDialog(form, TBoringListForm::ModalHook)) return false;
  form.ApplySettingData(*data);
  return true;
}
