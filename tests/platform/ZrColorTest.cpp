// TColor conversion: red in the low byte, system colours through the fixed scheme.

#include "ZrColor.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Color, ConvertsBgrValuesWithoutSwappingRedAndBlue) {
  struct TCase {
    TColor Color;
    QColor Expected;
    const char* Name;
  };
  // Plain values hold blue, green, red from the high byte down, so 0x030201 is red 1, green 2,
  // blue 3. An index outside the scheme, a negative value without the system marker and clNone all
  // turn black.
  const TCase cases[] = {
      {0x0000FF, QColor(255, 0, 0), "red"},
      {0xFF0000, QColor(0, 0, 255), "blue"},
      {0x00FF00, QColor(0, 255, 0), "green"},
      {0x030201, QColor(1, 2, 3), "mixed"},
      {clWindow, QColor(255, 255, 255), "system window"},
      {clWindowText, QColor(0, 0, 0), "system window text"},
      {clBtnFace, QColor(240, 240, 240), "system button face"},
      {clSystemColor | 13, QColor(0, 120, 215), "system highlight"},
      {clSystemColor | 200, QColor(0, 0, 0), "unknown system colour"},
      {static_cast<TColor>(0x80000005u), QColor(0, 0, 0), "negative but not a system colour"},
      {clNone, QColor(0, 0, 0), "no colour"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ZrColorToQColor(c.Color), c.Expected);
  }
}

TEST(Color, ResolvesSystemColoursToBgrAndLeavesOthersAlone) {
  EXPECT_EQ(ZrColorToRGB(clBtnFace), 0xF0F0F0);
  // The highlight (0, 120, 215) with its bytes in TColor order: 215 is 0xD7, 120 is 0x78.
  EXPECT_EQ(ZrColorToRGB(clSystemColor | 13), 0xD77800);
  EXPECT_EQ(ZrColorToRGB(0x123456), 0x123456);
  // clNone stays itself here, though ZrColorToQColor makes it black.
  EXPECT_EQ(ZrColorToRGB(clNone), clNone);
  // The alpha of 10 is dropped, as the result has only the three colour bytes.
  EXPECT_EQ(ZrColorFromQColor(QColor(1, 2, 3, 10)), 0x030201);
  EXPECT_EQ(ZrColorFromQColor(ZrColorToQColor(0x00A0B0C0)), 0x00A0B0C0);
}

}  // namespace
