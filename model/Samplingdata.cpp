/*
 * Defines both classes' defaulted constructors and virtual destructors outside the header.
 */
#include "Samplingdata.h"

TSampling::TSampling() = default;
TSampling::~TSampling() = default;

TGeologicalAge::TGeologicalAge() = default;
TGeologicalAge::~TGeologicalAge() = default;
