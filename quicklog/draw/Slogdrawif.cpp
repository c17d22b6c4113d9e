/*
 * Converts the layout's paper coordinates and depths to the drawing facade's units and passes each
 * call on to the base operation of the same name. The two factors, FMultiplier and FDepthDivisor,
 * start at 1, and SetScale then raises at most one of them: DXF enlarges paper lengths, other
 * types shrink depths. Integer coordinates go through M and depths through DepthY, whose result
 * must not pass M again. FOriginX keeps the origin x in the caller's units beside the converted
 * one in the base. Set the type first, then the scale, then draw.
 */
#include "Slogdrawif.h"

#include "Basicdataobject.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr int kDxfType = 2;
}  // namespace

TSLogDrawIF::TSLogDrawIF() = default;

TSLogDrawIF::TSLogDrawIF(std::unique_ptr<TZrDrawBase> backEnd, int type) { PutBackEnd(std::move(backEnd), type); }

TSLogDrawIF::~TSLogDrawIF() = default;

bool TSLogDrawIF::SetType(int type) { return TZrDrawSxfIF::SetType(type); }

void TSLogDrawIF::SetPageSize(int width, int height) { TZrDrawIF::SetPageSize(M(width), M(height)); }

void TSLogDrawIF::SetExtents(int left, int top, int right, int bottom) {
  TZrDrawIF::SetExtents(M(left), M(top), M(right), M(bottom));
}

void TSLogDrawIF::SetScale(int scale) {
  // Depths are divided by the denominator: one below 1 (a setting file may hold it) counts as 1.
  if (scale < 1) scale = 1;
  // The type is read at this moment, so a later SetType needs another SetScale. At scale 100 a
  // paper x of 300 and a raw depth of 250000 become 30000 and 250000 on DXF, but 300 and 2500 on
  // other types: the proportion is the same.
  if (GetType() == kDxfType) {
    FMultiplier = scale;
    FDepthDivisor = 1;
    // The multiplier already carries the scale, so the back end must not apply it a second time.
    TZrDrawIF::SetScale(1);
  } else {
    FMultiplier = 1;
    FDepthDivisor = scale;
    TZrDrawIF::SetScale(scale);
  }
}

void TSLogDrawIF::SetOrigin(int x, int y) {
  FOriginX = x;
  TZrDrawIF::SetOrigin(M(x), M(y));
}

void TSLogDrawIF::SetOriginX(int x) {
  // Kept unmultiplied so that a caller can read it, add an offset and set it again, as
  // TDrawSBorLogSPTGraph::Draw does; a multiplied value would be scaled twice.
  FOriginX = x;
  TZrDrawIF::SetOriginX(M(x));
}

void TSLogDrawIF::GetOriginX(int& x) const { x = FOriginX; }

void TSLogDrawIF::SetClipRect(const TZrRect& rect) {
  TZrDrawIF::SetClipRect({M(rect.Left), M(rect.Top), M(rect.Right), M(rect.Bottom)});
}

void TSLogDrawIF::GetClipRect(TZrRect& rect) const {
  TZrRect r;
  TZrDrawIF::GetClipRect(r);
  // The divisor cannot be 0, since SetScale raises a lower scale to 1. The division undoes M
  // exactly unless M had to hold an edge at the int32 limit.
  rect = {r.Left / FMultiplier, r.Top / FMultiplier, r.Right / FMultiplier, r.Bottom / FMultiplier};
}

void TSLogDrawIF::FillRect(const TZrRect& rect) {
  TZrDrawIF::FillRect({M(rect.Left), M(rect.Top), M(rect.Right), M(rect.Bottom)});
}

void TSLogDrawIF::MoveTo(int x, int y) { TZrDrawIF::MoveTo(M(x), M(y)); }
void TSLogDrawIF::LineTo(int x, int y) { TZrDrawIF::LineTo(M(x), M(y)); }

// The facade's HLine and VLine move and draw through the virtual MoveTo and LineTo, which would
// convert a second time here; the converted ends go to the facade's own MoveTo and LineTo.
void TSLogDrawIF::HLine(int x, int y, int length) {
  TZrDrawIF::MoveTo(M(x), M(y));
  // 0LL makes the sum 64-bit; in plain int, x + length could overflow before M gets to limit it.
  TZrDrawIF::LineTo(M(0LL + x + length), M(y));
}

void TSLogDrawIF::VLine(int x, int y, int length) {
  TZrDrawIF::MoveTo(M(x), M(y));
  TZrDrawIF::LineTo(M(x), M(0LL + y + length));
}

void TSLogDrawIF::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  TZrDrawIF::Arc(M(x1), M(y1), M(x2), M(y2), M(x3), M(y3), M(x4), M(y4));
}

void TSLogDrawIF::Circle(int x, int y, int radius, bool fill) { TZrDrawIF::Circle(M(x), M(y), M(radius), fill); }

