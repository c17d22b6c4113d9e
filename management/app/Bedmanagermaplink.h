#pragma once
// The main window's road to the position map window. The map window comes with the survey
// map; until then no map window exists and a refresh draws nothing.

class TBedManagerData;

// Hands the project's boring positions to the position map when it exists and is showing;
// nothing otherwise. True.
bool RefreshPositionMap(const TBedManagerData& project);
