#pragma once
// The column frame of a log page: the rules between the shown columns through the column
// header band and down the log area, the rule under the band and the thick outer border; the
// old landslide layout with its two group headings and the log box 1 mm below the band.

#include <vector>

class TDrawLog;

// One vertical line from (x, y) down by Length, in the coordinates of the header band (origin
// at its top left corner). The column header appends them, the frame draws them.
struct TColumnLine {
  int X = 0;
  int Y = 0;
  int Length = 0;
  bool operator==(const TColumnLine&) const = default;
};

// Draws the frame of the drawer's page with the header's separator segments; headerOnly draws
// the band's part alone (a continuation sheet). Leaves line width code 1 and standard font 1.
void DrawColumnFrame(TDrawLog& log, const std::vector<TColumnLine>& separators, bool headerOnly);
