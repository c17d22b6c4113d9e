#pragma once
// The description column (type 22): the observation texts of the log in boxes between the
// document's frame lines, each text written left-aligned from the top of its depth range. A
// box takes part in the joint layout like any other cell: texts that need more room than the
// box push its lower boundary down. With the automatic reduction a box too full is measured
// again at smaller fonts.

#include "Drawjointtextcolumns.h"

#include <cstdint>

class TBoringLogData;
class TDrawLog;

// The column's boxes down to the limit (ranges crossing a frame line split there unless the
// column stands independent), font the description font.
TTextColumn BuildDescriptionColumn(std::int32_t x, std::int32_t width, const TDepth& limit, std::int32_t font,
                                   bool independent, const TBoringLogData& doc);
// The description font of the layout: the integer part of the default article font when the
// user sets it (at least 1), else the standard size.
std::int32_t DescriptionFont(TDrawLog& log);
// The height a box needs below the column's current y; keeps the characters per line in the
// column and may lower the box's font.
std::int32_t MeasureDescriptionCell(TDrawLog& log, TTextColumn& column, TTextCell& cell);
// The texts of a box from the column's current y.
void DrawDescriptionCell(TDrawLog& log, TTextColumn& column, TTextCell& cell, bool measure);
// The line pitch of a box at the font: (font × 0.8, truncated) × 29.6 × 1.1, truncated.
std::int32_t DescriptionPitch(std::int32_t font);
