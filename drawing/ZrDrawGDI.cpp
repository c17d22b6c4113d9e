/*
 * Paints lines, shapes, pictures and text through a QPainter that a derived back end supplies and
 * may take away again; painting calls made without one draw nothing. Callers set pen, brush and
 * font state first, and each drawing call reads that state at the moment it runs. The paper-unit
 * calls mostly forward to device-level helpers, so a back end with another unit can convert and
 * reuse them. Text is measured with the current font record, shifted by its alignment, laid out as
 * a block and then painted. Starting a drawing resets the font and text colour and empties the
 * list of styled pens.
 */
#include "ZrDrawGDI.h"

#include "Varenprintutil.h"
#include "ZrTextFace.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Text alignment values of the device context.
constexpr int kTaLeft = 0;
constexpr int kTaRight = 2;
// Contains the bit of kTaRight, so the horizontal part must be masked with 6 and compared as a
// whole value; testing single bits would take centred text for right-aligned.
constexpr int kTaCenter = 6;
constexpr int kTaBottom = 8;

bool IsVerticalFace(const QString& face) {
  return face.startsWith(u'@');
}

// Cuts towards zero, so 107.9 gives 107 and -7.9 gives -7. The value must fit an int, since the
// conversion is undefined otherwise.
int Trunc(double v) {
  return static_cast<int>(v);
}
}  // namespace

void TZrGDIPenStyle::Recreate(int lineType, int width, TColor color) {
  FLineType = lineType;
  FWidth = width;
  FColor = ZrColorToRGB(color);
  Qt::PenStyle style = Qt::SolidLine;
  switch (lineType) {
    case 2: style = Qt::DashLine; break;
    case 3: style = Qt::DotLine; break;
    case 4: style = Qt::DashDotLine; break;
    default: break;
  }
  FPen = QPen(ZrColorToQColor(color), width, style, Qt::SquareCap, Qt::RoundJoin);
  // The colour is kept as passed in, because SelectStyledPen compares it with FLineColor to find a
  // pen it can reuse.
  FColor = color;
  FHasPen = true;
}

TZrDrawGDI::TZrDrawGDI() {
  FCanvasFont = QFont(QStringLiteral(u"ＭＳ 明朝"));
  FCanvasFont.setPointSize(8);
}

TZrDrawGDI::~TZrDrawGDI() = default;

void TZrDrawGDI::SetPageSize(int width, int height) {
  FPageWidth = width;
  FPageHeight = height;
}

// The extents are ignored here: no clip is set and no coordinate is shifted.
void TZrDrawGDI::SetExtents(int, int, int, int) {}

// Each drawing starts from the canvas font and the window text colour, so font settings made
// before this call do not carry over into it.
void TZrDrawGDI::BeginDrawKeepPens() {
  TDrawFont font;
  font.AssignFont(FCanvasFont, clWindowText, 0);
  FFont = font;
  FTextColor = font.Color;
  FFontSaved = true;
}

void TZrDrawGDI::EndDrawKeepPens() {
  FFontSaved = false;
}

void TZrDrawGDI::ClearStyledPens() {
  FStyledPens.clear();
  // The index must go with the list, because CurrentPen would otherwise index into an emptied
  // vector.
  FStyledPenIndex = -1;
}

void TZrDrawGDI::BeginDraw() {
  BeginDrawKeepPens();
  ClearStyledPens();
}

void TZrDrawGDI::EndDraw() {
  EndDrawKeepPens();
  ClearStyledPens();
}

// A styled pen has precedence while one is selected; otherwise the solid pen is built from the
// canvas width and colour.
QPen TZrDrawGDI::CurrentPen() const {
  if (FStyledPenIndex >= 0 && FStyledPens[static_cast<size_t>(FStyledPenIndex)].HasPen())
    return FStyledPens[static_cast<size_t>(FStyledPenIndex)].Pen();
  return QPen(ZrColorToQColor(FCanvasPenColor), FCanvasPenWidth, Qt::SolidLine, Qt::RoundCap,
              Qt::RoundJoin);
}

