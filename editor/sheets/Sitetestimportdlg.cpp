// The in-situ test import's folder scan, its choice dialog and the command.

#include "Sitetestimportdlg.h"

#include "Modaldlgutil.h"
#include "Sitetestoverwritedlg.h"
#include "Sitetestsheet.h"
#include "Soileditfrm.h"
#include "Varenadvstringgridhelper.h"
#include "Varenwaitcursor.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "Zrxmldata.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSiteTestImportDialog& dialog)> TSiteTestImportDialog::ModalHook;

namespace {

TAdvStringGrid* MakeList(QWidget* parent, const QString& name) {
  auto* grid = new TAdvStringGrid(parent);
  grid->setObjectName(name);
  grid->SetColCount(5);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetRowCount(2);
  const int widths[] = {20, 100, 140, 64, 64};
  const QString titles[] = {QString(), u"ファイル名"_s, u"試験種類"_s, u"上端深度"_s, u"下端深度"_s};
  for (int col = 0; col < 5; ++col) {
    grid->SetColWidth(col, widths[col]);
    grid->SetCells(col, 0, titles[col]);
  }
  grid->setRowHeight(0, 22);
  grid->SetRowSelectReadOnly(true);
  grid->Sizing.Cols = true;
  grid->ActiveCellBold = true;
  grid->FixedFontColor = QColor(0x00, 0x00, 0x80);
  grid->setFixedSize(TSiteTestImportDialog::kListWidth, TSiteTestImportDialog::kListHeight);
  // Alternating row bands.
  grid->OnGetCellColor = [](QObject* sender, int row, int, QBrush& brush, TGridCellFont&) {
    SetStripeBrushColor(sender, row, brush, 0xFFFFFF, 0xF4F4F4);
  };
  return grid;
}

void WriteRow(TAdvStringGrid* grid, int row, const TSiteTestImportItem& item) {
  grid->SetCells(1, row, QFileInfo(item.FilePath).fileName());
  grid->SetCells(2, row, SiteTestKindText(item.Kind));
  grid->SetCells(3, row, item.UpperDepth.GetText());
  grid->SetCells(4, row, item.LowerDepth.GetText());
}

void ClearRows(TAdvStringGrid* grid, int from) {
  for (int row = from; row < grid->RowCount(); ++row)
    for (int col = 1; col < grid->ColCount(); ++col) grid->SetCells(col, row, QString());
}

// The item at that row among those with `selected` as given; none for a blank row.
TSiteTestImportItem* ItemAt(std::vector<TSiteTestImportItem>& items, const TAdvStringGrid* grid, bool selected) {
  const int row = grid->Row();
  if (row < grid->FixedRows() || row >= grid->RowCount() || grid->Cells(1, row).isEmpty()) return nullptr;
  int count = 0;
  for (TSiteTestImportItem& item : items) {
    if (item.Selected != selected) continue;
    if (count++ == row - grid->FixedRows()) return &item;
  }
  return nullptr;
}

using varen::TWaitCursor;

}  // namespace

