#pragma once
// The print preview of a sheet grid and its printing: the grid's selected cells laid out on
// the printer's pages by the grid's print settings (title line at the top centre, landscape,
// margins, fit to the page width, page numbers), shown page by page and printed through the
// program's printer, or into a PDF file the user names when no printer is set up.

#include <QFont>
#include <QPrintPreviewDialog>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

#include "ZrAdvStringGrid.h"

class QPainter;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

enum TFitToPage { fpNever, fpGrow, fpShrink, fpAlways };

// Sizes are tenths of a millimetre; fonts in screen pixels (scaled to the printer).
struct TGridPrintSettings {
  QString TitleLines;        // at the top centre
  // Lines printed after the table, one a line, from below its last row on as many further
  // pages as they need; never over the table or the footer.
  QStringList NoteLines;
  int TitleSpacing = 0;      // below the title
  TFitToPage FitToPage = fpNever;
  bool Landscape = true;
  int HeaderSize = 100;
  int FooterSize = 100;
  int LeftSize = 100;
  int RightSize = 100;
  QFont TitleFont;
  QFont FooterFont;
  QString DateFormat = QStringLiteral("dd/mm/yyyy");
  QString PageNumSep = QStringLiteral("/");
};

// Where each page's rows and the cells land on a page of the given size (device pixels).
struct TGridPrintLayout {
  TGridRect Cells;
  double Scale = 1;            // device pixels per grid pixel
  QRect Area;                  // the cells' room on a page
  QRect TitleBox;
  QRect FooterBox;
  std::vector<int> PageTops;   // first grid row of each page of the table
  // The note lines a page holds: Count lines from First, the first one's top at Top (device
  // pixels), LineHeight apart. One entry per page up to the last with notes.
  struct TNoteSpan {
    int First = 0;
    int Count = 0;
    int Top = 0;
  };
  std::vector<TNoteSpan> NoteSpans;
  int LineHeight = 0;
  int TablePageCount() const { return static_cast<int>(PageTops.size()); }
  int PageCount() const { return static_cast<int>(std::max(PageTops.size(), NoteSpans.size())); }
};

// The layout of the cells on pages of `pageSize` at `dpi` dots per inch.
TGridPrintLayout LayoutGridPrint(const TAdvStringGrid& grid, const TGridRect& cells,
                                 const TGridPrintSettings& settings, QSize pageSize, int dpi);
// Paints one page (0-based) of the layout. Every text goes through the drawing layer's text
// path, so a PDF's text maps give back the characters drawn ("～" as U+FF5E).
void PaintGridPrintPage(QPainter& painter, const TAdvStringGrid& grid, const TGridPrintSettings& settings,
                        const TGridPrintLayout& layout, int page);

// The table's part of a page of the table (below TablePageCount): borders and cell texts.
void PaintGridPrintCells(QPainter& painter, const TAdvStringGrid& grid, const TGridPrintLayout& layout, int page);

class TAdvPreviewDialog : public QPrintPreviewDialog {
  Q_OBJECT
 public:
  explicit TAdvPreviewDialog(QWidget* parent = nullptr);
  ~TAdvPreviewDialog() override;

  TAdvStringGrid* Grid = nullptr;
  TGridPrintSettings PrintSettings;
  QString Caption = QStringLiteral(u"プレビュー");
  bool PrintSelectionOnly = true;  // the grid's selection, else every non-fixed cell
  bool CloseAfterPrint = true;

  // Sets the printer's orientation and A4, shows the preview modally (its hook in tests).
  // True when it was closed by printing.
  bool Execute();
  // The cells handed out: the selection or the non-fixed cells.
  TGridRect PrintedCells() const;
  int PageCount() const;
  int CurrentPage() const;  // 1-based

  void PreviousButtonClick();
  void NextButtonClick();
  void PrinterSetupButtonClick();
  // Prints every page; without a printer asks for the PDF file first. False on cancel or when
  // the job does not start (shown).
  bool PrintButtonClick();
  void CloseButtonClick();

  QPrintPreviewWidget* Preview = nullptr;
  QPushButton* PreviousButton = nullptr;
  QPushButton* NextButton = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* SetupButton = nullptr;
  QPushButton* CloseButton = nullptr;

 private:
  void PaintPages(QPrinter* printer);
  void PreparePrinter();
};

// Tests: the hook gets the shown dialog instead of the modal run. Returns the previous one.
using TAdvPreviewDialogHook = std::function<void(TAdvPreviewDialog&)>;
TAdvPreviewDialogHook SetAdvPreviewDialogHook(TAdvPreviewDialogHook hook);

// The file a print job without a printer writes, asked with the save dialog (its hook in
// tests); false on cancel.
bool AskGridPdfFile(const QString& title);
