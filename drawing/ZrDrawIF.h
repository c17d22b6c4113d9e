#pragma once
// The drawing facade every renderer holds. It owns one back end chosen by a drawing type from
// the facade's type table (shared numbering: 0 screen bitmap, 1 metafile, 2 DXF, 3 printer; the
// editor's: 0 screen bitmap, 1 metafile, 2 printer), shifts every point by an origin, clips lines
// and shapes against a clip rectangle while clipping is on, and passes the operations that only
// one kind of back end has through to it (found by the back end's class, not by the type code).

#include "ZrDrawBase.h"

#include <QRegion>
#include <memory>
#include <span>

class TZrMetafile;

// The kinds of back end a drawing type can stand for.
enum class TZrDrawBackEndKind { Disp, Metafile, Dxf, Printer };

// One drawing type: its code and the back end it makes.
struct TZrDrawType {
  int Code;
  TZrDrawBackEndKind Kind;
};

// A type table: static data that outlives every facade using it.
using TZrDrawTypeTable = std::span<const TZrDrawType>;

// The numbering of the suite's programs.
inline constexpr TZrDrawType kZrSharedDrawTypes[] = {
    {0, TZrDrawBackEndKind::Disp},
    {1, TZrDrawBackEndKind::Metafile},
    {2, TZrDrawBackEndKind::Dxf},
    {3, TZrDrawBackEndKind::Printer},
};
// The log editor's numbering: it draws no DXF, and 2 is its printer.
inline constexpr TZrDrawType kZrEditorDrawTypes[] = {
    {0, TZrDrawBackEndKind::Disp},
    {1, TZrDrawBackEndKind::Metafile},
    {2, TZrDrawBackEndKind::Printer},
};

// A coordinate held inside int32 (within ±2147483647): a sum or product far off the page stays
// far off instead of wrapping round onto it.
inline int ZrDrawCoordinate(long long value) {
  return static_cast<int>(value < -2147483647LL ? -2147483647LL : value > 2147483647LL ? 2147483647LL : value);
}

class TZrDrawIF {
 public:
  // Starts on a metafile back end, as the table's metafile type (1 in both tables above).
  explicit TZrDrawIF(TZrDrawTypeTable types = kZrSharedDrawTypes);
  // A facade over a given back end, reported as the given drawing type (tests drive the
  // facade over a recording back end this way).
  TZrDrawIF(std::unique_ptr<TZrDrawBase> backEnd, int type,
            TZrDrawTypeTable types = kZrSharedDrawTypes);
  virtual ~TZrDrawIF();
  TZrDrawIF(const TZrDrawIF&) = delete;
  TZrDrawIF& operator=(const TZrDrawIF&) = delete;

  // The current type: true, the back end kept. A type of the table: a new back end of its
  // kind (a metafile one takes the facade's metafile mode). Any other code: false, nothing
  // changes.
  virtual bool SetType(int type);
  virtual void SetPageSize(int width, int height);
  virtual void SetExtents(int left, int top, int right, int bottom);
  virtual void SetScale(int denominator);
  virtual void SetOrigin(int x, int y);
  virtual void GetOrigin(int& x, int& y) const;
  virtual void SetOriginX(int x);
  virtual void GetOriginX(int& x) const;
  virtual void SetClipRect(const TZrRect& rect);
  virtual void GetClipRect(TZrRect& rect) const;
  virtual void FillRect(const TZrRect& rect);
  virtual void MoveTo(int x, int y);
  virtual void LineTo(int x, int y);
  virtual void HLine(int x, int y, int length);
  virtual void VLine(int x, int y, int length);
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  virtual void Circle(int x, int y, int radius, bool fill);
  virtual void Triangle(int x, int y, int width, int height, bool fill);
  virtual void Rectangle(int x, int y, int width, int height, bool fill);
  virtual void DrawString(int x, int y, int align, QString text);
  virtual void DrawStringFit(int x, int y, int maxWidth, int align, QString text);
  virtual void DrawStringBox(int x, int y, int width, int align, QString text);
  virtual void DrawPicture(int x, int y, int width, int height, const TGraphic* picture,
                           int pixelWidth, int pixelHeight, QString fileName);
  virtual void SetFontHeight(int height);
  virtual void SetFontSizePt(double points);
  virtual int CalcTextWidthRatio(int width, QString text);

