#pragma once
// The three orientation gauges of the title block: drilling angle, drilling direction and
// ground slope. The outlines belong to the form; the arrows and their texts come from the
// header's values (degrees x 100, two decimals). Title-block coordinates in 0.01 mm.

#include "Basicdataobject.h"

#include <QRect>

#include <vector>

class TZrDrawIF;

// The outlines for page size 1 or 2, with the current line width and colour.
void DrawGaugeOutlines(TZrDrawIF& facade, int pageSize);
// How a value's place was found: the tier of the place (1 to 4 as below, 5 the moves along
// and across its line, 0 no search) and the ink tests its search made (the moved ink tested
// against one label, value, line of the arrow or line of the outline where their boxes meet).
struct TGaugeValueSearch {
  int Tier = 0;
  int InkTests = 0;
};
// An arrow of the given length from the centre and the value's text at its tip; nothing for
// an unset value or one outside the gauge (angle above 180°, direction above 359.99°, slope
// of 90° or more). For a gauge at its place in the title block (centre and length of page
// size 1 or 2) the text, measured as the drawing layer lays it out in the gauges' face and
// size, keeps its ink 0.2 mm from the labels' ink (and the other values' in `values`), inside
// the gauge's cell (its vertical rules and rows H7 and H4) and off every line of its arrow but
// at the tip. It goes to the nearest such place that also stays off the gauge's outline (its
// lines, circle and arcs as drawn for that page size) of the first tier that has one: (1) no
// more than 2.5 mm from its anchor at the tip (the length of the move) with its ink 0.2 mm
// from the cell's rules; (2) as near with its ink inside them; (3) and (4) the same no more
// than 3.5 mm from it. Where there is none, to the first such place (outline aside) of: its
// anchor; moved along its line away from what it meets by the least that clears it; moved
// across its line (down for a text hanging from the tip, up for one standing on it) likewise;
// the least move along and across together; else its anchor. The ink of the text drawn is
// added to `values`; `search` tells how the place was found.
void DrawAngleGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& angle,
                    std::vector<QRect>* values = nullptr, TGaugeValueSearch* search = nullptr);
void DrawDirectionGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& direction,
                        std::vector<QRect>* values = nullptr, TGaugeValueSearch* search = nullptr);
void DrawSlopeGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& slope,
                    std::vector<QRect>* values = nullptr, TGaugeValueSearch* search = nullptr);
// The three arrows of a header at their places for page size 1 or 2.
void DrawGauges(TZrDrawIF& facade, int pageSize, const TFixFloat& angle,
                const TFixFloat& direction, const TFixFloat& slope);
