/*
 * Defines the constructors and destructors of both hole protection items here.
 */
#include "Holeprotectiondata.h"

TPoreSizeProtection::TPoreSizeProtection() = default;
TPoreSizeProtection::~TPoreSizeProtection() = default;

TProtectionTube::TProtectionTube() = default;
TProtectionTube::~TProtectionTube() = default;
