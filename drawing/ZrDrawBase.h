#pragma once
// The abstract drawing surface: one drawing in integer paper units (0.01 mm, x to the right,
// y downwards, origin at the top-left corner) reaches a bitmap, a metafile, the printer or a
// DXF document through a back end derived from TZrDrawBase.
//
// Codes every back end understands:
//  - line width codes 0..9: 0.09, 0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0 mm; any other
//    code 0.13 mm (ZrLineWidthOfCode);
//  - line types 1 solid, 2 dashed, 3 dotted, 4 dash-dot; any other value solid;
//  - standard fonts 1 Mincho, 2 Gothic, 3 Mincho vertical, 4 Gothic vertical (angle 2700);
//  - align codes: low three bits 1 left, 2 centre, 4 right; next three 8 top, 16 middle,
//    32 bottom (for example 9 left-top, 18 centre-middle).

#include "ZrColor.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

// A picture handed to DrawPicture; the caller keeps it.
using TGraphic = QImage;

enum TZrAlign : int {
  zaLeft = 1,
  zaCenter = 2,
  zaRight = 4,
  zaTop = 8,
  zaMiddle = 16,
  zaBottom = 32,
};

// A rectangle by its four edges (right and bottom as given, not width - 1).
struct TZrRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TZrRect&) const = default;
};

// Width in paper units of a line width code.
int ZrLineWidthOfCode(int code);

// The font record a back end keeps.
struct TDrawFont {
  QString Name = QStringLiteral(u"ＭＳ 明朝");
  int Height = 250;      // cell height in the back end's logical units
  int WidthRatio = 100;  // percent of the normal width
  TColor Color = 0;
  unsigned char Bold = 0;
  unsigned char Italic = 0;
  unsigned char Underline = 0;
  int Angle = 0;  // tenths of a degree, counter-clockwise

  // Takes face, size (points x 35.277777, truncated), colour, style and orientation (tenths of
  // a degree) of a window font; the width ratio becomes 100. Qt fonts carry no colour or
  // orientation, so those come as arguments.
  void AssignFont(const QFont& font, TColor color = 0, int orientation = 0);
  bool operator==(const TDrawFont&) const = default;
};

// A named drawing layer (written by the DXF back end).
struct TZrLayer {
  QString Name;
  int LineWidth = 1;
  TColor Color = 0xFFFFFF;
};

class TZrDrawBase {
 public:
  TZrDrawBase() = default;
  virtual ~TZrDrawBase();
  TZrDrawBase(const TZrDrawBase&) = delete;
  TZrDrawBase& operator=(const TZrDrawBase&) = delete;

  virtual void SetPageSize(int width, int height) = 0;
  virtual void SetExtents(int left, int top, int right, int bottom) = 0;
  virtual void BeginDraw() = 0;
  virtual void EndDraw() = 0;
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Arc of the ellipse inscribed in (x1, y1)-(x2, y2), counter-clockwise from the ray towards
  // (x3, y3) to the ray towards (x4, y4).
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Circle(int x, int y, int radius, bool fill) = 0;
  // Base from (x, y) to (x + width, y), apex at (x + width / 2, y - height).
  virtual void Triangle(int x, int y, int width, int height, bool fill) = 0;
  virtual void Rectangle(int x, int y, int width, int height, bool fill) = 0;
  virtual int CalcTextWidthRatio(int width, QString text) = 0;
  virtual void DrawString(int x, int y, int align, QString text) = 0;
  virtual void DrawStringFit(int x, int y, int maxWidth, int align, QString text) = 0;
  virtual void DrawStringBox(int x, int y, int width, int align, QString text) = 0;
  virtual void DrawPicture(int x, int y, int width, int height, const TGraphic* picture,
                           int pixelWidth, int pixelHeight, QString fileName);
  virtual void SetLineWidth(int code) = 0;
  virtual void SetLineColor(TColor color) = 0;
  virtual void SetLineType(int type, int value) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  virtual void SetStandardFont(int number) = 0;
  virtual void SetFontHeight(int height) = 0;
  virtual void SetFontWidthRatio(int ratio) = 0;
  virtual void SetFontColor(TColor color) = 0;
  virtual void SetFontStyle(bool bold, bool italic, bool underline) = 0;
  virtual void SetFontAngle(int degrees) = 0;
  virtual void SetFontName(QString face);

  void SetScale(int denominator) { FScale = denominator; }
  int GetScale() const { return FScale; }
  void SetEnglishMode(bool on) { FEnglishMode = on; }
  bool IsEnglishMode() const { return FEnglishMode; }

  // Appends an independent copy of the layer.
  void AddLayer(const TZrLayer& layer);
  // Makes the first layer with exactly this name current; no match keeps the current layer.
  void FindLayer(const QString& name);
  const std::vector<std::shared_ptr<TZrLayer>>& Layers() const { return FLayers; }
  const TZrLayer* CurrentLayer() const { return FCurrentLayer; }

 protected:
  void ClearLayers();

 private:
  bool FEnglishMode = false;
  int FScale = 1;
  std::vector<std::shared_ptr<TZrLayer>> FLayers;
  TZrLayer* FCurrentLayer = nullptr;
};
