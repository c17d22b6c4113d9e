#pragma once
// The sampling column (kind 34): the depths of every sample at its top and bottom lines, its
// number, and its method's symbol in a circle beside it, the numbers of samples whose ranges'
// middles lie too near moved apart. A sample recorded more than once (the same range, number
// and symbol) is drawn once, a depth shared by two samples on the same side of its line once,
// and a sample with neither number nor symbol takes no room beside the others. The drawing
// entry is declared with the other renderers in Drawlogparts.h.

#include <QString>

class TSamplingColumnSetting;

// The symbol of a sampling method: the search words of the code (the method text for a code
// without words of its own), then the first symbol whose method contains the first word or
// is contained in it, or contains the second or the third word. Empty when none is found.
QString SamplingMethodSymbol(int code, const QString& methodText, const TSamplingColumnSetting& sampling);
