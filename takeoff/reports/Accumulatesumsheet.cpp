/*
 * Fills and runs the modal summary window of the take-off, with one grid per tab for boring
 * metres, for test and sampling counts, and for laboratory-test counts. ShowAccumulateSum creates
 * the form, BuildAccumulateSumTables sorts the document, builds the two trees and writes the grids
 * from them, and then the dialog runs. The trees number their own nodes and those numbers serve as
 * grid columns, so numbering comes before the cells are written. Subtotals are read back from the
 * text of cells written earlier, which fixes the order of the steps. The menu commands work on the
 * grid of the current tab.
 */
#include "Accumulatesumsheet.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStringList>
#include <QApplication>
#include <QMenuBar>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "Accumulatedata.h"
#include "Accumulatedatafile.h"
#include "Advpreviewdialog.h"
#include "Bedaccumulatesettingdata.h"
#include "Modaldlgutil.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Row 0 is the fixed margin and rows 1 to 4 hold the headers, so the first boring of the boring
// table and of the test and sampling table stands in row 5.
constexpr int kHoleFirstRow = 5;

// The one hook slot, shared by SetAccumulateSumHook and ShowAccumulateSum; as a function-local
// static it exists from its first use on.
TAccumulateSumHook& SumHook() {
  static TAccumulateSumHook hook;
  return hook;
}

// Only shows the message; the caller has to leave its own work itself.
void SystemError() { ShowPlatformMessage(u"system error"_s); }

// The grid emptied of every text and merge.
void ClearAllCells(TAdvStringGrid& grid) {
  grid.SplitAllCells();
  grid.clearContents();
}

// Any index outside the list, negative ones included, gives the `missing` text, so keys from the
// trees can be passed in unchecked.
QString NameAt(const TAccumulateItemList& list, int index, const QString& missing) {
  return index >= 0 && index < list.Count() ? list.Names.at(index) : missing;
}

// The sign is taken off first, because -5 / 100 is 0 and would lose it: -5 gives "-0.05", 1205
// gives "12.05". Cents below 10 need the extra zero.
QString HundredthsText(long long value) {
  const bool negative = value < 0;
  const long long magnitude = negative ? -value : value;
  QString text = QString::number(magnitude / 100) + u'.';
  const long long cents = magnitude % 100;
  if (cents < 10) text += u'0';
  text += QString::number(cents);
  return negative ? u'-' + text : text;
}

// A decimal integer cell of the count table; false for an empty or non-numeric one.
bool CellInteger(const QString& text, long long& value) {
  // The result tells whether `value` counts: empty text leaves it untouched, while text that is
  // not a number sets it to 0.
  const QString s = text.trimmed();
  if (s.isEmpty()) return false;
  bool ok = false;
  value = s.toLongLong(&ok, 10);
  return ok;
}

}  // namespace

// Each limit belongs to the class it closes: 10 is still 鉛直下方, 11 to 79 斜め下方, 80 to 109 水平, 110 to
// 169 斜め上方, and 170 starts 鉛直上方. Negative angles fall into the first class.
QString AccumulateAngleClass(int angle) {
  if (angle <= 10) return u"鉛直下方"_s;
  if (angle <= 79) return u"斜め下方"_s;
  if (angle <= 109) return u"水平"_s;
  if (angle <= 169) return u"斜め上方"_s;
  return u"鉛直上方"_s;
}

// Reads a decimal cell exactly, without floating point, so that sums of cells do not drift. "12.5"
// gives whole 12 and fraction 5, padded to 50, hence 1250; ".5" gives 50 and "5." gives 500. Empty
// or malformed text returns 0 with `ok` false, which sets it apart from a real zero.
long long AccumulateCellHundredths(const QString& text, bool& ok) {
  ok = false;
  const QString s = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) negative = s.at(i++) == u'-';
  long long whole = 0;
  int digits = 0;
  // isDigit also accepts digits of other scripts, such as full-width ones; the limit to ASCII
  // keeps the subtraction of u'0' within 0 to 9.
  while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 0x80) {
    whole = whole * 10 + (s.at(i++).unicode() - u'0');
    ++digits;
    // Fifteen digits times 100 stay well inside a long long; a sixteenth digit, leading zeros
    // counted, rejects the cell.
    if (digits > 15) return 0;
  }
  long long fraction = 0;
  int places = 0;
  if (i < s.size() && s.at(i) == u'.') {
    ++i;
    while (i < s.size() && s.at(i).unicode() >= u'0' && s.at(i).unicode() <= u'9' && places < 2) {
      fraction = fraction * 10 + (s.at(i++).unicode() - u'0');
      ++places;
    }
  }
  if (digits == 0 && places == 0) return 0;
  if (i != s.size()) return 0;  // more than two decimals or other characters
  // One decimal means tenths, none means zero hundredths: the 5 of "12.5" becomes 50 here.
  while (places < 2) {
    fraction *= 10;
    ++places;
  }
  ok = true;
  const long long value = whole * 100 + fraction;
  // The sign is applied to the finished value, since "-0.05" has a whole part of 0 that could not
  // carry it.
  return negative ? -value : value;
}

