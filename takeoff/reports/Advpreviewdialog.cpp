/*
 * Lays a rectangle of grid cells out on printer pages and paints those pages, both for a preview
 * dialog and for a print job. LayoutGridPrint fixes the scale, the page breaks and the note
 * positions from the page size and resolution, and PaintGridPrintPage draws one page from that
 * result. The dialog keeps no layout: its painting, page count and print button each compute one
 * afresh from the printer's current page, so a changed page setup takes effect at the next call.
 * Paper, orientation and PDF file name live in the program's shared printer, which Execute sets up
 * before it refreshes the preview.
 */
#include "Advpreviewdialog.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLayout>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>
#include <cmath>

#include "Modaldlgutil.h"
#include "ZrDrawPrinter.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrTextFace.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A function-local static is constructed on first use, so a hook can be set or read at any time
// without depending on initialization order between source files.
TAdvPreviewDialogHook& PreviewHook() {
  static TAdvPreviewDialogHook hook;
  return hook;
}

// Tenths of a millimetre in device pixels.
int TenthMmToPixels(int tenths, int dpi) { return static_cast<int>(std::lround(tenths * dpi / 254.0)); }

// A font given in points has no pixel size and is converted at 96 dpi first, so 9 pt counts as 12
// pixels. The result is kept at 1 or more because Qt rejects a pixel size of 0.
QFont ScaledFont(QFont font, double scale) {
  const int pixels = font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(std::lround(font.pointSizeF() * 96 / 72));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale))));
  return font;
}

// Both ends are included; with to below from the width is 0, which the caller raises to 1 before
// dividing by it.
int ColumnsWidth(const TAdvStringGrid& grid, int from, int to) {
  int width = 0;
  for (int c = from; c <= to; ++c) width += grid.columnWidth(c);
  return width;
}

}  // namespace

