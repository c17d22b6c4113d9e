#pragma once
// One boring on the position map: its name, latitude and longitude, and its world pixel at the
// map's zoom (-1 and -1 until computed).

#include <QString>

#include "Basicdataobject.h"

class TBedManagerBoring;

class TMapViewCoodinate {
 public:
  TMapViewCoodinate() = default;

  // The name, and the latitude and longitude from the boring's degree, minute and second
  // texts (either without value when its texts do not read); pixels -1.
  void Assign(const TBedManagerBoring& boring);
  // The world pixel at the zoom (both coordinates must have a value).
  void CalcPixel(int zoom);

  QString name;
  TCoodinate latitude;
  TCoodinate longitude;
  int pixelX = -1;
  int pixelY = -1;
};