// ---- shapes ----

void TZrDrawGDI::FillRectDevice(const QRect& rect) {
  // fillRect paints with the brush colour alone, so there is no outline and the painter's own pen
  // and brush stay as they were.
  if (!FCanvas) return;
  FCanvas->fillRect(rect, ZrColorToQColor(FBrushColor));
}

void TZrDrawGDI::MoveToDevice(QPoint p) {
  FPenPos = p;
}

void TZrDrawGDI::LineToDevice(QPoint p) {
  if (FCanvas) {
    FCanvas->setPen(CurrentPen());
    FCanvas->drawLine(FPenPos, p);
  }
  // The position advances even without a painter, so a following LineTo still starts from the
  // right point.
  FPenPos = p;
}

// p1 and p2 span the ellipse's box in either order; p3 and p4 only give the directions in which
// the arc starts and ends and need not lie on the ellipse. A box without width or height draws
// nothing.
void TZrDrawGDI::ArcDevice(QPoint p1, QPoint p2, QPoint p3, QPoint p4) {
  if (!FCanvas) return;
  const double l = std::min(p1.x(), p2.x()), r = std::max(p1.x(), p2.x());
  const double t = std::min(p1.y(), p2.y()), b = std::max(p1.y(), p2.y());
  const double rx = (r - l) / 2, ry = (b - t) / 2;
  if (rx <= 0 || ry <= 0) return;
  const double cx = (l + r) / 2, cy = (t + b) / 2;
  // The rays run through the centre; Qt's arc angles are parametric on the ellipse.
  auto angleOf = [&](QPoint p) {
    // Dividing by the radii turns the ray into the ellipse's parametric angle. The y difference is
    // negated because y grows downwards while Qt counts angles counter-clockwise: a point straight
    // above the centre gives 90.
    return std::atan2(-(p.y() - cy) / ry, (p.x() - cx) / rx) * 180.0 / std::numbers::pi;
  };
  const double start = angleOf(p3);
  // The arc runs counter-clockwise, so the span is made positive. From 0 to 90 degrees it is 90;
  // from 90 to 0 it is -90 and becomes 270. Equal directions give 360, the whole ellipse.
  double span = angleOf(p4) - start;
  while (span <= 1e-9) span += 360.0;
  const QRectF box(l, t, r - l, b - t);
  QPainterPath path;
  path.arcMoveTo(box, start);
  path.arcTo(box, start, span);
  FCanvas->strokePath(path, CurrentPen());
}

void TZrDrawGDI::EllipseDevice(QPoint p1, QPoint p2, bool fill) {
  if (!FCanvas) return;
  FCanvas->setPen(CurrentPen());
  FCanvas->setBrush(fill ? QBrush(ZrColorToQColor(FBrushColor)) : QBrush(Qt::NoBrush));
  FCanvas->drawEllipse(QRectF(QPointF(p1), QPointF(p2)).normalized());
  // The brush is reset so that a later shape on this painter is not filled by accident.
  FCanvas->setBrush(Qt::NoBrush);
}

void TZrDrawGDI::PolygonDevice(const std::vector<QPoint>& points, bool fill) {
  if (!FCanvas || points.empty()) return;
  FCanvas->setPen(CurrentPen());
  FCanvas->setBrush(fill ? QBrush(ZrColorToQColor(FBrushColor)) : QBrush(Qt::NoBrush));
  FCanvas->drawPolygon(points.data(), static_cast<int>(points.size()));
  FCanvas->setBrush(Qt::NoBrush);
}

