#pragma once
// Latitude and longitude to the nineteen zones of the plane rectangular coordinate system and
// back: the Gauss-Krueger projection by Krueger's series in the third flattening, on GRS80
// with the scale factor 0.9999 on each zone's central meridian.
//
// x is the northing and y the easting in metres from the zone origin; latitude and longitude
// are decimal degrees, north and east positive. Pairs pass as (x, y) and (latitude, longitude).

#include <cstdint>

class TZrConvCoodinateXY {
 public:
  TZrConvCoodinateXY();
  ~TZrConvCoodinateXY() = default;

  // Makes system 1..19 current; any other number is ignored and the state stays as it was.
  void SetSystem(std::int32_t system);
  std::int32_t System() const { return FSystem; }

  // False, with the output left as it was, while no system is current.
  bool LatLongToXY(double xy[2], const double latLong[2]) const;
  bool XYToLatLong(double latLong[2], const double xy[2]) const;

 private:
  std::int32_t FSystem;
  double Fn;
  double FOriginLatitude = 0.0;   // radians
  double FOriginLongitude = 0.0;  // radians
  double FOriginArc = 0.0;        // metres
  double FRadius = 0.0;           // metres
  double FA[6];
  double FAlpha[6];  // [1..5]
  double FBeta[6];   // [1..5]
  double FDelta[7];  // [1..6]
};