TAccumulateSumForm::TAccumulateSumForm(QWidget* owner, TBedAccumulateSettingData* document)
    : QDialog(owner), SaveSheetDialog(this), Document(document) {
  setWindowTitle(u"集計"_s);
  QFont formFont = ModalDialogFont();
  formFont.setPixelSize(11);
  setFont(formFont);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  AccumulateSumMainMenu = BuildTableWindowMenu(this);
  layout->setMenuBar(AccumulateSumMainMenu.Bar);
  SumTab = new QTabWidget(this);
  SumTab->setObjectName(u"SumTab"_s);
  layout->addWidget(SumTab);

  // Tab, Grid and Preview are references to the form's own pointer members, so assigning through a
  // Page in the loop below sets those members, although the array itself is const.
  struct Page {
    QWidget*& Tab;
    TAdvStringGrid*& Grid;
    TAdvPreviewDialog*& Preview;
    const char16_t* Caption;
    const char16_t* Title;
    TFitToPage Fit;
    int Spacing;
  };
  const Page pages[] = {
      {BoringTab, BoringSumSheet, BoringPreviewDialog, u"ボーリング数量表", u"数量表", fpAlways, 10},
      {TestSamplingTab, TestSamplingSumSheet, TestSamplingPreviewDialog,
       u"サウンディング及び原位置試験・サンプリング数量表", u"サウンディング及び原位置試験数量表", fpAlways, 0},
      {LaboTestTab, LaboTestSumSheet, LaboTestPreviewDialog, u"室内試験数量表", u"室内試験数量表", fpShrink, 0},
  };
  for (const Page& page : pages) {
    page.Tab = new QWidget(SumTab);
    auto* tabLayout = new QHBoxLayout(page.Tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    page.Grid = new TAdvStringGrid(page.Tab);
    SetupTableGrid(*page.Grid);
    tabLayout->addWidget(page.Grid, 1);
    // Compares the addresses of the pointer members, not the grids: true just for the page whose
    // Grid refers to BoringSumSheet. Only that tab gets the side pane.
    if (&page.Grid == &BoringSumSheet) {
      // A pane of its own: however many borings are marked, the table keeps its room.
      BoringUncountedPane = new QWidget(page.Tab);
      BoringUncountedPane->setObjectName(u"BoringUncountedPane"_s);
      auto* paneLayout = new QVBoxLayout(BoringUncountedPane);
      paneLayout->setContentsMargins(4, 0, 0, 0);
      BoringUncountedNote = new QLabel(BoringUncountedPane);
      BoringUncountedNote->setObjectName(u"BoringUncountedNote"_s);
      BoringUncountedNote->setStyleSheet(u"color: #b00000; padding: 2px 0px;"_s);
      paneLayout->addWidget(BoringUncountedNote);
      BoringUncountedList = new QListWidget(BoringUncountedPane);
      BoringUncountedList->setObjectName(u"BoringUncountedList"_s);
      BoringUncountedList->setStyleSheet(u"color: #b00000;"_s);
      // Every line is laid out to the pane's width (a long name goes below its metres), so
      // nothing is cut off and nothing scrolls sideways.
      BoringUncountedList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      BoringUncountedList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      BoringUncountedList->setTextElideMode(Qt::ElideNone);
      paneLayout->addWidget(BoringUncountedList, 1);
      // The width is fixed from a sample line in the note's font. UncountedTextWidth reads it back
      // as the minimum width, so lines can be broken before the pane has ever been shown.
      BoringUncountedPane->setFixedWidth(BoringUncountedNote->fontMetrics().horizontalAdvance(
                                             u"0000. XXXXXXXX（XXXXXXXXXXXXXXXX.xml） 000.00m"_s) + 24);
      // Stays hidden until WriteBoringUncountedNote finds a boring to list.
      BoringUncountedPane->hide();
      tabLayout->addWidget(BoringUncountedPane);
    }
    // The order in which the tabs are added gives the indexes 0, 1 and 2 that ActiveSheet switches
    // on; the two must change together.
    SumTab->addTab(page.Tab, QString::fromUtf16(page.Caption));
    page.Preview = new TAdvPreviewDialog(this);
    page.Preview->Grid = page.Grid;
    page.Preview->PrintSettings = TableGridPrintSettings(QString::fromUtf16(page.Title), page.Fit, page.Spacing);
  }
  // The laboratory-test sheet's fixed cells are white.
  LaboTestSumSheet->OnGetCellColor = [grid = LaboTestSumSheet](QObject*, int row, int col, QBrush& brush,
                                                               TGridCellFont&) {
    if (grid->IsFixedArea(col, row)) brush = QBrush(Qt::white);
  };
  SetupTableSaveDialog(SaveSheetDialog);

  connect(AccumulateSumMainMenu.mfSave, &QAction::triggered, this, &TAccumulateSumForm::mfSaveClick);
  connect(AccumulateSumMainMenu.mfPrint, &QAction::triggered, this, &TAccumulateSumForm::mfPrintClick);
  connect(AccumulateSumMainMenu.mfClose, &QAction::triggered, this, &TAccumulateSumForm::mfCloseClick);
  connect(AccumulateSumMainMenu.meCopy, &QAction::triggered, this, &TAccumulateSumForm::meCopyClick);

  // The menu bar takes its height from the dialog, so it is added to keep 300 pixels for the tabs.
  resize(624, 300 + AccumulateSumMainMenu.Bar->sizeHint().height());
  if (owner != nullptr) move(owner->geometry().center() - rect().center());
}

TAccumulateSumForm::~TAccumulateSumForm() = default;

// Pixels left for the text of one list line. It is worked out from the pane's fixed width rather
// than from the list's viewport, which has no dependable size while the pane is hidden. The scroll
// bar can be deducted every time because its policy is always on.
int TAccumulateSumForm::UncountedTextWidth() const {
  const QListWidget& list = *BoringUncountedList;
  QStyle* style = list.style();
  const int margins = BoringUncountedPane->layout()->contentsMargins().left() +
                      BoringUncountedPane->layout()->contentsMargins().right();
  const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
  // The item view's text margin on each side of a line.
  const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  return BoringUncountedPane->minimumWidth() - margins - 2 * list.frameWidth() - scrollBar - 2 * textMargin - 2;
}

// Gives 0 without a document, so loops over the borings then do nothing.
int TAccumulateSumForm::BoringCount() const {
  return Document != nullptr ? static_cast<int>(Document->datas.size()) : 0;
}

// Each showing of the window starts again on the first tab.
void TAccumulateSumForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TAccumulateSumForm::FormShow() { SumTab->setCurrentIndex(0); }

// --- the boring table ---

void TAccumulateSumForm::BuildBoringTable(int firstTotalRow) {
  // `firstTotalRow` is where the row counter stands after BoringTree.Build: the hole rows lie from
  // kHoleFirstRow up to it, the 計 rows from it on. BoringTree has to be built for the current
  // order of Document->datas, because both are read by the same index.
  TAdvStringGrid& grid = *BoringSumSheet;
  const int F = grid.FixedCols();
  const int A = firstTotalRow;
  ClearAllCells(grid);
  // The tree's "rows" are this grid's columns: after this call first_row and row_count of a node
  // give its first column and its width. The depth classes run the other way, their "columns"
  // being the totals rows counted from A.
  const int S = BoringTree.NumberRows(F + 3);
  int C = BoringTree.depth_class.NumberColumns(A);
  // Borings of an other type get their own totals row when the bands are the soil and rock
  // ones, so that the 計 rows add up to the hole rows.
  C += BoringTree.depth_class.NumberOtherColumn(A + C);
  // One margin column, three label columns, S quantity columns, then angle and scaffold. With F =
  // 1 and S = 6 the quantities fill columns 4 to 9, G is 10, the last column is 11 and the count
  // is 12.
  grid.SetColCount(F + S + 5);
  grid.SetRowCount(A + C);
  const int G = F + 3 + S;

  grid.MergeCells(0, 1, 1, 4);
  grid.MergeCells(1, 1, 1, 4);
  grid.SetCells(1, 1, u"ボーリング名"_s);
  grid.MergeCells(2, 1, 1, 4);
  grid.SetCells(2, 1, u"本孔・別孔"_s);
  grid.MergeCells(3, 1, 1, 4);
  grid.SetCells(3, 1, u"深度区分"_s);
  grid.MergeCells(G, 1, 1, 4);
  grid.SetCells(G, 1, u"角度"_s);
  grid.MergeCells(G + 1, 1, 1, 4);
  grid.SetCells(G + 1, 1, u"足場種類"_s);

  // entry_lists and datas run in parallel, so the shorter one ends the loop. Name, angle and
  // scaffold are merged over the H rows of a boring, while each entry has its own row with hole
  // and depth band.
  for (std::size_t m = 0; m < BoringTree.entry_lists.size() && m < Document->datas.size(); ++m) {
    const TAccumulateEntryList& group = BoringTree.entry_lists[m];
    const TAccumulateData& data = Document->datas[m];
    const int R0 = group.first_row;
    const int H = static_cast<int>(data.borings.size());
    grid.MergeCells(1, R0, 1, H);
    grid.SetCells(1, R0, data.boring);
    for (std::size_t i = 0; i < group.entries.size(); ++i) {
      const int row = group.entries[i].row;
      // The first entry is the main hole; the others are numbered from 1, so the second entry
      // reads 別孔1.
      grid.SetCells(2, row, i == 0 ? u"本孔"_s : u"別孔"_s + QString::number(i));
      grid.SetCells(3, row, group.entries[i].band_label);
    }
    grid.MergeCells(G, R0, 1, H);
    grid.SetCells(G, R0, AccumulateAngleClass(data.angle));
    grid.MergeCells(G + 1, R0, 1, H);
    grid.SetCells(G + 1, R0, data.base_type);
  }

  // The 計 caption spans columns 1 and 2 over all totals rows; column 3 names the depth class of
  // each.
  grid.MergeCells(1, A, 2, C);
  grid.SetCells(1, A, u"計"_s);
  for (int r = A; r < A + C; ++r) grid.SetCells(3, r, BoringTree.depth_class.DepthClassLabel(r));

  for (const auto& child : BoringTree.children) {
    if (child->kind != 1) {
      SystemError();
      return;
    }
    const int X = child->first_row;
    const int W = child->row_count;
    // Has to be set before WriteBoringHeaders, since WriteBoringQuantities, at the end of that
    // recursion, uses it to find the totals row of a band.
    CurrentGroundType = child->key;
    grid.MergeCells(X, 1, W, 1);
    grid.SetCells(X, 1, child->key == 1   ? u"岩盤ボーリング(m)"_s
                        : child->key == 0 ? u"土質ボーリング(m)"_s
                                          : u"ボーリング(m)"_s);
    grid.MergeCells(X + W - 1, 2, 1, 3);
    grid.SetCells(X + W - 1, 2, u"小計"_s);
    WriteBoringHeaders(*child, 2);
    // Runs after WriteBoringHeaders because it adds up the cells that call has filled. With X = 4
    // and W = 3, columns 4 and 5 are summed into column 6. Empty cells are skipped, and a row
    // without any quantity shows 0.00.
    for (const TAccumulateEntryList& group : BoringTree.entry_lists) {
      for (const TAccumulateEntry& entry : group.entries) {
        long long sum = 0;
        for (int c = X; c <= X + W - 2; ++c) {
          bool ok = false;
          const long long value = AccumulateCellHundredths(grid.Cells(c, entry.row), ok);
          if (ok) sum += value;
        }
        grid.SetCells(X + W - 1, entry.row, HundredthsText(sum));
      }
    }
  }
}

namespace {

// The parts of a marked boring's line: its number, its name with its file, its metres below the
// last diameter record; false for a boring without.
bool UncountedParts(const TAccumulateData& data, int number, QString& lead, QString& name, QString& metres) {
  // No value means that the boring has nothing to report; the three texts are then left as they
  // were.
  const TFixFloat below = AccumulateUncountedLength(data);
  if (below.IsNoValue()) return false;
  // The number and the file tell apart two borings of one name.
  const QString file = AccumulateFileNamePart(data.org_file);
  lead = QString::number(number) + u". "_s;
  name = data.boring.isEmpty() ? file : data.boring + u"（"_s + file + u"）"_s;
  metres = below.FormatDecimals(2) + u'm';
  return true;
}

// The text cut into lines of at most `width` pixels after `indent`, never inside a surrogate pair.
QStringList BreakToWidth(const QString& text, const QString& indent, const QFontMetrics& metrics, int width) {
  // Fills each line greedily, character by character, measuring the indent as part of the line. An
  // empty text gives no lines at all.
  QStringList lines;
  QString line = indent;
  for (qsizetype i = 0; i < text.size(); ++i) {
    QString piece(text.at(i));
    if (text.at(i).isHighSurrogate() && i + 1 < text.size()) piece += text.at(++i);
    // A line takes at least one character before it may be closed, so a width too small for even
    // one gives lines of a single character instead of blank ones.
    if (line.size() > indent.size() && metrics.horizontalAdvance(line + piece) > width) {
      lines.append(line);
      line = indent;
    }
    line += piece;
  }
  if (line.size() > indent.size()) lines.append(line);
  return lines;
}

}  // namespace

// The one-line form, used for the tooltip and the printed note. An empty result means that the
// boring is not marked, and WriteBoringUncountedNote skips it on that sign.
QString AccumulateUncountedLine(const TAccumulateData& data, int number) {
  QString lead, name, metres;
  if (!UncountedParts(data, number, lead, name, metres)) return QString();
  return lead + name + u' ' + metres;
}

// The same content shaped for the pane: one line if it fits, otherwise number and metres first and
// the name broken below, as in "3. 12.50m" followed by indented name lines. The metres thus stay
// visible however long the name is.
QString AccumulateUncountedPaneText(const TAccumulateData& data, int number, const QFontMetrics& metrics, int width) {
  QString lead, name, metres;
  if (!UncountedParts(data, number, lead, name, metres)) return QString();
  const QString whole = lead + name + u' ' + metres;
  if (metrics.horizontalAdvance(whole) <= width) return whole;
  return (QStringList{lead + metres} + BreakToWidth(name, u"    "_s, metrics, width)).join(u'\n');
}

QString AccumulateUncountedHeading(int count) {
  return u"孔径記録より下（数量に含まず） "_s + QString::number(count) + u"本"_s;
}

// Fills the pane and the printed note from one pass over the borings, so the two agree. The
// numbers are positions in Document->datas, so the document has to be sorted before. With borings
// 1 and 3 marked, the lines carry 1 and 3 and the heading counts 2.
void TAccumulateSumForm::WriteBoringUncountedNote() {
  QStringList lines, shown;
  const QFontMetrics metrics = BoringUncountedList->fontMetrics();
  const int width = UncountedTextWidth();
  if (Document != nullptr)
    for (std::size_t i = 0; i < Document->datas.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      const QString line = AccumulateUncountedLine(Document->datas[i], number);
      if (line.isEmpty()) continue;
      // `lines` and `shown` grow together; the loop below pairs them by index.
      lines.push_back(line);
      shown.push_back(AccumulateUncountedPaneText(Document->datas[i], number, metrics, width));
    }
  const QString heading = lines.isEmpty() ? QString() : AccumulateUncountedHeading(static_cast<int>(lines.size()));
  BoringUncountedNote->setText(heading);
  BoringUncountedList->clear();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Constructing the item with the list as parent appends it and hands it over to the list,
    // which deletes it on clear().
    auto* item = new QListWidgetItem(shown[i], BoringUncountedList);
    item->setToolTip(lines[i]);
  }
  BoringUncountedPane->setVisible(!lines.isEmpty());
  // Assigned in both cases, so a rebuild without marked borings also removes the notes of the
  // previous one from the print.
  BoringPreviewDialog->PrintSettings.NoteLines = lines.isEmpty() ? QStringList() : QStringList{heading} + lines;
}