// Works in device pixels throughout. Header and footer sizes are margins that also hold the title
// and the page number, so the cells get what lies between them. Widths and heights are kept at 1
// or more, so oversized margins give a tiny area instead of a negative one.
TGridPrintLayout LayoutGridPrint(const TAdvStringGrid& grid, const TGridRect& cells,
                                 const TGridPrintSettings& settings, QSize pageSize, int dpi) {
  TGridPrintLayout layout;
  layout.Cells = cells;
  const int left = TenthMmToPixels(settings.LeftSize, dpi);
  const int right = TenthMmToPixels(settings.RightSize, dpi);
  const int header = TenthMmToPixels(settings.HeaderSize, dpi);
  const int footer = TenthMmToPixels(settings.FooterSize, dpi);
  const int spacing = TenthMmToPixels(settings.TitleSpacing, dpi);
  const int width = std::max(1, pageSize.width() - left - right);
  layout.TitleBox = QRect(left, 0, width, header);
  layout.FooterBox = QRect(left, pageSize.height() - footer, width, footer);
  layout.Area = QRect(left, header + spacing, width, std::max(1, pageSize.height() - header - spacing - footer));

  // Grid pixels count as 1/96 inch, so base alone prints the grid at its screen size: 6.25 device
  // pixels per grid pixel at 600 dpi. The factor fit would make the columns fill the area's width
  // exactly. With 1000 grid pixels on an 800 pixel area at 96 dpi, fit is 0.8: fpShrink prints at
  // 0.8 and fpGrow stays at 1. Only the width is fitted; the height is handled by page breaks.
  const double base = dpi / 96.0;
  const int gridWidth = std::max(1, ColumnsWidth(grid, cells.Left, cells.Right));
  const double fit = layout.Area.width() / (gridWidth * base);
  switch (settings.FitToPage) {
    case fpAlways: layout.Scale = base * fit; break;
    case fpShrink: layout.Scale = base * std::min(1.0, fit); break;
    case fpGrow: layout.Scale = base * std::max(1.0, fit); break;
    case fpNever: layout.Scale = base; break;
  }
  // Height already taken on the current page; after the loop it is the fill of the last table
  // page, from which the notes start.
  double used = 0;
  for (int r = cells.Top; r <= cells.Bottom; ++r) {
    const double height = grid.rowHeight(r) * layout.Scale;
    // Rows are not split. With an area 50 high and rows of 20, two rows fit (40) and the third
    // starts a page. The test for used above 0 lets a row taller than the area stay on a page that
    // is still empty, rather than opening another one for it.
    if (layout.PageTops.empty() || (used > 0 && used + height > layout.Area.height())) {
      layout.PageTops.push_back(r);
      used = 0;
    }
    used += height;
  }
  // An empty cell range still yields one page, so the title, notes and page number have somewhere
  // to go.
  if (layout.PageTops.empty()) layout.PageTops.push_back(cells.Top);

  // The note lines: one line's room below the table, then on further pages from the top.
  if (!settings.NoteLines.isEmpty()) {
    // Notes are sized by base and not by layout.Scale, so shrinking a wide table to the page
    // leaves them readable. PaintGridPrintPage derives the same factor from the painter's dpi, and
    // the two must agree for the text to fit its lines.
    const QFontMetricsF metrics(ScaledFont(settings.FooterFont, base));
    layout.LineHeight = std::max(1, static_cast<int>(std::ceil(metrics.height() * 1.25)));
    const int line = layout.LineHeight;
    const int areaBottom = layout.Area.top() + layout.Area.height();
    const int lines = static_cast<int>(settings.NoteLines.size());
    std::size_t page = layout.PageTops.size() - 1;
    int top = layout.Area.top() + static_cast<int>(std::ceil(used)) + line;
    int next = 0;
    while (next < lines) {
      // For example, an area from 40 to 1040 with 900 used and lines of 20 puts top at 960 and
      // leaves room for 4 lines; the others go on to the next page. A room of 1 or less below the
      // table moves all notes on. The minimum of one line on a fresh page is also what guarantees
      // that this loop ends.
      const int room = (areaBottom - top) / line;
      const bool fresh = top == layout.Area.top();
      // Below the table only the heading and a line at least; a fresh page takes one line even
      // when it has no room for it.
      const int count = std::min(lines - next, fresh ? std::max(1, room) : (room >= 2 ? room : 0));
      if (count > 0) {
        // Table pages before the first note get empty spans with a Count of 0, so the index into
        // NoteSpans remains the page number.
        if (layout.NoteSpans.size() <= page) layout.NoteSpans.resize(page + 1);
        layout.NoteSpans[page] = {next, count, top};
        next += count;
      }
      ++page;
      top = layout.Area.top();
    }
  }
  return layout;
}