  int GetType() const { return FType; }
  TZrDrawTypeTable GetTypeTable() const { return FTypes; }
  void BeginDraw();
  void EndDraw();
  void SetClipping(bool on);
  bool IsClipping() const { return FClipping; }
  void SetLineWidth(int code);
  void SetLineColor(TColor color);
  void SetBrushColor(TColor color);
  void SetStandardFont(int number);
  void SetFontWidthRatio(int ratio);
  void SetFontColor(TColor color);
  void SetFontAngle(int degrees);
  void SetEnglishMode(bool on);
  bool IsEnglishMode() const;
  // The metafile back end's page (valid until the back end is replaced); null otherwise.
  TZrMetafile* GetMetafile() const;
  bool SetMetafileMode(int mode);

  // DXF: saves what the DXF back end recorded; false with any other back end.
  bool SaveDxf(const QString& fileName);
  // DXF: what the last failed SaveDxf could not do, with the system's reason; empty otherwise.
  QString DxfSaveError() const;

  // Printer operations: they act only on a printer back end (coordinates not shifted).
  void ResetPrinterResolution();
  bool BeginPrint();
  // True when the job was written (TZrDrawPrinter::EndPrint); false on any other back end.
  bool EndPrint();
  // The message of the last BeginPrint or EndPrint that failed (TZrDrawPrinter::PrintFailure).
  QString PrintFailure() const;
  // Starts the next sheet of the print job; false outside one.
  bool NewPage();
  // Fits the drawing's extent (page coordinates, the origin not added) into the printer's
  // printable area (TZrDrawPrinter::FitToPage); nothing on any other back end.
  void FitToPage(int left, int top, int right, int bottom);
  void SetPrintOffset(int x, int y);
  std::unique_ptr<QRegion> CreatePrintClipRegion(int left, int top, int right, int bottom);
  void SelectPrintClipRegion(const QRegion* region);
  void ClearPrintClipRegion();
  double GetPrinterDotsPerUnitY() const;
  // The facade's rectangle (origin taken off) outside which nothing drawn can show on the
  // sheet: the printer's visible bounds while it leaves out what its clip region hides; false
  // on every other back end, where everything drawn is kept. Drawers of long figures (hatch
  // rows down a deep layer) leave out what lies wholly outside it.
  virtual bool GetVisibleRect(TZrRect& rect) const;
  // The printed band of the sheet being printed, in the current origin's coordinates: the
  // printer's clip region bounds exactly, false on every other back end and with no region.
  // Texts that would be cut at a sheet's edge are moved inside it by its drawers.
  virtual bool GetSheetRect(TZrRect& rect) const;
  // Rows at step, 2 step, ... before end (a grid drawn down a column): first and end narrowed
  // to the rows that can show in the visible rectangle, when there is one (step positive).
  void VisibleRows(int step, int& first, int& end) const;

  // The back end itself (for the screen bitmap of TZrDrawDisp, for instance).
  TZrDrawBase* BackEnd() const { return FBackEnd.get(); }

 protected:
  // Puts in a back end made by a derived facade, reported as the given drawing type (the old
  // back end is deleted). A null back end changes nothing.
  void PutBackEnd(std::unique_ptr<TZrDrawBase> backEnd, int type);

 private:
  // Draws the clipped part of the segment from the remembered pen to q (shifted).
  void ClipLineTo(int qx, int qy);
  // The table's entry of a code; null when the table has none.
  const TZrDrawType* FindType(int type) const;

  TZrDrawTypeTable FTypes;

  int FOriginX = 0;
  int FOriginY = 0;
  std::unique_ptr<TZrDrawBase> FBackEnd;
  int FType = 1;
  bool FClipping = false;
  int FClipLeft = 0;
  int FClipTop = 0;
  int FClipRight = 0;
  int FClipBottom = 0;
  int FPenX = 0;
  int FPenY = 0;
  // Set when the back end's pen stands at the remembered pen after a drawn piece. Each visible
  // piece is still preceded by its MoveTo, which is always correct.
  bool FContinue = false;
  int FMetafileMode = 0;
};