// Walks one tree level per header row, from row 2 down to row 4, and lets the nodes reached in row
// 4 write their column of quantities. The label depends on the node's kind, not on the row. A kind
// 1 node below the top level is an error that ends this level only.
void TAccumulateSumForm::WriteBoringHeaders(const TAccumulateBoringTreeNode& node, int row) {
  TAdvStringGrid& grid = *BoringSumSheet;
  for (const auto& child : node.children) {
    grid.MergeCells(child->first_row, row, child->row_count, 1);
    QString label;
    switch (child->kind) {
      case 1:
        SystemError();
        return;
      case 2: label = child->key == 0 ? u"オールコア"_s : u"ノンコア"_s; break;
      case 3: label = AccumulatePoreSizeLabel(child->key); break;
      case 4: label = NameAt(Document->soil_type, child->key, u"区分不明"_s); break;
      default: break;
    }
    grid.SetCells(child->first_row, row, label);
    if (row <= 3)
      WriteBoringHeaders(*child, row + 1);
    else if (row == 4)
      WriteBoringQuantities(*child);
  }
}

// Fills one column: `node` is the header node above it, and below it lie bands (kind 5), borings
// (6) and holes (7). Hole values go to their entry rows, band sums to the totals rows. Nodes of
// another kind and indexes out of range are skipped.
void TAccumulateSumForm::WriteBoringQuantities(const TAccumulateBoringTreeNode& node) {
  TAdvStringGrid& grid = *BoringSumSheet;
  const int X = node.first_row;
  std::vector<std::pair<int, long long>> totals;  // totals row, sum in hundredths
  for (const auto& band : node.children) {
    if (band->kind != 5) continue;
    for (const auto& boring : band->children) {
      if (boring->kind != 6) continue;
      for (const auto& hole : boring->children) {
        if (hole->kind != 7 || hole->row_indices.empty()) continue;
        // The way to the grid row: the first row index picks an entry in BoringTree.rows, whose
        // boring and entry indexes pick the entry holding the row.
        const int index = hole->row_indices.front();
        if (index < 0 || index >= static_cast<int>(BoringTree.rows.size())) continue;
        const TAccumulateBoringRow& entryRow = BoringTree.rows[static_cast<std::size_t>(index)];
        if (entryRow.boring_index < 0 || entryRow.boring_index >= static_cast<int>(BoringTree.entry_lists.size()))
          continue;
        const auto& entries = BoringTree.entry_lists[static_cast<std::size_t>(entryRow.boring_index)].entries;
        if (entryRow.entry_index < 0 || entryRow.entry_index >= static_cast<int>(entries.size())) continue;
        grid.SetCells(X, entries[static_cast<std::size_t>(entryRow.entry_index)].row, hole->value.GetText());
      }
    }
    // The "column" returned is a grid row, as numbered in BuildBoringTable; -1 means that the band
    // has no totals row under the current ground type.
    const int totalRow = BoringTree.depth_class.ColumnOf(CurrentGroundType, band->key);
    if (totalRow == -1) continue;
    // Several bands may share one totals row (the その他 row): their sums add up there.
    auto it = std::find_if(totals.begin(), totals.end(), [totalRow](const auto& t) { return t.first == totalRow; });
    if (it == totals.end()) it = totals.insert(totals.end(), {totalRow, 0});
    // Bands without a value add nothing. Sums of 3.50 and 1.25 falling into one row are added as
    // 350 + 125 and shown as 4.75.
    if (node.kind == 4) {
      const TFixFloat sum = node.BandValue(band->key);
      if (!sum.IsNoValue()) it->second += sum.GetValue();
    }
  }
  // For a node of another kind the totals cells are written empty rather than as 0.00.
  for (const auto& [row, sum] : totals) grid.SetCells(X, row, node.kind == 4 ? HundredthsText(sum) : QString());
}

