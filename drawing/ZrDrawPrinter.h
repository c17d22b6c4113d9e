#pragma once
// The printer back end: draws on the program's printer (PDF output when no printer is set up),
// converting paper units to printer dots itself with the resolution it reads from the printer's
// page device, shifted so that paper (0, 0) prints at the sheet's physical corner.

#include "ZrDrawGDI.h"
#include "ZrPdfPrintFile.h"

#include <QRegion>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

// Flags of TZrPageDevice::Fields.
inline constexpr unsigned kDmOrientation = 0x1;
inline constexpr unsigned kDmPaperLength = 0x4;
inline constexpr unsigned kDmPaperWidth = 0x8;
inline constexpr unsigned kDmYResolution = 0x2000;

// One paper a printer offers: its number (the DMPAPER codes: 8 A3, 9 A4), name and portrait
// size in tenths of a mm.
struct TZrPaperInfo {
  int Number = 0;
  QString Name;
  int Width = 0;
  int Length = 0;
};

// What the back end reads of the printer: its device mode and device capabilities.
struct TZrPageDevice {
  unsigned Fields = 0;
  int Orientation = 1;       // 1 portrait, 2 landscape
  int PaperWidth = 0;        // tenths of a mm, portrait
  int PaperLength = 0;       // tenths of a mm, portrait
  int PrintQuality = 0;      // dots per inch, or a negative quality code
  int YResolution = 0;       // dots per inch
  int PageWidth = 0;         // printable width in dots
  int PageHeight = 0;        // printable height in dots
  int PhysicalOffsetX = 0;   // unprintable margin in dots
  int PhysicalOffsetY = 0;
  int LogPixelsX = 0;        // dots per inch of the device context
  int LogPixelsY = 0;
  int PaperNumber = 0;       // DMPAPER code of the paper, 0 for a custom size
  QString FormName;          // the paper's name
  std::vector<TZrPaperInfo> Papers;  // the papers the printer offers
};

// The printer of the program. With no printer set up it writes PDF.
QPrinter* ZrPrinter();
// The page device of a printer.
TZrPageDevice ZrPageDeviceOf(const QPrinter& printer);
// Fixes the page device the back end reads (tests); std::nullopt reads the printer again.
void ZrSetPageDeviceOverride(std::optional<TZrPageDevice> device);
// Snaps a resolution worked out from the page size to a usual value.
unsigned ZrSnapResolution(unsigned d);
// The x and y resolution in dots per inch from a page device.
void ZrReadPrinterResolution(const TZrPageDevice& device, unsigned& xdpi, unsigned& ydpi);

class TZrDrawPrinter : public TZrDrawGDI {
 public:
  TZrDrawPrinter();
  ~TZrDrawPrinter() override;

  void BeginDraw() override;
  void EndDraw() override;
  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Circle(int x, int y, int radius, bool fill) override;
  void Triangle(int x, int y, int width, int height, bool fill) override;
  void Rectangle(int x, int y, int width, int height, bool fill) override;
  void DrawString(int x, int y, int align, QString text) override;
  void DrawStringBox(int x, int y, int width, int align, QString text) override;
  void DrawPicture(int x, int y, int width, int height, const TGraphic* picture, int pixelWidth,
                   int pixelHeight, QString fileName) override;
  void SetLineWidth(int code) override;
  void SetFontHeight(int height) override;

