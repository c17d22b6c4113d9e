#pragma once
// The judgement-table legends (legend items 4 to 10): the tables that define the hardness,
// core-shape, crack-state, weathering and alteration codes of the rock columns, and the
// document's own crushing-degree and rock-class tables.
//
// The five code tables print the document's own table when it has rows; otherwise the
// built-in tables of the log standard, one per variant (code / 10 of a code 11 to 99) the
// document uses. Codes 901 to 999 are user codes: they open the legend but print no table.
// Each needs a document, a shown column of its kind and its legend item; without them y stays.

struct TDrawLegends;

// Item 4, columns hart_sediment or hard_and_consistency; variants 1 to 6, the first note of
// variants 2, 3, 4 and 6 under their tables.
void DrawHardnessLegend(const TDrawLegends& legends, int x, int& y);
// Item 5, column core_shape; variants 1 to 3. The old log types use the 2000 edition for
// documents below format 2.01.
void DrawCoreShapeLegend(const TDrawLegends& legends, int x, int& y);
// Item 6, column crack_state; variants 1 to 7.
void DrawCrackStateLegend(const TDrawLegends& legends, int x, int& y);
// Item 7, columns weathering1 or weathering2; variants 1 to 8.
void DrawWeatheringDegreeLegend(const TDrawLegends& legends, int x, int& y);
// Item 8, columns altaration1 or altaration2; variants 1 to 3.
void DrawAlterationDegreeLegend(const TDrawLegends& legends, int x, int& y);
// Item 9, column crushing_degree: the first of the document's crushing-degree tables.
void DrawCrushingDegreeLegend(const TDrawLegends& legends, int x, int& y);
// Item 10, columns rock_classification1 or rock_classification2: the first rock-class table.
void DrawRockClassLegend(const TDrawLegends& legends, int x, int& y);
