#pragma once
// The drawing surface of the simplified log: Quicklog's drawing facade that also takes depths
// as y coordinates and, on the DXF back end, multiplies paper coordinates by the scale, so one
// layout serves every back end and the DXF drawing comes out in ground units (0.00001 m, the
// DXF back end at scale 1 turning them into metres).
//
// Every value is converted exactly once (an integer coordinate or length times the multiplier,
// a depth's raw value divided by the depth divisor, truncating) and then handed to the facade's
// own operation of that name, called by its qualified name so that no override runs twice.

#include "ZrDrawSxfIF.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>

class TDepth;

class TSLogDrawIF : public TZrDrawSxfIF {
 public:
  // A metafile facade with multiplier 1, divisor 1 and origin x 0.
  TSLogDrawIF();
  // The same over a given back end, reported as the given drawing type (tests record the
  // calls this way).
  TSLogDrawIF(std::unique_ptr<TZrDrawBase> backEnd, int type);
  ~TSLogDrawIF() override;

  // The facade's SetType; multiplier and divisor stay as they are until SetScale.
  bool SetType(int type) override;
  void SetPageSize(int width, int height) override;
  void SetExtents(int left, int top, int right, int bottom) override;
  // DXF (type 2): multiplier = scale, divisor 1, the back end at scale 1. Any other type:
  // multiplier 1, divisor = scale. A denominator below 1 counts as 1.
  void SetScale(int scale) override;
  void SetOrigin(int x, int y) override;
  // The origin x as given (the facade's GetOrigin gives the multiplied values).
  void SetOriginX(int x) override;
  void GetOriginX(int& x) const override;
  void SetClipRect(const TZrRect& rect) override;
  // The facade's rectangle, each edge divided back by the multiplier (truncating).
  void GetClipRect(TZrRect& rect) const override;
  void FillRect(const TZrRect& rect) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void HLine(int x, int y, int length) override;
  void VLine(int x, int y, int length) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Circle(int x, int y, int radius, bool fill) override;
  void Triangle(int x, int y, int width, int height, bool fill) override;
  void Rectangle(int x, int y, int width, int height, bool fill) override;
  void DrawString(int x, int y, int align, QString text) override;
  void DrawStringFit(int x, int y, int maxWidth, int align, QString text) override;
  void DrawStringBox(int x, int y, int width, int align, QString text) override;
  void DrawPicture(int x, int y, int width, int height, const TGraphic* picture, int pixelWidth,
                   int pixelHeight, QString fileName) override;
  void SetFontHeight(int height) override;
  // trunc(trunc(points × multiplier) × 29.6) as the font height, not multiplied again.
  void SetFontSizePt(double points) override;

  // Depth overloads: y from the depth, a length from a second depth.
  virtual void HLine(int x, const TDepth& depth, int length);
  virtual void VLine(int x, const TDepth& depth, const TDepth& length);
  virtual void Circle(int x, const TDepth& depth, int radius, bool fill);
  virtual void Triangle(int x, const TDepth& depth, int width, int height, bool fill);
  virtual void Rectangle(int x, const TDepth& depth, int width, int height, bool fill);
  virtual void Rectangle(int x, const TDepth& depth, int width, const TDepth& height, bool fill);

  // Origin y = the raw value of the depth itself, not divided: on the DXF back end (divisor 1)
  // y coordinates then read as elevations.
  void SetOrigin(int x, const TDepth& depth);
  void MoveTo(int x, const TDepth& depth);
  void LineTo(int x, const TDepth& depth);
  void DrawString(int x, const TDepth& depth, int align, QString text);
  void DrawStringFit(int x, const TDepth& depth, int maxWidth, int align, QString text);

  std::int32_t GetMultiplier() const { return FMultiplier; }
  std::int32_t GetDepthDivisor() const { return FDepthDivisor; }
  // A depth as the surface draws it: raw value / divisor, truncating.
  int DepthY(const TDepth& depth) const;

 private:
  // A length of the setting on the surface, held inside int32 (a value far off the page stays
  // far off instead of wrapping round onto it).
  int M(long long c) const { return ZrDrawCoordinate(c * FMultiplier); }

  std::int32_t FMultiplier = 1;
  std::int32_t FDepthDivisor = 1;
  std::int32_t FOriginX = 0;
};
