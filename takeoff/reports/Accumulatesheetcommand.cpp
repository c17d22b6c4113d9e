/*
 * Supplies what the two table windows share: grid look, menu, tabs, print settings and the save,
 * print and copy commands. A window gets its widgets from BuildBoringTableBody, connects the menu
 * actions itself and then fills the tabs and the grid. For each table it clears the sheet, sets
 * size and contents, and calls FitTableColumns after the text is in place, since that measures it.
 * Saving goes from the dialog through TableFileText, which picks the format by extension, to
 * WriteTableTextFile, which writes Shift_JIS.
 */
#include "Accumulatesheetcommand.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

#include "Accumulatedata.h"
#include "Accumulatedatafile.h"
#include "Boringtabbar.h"
#include "Modaldlgutil.h"
#include "Varenadvstringgridclipbrd.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrTextCodec.h"
#include "Zrwritewholefile.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QFont TableFont(int pixels) {
  QFont font = ModalDialogFont();
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

void SetupTableGrid(TAdvStringGrid& grid) {
  grid.setFont(TableFont(13));
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetDefaultRowHeight(22);
  grid.horizontalHeader()->setDefaultSectionSize(64);
  grid.setShowGrid(true);
  grid.setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // The fixed row and column are narrow empty margins.
  grid.SetColWidth(0, 15);
  // Qt raises a section to the header's minimum size, so the minimum is lowered before the margin
  // row is set to 15 pixels.
  grid.verticalHeader()->setMinimumSectionSize(1);
  grid.setRowHeight(0, 15);
}