  // Reads the resolution again; the drawing scale becomes equal to it.
  void ResetResolution();
  // Fits the drawing's extent (paper units) into the printable area: an edge inside the
  // unprintable margin moves the print offset onto the area, and a drawing larger than the
  // area is shrunk with one factor for both axes (0.995 of the tighter side, from the
  // resolution, so repeated calls do not compound); a drawing that fits is never enlarged. An
  // extent of zero or negative width or height is ignored.
  void FitToPage(int left, int top, int right, int bottom);
  // Starts the print job on ZrPrinter(); false when the printer cannot start (a PDF printer
  // without an output file cannot, nor one whose file's folder refuses a new file). Without a
  // printer the job is printed into a private file and takes the output file's name only when
  // whole (TZrPdfPrintFile); the printer names its output file again after the job.
  bool BeginPrint();
  // Ends the sheet in progress and starts the next one; false outside a print job.
  bool NewPage();
  // Ends the print job; true when it was written: handed to the printer, or without one its
  // PDF file saved whole. On false the output file keeps what it held.
  bool EndPrint();
  // The message of the last BeginPrint or EndPrint that failed ("印刷を開始できませんでした",
  // or the file's "…の保存に失敗しました", with the reason and the file below where a file was
  // refused).
  QString PrintFailure() const;
  void SetPrintOffset(int x, int y);
  // A region of the converted corners, owned by the caller.
  std::unique_ptr<QRegion> CreateClipRegion(int left, int top, int right, int bottom) const;
  // While a region is selected, shapes, texts and pictures lying wholly outside its bounds are
  // not handed to the printer at all (the clip would hide them): a sheet of a long log then
  // costs what the sheet shows, not the whole log. A text is left out where the ink of its
  // glyphs lies wholly outside the bounds, and of a text partly inside, each glyph whose box lies
  // wholly outside, so that the sheet's text (a PDF's search and copy) holds every character the
  // sheet shows and none it hides.
  void SelectClipRegion(const QRegion* region);
  void ClearClipRegion();
  // Whether such items are left out (on by default; off hands everything to the printer).
  void SetSkipOutsideClip(bool on) { FSkipOutside = on; }
  bool SkipsOutsideClip() const { return FSkipOutside; }
  // Items left out since the print job began.
  long long SkippedItems() const { return FSkipped; }
  // While items outside the selected region are left out: the page coordinates (before the
  // print offset) of a rectangle holding every point that can show ink through the region,
  // with a margin of a millimetre; false when everything is handed to the printer.
  bool VisibleBounds(TZrRect& rect) const;
  // While a region is selected: the page coordinates (before the print offset) of its bounds,
  // the sheet's printed band, with no margin; false otherwise.
  bool SheetBounds(TZrRect& rect) const;

  // The drawing scale: dots per paper unit every operation uses.
  double DotsPerUnitX() const { return FDotsPerUnitX; }
  double DotsPerUnitY() const { return FDotsPerUnitY; }
  // The printer's own dots per paper unit.
  double ResolutionX() const { return FResolutionX; }
  double ResolutionY() const { return FResolutionY; }
  // The printable area in paper units (210000 by 297000 before a job).
  int PrintableWidth() const { return FPrintableWidth; }
  int PrintableHeight() const { return FPrintableHeight; }
  int LeftMargin() const { return FLeftMargin; }
  int TopMargin() const { return FTopMargin; }
  int PrintOffsetX() const { return FPrintOffsetX; }
  int PrintOffsetY() const { return FPrintOffsetY; }
  // The device point of a paper point.
  QPoint ToDevice(int x, int y) const;
  // The painter of the sheet in progress (device dots), null outside a print job.
  QPainter* Painter() const { return FPainter.get(); }
  // What the back end reads of the printer (the fixed device of ZrSetPageDeviceOverride when
  // one is set).
  TZrPageDevice PageDevice() const;

 protected:
  int WidthToDevice(int width) const override;
  void KeepShownGlyphs(TZrTextBlock& block, QPointF topLeft, const QTransform& transform) override;

 private:
  void ReadPrinterResolution();
  // True when a device box (widened by the pen) lies wholly outside the selected region; the
  // item is then counted as left out.
  bool OutsideClip(QRect box);
  // The same for a text drawn from a device point: its ink stays within a conservative reach
  // of the point, worked out from the cell height and the number of characters.
  bool TextOutsideClip(QPoint p, const QString& text, int boxWidth);

  int FLeftMargin = 0;
  int FTopMargin = 0;
  double FResolutionX = 1200.0 / 2540.0;
  double FResolutionY = 1200.0 / 2540.0;
  double FDotsPerUnitX = 1200.0 / 2540.0;
  double FDotsPerUnitY = 1200.0 / 2540.0;
  int FPrintableWidth = 210000;
  int FPrintableHeight = 297000;
  int FPrintOffsetX = 0;
  int FPrintOffsetY = 0;
  std::unique_ptr<QPainter> FPainter;
  // Without a printer: the job's PDF file while it is printed.
  TZrPdfPrintFile FPdfFile;
  bool FPdfFailed = false;
  // Ends the painter of a job that stops; restores the printer's output file name.
  void StopPdfJob();
  bool FSkipOutside = true;
  bool FClipSelected = false;
  QRect FClipBounds;
  QPoint FLastPoint;
  long long FSkipped = 0;
};
