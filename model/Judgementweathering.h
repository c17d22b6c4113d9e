#pragma once
// The built-in weathering judgement tables (kind 4): tables 1, 2, 3 and 5 for every version
// (Greek symbols up to 300, "w1".. above), tables 6, 7 and 8 above 300 only; there is no
// table 4.

#include "Judgementhardcore.h"

#include <QString>
#include <cstdint>

// Appends the rows and sets the title. A language other than 0 and 1 gives true and changes
// nothing; a table the version range does not have gives false and changes nothing.
bool BuildWeatheringTable(std::int32_t version, std::int32_t tableNumber, TBoringLogTableList& rows, QString& title,
                          std::int32_t language);
