// Ink boxes of one-line texts: the text laid out in its face at the cell height the painter
// back ends give the font size, placed by the facade's align rules, and the glyphs' box taken.
#include "Textink.h"

#include "ZrDrawBase.h"
#include "ZrDrawGDI.h"
#include "ZrTextFace.h"

#include <QRectF>

#include <cmath>

namespace {

QString FaceOf(int standardFont) {
  switch (standardFont) {
    case 2: return QStringLiteral(u"ＭＳ ゴシック");
    case 3: return QStringLiteral(u"@ＭＳ 明朝");
    case 4: return QStringLiteral(u"@ＭＳ ゴシック");
    default: return QStringLiteral(u"ＭＳ 明朝");
  }
}

bool IsVertical(int standardFont) { return standardFont == 3 || standardFont == 4; }

// Laid out at the ratio, its extent along the text (the advance, or the vertical length) as
// the back ends round it.
TZrTextBlock LayOut(const TZrTextStyle& style, bool vertical, const QString& text, int& extent) {
  TZrTextBlock block = vertical ? ZrLayoutVertical(style, text) : ZrLayoutLine(style, text);
  extent = static_cast<int>(std::lround(vertical ? block.Height : block.Width));
  return block;
}

}  // namespace

QRect TextInkBox(const TTextInkStyle& ink, int x, int y, int align, const QString& text, int maxWidth) {
  if (text.isEmpty() || !ZrFontsAvailable()) return {};
  ZrLoadFaces();
  TZrTextStyle style;
  style.Face = FaceOf(ink.StandardFont);
  style.CellHeight = ZrCellHeightOfFontHeight(static_cast<int>(ink.Points * 29.6));
  style.WidthRatio = ink.WidthRatio;
  const bool vertical = IsVertical(ink.StandardFont);
  int extent = 0;
  TZrTextBlock block = LayOut(style, vertical, text, extent);
  // A fitted text at least 10/11 of the width is condensed to take 10/11 of it, never widened.
  if (maxWidth > 0 && extent * 11 > maxWidth * 10) {
    const int ratio = static_cast<int>(maxWidth * 200.0 / (extent * 2.2));
    if (!(extent <= maxWidth && ratio >= style.WidthRatio)) {
      style.WidthRatio = ratio;
      block = LayOut(style, vertical, text, extent);
    }
  }
  const int cell = static_cast<int>(style.CellHeight);
  double left = x, top = y;
  if (vertical) {
    // The column runs down from the point; its cell lies left of the point unless the text is
    // left-aligned (right of it) or centred.
    if (align & zaLeft) left += cell;
    else if (align & zaCenter) left += cell / 2;
    if (align & zaBottom) top -= extent;
    else if (align & zaMiddle) top -= extent / 2;
    left -= block.Width;
  } else {
    if (align & zaRight) left -= extent;
    else if (align & zaCenter) left -= extent / 2;
    if (align & zaBottom) top -= cell;
    else if (align & zaMiddle) top -= cell / 2;
  }
  const QRectF box = ZrTextBlockInk(block, QPointF(left, top));
  if (box.isEmpty()) return {};
  return QRect(QPoint(static_cast<int>(std::floor(box.left())), static_cast<int>(std::floor(box.top()))),
               QPoint(static_cast<int>(std::ceil(box.right())), static_cast<int>(std::ceil(box.bottom()))));
}

bool InkBoxesMeet(const QRect& a, const QRect& b, int gap) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const int dx = std::max(b.left() - a.right(), a.left() - b.right());
  const int dy = std::max(b.top() - a.bottom(), a.top() - b.bottom());
  return dx < gap && dy < gap;
}