// --- the test and sampling table ---

void TAccumulateSumForm::BuildTestSamplingTable(int firstRow) {
  // `firstRow` has to equal kHoleFirstRow, because WriteTestCounts and the subtotals of
  // WriteTestHeaders use that constant directly.
  TAdvStringGrid& grid = *TestSamplingSumSheet;
  const int F = grid.FixedCols();
  const int A = firstRow;
  const int n = BoringCount();
  ClearAllCells(grid);
  const int S = TestSamplingTree.NumberRows(F + 1);
  grid.SetColCount(F + S + 1);
  // One row per boring and one for 計: with A = 5 and three borings, rows 5 to 7 hold the borings,
  // row 8 the totals, and the count is 9.
  grid.SetRowCount(A + n + 1);
  grid.MergeCells(0, 1, 1, 4);
  grid.MergeCells(1, 1, 1, 4);
  grid.SetCells(1, 1, u"ボーリング名"_s);
  for (int i = 0; i < n; ++i) grid.SetCells(1, A + i, Document->datas[static_cast<std::size_t>(i)].boring);
  grid.SetCells(1, A + n, u"計"_s);

  for (const auto& child : TestSamplingTree.children) {
    if (child->kind != 1) {
      SystemError();
      return;
    }
    grid.MergeCells(child->first_row, 1, child->row_count, 1);
    QString label;
    if (child->key == 1) {
      label = u"試料採取(箇所)"_s;
      WriteSamplingHeaders(*child, 2);
    } else if (child->key == 0) {
      label = u"サウンディング及び原位置試験(回)"_s;
      WriteTestHeaders(*child, 2);
    }
    grid.SetCells(child->first_row, 1, label);
  }
}

