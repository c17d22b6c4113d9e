#pragma once
// The painter back end shared by the screen bitmap, metafile and printer back ends: pens by
// width code, line type and colour, the fill bracket, the align rules of the texts, upright
// vertical text for the "@" faces, word-wrapped boxes and condensed fitting. Coordinates reach
// the painter unchanged; a derived back end gives the painter its device and unit.

#include "ZrDrawBase.h"

#include <QPen>
#include <QPoint>
#include <QRectF>
#include <vector>

class QPainter;
class QTransform;

// The cell height (ascent and descent) the painter back ends give a text of the font height
// set by SetFontHeight, both in page units.
int ZrCellHeightOfFontHeight(int height);
struct TZrTextStyle;
struct TZrTextBlock;

// A dashed, dotted or dash-dot pen kept for reuse within a drawing.
class TZrGDIPenStyle {
 public:
  TZrGDIPenStyle() = default;
  TZrGDIPenStyle(int lineType, int width, TColor color) { Recreate(lineType, width, color); }
  virtual ~TZrGDIPenStyle() = default;
  void Recreate(int lineType, int width, TColor color);
  bool HasPen() const { return FHasPen; }
  const QPen& Pen() const { return FPen; }
  int LineType() const { return FLineType; }
  int Width() const { return FWidth; }
  TColor Color() const { return FColor; }

 private:
  bool FHasPen = false;
  QPen FPen;
  int FLineType = 1;
  int FWidth = 0;
  TColor FColor = 0;
};

// The eight corners with which a circle of radius 49 or less is drawn.
std::vector<QPoint> ZrOctagonPoints(int x, int y, int radius);

class TZrDrawGDI : public TZrDrawBase {
 public:
  TZrDrawGDI();
  ~TZrDrawGDI() override;

  void SetPageSize(int width, int height) override;
  void SetExtents(int left, int top, int right, int bottom) override;
  void BeginDraw() override;
  void EndDraw() override;
  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Circle(int x, int y, int radius, bool fill) override;
  void Triangle(int x, int y, int width, int height, bool fill) override;
  void Rectangle(int x, int y, int width, int height, bool fill) override;
  int CalcTextWidthRatio(int width, QString text) override;
  void DrawString(int x, int y, int align, QString text) override;
  void DrawStringFit(int x, int y, int maxWidth, int align, QString text) override;
  void DrawStringBox(int x, int y, int width, int align, QString text) override;
  void DrawPicture(int x, int y, int width, int height, const TGraphic* picture, int pixelWidth,
                   int pixelHeight, QString fileName) override;
  void SetLineWidth(int code) override;
  void SetLineColor(TColor color) override;
  void SetLineType(int type, int value) override;
  void SetBrushColor(TColor color) override;
  void SetStandardFont(int number) override;
  void SetFontHeight(int height) override;
  void SetFontWidthRatio(int ratio) override;
  void SetFontColor(TColor color) override;
  void SetFontStyle(bool bold, bool italic, bool underline) override;
  void SetFontAngle(int degrees) override;
  void SetFontName(QString face) override;

  // State, for callers and tests.
  const TDrawFont& CurrentFont() const { return FFont; }
  int PageWidth() const { return FPageWidth; }
  int PageHeight() const { return FPageHeight; }
  TColor BrushColor() const { return FBrushColor; }
  int LineType() const { return FLineType; }
  int LineWidth() const { return FLineWidth; }
  TColor LineColor() const { return FLineColor; }
  TColor TextColor() const { return FTextColor; }
  int StyledPenCount() const { return static_cast<int>(FStyledPens.size()); }
  int StyledPenInUse() const { return FStyledPenIndex; }
  // The pen lines are drawn with now.
  QPen CurrentPen() const;
  // The font a drawing starts from (the canvas font).
  void SetCanvasFont(const QFont& font) { FCanvasFont = font; }

  // Extent of one line with the current font in logical units (GDI text measure): for the
  // angles 900 and 2700 the width is minus the cell height and the height the text length.
  QSize MeasureText(const QString& text) const;

 protected:
  QPainter* Canvas() const { return FCanvas; }
  // A canvas takes font changes from now on; with null, later font changes are lost.
  void SetCanvas(QPainter* canvas) {
    FCanvas = canvas;
    FFontTarget = canvas != nullptr;
  }
  // The painter goes, but the canvas is still there for font changes (a bitmap's canvas lives
  // as long as the bitmap).
  void DetachPainter() { FCanvas = nullptr; }
  // GDI BeginDraw steps without emptying the styled pens (the printer keeps them).
  void BeginDrawKeepPens();
  void EndDrawKeepPens();
  void ClearStyledPens();

  // Device-level work shared with the printer back end (coordinates already converted).
  void FillRectDevice(const QRect& rect);
  void MoveToDevice(QPoint p);
  void LineToDevice(QPoint p);
  void ArcDevice(QPoint p1, QPoint p2, QPoint p3, QPoint p4);
  void EllipseDevice(QPoint p1, QPoint p2, bool fill);
  void PolygonDevice(const std::vector<QPoint>& points, bool fill);
  void RectangleDevice(QPoint p1, QPoint p2, bool fill);
  void DrawStringDevice(int x, int y, int align, const QString& text);
  void DrawStringBoxDevice(int x, int y, int width, int align, const QString& text,
                           bool ninetyIsVertical);
  // Width of the text along its direction, in logical units (the text extent's cx).
  int TextExtentWidth(const QString& text) const;
  // A width in paper units as logical units (the printer converts to dots).
  virtual int WidthToDevice(int width) const { return width; }
  // Called with each laid-out text just before it is drawn with its box's top-left corner at
  // topLeft under the canvas's `transform`: a back end may leave glyphs out of the block (the
  // printer those its clip hides whole). Here every glyph is drawn and nothing is measured.
  virtual void KeepShownGlyphs(TZrTextBlock& /*block*/, QPointF /*topLeft*/, const QTransform& /*transform*/) {}
  // Sets the line width in logical units and updates the pen in use.
  void ApplyLineWidth(int width);
  // Takes over a changed copy of the font record (only with a canvas).
  void ApplyFont(const TDrawFont& font);
  void SetFontRecord(const TDrawFont& font) { FFont = font; }
  TZrTextStyle StyleOf(const TDrawFont& font) const;

 private:
  void SelectStyledPen();
  void TextOutDevice(int x, int y, int textAlign, const QString& text);
  // Draws a laid-out text with what KeepShownGlyphs leaves of it.
  void DrawBlock(TZrTextBlock& block, QPointF topLeft);

  TColor FBrushColor = 0;
  int FPageWidth = 0;
  int FPageHeight = 0;
  QPainter* FCanvas = nullptr;
  bool FFontTarget = false;
  TDrawFont FFont;
  bool FFontSaved = false;
  QFont FCanvasFont;
  TColor FTextColor = clWindowText;
  std::vector<TZrGDIPenStyle> FStyledPens;
  int FStyledPenIndex = -1;
  int FLineType = 1;
  int FLineWidth = 1;
  TColor FLineColor = 0;
  // The canvas's own (solid) pen.
  int FCanvasPenWidth = 1;
  TColor FCanvasPenColor = 0;
  QPoint FPenPos;
};
