#pragma once
// The title block's gauges of commit 5fee7aef (Titlegaugeearlier.cpp), in a namespace of their
// own beside today's (logpage/page/Titlegauge.h): the same operations, their values placed by
// the search of that commit.

#include "Basicdataobject.h"

#include <QRect>

#include <vector>

class TZrDrawIF;

namespace ZrEarlierGauge {

void DrawGaugeOutlines(TZrDrawIF& facade, int pageSize);
void DrawAngleGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& angle,
                    std::vector<QRect>* values = nullptr);
void DrawDirectionGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& direction,
                        std::vector<QRect>* values = nullptr);
void DrawSlopeGauge(TZrDrawIF& facade, int cx, int cy, int length, const TFixFloat& slope,
                    std::vector<QRect>* values = nullptr);
void DrawGauges(TZrDrawIF& facade, int pageSize, const TFixFloat& angle, const TFixFloat& direction,
                const TFixFloat& slope);

}  // namespace ZrEarlierGauge