// Writes the header cells of one tree level and calls itself for the next one down. A node without
// sub-headers is a finished column and gets its counts at once. Each label's height is chosen so
// that the headers end in row 4, just above the first boring.
void TAccumulateSumForm::WriteTestHeaders(const TAccumulateTestSamplingTreeNode& node, int row) {
  TAdvStringGrid& grid = *TestSamplingSumSheet;
  const int n = BoringCount();
  for (const auto& k : node.children) {
    QString label;
    int height = 1;
    bool subHeaders = false;
    bool spt = false;
    switch (k->kind) {
      case 1:
        SystemError();
        return;
      case 2:
        if (k->key == 3) {
          label = u"現場透水試験"_s;
        } else if (k->key == 0) {
          label = u"孔内水平載荷試験"_s;
        } else {
          SystemError();
          return;
        }
        subHeaders = true;
        break;
      case 3:
        // Tested before the name lists, so the standard penetration test gets its own caption and
        // subtotal whichever item list is set.
        if (k->key == kAccumulateSptItemKey) {
          label = u"標準貫入試験"_s;
          subHeaders = spt = true;
        } else if (Document->site_test.SetKind == kItemListOther) {
          label = NameAt(Document->site_test, k->key, u"不明"_s);
          // Reaches down to row 4 from any level: a label in row 2 is 3 rows high, one in row 3 is
          // 2.
          height = 5 - row;
        } else {
          static const char16_t* const kStandard[] = {u"普通載荷", u"中圧載荷", u"高圧載荷", u"オーガー法",
                                                      u"ケーシング法", u"一重管法", u"二重管法", u"揚水法"};
          if (k->key >= 0 && k->key <= 7) {
            label = QString::fromUtf16(kStandard[k->key]);
            // The three loading tests have no level below them and take two rows; the permeability
            // methods take one and leave the next row to their depth classes.
            height = k->key <= 2 ? 2 : 1;
          } else {
            label = NameAt(Document->site_test, k->key, u"不明"_s);
            height = 5 - row;
          }
          subHeaders = node.key == 3;
        }
        break;
      case 4:
        label = NameAt(Document->soil_type_spt, k->key, u"区分不明"_s);
        height = 2;
        break;
      case 5: {
        const int v = k->key;
        // The depth steps depend on the method, which is the parent's key. For key 4 the steps are
        // 10 m, so class 2 reads 20～30m以下 and classes from 5 on read 50m～.
        switch (node.key) {
          case 3: label = v == 0 ? u"0～10m以下"_s : u"10m～"_s; break;
          case 4:
            label = v <= 4 ? QString::number(10 * v) + u"～"_s + QString::number(10 * v + 10) + u"m以下"_s : u"50m～"_s;
            break;
          case 5:
          case 6:
          case 7: label = v == 0 ? u"0～20m以下"_s : v == 1 ? u"20～40m以下"_s : u"40m～"_s; break;
          default:
            SystemError();
            return;
        }
        break;
      }
      default: break;
    }
    grid.MergeCells(k->first_row, row, k->row_count, height);
    grid.SetCells(k->first_row, row, label);
    if (!subHeaders) {
      WriteTestCounts(*k);
      continue;
    }
    if (spt) {
      // The caption stands in the last column of the node's span, while the sums below go to
      // first_row + classes. The two meet only while the span is one column per soil class plus
      // one.
      grid.MergeCells(k->first_row + k->row_count - 1, row + 1, 1, 2);
      grid.SetCells(k->first_row + k->row_count - 1, row + 1, u"小計"_s);
    }
    WriteTestHeaders(*k, row + 1);
    if (spt) {
      const int classes = static_cast<int>(k->children.size());
      // Comes after the recursive call, which fills the cells added up here. The upper bound is
      // inclusive so that the 計 row gets its subtotal too; cells left empty count as nothing.
      for (int r = kHoleFirstRow; r <= kHoleFirstRow + n; ++r) {
        long long sum = 0;
        for (int c = k->first_row; c < k->first_row + classes; ++c) {
          long long value = 0;
          if (CellInteger(grid.Cells(c, r), value)) sum += value;
        }
        grid.SetCells(k->first_row + classes, r, QString::number(sum));
      }
    }
  }
}

