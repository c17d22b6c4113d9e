#pragma once
// The sampling and laboratory-test legend (legend items 13 and 14): the layout's sampling
// symbols in circles and, beside them, the short or combined laboratory-test names that the
// legend block's measuring pass marked as used, with the full test names.

struct TDrawLegends;

// The sampling key with item 13 and a shown sampling column; the laboratory-test key with item
// 14, a shown laboratory_tests column and a text method other than "original", 1600 / 2100
// right of the sampling key when that shows. As tall as the taller key below the titles' 300 /
// 400; y stays when neither shows. Reads the layout only, never the document.
void DrawSamplingLabTestLegend(const TDrawLegends& legends, int x, int& y);