void TZrDrawGDI::RectangleDevice(QPoint p1, QPoint p2, bool fill) {
  if (!FCanvas) return;
  // The right and bottom edges lie outside, as with the window system's Rectangle.
  const int l = std::min(p1.x(), p2.x()), r = std::max(p1.x(), p2.x());
  const int t = std::min(p1.y(), p2.y()), b = std::max(p1.y(), p2.y());
  if (r <= l || b <= t) return;
  FCanvas->setPen(CurrentPen());
  FCanvas->setBrush(fill ? QBrush(ZrColorToQColor(FBrushColor)) : QBrush(Qt::NoBrush));
  // One unit comes off the width and height: with l = 10 and r = 20 the outline runs from 10 to
  // 19.
  FCanvas->drawRect(QRectF(l, t, r - l - 1, b - t - 1));
  FCanvas->setBrush(Qt::NoBrush);
}

void TZrDrawGDI::FillRect(int left, int top, int right, int bottom) {
  // QRect includes both of its corner points, so 1 is taken off to leave the right and bottom
  // edges out: left 10 and right 20 fill 10 to 19.
  FillRectDevice(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void TZrDrawGDI::MoveTo(int x, int y) {
  MoveToDevice(QPoint(x, y));
}

void TZrDrawGDI::LineTo(int x, int y) {
  LineToDevice(QPoint(x, y));
}

void TZrDrawGDI::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  ArcDevice(QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3), QPoint(x4, y4));
}

std::vector<QPoint> ZrOctagonPoints(int x, int y, int radius) {
  static constexpr double kC[8][2] = {{1, 0},  {0.7071, -0.7071},  {0, -1}, {-0.7071, -0.7071},
                                      {-1, 0}, {-0.7071, 0.7071}, {0, 1},  {0.7071, 0.7071}};
  std::vector<QPoint> points;
  // Truncation makes the corners slightly uneven: for x = 100 and radius 10, 107.071 becomes 107
  // but 92.929 becomes 92.
  for (const auto& c : kC) points.emplace_back(Trunc(x + radius * c[0]), Trunc(y + radius * c[1]));
  return points;
}

void TZrDrawGDI::Circle(int x, int y, int radius, bool fill) {
  if (radius <= 49) {
    PolygonDevice(ZrOctagonPoints(x, y, radius), fill);
    return;
  }
  // The far corner is one unit short of x + radius: for x = 100 and radius 50 the box runs from 50
  // to 149.
  EllipseDevice(QPoint(x - radius, y - radius), QPoint(x + radius - 1, y + radius - 1), fill);
}

// (x, y) is the lower left corner and the tip lies above the middle of the base, at y - height.
void TZrDrawGDI::Triangle(int x, int y, int width, int height, bool fill) {
  PolygonDevice({QPoint(x, y), QPoint(x + width / 2, y - height), QPoint(x + width, y), QPoint(x, y)},
                fill);
}

void TZrDrawGDI::Rectangle(int x, int y, int width, int height, bool fill) {
  RectangleDevice(QPoint(x, y), QPoint(x + width, y + height), fill);
}

void TZrDrawGDI::DrawPicture(int x, int y, int width, int height, const TGraphic* picture, int, int,
                             QString) {
  if (!FCanvas || !picture) return;
  PrintBitmap(FCanvas, *picture, QRect(x, y, width, height));
}

// ---- pens ----

void TZrDrawGDI::SelectStyledPen() {
  for (size_t i = 0; i < FStyledPens.size(); ++i) {
    const TZrGDIPenStyle& pen = FStyledPens[i];
    if (pen.LineType() == FLineType && pen.Width() == FLineWidth && pen.Color() == FLineColor) {
      FStyledPenIndex = static_cast<int>(i);
      return;
    }
  }
  FStyledPens.emplace_back(FLineType, FLineWidth, FLineColor);
  FStyledPenIndex = static_cast<int>(FStyledPens.size()) - 1;
}

void TZrDrawGDI::ApplyLineWidth(int width) {
  FLineWidth = width;
  // With the solid pen in use the width goes straight to it. Otherwise only FLineWidth and the
  // styled pen change, and SetLineType brings the solid pen up to date on the way back.
  if (FStyledPenIndex < 0) FCanvasPenWidth = width;
  else SelectStyledPen();
}