// Sampling items have no levels below them, so each label is merged over three rows; this fits the
// header only when `row` is 2.
void TAccumulateSumForm::WriteSamplingHeaders(const TAccumulateTestSamplingTreeNode& node, int row) {
  TAdvStringGrid& grid = *TestSamplingSumSheet;
  for (const auto& k : node.children) {
    grid.MergeCells(k->first_row, row, 1, 3);
    grid.SetCells(k->first_row, row, NameAt(Document->sampling, k->key, u"不明"_s));
    WriteTestCounts(*k);
  }
}

void TAccumulateSumForm::WriteTestCounts(const TAccumulateTestSamplingTreeNode& node) {
  TAdvStringGrid& grid = *TestSamplingSumSheet;
  const int n = BoringCount();
  // The key of a kind 6 node is the boring's position, used as the offset from the first boring
  // row. A boring without a node keeps an empty cell, while the 計 row comes from the node's own
  // value and is not added up here.
  for (const auto& boring : node.children)
    if (boring->kind == 6) grid.SetCells(node.first_row, kHoleFirstRow + boring->key, QString::number(boring->value));
  grid.SetCells(node.first_row, kHoleFirstRow + n, QString::number(node.value));
}

// --- the laboratory-test table ---

void TAccumulateSumForm::BuildLaboTestTable(const TBedAccumulateSettingData& document) {
  // Has no four-row header: the titles stand in row R, the borings from R + 1 on and the totals
  // last. With R = 1 and three borings these are rows 1, 2 to 4 and 5, six rows in all. Test j of
  // TestsInUse has column F + 1 + j, as in WriteLaboTestHeaders.
  TAdvStringGrid& grid = *LaboTestSumSheet;
  const int F = grid.FixedCols();
  const int R = grid.FixedRows();
  const int T = static_cast<int>(document.labo_test_store.TestsInUse.size());
  const int n = static_cast<int>(document.datas.size());
  ClearAllCells(grid);
  grid.SetColCount(F + T + 1);
  grid.SetRowCount(R + n + 2);
  std::vector<long long> totals(static_cast<std::size_t>(T), 0);
  std::vector<int> counts;
  for (int i = 0; i < n; ++i) {
    const int row = R + 1 + i;
    const TAccumulateData& data = document.datas[static_cast<std::size_t>(i)];
    grid.SetCells(1, row, data.boring);
    // Set back to T zeros for each boring, so that no count carries over from the one before.
    counts.assign(static_cast<std::size_t>(T), 0);
    document.labo_test_store.CountLaboTests(data, counts);
    for (int j = 0; j < T && j < static_cast<int>(counts.size()); ++j) {
      grid.SetCells(F + 1 + j, row, IntToTextOrEmpty(counts[static_cast<std::size_t>(j)]));
      totals[static_cast<std::size_t>(j)] += counts[static_cast<std::size_t>(j)];
    }
  }
  for (int j = 0; j < T; ++j) grid.SetCells(F + 1 + j, R + 1 + n, QString::number(totals[static_cast<std::size_t>(j)]));
}

