#include "Bedmanagermaplink.h"

bool RefreshPositionMap(const TBedManagerData&) { return true; }  // no map window yet
