#pragma once
// The layer-text columns laid out together: layer names, colours, the classification columns,
// density and consistency, rock classes, the description, geological ages and core masses.
// Each text column becomes a list of cells ending at their depths; adjacent text columns form
// a group, and where a text needs more room than its interval the boundary moves down across
// every neighbour of the group that shares it. The entry, DrawJointTextColumns, is declared
// with the other renderers in Drawlogparts.h; the page drawer calls it to draw and to measure.

#include "Depthdataobject.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

class TBoringLogData;
class TDrawLog;

// One cell: a text ending at a depth. Description boxes keep their texts in `ranges`.
struct TTextCell {
  QString text;
  QStringList lines;                          // cut by MeasureTextCell; empty: one piece
  std::vector<TRangeDepthTextObject> ranges;  // description texts of a frame box
  TDepth depth;                               // lower boundary; unset on construction
  std::int32_t pitch = 0;                     // 0.01 mm between lines
  std::int32_t font = 0;                      // points the cell was measured for
};

// One column of a group, with its layout state.
struct TTextColumn {
  std::int32_t kind = 0;           // column type; 8, 9, 19 for both columns of a pair; -1 add-on
  std::int32_t x = 0;
  std::int32_t width = 0;
  std::int32_t current_y = 0;      // lower edge of the last cell drawn
  std::int32_t current_index = 0;  // next cell to lay out
  std::int32_t chars_per_line = 0; // 0 for a column that never wraps
  std::vector<TTextCell> cells;
};

using TTextGroup = std::vector<TTextColumn>;
// A cell of a row with the index of its column in the group.
using TTextCellRun = std::vector<std::pair<TTextCell*, int>>;

// Font height 29.6 × points; one character 0.6 of it wide.
std::int32_t CharsPerLine(std::int32_t width, std::int32_t points);
// A cell ending at the depth, measured for the font.
TTextCell MakeTextCell(const QString& text, const TDepth& depth, std::int32_t font);

// Merges, lays out and draws one group (measuring only: lays out and draws nothing), raises
// lowest to the group's lowest pushed cell bottom and empties the group.
void LayoutTextGroup(TDrawLog& log, TTextGroup& group, const TBoringLogData& doc, bool measure,
                     std::int32_t& lowest);
// Line breaks removed from every text; the classification and add-on columns merge empty
// cells (combineVoid) and equal neighbours (combineSame 0 none, 1 within a layer, 2 all).
void MergeTextCells(TTextGroup& group, const TBoringLogData& doc, bool combineVoid, std::int32_t combineSame);
// The height of the cell's text in 0.01 mm; fills the cell's lines.
std::int32_t MeasureTextCell(TDrawLog& log, TTextColumn& column, TTextCell& cell);
// The boundary of a run of neighbouring cells (a bracket with 0.75 mm insets when it was
// pushed below y), then its cells down to that boundary.
void DrawTextCellRun(TDrawLog& log, TTextGroup& group, TTextCellRun& run, std::int32_t runBottom,
                     std::int32_t y, bool measure);
// One cell from the column's current y to bottom; the column then stands at bottom and at its
// next cell (also when measuring).
void DrawTextCell(TDrawLog& log, TTextColumn& column, TTextCell& cell, std::int32_t bottom, bool measure);
// Latin text cut at blanks into lines of at most 1.5 × charsPerLine characters; a word too
// long for a line loses its suffix (layer names "STONE", "SLIDE"; colours "NESS", "ISH") onto
// a line of its own.
void WrapEnglishText(const QString& text, std::int32_t charsPerLine, std::int32_t kind, TTextCell& cell);