void TZrDrawGDI::SetLineWidth(int code) {
  ApplyLineWidth(ZrLineWidthOfCode(code));
}

void TZrDrawGDI::SetLineColor(TColor color) {
  FLineColor = color;
  if (FStyledPenIndex < 0) FCanvasPenColor = color;
  else SelectStyledPen();
}

void TZrDrawGDI::SetLineType(int type, int) {
  if (type == 2 || type == 3 || type == 4) {
    FLineType = type;
    SelectStyledPen();
    return;
  }
  FLineType = 1;
  if (FStyledPenIndex >= 0) {
    FStyledPenIndex = -1;
    // Width and colour may have changed while a styled pen was in use, so the solid pen takes them
    // over now.
    FCanvasPenWidth = FLineWidth;
    FCanvasPenColor = FLineColor;
  }
}

void TZrDrawGDI::SetBrushColor(TColor color) {
  FBrushColor = color;
}

// ---- fonts ----

void TZrDrawGDI::ApplyFont(const TDrawFont& font) {
  // Without a font target the changed copy is dropped and the record stays as it was. The setters
  // for height, width ratio, style and angle therefore work on a copy.
  if (!FFontTarget) return;
  FFont = font;
}

// Sets only face and angle, so height, width ratio and style carry over. A number outside 1 to 4
// leaves both unchanged.
void TZrDrawGDI::SetStandardFont(int number) {
  switch (number) {
    case 1: FFont.Name = QStringLiteral(u"ＭＳ 明朝"); FFont.Angle = 0; break;
    case 2: FFont.Name = QStringLiteral(u"ＭＳ ゴシック"); FFont.Angle = 0; break;
    case 3: FFont.Name = QStringLiteral(u"@ＭＳ 明朝"); FFont.Angle = 2700; break;
    case 4: FFont.Name = QStringLiteral(u"@ＭＳ ゴシック"); FFont.Angle = 2700; break;
    default: break;
  }
  ApplyFont(FFont);
}

void TZrDrawGDI::SetFontName(QString face) {
  FFont.Name = face;
  FFont.Angle = IsVerticalFace(face) ? 2700 : 0;
  ApplyFont(FFont);
}

// A font height of 100 gives a cell height of 113 (113.416 cut).
int ZrCellHeightOfFontHeight(int height) {
  // Beyond int the text could not be laid out anyway (ZrTextSizeLaidOut): saturate.
  return Trunc(std::clamp(height * 1.13416, -2.0e9, 2.0e9));
}

void TZrDrawGDI::SetFontHeight(int height) {
  TDrawFont font = FFont;
  font.Height = ZrCellHeightOfFontHeight(height);
  ApplyFont(font);
}

void TZrDrawGDI::SetFontWidthRatio(int ratio) {
  TDrawFont font = FFont;
  font.WidthRatio = ratio;
  ApplyFont(font);
}

void TZrDrawGDI::SetFontColor(TColor color) {
  // The text colour is held outside the font record, so it changes even when there is no font
  // target.
  FTextColor = color;
}

void TZrDrawGDI::SetFontStyle(bool bold, bool italic, bool underline) {
  TDrawFont font = FFont;
  font.Bold = bold ? 1 : 0;
  font.Italic = italic ? 1 : 0;
  font.Underline = underline ? 1 : 0;
  ApplyFont(font);
}

void TZrDrawGDI::SetFontAngle(int degrees) {
  TDrawFont font = FFont;
  // The record holds tenths of a degree. Vertical text is recognised by the exact value 2700, so
  // 270 selects it while -90 does not.
  font.Angle = degrees * 10;
  ApplyFont(font);
}

// ---- text ----

TZrTextStyle TZrDrawGDI::StyleOf(const TDrawFont& font) const {
  TZrTextStyle style;
  style.Face = font.Name;
  style.CellHeight = font.Height;
  style.WidthRatio = font.WidthRatio;
  style.Bold = font.Bold != 0;
  style.Italic = font.Italic != 0;
  style.Underline = font.Underline != 0;
  return style;
}

