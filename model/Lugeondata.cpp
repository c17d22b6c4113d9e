/*
 * Keeps a curve's pressures and injections paired by appending to and clearing both lists
 * together.
 */
#include "Lugeondata.h"

TLugeon::TLugeon() = default;
TLugeon::~TLugeon() = default;

void TLugeonCurve::AddPoint(const TFixFloat& pressure, const TFixFloat& injection) {
  Pressures.append(pressure);
  Injections.append(injection);
}

void TLugeonCurve::Clear() {
  Pressures.clear();
  Injections.clear();
}