// Runs after BuildLaboTestTable, which clears the grid and sets the row count that places the 合計
// caption in the last row.
void TAccumulateSumForm::WriteLaboTestHeaders(const TBedAccumulateSettingData& document) {
  TAdvStringGrid& grid = *LaboTestSumSheet;
  const int F = grid.FixedCols();
  grid.SetCells(1, 1, u"ボーリング"_s);
  grid.SetCells(1, grid.RowCount() - 1, u"合計"_s);
  const auto& inUse = document.labo_test_store.TestsInUse;
  for (std::size_t j = 0; j < inUse.size(); ++j) {
    // The short title is preferred; a test without one shows its full name.
    const QString title = inUse[j].ShortSheet.isEmpty() ? inUse[j].FullName : inUse[j].ShortSheet;
    grid.SetCells(F + 1 + static_cast<int>(j), 1, title);
  }
}

// --- commands ---

bool TAccumulateSumForm::ActiveSheet(TAdvStringGrid*& grid, TAdvPreviewDialog*& preview) {
  // Maps the tab index to the grid and its preview. For any other index, such as -1 with no
  // current tab, it shows a message and leaves both arguments unset.
  switch (SumTab->currentIndex()) {
    case 0: grid = BoringSumSheet, preview = BoringPreviewDialog; return true;
    case 1: grid = TestSamplingSumSheet, preview = TestSamplingPreviewDialog; return true;
    case 2: grid = LaboTestSumSheet, preview = LaboTestPreviewDialog; return true;
    default:
      ShowPlatformMessage(u"タブの出力定義がされていません"_s);
      return false;
  }
}

