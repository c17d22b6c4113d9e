#pragma once
// The built-in alteration judgement tables (kind 5): tables 1 and 2 for every version
// (symbols "1".. up to 300, "h1".. / "hm1".. above), table 3 (ISO) above 300 only.

#include "Judgementhardcore.h"

#include <QString>
#include <cstdint>

// Appends the rows and sets the title. A language other than 0 and 1 gives true and changes
// nothing; a table the version range does not have gives false and changes nothing.
bool BuildAlterationTable(std::int32_t version, std::int32_t tableNumber, TBoringLogTableList& rows, QString& title,
                          std::int32_t language);
