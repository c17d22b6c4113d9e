#pragma once
// The Lugeon block of the graph-tests column: per test, at its section, a small pressure-
// injection graph (pressure up, injection right, one pressure unit ten times one injection
// unit), the rising branch bold with filled dots, the falling branch grey with open dots, the
// Lugeon value and critical pressure as texts, and the section's lines; a section too short for
// the graph gets the graph lifted above its bottom line and a leader from its top. Every graph
// adds its depth range to the caller's list, which the SPT graph beside it reads.
// DrawLugeonGraph is declared in Drawlogparts.h.

#include "Lugeondata.h"

#include <QPoint>
#include <QString>

#include <vector>

class TDrawLog;
class TViewerLugeonSetting;

using TLugeonPoints = std::vector<QPoint>;

// The paper step and count of one axis: its extent (gw or gh) and its end value.
struct TLugeonAxisStep {
  double Step = 0;
  int Count = 0;
};
TLugeonAxisStep LugeonAxisStep(int extent, int end);

// The points of the test's steps at (x0 + q × I, y0 − p × J), split at the first fall of
// pressure (the falling list starts with the rising list's last point); the turning pressure.
double BuildLugeonCurves(const std::vector<TLugeonStep>& steps, const TLugeon& test, int x0, int y0, double I,
                         double J, TLugeonPoints& rising, TLugeonPoints& falling);
// Grid, axes, scale numbers, the "original1" title and the axis letters; leaves line width 3.
void DrawLugeonFrame(TDrawLog& log, const TLugeon& test, const TViewerLugeonSetting& setting, int x0, int gw, int gh,
                     int y0, int Qe, int Pe, double I, double J, int labelWidth);
// The value texts, the 0.98 MPa line and the converted Lugeon line.
void DrawLugeonValues(TDrawLog& log, const TLugeon& test, const TViewerLugeonSetting& setting, int x0, int gw, int gh,
                      int y0, int Pe, double I, double J, int valueWidth, double turningPressure);
// The two branches and their dots, kept inside the graph's box.
void DrawLugeonCurves(TDrawLog& log, int x0, int y0, int Qe, int Pe, double I, double J, const TLugeonPoints& rising,
                      const TLugeonPoints& falling);
// The Lugeon value: two decimals up to 1.00, else two significant digits.
QString FormatLugeonValue(const TLugeon& test);
