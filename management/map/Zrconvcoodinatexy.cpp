#include "Zrconvcoodinatexy.h"

#include <cmath>

namespace {
// m0 * a: the GRS80 semi-major axis times the scale factor 0.9999.
constexpr double kScaledMajorAxis = 6377499.1863;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

// Origins of the systems (latitude, longitude) in degrees; entry 0 is never used.
constexpr double kOrigins[20][2] = {
    {0.0, 0.0},
    {33.0, 129.5},
    {33.0, 131.0},
    {36.0, 132.16666666666666},
    {33.0, 133.5},
    {36.0, 134.33333333333334},
    {36.0, 136.0},
    {36.0, 137.16666666666666},
    {36.0, 138.5},
    {36.0, 139.83333333333334},
    {40.0, 140.83333333333334},
    {44.0, 140.25},
    {44.0, 142.25},
    {44.0, 144.25},
    {26.0, 142.0},
    {26.0, 127.5},
    {26.0, 124.0},
    {26.0, 131.0},
    {20.0, 136.0},
    {26.0, 154.0},
};
}  // namespace

TZrConvCoodinateXY::TZrConvCoodinateXY()
    : FSystem(-1),
      Fn(0.0016792203946287445),
      FA{1.0000007049454078,     -0.0025188297041239312, 2.6435429493240994e-06,
         -3.4526259073074147e-09, 4.891830424387949e-12,  -7.228726045813916e-15},
      FAlpha{0.0,
             0.0008377318247285465,
             7.608527848379248e-07,
             1.1976455002315586e-09,
             2.4291502606542468e-12,
             5.750164384091974e-15},
      FBeta{0.0,
            0.0008377321681620316,
            5.905870211016955e-08,
            1.6734826761541112e-10,
            2.1648237311010893e-13,
            3.79409187887551e-16},
      FDelta{0.0,
             0.003356551485604502,
             6.571873263127177e-06,
             1.7646406916058494e-08,
             5.3877538900094696e-11,
             1.7640075159133883e-13,
             6.056074055207582e-16} {}

void TZrConvCoodinateXY::SetSystem(std::int32_t system) {
  if (system < 1 || system > 19) return;
  FSystem = system;
  FOriginLatitude = kOrigins[system][0] * kDegToRad;
  FOriginLongitude = kOrigins[system][1] * kDegToRad;
  const double phi0 = FOriginLatitude;
  const double arc = FA[1] * std::sin(2.0 * phi0) + FA[2] * std::sin(4.0 * phi0) + FA[3] * std::sin(6.0 * phi0) +
                     FA[4] * std::sin(8.0 * phi0) + FA[5] * std::sin(10.0 * phi0) + FA[0] * phi0;
  const double k = kScaledMajorAxis / (1.0 + Fn);
  FOriginArc = arc * k;
  FRadius = FA[0] * k;
}

bool TZrConvCoodinateXY::LatLongToXY(double xy[2], const double latLong[2]) const {
  if (FSystem < 1 || FSystem > 19) return false;
  const double phi = latLong[0] * kDegToRad;
  const double lambda = latLong[1] * kDegToRad;
  const double c = 2.0 * std::sqrt(Fn) / (1.0 + Fn);
  const double sinPhi = std::sin(phi);
  const double t = std::sinh(std::atanh(sinPhi) - c * std::atanh(c * sinPhi));
  const double tBar = std::sqrt(1.0 + t * t);
  const double dLambda = lambda - FOriginLongitude;
  // The plain arctangent of the quotient, as the published method has it.
  const double xi = std::atan(t / std::cos(dLambda));
  const double eta = std::atanh(std::sin(dLambda) / tBar);
  double sumX = xi;
  double sumY = eta;
  for (int j = 1; j <= 5; ++j) {
    const double m = 2.0 * j;
    sumX += FAlpha[j] * std::sin(m * xi) * std::cosh(m * eta);
    sumY += FAlpha[j] * std::cos(m * xi) * std::sinh(m * eta);
  }
  xy[0] = FRadius * sumX - FOriginArc;
  xy[1] = FRadius * sumY;
  return true;
}

bool TZrConvCoodinateXY::XYToLatLong(double latLong[2], const double xy[2]) const {
  if (FSystem < 1 || FSystem > 19) return false;
  const double xi = (xy[0] + FOriginArc) / FRadius;
  const double eta = xy[1] / FRadius;
  double xiP = xi;
  double etaP = eta;
  for (int j = 1; j <= 5; ++j) {
    const double m = 2.0 * j;
    xiP -= FBeta[j] * std::sin(m * xi) * std::cosh(m * eta);
    etaP -= FBeta[j] * std::cos(m * xi) * std::sinh(m * eta);
  }
  const double chi = std::asin(std::sin(xiP) / std::cosh(etaP));
  double lat = chi;
  for (int j = 1; j <= 6; ++j) lat += FDelta[j] * std::sin(2.0 * j * chi);
  latLong[0] = lat * kRadToDeg;
  latLong[1] = (FOriginLongitude + std::atan(std::sinh(etaP) / std::cos(xiP))) * kRadToDeg;
  return true;
}