namespace {

// One line in the box, aligned by Qt's flags (left, right or centred; centred or at the bottom),
// clipped to the box, through the drawing layer's text path in the face of the font.
void DrawLineText(QPainter& painter, const QFont& font, const QRectF& box, int flags, const QString& text) {
  if (text.isEmpty()) return;
  // The font contributes only its height here; the face is fixed. Changing the family of a title,
  // footer or grid font therefore does not change the printed face.
  TZrTextStyle style;
  style.Face = u"ＭＳ ゴシック"_s;
  style.CellHeight = QFontMetricsF(font).height();
  if (!ZrTextSizeLaidOut(style)) return;
  const TZrTextBlock block = ZrLayoutLine(style, text);
  double x = box.left();
  // Text wider than the box runs over its edges: at the right when left-aligned, at the left when
  // right-aligned, on both sides when centred. The clip below cuts it off, so it cannot spill into
  // a neighbouring cell.
  if (flags & Qt::AlignRight)
    x = box.right() - block.Width;
  else if (flags & Qt::AlignHCenter)
    x = box.left() + (box.width() - block.Width) / 2;
  const double y = (flags & Qt::AlignBottom) ? box.bottom() - block.Height : box.top() + (box.height() - block.Height) / 2;
  painter.save();
  // A clip already set on the painter stays in force and is only narrowed; the save and restore
  // around it bring the earlier clip back for the next text.
  painter.setClipRect(box, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  ZrDrawTextBlock(&painter, block, QPointF(x, y));
  painter.restore();
}

}  // namespace

// The painter must be on a device of the page size and dpi the layout was made for, since
// positions come from the layout unchanged. Title and page number are repeated on each page, while
// cells and notes depend on the page: one past the table holds notes only. The footer counts both
// kinds, for example 2/3.
void PaintGridPrintPage(QPainter& painter, const TAdvStringGrid& grid, const TGridPrintSettings& settings,
                        const TGridPrintLayout& layout, int page) {
  if (page < 0 || page >= layout.PageCount()) return;
  const double paperScale = painter.device()->logicalDpiY() / 96.0;  // title, notes and footer
  const QFont footerFont = ScaledFont(settings.FooterFont, paperScale);
  painter.setPen(Qt::black);
  if (!settings.TitleLines.isEmpty())
    DrawLineText(painter, ScaledFont(settings.TitleFont, paperScale), layout.TitleBox, Qt::AlignHCenter | Qt::AlignBottom,
                 settings.TitleLines);
  // PaintGridPrintCells indexes PageTops without a check of its own, so pages that hold only notes
  // must be kept away from it.
  if (page < layout.TablePageCount()) PaintGridPrintCells(painter, grid, layout, page);
  if (static_cast<std::size_t>(page) < layout.NoteSpans.size()) {
    const TGridPrintLayout::TNoteSpan& span = layout.NoteSpans[static_cast<std::size_t>(page)];
    for (int i = 0; i < span.Count; ++i) {
      const QRectF box(layout.Area.left(), span.Top + i * layout.LineHeight, layout.Area.width(), layout.LineHeight);
      DrawLineText(painter, footerFont, box, Qt::AlignLeft | Qt::AlignVCenter,
                   settings.NoteLines[span.First + i]);
    }
  }
  DrawLineText(painter, footerFont, layout.FooterBox, Qt::AlignRight | Qt::AlignVCenter,
               QString::number(page + 1) + settings.PageNumSep + QString::number(layout.PageCount()));
}

void PaintGridPrintCells(QPainter& painter, const TAdvStringGrid& grid, const TGridPrintLayout& layout, int page) {
  const TGridRect& cells = layout.Cells;
  const int top = layout.PageTops[static_cast<std::size_t>(page)];
  // A page ends one row before the next page's first row, and the last table page ends with the
  // range itself.
  const int bottom =
      page + 1 < layout.TablePageCount() ? layout.PageTops[static_cast<std::size_t>(page) + 1] - 1 : cells.Bottom;
  const double scale = layout.Scale;  // the cells' texts follow the cells

  // Left edges of the columns and top edges of the page's rows.
  std::vector<double> xs{static_cast<double>(layout.Area.left())};
  // There is one more edge than there are columns or rows, so cell i lies between edges i and i +
  // 1. The edges are summed as doubles; rounding each width would let errors add up across the
  // table.
  for (int c = cells.Left; c <= cells.Right; ++c) xs.push_back(xs.back() + grid.columnWidth(c) * scale);
  std::vector<double> ys{static_cast<double>(layout.Area.top())};
  for (int r = top; r <= bottom; ++r) ys.push_back(ys.back() + grid.rowHeight(r) * scale);

  QPen pen(Qt::black);
  pen.setWidthF(std::max(1.0, scale * 0.5));
  const QFont cellFont = ScaledFont(grid.font(), scale);
  const int margin = static_cast<int>(std::lround(3 * scale));
  for (int r = top; r <= bottom; ++r) {
    for (int c = cells.Left; c <= cells.Right; ++c) {
      int baseCol = c, baseRow = r;
      int lastCol = c, lastRow = r;
      // The spans count the cells beyond the base cell, so base plus span is the last column or
      // row of a merged block.
      if (grid.BaseCell(c, r, baseCol, baseRow)) {
        lastCol = baseCol + grid.CellSpanX(baseCol, baseRow);
        lastRow = baseRow + grid.CellSpanY(baseCol, baseRow);
      }
      // A merged block is drawn once per page, at its first cell visible there, and cut to the
      // page. A block on rows 5 to 8 with a page starting at row 7 is drawn at row 7 down to 8.
      // Its text is read from the base cell, so it appears again on the continuation page even
      // though row 5 is not on it.
      const int firstCol = std::max(baseCol, cells.Left);
      const int firstRow = std::max(baseRow, top);
      if (c != firstCol || r != firstRow) continue;  // drawn with the block's first visible cell
      lastCol = std::min(lastCol, cells.Right);
      lastRow = std::min(lastRow, bottom);
      const QRectF box(QPointF(xs[static_cast<std::size_t>(firstCol - cells.Left)], ys[static_cast<std::size_t>(firstRow - top)]),
                       QPointF(xs[static_cast<std::size_t>(lastCol - cells.Left + 1)], ys[static_cast<std::size_t>(lastRow - top + 1)]));
      painter.setPen(pen);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(box);
      const QString text = grid.DisplayText(baseCol, baseRow);
      DrawLineText(painter, cellFont, box.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
  }
}

// The dialog previews on the program's shared printer instead of one of its own. Qt's tool bars
// are hidden and replaced by a row of buttons above the preview.
TAdvPreviewDialog::TAdvPreviewDialog(QWidget* parent) : QPrintPreviewDialog(ZrPrinter(), parent) {
  setWindowTitle(Caption);
  setFont(ModalDialogFont());
  resize(800, 600);
  for (QToolBar* bar : findChildren<QToolBar*>()) bar->hide();
  // This widget is created inside Qt's dialog and is looked up by type. It may be null, so each
  // use of Preview checks it first.
  Preview = findChild<QPrintPreviewWidget*>();
  auto* buttons = new QHBoxLayout;
  PreviousButton = new QPushButton(u"戻る"_s, this);
  NextButton = new QPushButton(u"次へ"_s, this);
  PrintButton = new QPushButton(u"印刷"_s, this);
  SetupButton = new QPushButton(u"プリンタの設定"_s, this);
  CloseButton = new QPushButton(u"閉じる"_s, this);
  for (QPushButton* b : {PreviousButton, NextButton, PrintButton, SetupButton}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(CloseButton);
  if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->insertLayout(0, buttons);
  connect(PreviousButton, &QPushButton::clicked, this, &TAdvPreviewDialog::PreviousButtonClick);
  connect(NextButton, &QPushButton::clicked, this, &TAdvPreviewDialog::NextButtonClick);
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintButtonClick(); });
  connect(SetupButton, &QPushButton::clicked, this, &TAdvPreviewDialog::PrinterSetupButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &TAdvPreviewDialog::CloseButtonClick);
  // Qt emits paintRequested whenever the preview has to be regenerated, so updatePreview leads to
  // PaintPages.
  connect(this, &QPrintPreviewDialog::paintRequested, this, &TAdvPreviewDialog::PaintPages);
}

TAdvPreviewDialog::~TAdvPreviewDialog() = default;

// Runs at each Execute, so a paper size or orientation chosen in the page setup lasts only until
// the next one.
void TAdvPreviewDialog::PreparePrinter() {
  QPrinter* printer = ZrPrinter();
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(PrintSettings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The caption is set again because callers change it after construction. The printer is prepared
// before updatePreview, since PaintPages takes its page size from it.
bool TAdvPreviewDialog::Execute() {
  setWindowTitle(Caption);
  PreparePrinter();
  if (Preview) Preview->updatePreview();
  return RunModalDialog<QPrintPreviewDialog>(*this, PreviewHook() ? std::function<void(QPrintPreviewDialog&)>(
                                                                        [](QPrintPreviewDialog& d) {
                                                                          // The cast is valid because the dialog handed to the
                                                                          // hook is this very object. Without a hook an empty
                                                                          // function is passed.
                                                                          PreviewHook()(static_cast<TAdvPreviewDialog&>(d));
                                                                        })
                                                                  : std::function<void(QPrintPreviewDialog&)>());
}

// Fixed rows and columns are left out of the full range: 2 fixed rows in a grid of 10 give rows 2
// to 9. To print the headings, the caller selects them and leaves PrintSelectionOnly on.
TGridRect TAdvPreviewDialog::PrintedCells() const {
  if (Grid == nullptr) return {};
  if (PrintSelectionOnly) return Grid->Selection();
  return {Grid->FixedCols(), Grid->FixedRows(), Grid->ColCount() - 1, Grid->RowCount() - 1};
}

int TAdvPreviewDialog::PageCount() const {
  if (Grid == nullptr) return 0;
  const QPrinter* printer = ZrPrinter();
  return LayoutGridPrint(*Grid, PrintedCells(), PrintSettings, QSize(printer->width(), printer->height()),
                         printer->resolution())
      .PageCount();
}

int TAdvPreviewDialog::CurrentPage() const { return Preview ? Preview->currentPage() : 1; }

void TAdvPreviewDialog::PaintPages(QPrinter* printer) {
  if (Grid == nullptr || printer == nullptr) return;
  const TGridPrintLayout layout = LayoutGridPrint(*Grid, PrintedCells(), PrintSettings,
                                                  QSize(printer->width(), printer->height()), printer->resolution());
  QPainter painter(printer);
  for (int page = 0; page < layout.PageCount(); ++page) {
    // A painter begun on a printer is already on its first page; calling newPage for page 0 would
    // put a blank sheet in front.
    if (page > 0) printer->newPage();
    PaintGridPrintPage(painter, *Grid, PrintSettings, layout, page);
  }
}

void TAdvPreviewDialog::PreviousButtonClick() {
  if (Preview && Preview->currentPage() > 1) Preview->setCurrentPage(Preview->currentPage() - 1);
}

void TAdvPreviewDialog::NextButtonClick() {
  if (Preview && Preview->currentPage() < Preview->pageCount()) Preview->setCurrentPage(Preview->currentPage() + 1);
}

void TAdvPreviewDialog::PrinterSetupButtonClick() {
  QPageSetupDialog dialog(ZrPrinter(), this);
  if (dialog.exec() == QDialog::Accepted && Preview) Preview->updatePreview();
}

// The file question comes before BeginPrint, so a cancel leaves no job started. The pages go
// through the same layout and painting as the preview, but onto the drawing printer's painter.
bool TAdvPreviewDialog::PrintButtonClick() {
  if (Grid == nullptr) return false;
  QPrinter* printer = ZrPrinter();
  const bool toPdf = printer->outputFormat() == QPrinter::PdfFormat;
  if (toPdf && !AskGridPdfFile(PrintSettings.TitleLines)) return false;
  TZrDrawPrinter drawer;
  bool printed = drawer.BeginPrint();
  if (printed) {
    const TGridPrintLayout layout = LayoutGridPrint(*Grid, PrintedCells(), PrintSettings,
                                                    QSize(printer->width(), printer->height()), printer->resolution());
    for (int page = 0; page < layout.PageCount(); ++page) {
      if (page > 0) drawer.NewPage();
      PaintGridPrintPage(*drawer.Painter(), *Grid, PrintSettings, layout, page);
    }
    // From here the result is that of ending the job, so a failure at either the start or the end
    // reaches the message below.
    printed = drawer.EndPrint();
  }
  // Every job without a printer asks for its own file.
  if (toPdf) printer->setOutputFileName(QString());
  if (!printed) {
    ShowPlatformMessage(drawer.PrintFailure(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  // Accepting is what makes Execute report a print. With CloseAfterPrint off the dialog stays open
  // for further jobs.
  if (CloseAfterPrint) accept();
  return true;
}

void TAdvPreviewDialog::CloseButtonClick() { reject(); }

// Returns the hook that was set before, so a caller can put it back afterwards.
TAdvPreviewDialogHook SetAdvPreviewDialogHook(TAdvPreviewDialogHook hook) {
  TAdvPreviewDialogHook previous = std::move(PreviewHook());
  PreviewHook() = std::move(hook);
  return previous;
}

// The chosen name is stored in the shared printer, where the job that follows picks it up;
// PrintButtonClick clears it after the job. An empty title suggests 表.pdf.
bool AskGridPdfFile(const QString& title) {
  TSaveDialog dialog;
  dialog.DefaultExt = u"pdf"_s;
  dialog.Filter = u"PDFファイル(*.pdf)|*.pdf|すべてのファイル(*.*)|*.*"_s;
  dialog.FileName = (title.isEmpty() ? u"表"_s : title) + u".pdf"_s;
  if (!dialog.Execute()) return false;
  ZrPrinter()->setOutputFileName(dialog.FileName);
  return true;
}
