#pragma once
// The default columns of each log type: for every column kind whether a new layout shows it
// and its width on the two page widths. Eight constant tables of the 48 kinds in page order
// (the first core photo column, kind 47, stands after core and RQD), each closed by an end row.

#include <cstdint>

struct TDefaultColumnParam {
  std::int32_t column_type;  // TColumnType; kDefaultColumnEnd in the end row
  bool show;
  std::int32_t width_297;    // on a 297 mm page, 0.01 mm
  std::int32_t width_210;    // on a 210 mm page, 0.01 mm
};

// The kind of the end row.
inline constexpr std::int32_t kDefaultColumnEnd = 10000;
// Rows of a table, the end row included.
inline constexpr int kDefaultColumnRows = 49;

// The eight tables in log type order: rock_old_jacic, soil_old_jacic, slide_old, rock_2015,
// soil_all_2015, soil_spt_2015, slide_all_2015, slide_spt_2015.
extern const TDefaultColumnParam* const DefaultColumnTables[8];

// The table of a log type code; soil_spt_2015's for a code that is none of the eight.
const TDefaultColumnParam* DefaultColumnTable(std::int32_t logType);
