#pragma once
// The three orientation gauges of the title block: drilling angle, drilling direction and
// ground slope. The outlines belong to the form; the arrows and their texts come from the
// header's values (degrees x 100, two decimals). Title-block coordinates in 0.01 mm.

#include "Basicdataobject.h"

class TZrDrawIF;

// The outlines for page size 1 or 2, with the current line width and colour.
void DrawGaugeOutlines(TZrDrawIF& facade, int pageSize);
// An arrow of the given length from the centre and the value's text at its tip; nothing for
// an unset value or one outside the gauge (angle above 180°, direction above 359.99°, slope
// of 90° or more).
void DrawAngleGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& angle);
void DrawDirectionGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& direction);
void DrawSlopeGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& slope);
// The three arrows of a header at their places for page size 1 or 2.
void DrawGauges(TZrDrawIF& facade, int pageSize, const TFixFloat& angle,
                const TFixFloat& direction, const TFixFloat& slope);
