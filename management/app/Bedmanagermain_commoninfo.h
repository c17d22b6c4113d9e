#pragma once
// The common information panel above the pages of Siteboard's main window (the members of
// TBedManagerMainForm defined in Bedmanagermain_commoninfo.cpp): the applied guideline, the
// survey and project names, the ordering agency with its TECRIS code, the publication. A
// guideline change brings the borings' log styles, purposes, targets and the geodetic system
// in line; the agency list learns the names and codes typed or picked here.

#include <QString>

#include <cstdint>

namespace bedmanager {

// A TECRIS code as shown: eight digits with leading zeros.
QString TecrisText(std::int32_t code);
// The TECRIS text read as a whole number; false for an empty text, one that is no whole number
// and -1.
bool ReadTecrisText(const QString& text, std::int32_t& code);
// A log style carried across the 300/400 line: towards 300 or below 8 → 1, 16 and 32 → 2,
// 64 and 128 → 4 (1, 2 and 4 stay); towards 400 or above 1 → 8, 2 → 32, 4 → 64. `known`
// tells whether the style is one the way down knows (the other checks are skipped otherwise).
std::int32_t CrossedLogStyle(std::int32_t style, bool towards400, bool& known);

}  // namespace bedmanager
