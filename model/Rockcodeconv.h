#pragma once
// The bridge between the rock-class lists of nine-digit codes and the two-slot division of the
// exchange versions 1.10 (geology codes) and 2.x (classification codes): four constant code
// tables, the conversion of one old code into a member of a TRockClassEntry and back, and a
// validity test of classification codes. The TRockSoil operations that rebuild one form from
// the other (ApplyGeologyClassification, ApplyClassification, UpdateClassification) are
// defined with them.

#include "Rocksoil.h"

#include <cstdint>
#include <utility>

// One row of a code table: the old number, the nine-digit rock code (999999999 when no rock
// code corresponds) and the entry member it belongs to (1 rock, 2 rock form, 3 metamorphic
// rock, 4 metamorphic rock form).
struct RockCodeTableRow {
  std::int32_t number;
  std::int32_t rockCode;
  std::int32_t kind;
};

inline constexpr std::int32_t kNoRockCode = 999999999;

// Stores a geology code (version 1.10) into the member of `entry` that it names, with tag 0.
// False (entry unchanged) when no row converts it.
bool GeologyCodeToRockClass(TRockClassEntry& entry, std::int32_t code, std::int32_t& kind);
// The geology code of an entry (99 when nothing fits).
std::int32_t RockClassToGeologyCode(const TRockClassEntry& entry);
// A classification code of at most four digits as a rock code and member kind;
// kNoRockCode when it is not convertible.
std::pair<std::int32_t, std::int32_t> ClassCodeToRockCode(std::int32_t code);
// Stores a classification code (versions 2.x) into the member it names, with tag 0. False
// (entry unchanged) when no row converts it.
bool ClassCodeToRockClass(TRockClassEntry& entry, std::int32_t code, std::int32_t& kind);
// The classification code of an entry; `flag` (log styles 2, 16 and 32) gives 3000 in place
// of 11020 for the rock 532100000.
std::int32_t RockClassToClassCode(const TRockClassEntry& entry, bool flag);
bool IsValidClassCode(std::int32_t code);
