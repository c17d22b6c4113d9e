#pragma once
// The check of a header record against the target version and agency of a delivery. Every
// finding is one record of the error list (message, label of the item, offending value); the
// check also corrects some values in the record it is given: out-of-range purpose and target
// codes become unset, old acquisition and drilling-method codes are mapped, coordinates are
// recomputed from their texts, characters outside the exchange repertoire are replaced, and
// angle, direction and slope fall back to 0.
//
// The caller empties the error lists first and sets the switches of the character check.

#include "Boringloginfo.h"

// Runs every group check in the order of the header. Always true.
bool CheckBedHeader(TBoringLogInfo& info, const TBoringVersion& target);

bool CheckBedPublishFlag(TBoringLogInfo& info, const TBoringVersion& target);
bool CheckBedSurveyBasics(TBoringLogInfo& info, const TBoringVersion& target);
bool CheckBedLongLat(TBoringLogInfo& info, const TBoringVersion& target);
bool CheckBedLocalCoordinates(TBoringLogInfo& info, const TBoringVersion& target);
bool CheckBedSurveyPosition(TBoringLogInfo& info);
bool CheckBedOrderingAgency(TBoringLogInfo& info);
bool CheckBedSurveyPeriod(TBoringLogInfo& info);
bool CheckBedSurveyCompany(TBoringLogInfo& info);
bool CheckBedBoringBasics(TBoringLogInfo& info, const TBoringVersion& target);
bool CheckBedMachine(TBoringLogInfo& info, const TBoringVersion& target);
bool CheckBedEngine(TBoringLogInfo& info);
bool CheckBedHammer(TBoringLogInfo& info, const TBoringVersion& target);
bool CheckBedNValueTool(TBoringLogInfo& info, const TBoringVersion& target);
bool CheckBedPump(TBoringLogInfo& info);
bool CheckBedTower(TBoringLogInfo& info, const TBoringVersion& target);

// One survey date ("yyyy-m-d"): format, parts and calendar.
bool CheckBedDate(const QString& date, const QString& label);
