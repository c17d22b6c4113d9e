/*
 * Turns a boring's degree, minute and second texts into coordinates and those into a world pixel.
 * Assign comes first, and CalcPixel has to run again after a zoom change.
 */
#include "Mapviewcoodinate.h"

#include "Bedmanagerboring.h"
#include "Zrconvcoodinatetile.h"

void TMapViewCoodinate::Assign(const TBedManagerBoring& boring) {
  name = boring.name;
  latitude = TCoodinate();
  latitude.SetDegreeText(boring.latitude_degree);
  latitude.SetMinuteText(boring.latitude_minute);
  latitude.SetSecondText(boring.latitude_second);
  latitude.SetFromTexts();
  longitude = TCoodinate();
  longitude.SetDegreeText(boring.longitude_degree);
  longitude.SetMinuteText(boring.longitude_minute);
  longitude.SetSecondText(boring.longitude_second);
  longitude.SetFromTexts();
  // The old pixel belonged to the previous coordinates, so it is dropped.
  pixelX = -1;
  pixelY = -1;
}

void TMapViewCoodinate::CalcPixel(int zoom) {
  LatLonToTilePixel(static_cast<double>(latitude.ToDegrees()), static_cast<double>(longitude.ToDegrees()), zoom,
                    pixelX, pixelY);
}
