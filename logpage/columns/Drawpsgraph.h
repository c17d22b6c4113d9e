#pragma once
// The PS logging block of the graph-tests column: the P- and S-wave velocity profiles as
// stepped lines over depth on a linear scale, each interval labelled with its velocity, over a
// grid of five divisions across and a row every 10 mm (no grid when it lies over the SPT
// graph). DrawPSGraph is declared in Drawlogparts.h.

#include "Sitetestdata.h"

#include <vector>

class TDrawLog;

// One profile with its numbers, in the current origin: a velocity v at trunc(k × (v − min));
// the numbers textOffset below the interval's middle (−80 above it). Intervals without a
// velocity or a depth are passed over, the next one starting as after a gap. Line and font
// colours are the caller's.
void DrawPSProfile(TDrawLog& log, const std::vector<TPSWave>& items, int minVelocity, double k, int width,
                   int textOffset);