TSiteTestImportDialog::TSiteTestImportDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"SiteTestImportDialog"_s);
  setWindowTitle(u"原位置試験結果の取り込み"_s);
  resize(kDialogWidth, 294);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* lists = new QHBoxLayout;
  OrgSheet = MakeList(this, u"OrgSheet"_s);
  ReadSheet = MakeList(this, u"ReadSheet"_s);
  auto* arrows = new QWidget(this);
  arrows->setObjectName(u"Panel2"_s);
  arrows->setFixedWidth(44);
  AddButton = new QPushButton(u">"_s, arrows);
  AddButton->setObjectName(u"AddButton"_s);
  AddButton->setGeometry(6, 24, 32, 32);
  RemoveButton = new QPushButton(u"<"_s, arrows);
  RemoveButton->setObjectName(u"RemoveButton"_s);
  RemoveButton->setGeometry(6, 80, 32, 32);
  RemoveButton->setEnabled(false);
  lists->addWidget(OrgSheet);
  lists->addWidget(arrows);
  lists->addWidget(ReadSheet);
  outer->addLayout(lists, 1);
  auto* bottom = new QWidget(this);
  bottom->setObjectName(u"Panel1"_s);
  bottom->setFixedHeight(41);
  // 取り込み at the left edge, キャンセル at the right one, however wide the lists make the dialog.
  auto* buttons = new QHBoxLayout(bottom);
  buttons->setContentsMargins(8, 6, 5, 10);
  ApplyButton = new QPushButton(u"取り込み"_s, bottom);
  ApplyButton->setObjectName(u"ApplyButton"_s);
  ApplyButton->setFixedSize(75, 25);
  ApplyButton->setEnabled(false);
  CancelButton = new QPushButton(u"キャンセル"_s, bottom);
  CancelButton->setObjectName(u"CancelButton"_s);
  CancelButton->setFixedSize(75, 25);
  buttons->addWidget(ApplyButton);
  buttons->addStretch(1);
  buttons->addWidget(CancelButton);
  for (QPushButton* button : {AddButton, RemoveButton, ApplyButton, CancelButton}) button->setAutoDefault(false);
  outer->addWidget(bottom);
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  connect(RemoveButton, &QPushButton::clicked, this, [this] { RemoveButtonClick(); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TSiteTestImportDialog::SetItems(const std::vector<TSiteTestImportItem>& items) {
  Confirmed = false;
  Items = items;
  for (TSiteTestImportItem& item : Items) item.Selected = false;
  const int rows = OrgSheet->FixedRows() + static_cast<int>(Items.size());
  for (TAdvStringGrid* grid : {OrgSheet, ReadSheet}) {
    grid->SetRowCount(rows);
    ClearRows(grid, grid->FixedRows());
    grid->SetColRow(1, grid->FixedRows());
  }
  // The file names shown whole, the current one too, which the lists draw bold: both lists' name
  // column widens to the longest name in the bold font with the cell's margins. The name is
  // measured to the fraction of a pixel and rounded up: the style elides a text wider than its
  // rectangle by any fraction, and the whole-pixel measure rounds a name of many full-width
  // characters down.
  QFont bold = OrgSheet->font();
  bold.setBold(true);
  const QFontMetricsF metrics(bold);
  int widest = 0;
  for (const TSiteTestImportItem& item : Items)
    widest = std::max(widest,
                      static_cast<int>(std::ceil(metrics.horizontalAdvance(QFileInfo(item.FilePath).fileName()))));
  for (TAdvStringGrid* grid : {OrgSheet, ReadSheet}) grid->SetColWidth(1, std::max(100, widest + grid->CellTextMargin()));
  FitListsToColumns();
  UpdateSheets();
}

void TSiteTestImportDialog::FitListsToColumns() {
  // Each list as wide as its columns with its frame and a vertical scroll bar, at least its
  // standard 410; both together with the arrows inside the screen, where a list scrolls instead.
  const QStyle* style = OrgSheet->style();
  int columns = 0;
  for (int col = 0; col < OrgSheet->ColCount(); ++col) columns += OrgSheet->columnWidth(col);
  const int wanted = std::max(kListWidth, columns + 2 * OrgSheet->frameWidth() +
                                              style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, OrgSheet));
  // What the dialog holds beside the two lists across its width (the arrows with the spacings the
  // style gives and the margins), as its layout lays it out.
  QLayout* lists = layout()->itemAt(0)->layout();
  lists->invalidate();
  const QMargins margins = layout()->contentsMargins();
  const int arrows = lists->minimumSize().width() - OrgSheet->minimumWidth() - ReadSheet->minimumWidth() +
                     margins.left() + margins.right();
  int width = wanted;
  if (const QScreen* screen = this->screen()) {
    const int room = screen->availableGeometry().width() - (frameGeometry().width() - geometry().width());
    width = std::max(kListWidth, std::min(wanted, (room - arrows) / 2));
  }
  for (TAdvStringGrid* grid : {OrgSheet, ReadSheet}) grid->setFixedSize(width, kListHeight);
  layout()->activate();  // the dialog's least width follows the lists before it is resized
  resize(std::max(kDialogWidth, 2 * width + arrows), height());
}

void TSiteTestImportDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitListsToColumns();
}

void TSiteTestImportDialog::UpdateSheets() {
  int orgRow = OrgSheet->FixedRows();
  int readRow = ReadSheet->FixedRows();
  bool anySelected = false;
  for (const TSiteTestImportItem& item : Items) {
    if (item.Selected) {
      WriteRow(ReadSheet, readRow++, item);
      anySelected = true;
    } else {
      WriteRow(OrgSheet, orgRow++, item);
    }
  }
  ClearRows(OrgSheet, orgRow);
  ClearRows(ReadSheet, readRow);
  RemoveButton->setEnabled(anySelected);
  ApplyButton->setEnabled(anySelected);
  AddButton->setEnabled(true);
}

