#pragma once
// Groundwater logging: the resistivity profiles of every test on a logarithmic scale inside
// the test's depth range (the graph block of the graph-tests column), and the judgement
// symbols per depth range (rising, descent, influx arrows, grey for not detected), in the
// strip right of the graph and alone in column kind 41. DrawGroundwaterGraph and
// DrawGroundwaterColumn are declared in Drawlogparts.h.

#include "Depthdataobject.h"

#include <QString>

#include <vector>

class TDrawLog;

// Which symbol a judgement text draws.
enum TGroundwaterJudgement { gjNone, gjRising, gjDescent, gjInflux, gjNotDetected };

// The Japanese words by substring, the English ones on the lower-cased text, "no" last.
TGroundwaterJudgement ClassifyGroundwaterJudgement(const QString& text);
// The symbols and range lines of the judgements in a strip at x (from the log's left edge),
// w wide. Leaves the brush white and the line width code 1.
void DrawGroundwaterJudgements(TDrawLog& log, const std::vector<TRangeDepthTextObject>& judgements, int x, int width);
