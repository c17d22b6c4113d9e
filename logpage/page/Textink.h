#pragma once
// Where the glyphs of a one-line text land, as the drawing layer lays the text out: the box of
// its ink for a text drawn at a point with an align code in one of the standard faces. Every
// back end places text by the same layout, so a text moved clear of another by these boxes is
// clear on the screen, on the printed sheet and in the DXF alike.

#include <QRect>
#include <QString>

// A text's face, size and width as the facade is told them.
struct TTextInkStyle {
  int StandardFont = 1;   // 1 Mincho, 2 Gothic, 3 and 4 their vertical forms
  double Points = 8;      // SetFontSizePt
  int WidthRatio = 100;   // SetFontWidthRatio
};

// The ink box (drawing units, the point's coordinates) of the text drawn by DrawString at
// (x, y) with the align code; with maxWidth above 0, by DrawStringFit within that width (a
// text too wide for it condensed as the layer condenses it). Empty when nothing inks or the
// faces are not available.
QRect TextInkBox(const TTextInkStyle& style, int x, int y, int align, const QString& text, int maxWidth = 0);

// Whether two boxes come closer than the gap (0: whether they share a point).
bool InkBoxesMeet(const QRect& a, const QRect& b, int gap = 0);
