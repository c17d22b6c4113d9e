#pragma once
// The columns of the calculation drawing, members of TDrawAccumulate (declared in
// Drawaccumulate.h): the depth scale, the hatched log, the depths and thicknesses, the layer
// names with the rock and soil classes, the hole sections with the quantity segments, the SPT,
// in-situ test, sampling and laboratory-test marks, and the legend below the grid.
//
// Each routine sets the origin to its column. The depth scale draws in the pen the quantity
// tables left, the hole sections in the font the layer texts left, and the test columns and the
// legend's lines in the pen and text colour the hole column left (width code 1, black).

#include "Drawaccumulate.h"

#include "ZrColor.h"

#include <QStringList>

// The tick step of the depth scale as a scaled depth (0.00001 m) for a scale denominator: 0.1 m
// up to 1:100, 0.2 m up to 1:250, 1 m up to 1:1000, 2 m up to 1:2500, 10 m beyond.
int AccumulateTickStep(int scale);
// The text in pieces of seven UTF-16 code units (the last may be shorter); none for an empty
// text.
QStringList AccumulateWrapLines(const QString& text);
// The height of a wrapped text without its percent line: 260 a line.
int AccumulateWrapHeight(const QString& text);
// The centre x and the narrowest half-width of a hole's section for n holes.
void AccumulateHoleGeometry(int holes, bool laboShown, int& center, int& narrowest);
// The fill of an SPT circle by the class's position in a standard list; white beyond 4.
TColor AccumulateSptColor(int index);