void FitTableColumns(TAdvStringGrid& grid) {
  const QFontMetrics metrics(grid.font());
  const int defaultWidth = grid.horizontalHeader()->defaultSectionSize();
  for (int col = grid.FixedCols(); col < grid.ColCount(); ++col) {
    int width = 0;
    for (int row = 0; row < grid.RowCount(); ++row) {
      // A text merged across columns would force its whole width on the first of them, so it is
      // left out. A merge that only runs downwards, like the tall headers, is still measured.
      if (grid.IsMergedCell(col, row) && (!grid.IsBaseCell(col, row) || grid.CellSpanX(col, row) > 0)) continue;
      for (const QString& line : grid.Cells(col, row).split(u'\n'))
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    // With a default of 64 and a text margin of 6, a longest line of 90 pixels gives 100, and one
    // of 50 gives 64, not 60.
    grid.SetColWidth(col, std::max(defaultWidth, width + grid.CellTextMargin() + 4));
  }
}

TGridPrintSettings TableGridPrintSettings(const QString& title, TFitToPage fit, int titleSpacing) {
  TGridPrintSettings settings;
  settings.TitleLines = title;
  settings.TitleSpacing = titleSpacing;
  settings.FitToPage = fit;
  settings.Landscape = true;
  settings.HeaderSize = settings.FooterSize = settings.LeftSize = settings.RightSize = 100;
  settings.TitleFont = TableFont(11);
  settings.FooterFont = TableFont(11);
  settings.DateFormat = u"dd/mm/yyyy"_s;
  settings.PageNumSep = u"/"_s;
  return settings;
}

void SetupTableSaveDialog(TSaveDialog& dialog) {
  dialog.DefaultExt = u"csv"_s;
  dialog.Filter = u"CSVファイル(*.csv)|*.csv|HTMLファイル(*.html)|*.html"_s;
  dialog.ConfirmOverwrite = true;
}

TTableWindowMenu BuildTableWindowMenu(QWidget* owner) {
  TTableWindowMenu menu;
  menu.Bar = new QMenuBar(owner);
  menu.Bar->setObjectName(u"AccumulateSumMainMenu"_s);
  menu.mFile = menu.Bar->addMenu(u"ファイル(&F)"_s);
  menu.mfSave = menu.mFile->addAction(u"ファイルに保存(&S)"_s);
  menu.mfSep1 = menu.mFile->addSeparator();
  menu.mfPrint = menu.mFile->addAction(u"印刷(&P)"_s);
  menu.mfPrint->setShortcut(QKeySequence(u"Ctrl+P"_s));
  menu.mfSep2 = menu.mFile->addSeparator();
  menu.mfClose = menu.mFile->addAction(u"閉じる(&C)"_s);
  menu.mEdit = menu.Bar->addMenu(u"編集(&E)"_s);
  menu.meCopy = menu.mEdit->addAction(u"シートをクリップボードにコピー(&C)"_s);
  menu.meCopy->setShortcut(QKeySequence(u"Ctrl+C"_s));
  return menu;
}

TBoringTableBody BuildBoringTableBody(QWidget* owner, const QString& tabName, const QString& sheetName) {
  TBoringTableBody body;
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  body.Menu = BuildTableWindowMenu(owner);
  layout->setMenuBar(body.Menu.Bar);
  body.Tab = new stratsum::TBoringTabBar(owner);
  body.Tab->setObjectName(tabName);
  layout->addWidget(body.Tab);
  body.ViewBox = new QScrollArea(owner);
  body.ViewBox->setObjectName(u"ViewBox"_s);
  body.ViewBox->setFrameShape(QFrame::NoFrame);
  body.ViewBox->setWidgetResizable(true);
  layout->addWidget(body.ViewBox, 1);
  // Created without a parent, because setWidget below makes the scroll area its owner.
  body.Sheet = new TAdvStringGrid;
  body.Sheet->setObjectName(sheetName);
  SetupTableGrid(*body.Sheet);
  body.ViewBox->setWidget(body.Sheet);
  return body;
}

// Without a boring name the file name serves, cut at its last dot only: "B-1.old.dat" gives
// "B-1.old".
QString AccumulateTabCaption(const TAccumulateData& data) {
  if (!data.boring.isEmpty()) return data.boring;
  const QString name = AccumulateFileNamePart(data.org_file);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? name : name.left(dot);
}

int FillBoringTabs(stratsum::TBoringTabBar& tab, const std::vector<TAccumulateData>& datas, int tabIndex) {
  // Silent until the function returns, so that no table is built from half-filled tabs. The caller
  // must therefore show the table itself. Captions keep the order of datas, which makes a tab's
  // index the record's index.
  const QSignalBlocker quiet(tab);
  QStringList captions;
  captions.reserve(static_cast<qsizetype>(datas.size()));
  for (const TAccumulateData& data : datas) captions.append(AccumulateTabCaption(data));
  tab.SetTabs(captions);
  if (datas.empty()) return -1;
  const int index = tabIndex >= 0 && tabIndex < tab.count() ? tabIndex : 0;
  tab.setCurrentIndex(index);
  return index;
}

void ClearTableSheet(TAdvStringGrid& grid) {
  // clearContents empties the cells but keeps merges and the row and column counts, so merges are
  // split separately and the table builders set the counts anew.
  grid.SplitAllCells();
  grid.clearContents();
}

bool TableFileText(const TAdvStringGrid& grid, const QString& path, QString& text) {
  // Lower case, so "SUM.CSV" counts as csv; a path without a suffix gives false.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"csv"_s) return GridToCsvText(grid, false, text);
  if (suffix == u"html"_s) return GridToHtmlText(grid, false, text);
  return false;
}

bool WriteTableTextFile(const QString& path, const QString& text, QString* reason) {
  QString lines;
  lines.reserve(text.size() + text.size() / 16);
  qsizetype start = 0;
  // Turns CR, LF and CR LF alike into CR LF and ends the last line too. Blank lines inside are
  // kept, a text that already ends in a break gets no extra line, and an empty text gives an empty
  // file.
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n') ++end;
    lines += QStringView(text).mid(start, end - start);
    lines += u"\r\n"_s;
    // CR LF is one break; without stepping over the CR, the LF would add a blank line.
    if (end < text.size() && text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n') ++end;
    start = end + 1;
  }
  QByteArray bytes;
  // Replace mode substitutes characters that Shift_JIS lacks, so that one of them does not stop
  // the save.
  ZrEncodeText(lines, TZrTextEncoding::ShiftJis, bytes, TZrCodecMode::Replace);
  return ZrWriteWholeFile(path, bytes, reason);
}

bool SaveTableSheet(TSaveDialog& dialog, const std::function<TAdvStringGrid*()>& gridOf) {
  if (!dialog.Execute()) return false;
  TAdvStringGrid* grid = gridOf ? gridOf() : nullptr;
  if (grid == nullptr) return false;
  QString text;
  // The text is made before the file is written, so an unsupported extension leaves an existing
  // file of that name unchanged.
  if (!TableFileText(*grid, dialog.FileName, text)) {
    ShowPlatformMessage(u"拡張子は .csv か .html にしてください"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return false;
  }
  QString reason;
  if (!WriteTableTextFile(dialog.FileName, text, &reason)) {
    // The system's reason and the file on the second line, as the other saves give it.
    ShowPlatformMessage(dialog.FileName + u"の保存に失敗しました"_s +
                            (reason.isEmpty() ? QString() : u'\n' + reason + u": "_s + dialog.FileName),
                        QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  return true;
}

bool PrintTableSheet(TAdvStringGrid& grid, TAdvPreviewDialog& preview, const QString& caption) {
  // Selects everything but the margins, in place of whatever the user had selected.
  grid.SetSelection({grid.FixedCols(), grid.FixedRows(), grid.ColCount() - 1, grid.RowCount() - 1});
  if (!caption.isEmpty()) preview.Caption = caption;
  preview.Grid = &grid;
  return preview.Execute();
}

bool CopyTableSheet(const TAdvStringGrid& grid) { return CopyGridToClipboard(grid, false); }