int TZrDrawGDI::TextExtentWidth(const QString& text) const {
  const TZrTextStyle style = StyleOf(FFont);
  // Both the "@" face and the angle 2700 are needed; an "@" face at another angle is measured as a
  // horizontal line.
  if (IsVerticalFace(FFont.Name) && FFont.Angle == 2700)
    return static_cast<int>(std::lround(ZrVerticalLength(style, text)));
  return static_cast<int>(std::lround(ZrHorizontalAdvance(style, text)));
}

QSize TZrDrawGDI::MeasureText(const QString& text) const {
  const int cx = TextExtentWidth(text);
  const int cy = FFont.Height;
  if (FFont.Angle == 900 || FFont.Angle == 2700) return QSize(-cy, cx);
  return QSize(cx, cy);
}

// Needs a painter, which the callers have checked. It must run after they have moved and turned
// the canvas, since KeepShownGlyphs is given the transform in force.
void TZrDrawGDI::DrawBlock(TZrTextBlock& block, QPointF topLeft) {
  KeepShownGlyphs(block, topLeft, FCanvas->transform());
  ZrDrawTextBlock(FCanvas, block, topLeft);
}

void TZrDrawGDI::TextOutDevice(int x, int y, int textAlign, const QString& text) {
  if (!FCanvas || text.isEmpty()) return;
  const TZrTextStyle style = StyleOf(FFont);
  const int horizontal = textAlign & kTaCenter;
  const bool bottom = (textAlign & kTaBottom) != 0;
  FCanvas->save();
  FCanvas->setPen(QPen(ZrColorToQColor(FTextColor)));
  if (IsVerticalFace(FFont.Name) && FFont.Angle == 2700) {
    // The text runs downwards; the cell's top lies to the right of the reference point.
    TZrTextBlock block = ZrLayoutVertical(style, text);
    double top = y;
    if (horizontal == kTaCenter) top -= block.Height / 2;
    else if (horizontal == kTaRight) top -= block.Height;
    const double left = bottom ? x : x - block.Width;
    DrawBlock(block, QPointF(left, top));
  } else {
    TZrTextBlock block = ZrLayoutLine(style, text);
    double fx = 0;
    if (horizontal == kTaCenter) fx = -block.Width / 2;
    else if (horizontal == kTaRight) fx = -block.Width;
    const double fy = bottom ? -block.Height : 0;
    // Moving before turning makes the text rotate about its reference point. The angle is negated
    // because QPainter turns clockwise for positive values: 900 becomes -90 and the text runs
    // upwards.
    FCanvas->translate(x, y);
    if (FFont.Angle != 0) FCanvas->rotate(-FFont.Angle / 10.0);
    DrawBlock(block, QPointF(fx, fy));
  }
  FCanvas->restore();
}

void TZrDrawGDI::DrawStringDevice(int x, int y, int align, const QString& text) {
  const QSize size = MeasureText(text);
  const int angle = FFont.Angle;
  if (angle == 0 || angle == 2700) {
    if (angle == 0) {
      if (align & zaRight) x -= size.width();
      else if (align & zaCenter) x -= size.width() / 2;
    } else {
      // The measured width is negative here, so subtracting it moves x to the right. A cell height
      // of 20 at x = 100 gives 120, and as the column is drawn to the left of its reference point
      // it fills 100 to 120.
      if (align & zaLeft) x -= size.width();
      else if (align & zaCenter) x -= size.width() / 2;
    }
    if (align & zaBottom) y -= size.height();
    else if (align & zaMiddle) y -= size.height() / 2;
    TextOutDevice(x, y, kTaLeft, text);
    return;
  }
  int textAlign = kTaLeft;
  if (align & zaCenter) textAlign = kTaCenter;
  else if (align & zaRight) textAlign = kTaRight;
  // At other angles the painter's rotation does the placing, so alignment is passed on as flags.
  // Middle replaces the horizontal choice and centres the text along its own direction.
  if (align & zaMiddle) textAlign = kTaCenter;
  else if (align & zaBottom) textAlign |= kTaBottom;
  TextOutDevice(x, y, textAlign, text);
}

