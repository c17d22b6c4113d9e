#pragma once
// The standard penetration tests on the log: the narrow SPT column (kind 30) and the SPT block
// of the graph-test column, the N-value graph with its grid beside a table of the tests (depths,
// blow counts per 10 cm, total, N value, penetration at 50 blows, self-sinking) in the standard,
// old and simple layouts. The graph is the page drawer's own SPTGraph. The entries
// (DrawSPTColumn, DrawSPTGraphBlock, DrawSPTGraphBlockBeside) are declared with the other
// renderers in Drawlogparts.h.

#include <QString>

#include <cstdint>

class TSPTDetail;

// Where the table's texts go, filled by a layout and read by the texts; paper x in the block.
struct TSPTBlockLayout {
  std::int32_t NTextRight = 0;   // right edge of the N-value text
  std::int32_t DepthLeft = 0;    // left end of the depth lines
  std::int32_t DepthCentre = 0;  // centre of the depth texts
  std::int32_t TimesCentre[3] = {0, 0, 0};
  std::int32_t TotalCentre = 0;
  std::int32_t Divisor = 10;  // 1 for penetrations in mm, 10 for cm
  std::int32_t TimesHalf = 0;  // half width of a blow-count fraction: times_width / 2 - 50
  std::int32_t TotalHalf = 0;  // half width of the total fraction: total_width / 2 - 50
};

// The cumulative penetration (mm) at the 50th blow from the detail's blow records, walked from
// the last: a record at exactly 50 blows gives its own, the last record below 50 and the one
// after it give the interpolation, truncated. Records without a blow number or a cumulative
// penetration are passed over. Empty without such a pair.
QString PenetrationAtFiftyBlows(const TSPTDetail& detail);
