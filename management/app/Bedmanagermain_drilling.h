#pragma once
// The drilling page "削孔情報" of Siteboard's main window (the members of TBedManagerMainForm
// defined in Bedmanagermain_drilling.cpp): the project's reference elevation and its symbol, and
// per boring the collar elevation, the height above the reference, the drilled length, the
// drilling angle and azimuth and the ground slope. Values travel through the grid as texts of
// two decimals; the ranges of the angle columns are scaled integers.

namespace bedmanager {

// The scaled bounds (two decimals) of the angle, azimuth and ground slope columns.
inline constexpr int kDrillingAngleLow = 0, kDrillingAngleHigh = 18000;
inline constexpr int kDrillingAzimuthLow = 0, kDrillingAzimuthHigh = 35999;
inline constexpr int kGroundSlopeLow = -9000, kGroundSlopeHigh = 9000;

}  // namespace bedmanager