void TZrDrawGDI::DrawString(int x, int y, int align, QString text) {
  DrawStringDevice(x, y, align, text);
}

int TZrDrawGDI::CalcTextWidthRatio(int width, QString text) {
  const int cx = TextExtentWidth(text);
  const int w = WidthToDevice(width);
  // The factor 200 / 2.2 is 100 x 10/11: a text measuring 2000 in a room of 1000 gets 45 (45.45
  // cut).
  if (cx > w) return Trunc(w * 200.0 / (cx * 2.2));
  return FFont.WidthRatio;
}

void TZrDrawGDI::DrawStringFit(int x, int y, int maxWidth, int align, QString text) {
  const int cx = TextExtentWidth(text);
  const int w = WidthToDevice(maxWidth);
  // A condensed text takes 10/11 of the room, clear of the rules on either side. Our faces
  // set Latin letters and digits wider than the half-width cells the layouts were sized for,
  // so a text that just fits would touch the rules: from 10/11 of the room on it is condensed
  // the same way, never widened beyond the current ratio.
  if (cx * 11 <= w * 10 || !FCanvas) {
    DrawString(x, y, align, text);
    return;
  }
  // For a room of 1100, a text of up to 1000 was already drawn unchanged. One of 1050 gives 95,
  // and one of 1200 gives 83.
  const int ratio = Trunc(w * 200.0 / (cx * 2.2));
  if (cx <= w && ratio >= FFont.WidthRatio) {
    DrawString(x, y, align, text);
    return;
  }
  const TDrawFont saved = FFont;
  // The ratio is set before DrawString because the alignment there measures the text again and
  // must see the condensed width. The saved record is put back so later texts keep their own
  // ratio.
  FFont.WidthRatio = ratio;
  DrawString(x, y, align, text);
  FFont = saved;
}

void TZrDrawGDI::DrawStringBoxDevice(int x, int y, int width, int align, const QString& text,
                                     bool ninetyIsVertical) {
  if (!FCanvas || text.isEmpty()) return;
  const TZrTextStyle style = StyleOf(FFont);
  const bool vertical = FFont.Angle == 2700 || (ninetyIsVertical && FFont.Angle == 900);
  // The box height: the single line's length for a vertical font, else the wrapped height.
  int h = 0;
  if (vertical) h = TextExtentWidth(text);
  else h = static_cast<int>(std::lround(ZrLayoutBox(style, text, width, 0).Height));
  const int boxWidth = vertical ? -h : width;
  const int boxHeight = vertical ? width : h;
  int hAlign = 0;
  if (align & zaRight) {
    // The box moves as a whole and its lines are aligned inside it: x = 500 and width 200 with
    // right alignment give a box from 300 to 500 with lines flush at 500.
    x -= boxWidth;
    hAlign = zaRight;
  } else if (align & zaCenter) {
    x -= boxWidth / 2;
    hAlign = zaCenter;
  }
  if (align & zaBottom) y -= boxHeight;
  else if (align & zaMiddle) y -= boxHeight / 2;
  if (vertical) {
    // One line from the box's reference corner, as the rotated font writes it.
    TextOutDevice(x, y, kTaLeft, text);
    return;
  }
  TZrTextBlock block = ZrLayoutBox(style, text, width, hAlign);
  FCanvas->save();
  FCanvas->setPen(QPen(ZrColorToQColor(FTextColor)));
  FCanvas->translate(x, y);
  if (FFont.Angle != 0) FCanvas->rotate(-FFont.Angle / 10.0);
  DrawBlock(block, QPointF(0, 0));
  FCanvas->restore();
}

void TZrDrawGDI::DrawStringBox(int x, int y, int width, int align, QString text) {
  DrawStringBoxDevice(x, y, width, align, text, true);
}
