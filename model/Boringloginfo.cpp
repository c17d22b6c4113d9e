/*
 * Reads and sets the header's position through the first entry of LongLatInfos and derives the
 * mesh codes from it. Setting a coordinate does not update the codes, so ComputeFromLongLat has to
 * be called afterwards.
 */
#include "Boringloginfo.h"

TBoringLogInfo::TBoringLogInfo() : LongLatInfos(1) {}

int TBoringLogInfo::GetGeodeticSystem() const {
  return LongLatInfos.empty() ? -1 : LongLatInfos.front().GeodeticSystem;
}

void TBoringLogInfo::SetGeodeticSystem(int code) {
  if (LongLatInfos.empty()) LongLatInfos.emplace_back();
  LongLatInfos.front().GeodeticSystem = code;
}

TCoodinate TBoringLogInfo::GetLongitude() const {
  return LongLatInfos.empty() ? TCoodinate() : LongLatInfos.front().Longitude;
}

TCoodinate TBoringLogInfo::GetLatitude() const {
  return LongLatInfos.empty() ? TCoodinate() : LongLatInfos.front().Latitude;
}

void TBoringLogInfo::ComputeFromLongLat() {
  if (LongLatInfos.empty()) return;
  // Cleared before the checks, so an unset or negative coordinate leaves no codes from an earlier
  // position.
  LocationCode1 = LocationCode2 = LocationCode3 = kNoValueInt;
  const TLongLatInfo& pos = LongLatInfos.front();
  if (pos.Longitude.IsNoValue() || pos.Latitude.IsNoValue()) return;
  if (pos.Longitude.GetValue() < 0 || pos.Latitude.GetValue() < 0) return;

  int latDeg = 0, latMin = 0, lonDeg = 0, lonMin = 0;
  bool negative = false;
  TFixFloat latSec(4), lonSec(4);
  pos.Latitude.GetDms(latDeg, latMin, latSec, negative);
  pos.Longitude.GetDms(lonDeg, lonMin, lonSec, negative);

  const int M = latDeg * 60 + latMin;                   // latitude in whole minutes
  const int S = lonMin * 60 + lonSec.GetIntPart();      // seconds within the longitude degree
  // Latitude 35 deg 41 min 22 s and longitude 139 deg 41 min 30 s give M = 2141 and S = 2490,
  // hence the codes 5339, 45 and 25.
  LocationCode1 = (M / 40) * 100 + lonDeg - 100;
  LocationCode2 = ((M % 40) / 5) * 10 + S / 450;
  LocationCode3 = (((M % 40) % 5) * 60 + latSec.GetIntPart()) / 30 * 10 + (S % 450) / 45;
}