void TSLogDrawIF::Triangle(int x, int y, int width, int height, bool fill) {
  TZrDrawIF::Triangle(M(x), M(y), M(width), M(height), fill);
}

void TSLogDrawIF::Rectangle(int x, int y, int width, int height, bool fill) {
  TZrDrawIF::Rectangle(M(x), M(y), M(width), M(height), fill);
}

void TSLogDrawIF::DrawString(int x, int y, int align, QString text) {
  TZrDrawIF::DrawString(M(x), M(y), align, std::move(text));
}

void TSLogDrawIF::DrawStringFit(int x, int y, int maxWidth, int align, QString text) {
  TZrDrawIF::DrawStringFit(M(x), M(y), M(maxWidth), align, std::move(text));
}

void TSLogDrawIF::DrawStringBox(int x, int y, int width, int align, QString text) {
  TZrDrawIF::DrawStringBox(M(x), M(y), M(width), align, std::move(text));
}

void TSLogDrawIF::DrawPicture(int x, int y, int width, int height, const TGraphic* picture, int pixelWidth,
                              int pixelHeight, QString fileName) {
  TZrDrawIF::DrawPicture(M(x), M(y), M(width), M(height), picture, M(pixelWidth), M(pixelHeight),
                         std::move(fileName));
}

void TSLogDrawIF::SetFontHeight(int height) {
  // Saturated: a height past int after the scale is one no face lays out anyway.
  const std::int64_t scaled = static_cast<std::int64_t>(height) * FMultiplier;
  TZrDrawIF::SetFontHeight(static_cast<int>(std::clamp<std::int64_t>(scaled, INT32_MIN, INT32_MAX)));
}

void TSLogDrawIF::SetFontSizePt(double points) {
  // Truncated before the factor 29.6, so fractions of a point count only as far as the multiplier
  // lifts them: 9.5 points give 9 and then 266 at multiplier 1, but 19 and then 562 at multiplier
  // 2.
  const int product = static_cast<int>(points * FMultiplier);
  TZrDrawIF::SetFontHeight(static_cast<int>(product * 29.6));
}

// Truncation is toward zero, so with divisor 100 a raw 12345 gives 123 and -12345 gives -123.
int TSLogDrawIF::DepthY(const TDepth& depth) const { return depth.GetValue() / FDepthDivisor; }

void TSLogDrawIF::HLine(int x, const TDepth& depth, int length) {
  const int y = DepthY(depth);
  TZrDrawIF::MoveTo(M(x), y);
  TZrDrawIF::LineTo(M(0LL + x + length), y);
}

void TSLogDrawIF::VLine(int x, const TDepth& depth, const TDepth& length) {
  const int y = DepthY(depth);
  TZrDrawIF::MoveTo(M(x), y);
  // Start and length are truncated separately: with divisor 100, a depth of 150 and a length of
  // 150 end at 1 + 1 = 2, while a single depth of 300 lies at 3.
  TZrDrawIF::LineTo(M(x), ZrDrawCoordinate(0LL + y + DepthY(length)));
}

void TSLogDrawIF::Circle(int x, const TDepth& depth, int radius, bool fill) {
  TZrDrawIF::Circle(M(x), DepthY(depth), M(radius), fill);
}

void TSLogDrawIF::Triangle(int x, const TDepth& depth, int width, int height, bool fill) {
  TZrDrawIF::Triangle(M(x), DepthY(depth), M(width), M(height), fill);
}

void TSLogDrawIF::Rectangle(int x, const TDepth& depth, int width, int height, bool fill) {
  TZrDrawIF::Rectangle(M(x), DepthY(depth), M(width), M(height), fill);
}

void TSLogDrawIF::Rectangle(int x, const TDepth& depth, int width, const TDepth& height, bool fill) {
  // The width is a paper length and the height a ground length, hence the two conversions: with
  // divisor 100 a raw height of 5000 is drawn 50 high and the width is unchanged.
  TZrDrawIF::Rectangle(M(x), DepthY(depth), M(width), DepthY(height), fill);
}

void TSLogDrawIF::SetOrigin(int x, const TDepth& depth) {
  FOriginX = x;
  TZrDrawIF::SetOrigin(M(x), depth.GetValue());
}

void TSLogDrawIF::MoveTo(int x, const TDepth& depth) { TZrDrawIF::MoveTo(M(x), DepthY(depth)); }
void TSLogDrawIF::LineTo(int x, const TDepth& depth) { TZrDrawIF::LineTo(M(x), DepthY(depth)); }

void TSLogDrawIF::DrawString(int x, const TDepth& depth, int align, QString text) {
  TZrDrawIF::DrawString(M(x), DepthY(depth), align, std::move(text));
}

void TSLogDrawIF::DrawStringFit(int x, const TDepth& depth, int maxWidth, int align, QString text) {
  TZrDrawIF::DrawStringFit(M(x), DepthY(depth), M(maxWidth), align, std::move(text));
}
