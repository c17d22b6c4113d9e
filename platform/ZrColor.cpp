#include "ZrColor.h"

#include <array>

namespace {
// The standard desktop scheme by system colour index, as red, green, blue.
struct TRgb { unsigned char R, G, B; };
constexpr std::array<TRgb, 31> kSystemColors = {{
    {200, 200, 200},  // 0 scroll bar
    {0, 0, 0},        // 1 background
    {153, 180, 209},  // 2 active caption
    {191, 205, 219},  // 3 inactive caption
    {240, 240, 240},  // 4 menu
    {255, 255, 255},  // 5 window
    {100, 100, 100},  // 6 window frame
    {0, 0, 0},        // 7 menu text
    {0, 0, 0},        // 8 window text
    {0, 0, 0},        // 9 caption text
    {180, 180, 180},  // 10 active border
    {244, 247, 252},  // 11 inactive border
    {171, 171, 171},  // 12 application workspace
    {0, 120, 215},    // 13 highlight
    {255, 255, 255},  // 14 highlight text
    {240, 240, 240},  // 15 button face
    {160, 160, 160},  // 16 button shadow
    {109, 109, 109},  // 17 grey text
    {0, 0, 0},        // 18 button text
    {0, 0, 0},        // 19 inactive caption text
    {255, 255, 255},  // 20 button highlight
    {105, 105, 105},  // 21 3D dark shadow
    {227, 227, 227},  // 22 3D light
    {0, 0, 0},        // 23 info text
    {255, 255, 225},  // 24 info background
    {0, 0, 0},        // 25 (unused)
    {0, 102, 204},    // 26 hot light
    {185, 209, 234},  // 27 gradient active caption
    {215, 228, 242},  // 28 gradient inactive caption
    {0, 120, 215},    // 29 menu highlight
    {240, 240, 240},  // 30 menu bar
}};
}  // namespace

TColor ZrColorToRGB(TColor color) {
  if (color >= 0) return color;
  const unsigned index = static_cast<unsigned>(color) & 0xFFu;
  if ((static_cast<unsigned>(color) & 0xFFFFFF00u) != 0xFF000000u || index >= kSystemColors.size())
    return clBlack;
  const TRgb& c = kSystemColors[index];
  return ZrRGB(c.R, c.G, c.B);
}

QColor ZrColorToQColor(TColor color) {
  const TColor rgb = ZrColorToRGB(color);
  if (rgb < 0 || rgb > 0xFFFFFF) return QColor(0, 0, 0);
  return QColor(ZrColorRed(rgb), ZrColorGreen(rgb), ZrColorBlue(rgb));
}

TColor ZrColorFromQColor(const QColor& color) {
  const QColor c = color.toRgb();
  return ZrRGB(c.red(), c.green(), c.blue());
}
