#pragma once
// The built-in crack judgement tables (kind 3): table 1, the crack state, for every version;
// tables 2 to 7, aperture and roughness, for versions above 300 only.

#include "Judgementhardcore.h"

#include <QString>
#include <cstdint>

// Appends the rows and sets the title. False for a table number outside 1..7, and for tables
// 2..7 (or a language other than 0 and 1) with a version of 300 or below; a language other
// than 0 and 1 above 300 gives true and changes nothing.
bool BuildCrackTable(std::int32_t version, std::int32_t tableNumber, TBoringLogTableList& rows, QString& title,
                     std::int32_t language);
