#pragma once
// The geological time table and the conversions of a unit's code between the encodings of the
// exchange versions: the 9-digit code of 4.00 and of the data model, the 9-digit code of the
// 3.xx list, the 5-digit code of 2.xx and the age kind of 1.10 (1 完新世, 2 更新世, 999 other).
// The no-value mark passes every conversion unchanged.

#include <QString>
#include <cstdint>

// Age kind of version 1.10 -> 9-digit code (0 for every kind but 1 and 2).
std::int32_t GeologicalAgeFromEpochKind(std::int32_t kind);
// 5-digit code of versions 2.xx -> 9-digit code (0 for 99999 and unknown codes).
std::int32_t GeologicalAgeFromOldCode(std::int32_t oldCode);
// 9-digit code -> age kind; a code other than 完新世 and 更新世 that the table knows replaces
// `name` by the unit's name.
std::int32_t GeologicalAgeToEpochKind(std::int32_t code, QString& name);
// 9-digit code -> 5-digit code (99999 when none); a unit without a 5-digit code replaces
// `name` by its own; an unknown code with a name "先<unit>" gives the unit's code + 40 and
// empties the name.
std::int32_t GeologicalAgeToOldCode(std::int32_t code, QString& name);
// The name of the first unit whose 5-digit code is `oldCode`; false (name untouched) when no
// unit has that code (99999 never names a unit).
bool GeologicalAgeNameFromOldCode(std::int32_t oldCode, QString& name);
// True when `value` is a code of the list that `version` (times 100) uses; the no-value mark
// and 0 always are.
bool IsValidGeologicalAgeCode(std::int32_t value, std::int32_t version);
