#pragma once
// Whole-metre depths of the core-photo code: a depth of a number of metres, a depth cut down to
// whole metres and a depth moved by whole metres. Raw depths are 32-bit (1 = 0.00001 m); the
// arithmetic wraps there unchecked, limiting depths to about +-21474 m.

#include "Basicdataobject.h"

// The depth of that many whole metres (raw metres x 100000).
TDepth DepthFromMeters(int meters);
// The depth cut down to whole metres toward zero; a depth without value stays without value.
TDepth TruncateDepthToMeter(const TDepth& depth);
// The depth moved by whole metres; a depth without value stays without value.
TDepth AddDepthMeters(const TDepth& depth, int meters);
