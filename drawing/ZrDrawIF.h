#pragma once
// The drawing facade every renderer holds. It owns one back end chosen by a drawing type
// (0 screen bitmap, 1 metafile, 2 DXF, 3 printer), shifts every point by an origin, clips lines
// and shapes against a clip rectangle while clipping is on, and passes the operations that only
// one kind of back end has through to it.

#include "ZrDrawBase.h"

#include <QRegion>
#include <memory>

class TZrMetafile;

class TZrDrawIF {
 public:
  TZrDrawIF();
  // A facade over a given back end, reported as the given drawing type (tests drive the
  // facade over a recording back end this way).
  TZrDrawIF(std::unique_ptr<TZrDrawBase> backEnd, int type);
  virtual ~TZrDrawIF();
  TZrDrawIF(const TZrDrawIF&) = delete;
  TZrDrawIF& operator=(const TZrDrawIF&) = delete;

  // Replaces the back end by a new one of the type; false for an unknown type.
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

  // Printer operations: they act only on a printer back end (coordinates not shifted).
  void ResetPrinterResolution();
  bool BeginPrint();
  void EndPrint();
  // Starts the next sheet of the print job; false outside one.
  bool NewPage();
  void SetPrintOffset(int x, int y);
  std::unique_ptr<QRegion> CreatePrintClipRegion(int left, int top, int right, int bottom);
  void SelectPrintClipRegion(const QRegion* region);
  void ClearPrintClipRegion();
  double GetPrinterDotsPerUnitY() const;

  // The back end itself (for the screen bitmap of TZrDrawDisp, for instance).
  TZrDrawBase* BackEnd() const { return FBackEnd.get(); }

 private:
  // Draws the clipped part of the segment from the remembered pen to q (shifted).
  void ClipLineTo(int qx, int qy);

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