void TSiteTestImportDialog::AddButtonClick() {
  if (TSiteTestImportItem* item = ItemAt(Items, OrgSheet, false)) {
    item->Selected = true;
    UpdateSheets();
  }
}

void TSiteTestImportDialog::RemoveButtonClick() {
  if (TSiteTestImportItem* item = ItemAt(Items, ReadSheet, true)) {
    item->Selected = false;
    UpdateSheets();
  }
}

void TSiteTestImportDialog::ApplyButtonClick() {
  Confirmed = true;
  accept();
}

void TSiteTestImportDialog::ImportChosen(TBoringLogData& data) {
  TWaitCursor wait;
  ImportSiteTestItems(Items, data, [](const QString& kindText, const TDepth& upper, const TDepth& lower, int& action,
                                      int& sameForAll) {
    // The question shows the ordinary cursor.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool answered = AskSiteTestOverwrite(kindText, upper, lower, action, sameForAll);
    QGuiApplication::restoreOverrideCursor();
    return answered;
  });
}

bool CheckSiteTestSheet(const QString& path, const TBoringLogInfo& header, int& kind, TDepth& upper, TDepth& lower) {
  TZrXmlNode document;
  int group = 0;
  short letter = 0;
  int readKind = 0;
  int version = 0;
  if (!LoadSiteTestSheet(path, group, letter, readKind, version, document)) return false;
  QString mismatch;
  if (!ReadSiteTestSheetTitle(document, header, mismatch)) return false;
  TDepth top;
  TDepth bottom;
  // The depths the test is written at, so that importing the sheet again meets its own test.
  if (!ReadSiteTestSheetTestRange(document, readKind, version, top, bottom)) return false;
  kind = readKind;
  upper = top;
  lower = bottom;
  return true;
}

bool ImportSiteTestSheets(TBoringLogData& data) {
  QString folder;
  if (!ZrBrowseForFolder(nullptr, u"読み込むフォルダーを指定してください"_s, folder)) return false;
  const QFileInfo folderInfo(folder);
  if (!folderInfo.exists() || !folderInfo.isDir()) return false;
  // Files only (links followed), hidden ones left out, ".xml" in any letter case, in the file
  // system's order.
  QDir dir(folder);
  dir.setFilter(QDir::Files);
  dir.setSorting(QDir::Unsorted);
  QStringList names;
  for (const QString& name : dir.entryList())
    if (name.endsWith(u".xml"_s, Qt::CaseInsensitive)) names << name;
  if (names.isEmpty()) {
    ShowPlatformMessage(u"指定されたフォルダーに試験データがありません"_s);
    return false;
  }
  std::vector<TSiteTestImportItem> found;
  {
    TWaitCursor wait;
    for (const QString& name : names) {
      TSiteTestImportItem item;
      item.FilePath = dir.filePath(name);
      if (CheckSiteTestSheet(item.FilePath, data.Info, item.Kind, item.UpperDepth, item.LowerDepth))
        found.push_back(item);
    }
  }
  if (found.empty()) {
    ShowPlatformMessage(u"指定されたフォルダーに本孔の試験データがありません"_s);
    return false;
  }
  TSiteTestImportDialog dialog(QApplication::activeWindow());
  dialog.SetItems(found);
  RunModalDialog(dialog, TSiteTestImportDialog::ModalHook);
  if (dialog.Confirmed) dialog.ImportChosen(data);
  return dialog.Confirmed;
}

void TSoilEditForm::mfImportSiteTestClick() {
  // Every sheet collected into the working document, as it stands: the form is modified even
  // when the import is cancelled.
  TBoringLogData working = FCurrentData;
  CollectDocument(working, true);
  if (!ImportSiteTestSheets(working)) return;
  const bool previous = FLoading;
  FLoading = true;
  LoadDocumentToSheets(working);
  FLoading = previous;
  FCurrentData = working;
  // The sheets start unmarked after a reload; the imported tests still wait to be saved.
  FModified = true;
  UpdateCaption();
}