void TAccumulateSumForm::mfSaveClick() {
  // The grid is looked up when SaveTableSheet asks for it, after the dialog has been answered; a
  // null result ends the command without a file.
  SaveTableSheet(SaveSheetDialog, [this]() -> TAdvStringGrid* {
    TAdvStringGrid* grid = nullptr;
    TAdvPreviewDialog* preview = nullptr;
    return ActiveSheet(grid, preview) ? grid : nullptr;
  });
}

void TAccumulateSumForm::mfPrintClick() {
  TAdvStringGrid* grid = nullptr;
  TAdvPreviewDialog* preview = nullptr;
  // The empty caption leaves the preview's own caption in place.
  if (ActiveSheet(grid, preview)) PrintTableSheet(*grid, *preview, QString());
}

void TAccumulateSumForm::meCopyClick() {
  TAdvStringGrid* grid = nullptr;
  TAdvPreviewDialog* preview = nullptr;
  if (ActiveSheet(grid, preview)) CopyTableSheet(*grid);
}

void TAccumulateSumForm::mfCloseClick() { close(); }

// --- opening ---

void BuildAccumulateSumTables(TAccumulateSumForm& form) {
  // Needs a form with a document. Sorting comes first, because trees, row numbers and the numbers
  // in the note all refer to positions in the sorted list; column fitting comes last, because it
  // measures the finished texts.
  TBedAccumulateSettingData& document = *form.Document;
  document.SortDatas();
  // Goes in as the first hole row and is then handed to BuildBoringTable as the first totals row.
  int counter = kHoleFirstRow;
  form.BoringTree.Build(document, counter, -1);
  form.BuildBoringTable(counter);
  form.WriteBoringUncountedNote();
  form.TestSamplingTree.Build(document, -1);
  form.BuildTestSamplingTable(kHoleFirstRow);
  form.BuildLaboTestTable(document);
  form.WriteLaboTestHeaders(document);
  for (TAdvStringGrid* grid : {form.BoringSumSheet, form.TestSamplingSumSheet, form.LaboTestSumSheet})
    FitTableColumns(*grid);
}

// Returns false without opening anything when there is no document or no boring. True says only
// that the window was shown, not how it was closed.
bool ShowAccumulateSum(TBedAccumulateSettingData* document, QWidget* owner) {
  if (document == nullptr || document->datas.empty()) return false;
  // The main window owns the summary unless the caller names another.
  TAccumulateSumForm form(owner != nullptr ? owner : QApplication::activeWindow(), document);
  BuildAccumulateSumTables(form);
  std::function<void(QDialog&)> hook;
  // Wrapped only when a hook is set, otherwise `hook` stays empty. The downcast holds because the
  // dialog run here is the TAccumulateSumForm above.
  if (SumHook()) hook = [](QDialog& dialog) { SumHook()(static_cast<TAccumulateSumForm&>(dialog)); };
  RunModalDialog<QDialog>(form, hook);
  return true;
}

// Hands back the hook that was set before, so a caller can put it back later; an empty hook
// switches the call off.
TAccumulateSumHook SetAccumulateSumHook(TAccumulateSumHook hook) {
  TAccumulateSumHook previous = std::move(SumHook());
  SumHook() = std::move(hook);
  return previous;
}
