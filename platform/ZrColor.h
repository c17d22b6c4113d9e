#pragma once
// Colours of the suite: TColor values (0x00BBGGRR, red in the low byte) and their conversion to
// and from Qt colours. Negative values name system colours (0xFF000000 | index); values above
// 0xFFFFFF that are not negative (clNone, clDefault) name no RGB colour.
// Every conversion between TColor and Qt goes through these helpers; never cast to QRgb.

#include <QColor>
#include <cstdint>

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;

// The colour as 0x00BBGGRR: a system colour resolves through a fixed table of the standard
// desktop scheme (an unknown index gives black); every other value is returned unchanged.
TColor ZrColorToRGB(TColor color);
// The colour for a QPainter. Values above 0xFFFFFF after resolving (clNone) give black.
QColor ZrColorToQColor(TColor color);
// The TColor of a Qt colour (alpha dropped).
TColor ZrColorFromQColor(const QColor& color);
// The three components of an RGB TColor.
inline constexpr int ZrColorRed(TColor c) { return c & 0xFF; }
inline constexpr int ZrColorGreen(TColor c) { return (c >> 8) & 0xFF; }
inline constexpr int ZrColorBlue(TColor c) { return (c >> 16) & 0xFF; }
inline constexpr TColor ZrRGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
