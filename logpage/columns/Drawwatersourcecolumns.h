#pragma once
// The flushing-water and drain volumes, band by band: the two last sub-columns of the drilling
// information column and the stand-alone columns of the old landslide log, kinds 37
// "source_volume" and 38 "drain_volume" (entries in Drawlogparts.h). The old styles write the
// supply type in words, vertically; the 2015 styles write the codes W1 to W5.

#include "Drillingconditiondata.h"

#include <vector>

class TDrawLog;

// The supply type and volume sub-column from x, w wide, line pitch g; the list is a private
// copy, sorted and merged here. Returns with standard font 1 selected.
void DrawWaterSourceVolume(TDrawLog& log, std::vector<TWaterSupply>& supplies, int x, int w, int g, int half);
// The drain volume sub-column from x, w wide, in the current standard font; the list is read
// only.
void DrawDrainVolume(TDrawLog& log, const std::vector<TWaterSupply>& supplies, int x, int w, int half);
