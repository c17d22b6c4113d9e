// The texts of the SXF back end: the standard fonts, the character rule that measures a text,
// the anchoring and condensing of a text and its feature on the sheet.

#include "ZrDrawSxf.h"

// The sum is truncated after each half-width character, not once at the end. With a non-Gothic
// font of height 300 the character size is 255, and two ASCII letters give 127, then (254 + 255) /
// 2 = 254. The second result is that same 255, so callers also use the reduced size as the text
// height.
std::pair<int, int> TZrDrawSxf::MeasureText(const QString& text) const {
  // Halves and products are truncated toward zero, in exact integer arithmetic.
  const long long cw = IsGothicFont() ? FFont.Height : FFont.Height * 85LL / 100;
  long long sum = 0;
  for (const QChar ch : text) {
    const char16_t unit = ch.unicode();
    if (unit == 0x3000)
      sum += cw;
    else if (unit <= 0x007F || (unit >= 0xFF66 && unit <= 0xFF9F))
      sum = (2 * sum + cw) / 2;
    else
      sum += cw;
  }
  const long long width = FFont.WidthRatio * sum / 100;
  return {static_cast<int>(width), static_cast<int>(cw)};
}

int TZrDrawSxf::CalcTextWidthRatio(int width, QString text) {
  const int tw = MeasureText(text).first;
  if (tw > width) return static_cast<int>(width * 100LL / tw);
  return FFont.WidthRatio;
}

void TZrDrawSxf::DrawString(int x, int y, int align, QString text) {
  FlushPolyline();
  const auto [tw, th] = MeasureText(text);
  const int ha = align & 7;
  const int va = align & (8 | 16 | 32);
  // A vertical text runs down the page, so its measured width is a distance along y and its height
  // one along x.
  if (IsVerticalFont()) {
    if (ha == 1) x += th / 2;
    if (ha == 2 || ha == 4) x -= th / 2;
    if (va == 32) y -= tw;
    if (va == 16) y -= tw / 2;
  } else {
    // The sheet text starts at its lower left corner. Paper y grows downward, so a top-aligned
    // text (8) moves down by its full height, and 32 needs no shift.
    if (ha == 4) x -= tw;
    if (ha == 2) x -= tw / 2;
    if (va == 16) y += th / 2;
    if (va == 8) y += th;
  }
  // A width ratio of 0 also ends here, since it measures as zero width.
  if (text.isEmpty() || !(tw * FUnit > 0.0)) return;
  const double angle = FFont.Angle < 0 ? FFont.Angle + 360.0 : FFont.Angle;
  FSheet->AddText()->Set(FCurrentLayer, FTextColor, FCurrentFont, text, SheetX(x), SheetY(y), th * FUnit,
                         tw * FUnit, 0, angle, 0, 1, 1);
}

void TZrDrawSxf::DrawStringFit(int x, int y, int maxWidth, int align, QString text) {
  FlushPolyline();
  const int tw = MeasureText(text).first;
  if (tw > maxWidth) {
    const int previous = FFont.WidthRatio;
    // From a ratio of 100, a text measuring 1000 with a limit of 750 is drawn at 75. The ratio
    // must change before DrawString, which measures again for its alignment.
    FFont.WidthRatio = static_cast<int>(maxWidth * 100LL / tw);
    DrawString(x, y, align, text);
    FFont.WidthRatio = previous;
  } else {
    DrawString(x, y, align, text);
  }
}

void TZrDrawSxf::DrawStringBox(int, int, int, int, QString) { FlushPolyline(); }

void TZrDrawSxf::SetStandardFont(int number) {
  FStandardFont = number;
  struct TStandard {
    const char16_t* Face;
    int Angle;
  };
  static constexpr TStandard kStandards[] = {
      {u"Mincho", 0}, {u"Gothic", 0}, {u"Mincho-Tate", 270}, {u"Gothic-Tate", 270}};
  if (number < 1 || number > 4) return;
  const TStandard& standard = kStandards[number - 1];
  FFont.Name = QString::fromUtf16(standard.Face);
  // Replaces an angle given by SetFontAngle, so a caller's own angle has to be set after the
  // standard font.
  FFont.Angle = standard.Angle;
  // The first four entries of the font table must stay in the order of kStandards.
  FCurrentFont = FFonts[static_cast<std::size_t>(number - 1)].get();
}

void TZrDrawSxf::SetFontHeight(int height) { FFont.Height = height; }

void TZrDrawSxf::SetFontWidthRatio(int ratio) { FFont.WidthRatio = ratio; }

void TZrDrawSxf::SetFontColor(TColor color) {
  FTextColor = MapColor(color);
  FFont.Color = color;
}

void TZrDrawSxf::SetFontStyle(bool bold, bool italic, bool underline) {
  FFont.Bold = bold ? 1 : 0;
  FFont.Italic = italic ? 1 : 0;
  FFont.Underline = underline ? 1 : 0;
}

void TZrDrawSxf::SetFontAngle(int degrees) { FFont.Angle = degrees; }
