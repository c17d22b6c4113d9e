#pragma once
// The thirteen groups a boring element carries in the project form after the shared children:
// file paths, purpose and target, period, address, position method, drilling geometry, the
// persons, the testing devices, machine, engine, pump, tower and the local coordinates.

#include <QString>

#include "Bmdiofile.h"

class TZrXmlNode;

void ReadBmdProjectGroups(TBmdReadContext& context, TZrXmlNode* element, TBedManagerBoring& boring);
void WriteBmdProjectGroups(const TBmdWriteContext& context, TZrXmlNode* element, const TBedManagerBoring& boring);

// Adds 調査期間_ + label + 年月日 as year-MM-DD when the date is a year, a month 1 to 12 and a
// day 1 to 31 joined by "-"; true when written or when the date is empty.
bool WriteBmdPeriodDate(TZrXmlNode* period, const QString& label, const QString& date);

// The written codes of the code tables: -1 gives empty.
QString BmdDeviceCodeText(std::int32_t code);
QString BmdRecorderCodeText(std::int32_t code);
QString BmdAcquisitionCodeText(std::int32_t code, std::int32_t exchangeVersion);
