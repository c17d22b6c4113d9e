#pragma once
// The main window's values for the lower windows that cannot include it: the coordinate
// conversion window takes the borings' positions and local X and Y through these two, which the
// main window registers with it at its construction.

#include <vector>

class TBedManagerMainForm;
class TCoodinate;
class TFixFloat;

// The latitudes and longitudes of the position page's boring rows (GetCoodinatePositions);
// false while no main window is registered.
bool GetMainFormCoodinatePositions(std::vector<TCoodinate>& latitudes, std::vector<TCoodinate>& longitudes);
// The X and Y values of the local coordinates page (GetLocalCoodinateXY); false while no main
// window is registered, or when the page has no definition X or Y.
bool GetMainFormLocalCoodinateXY(std::vector<TFixFloat>& xs, std::vector<TFixFloat>& ys);

// Makes `form` the main window the two reach and registers them with the conversion window;
// null unregisters them (the form's destructor, when it is the registered one).
void RegisterBedManagerMainForm(TBedManagerMainForm* form);
TBedManagerMainForm* BedManagerMainForm();
