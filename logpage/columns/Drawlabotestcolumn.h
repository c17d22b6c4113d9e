#pragma once
// The laboratory-test column (kind 35): one block of test names per sample at its depth range,
// pushed apart where samples lie close, as stored, as short names or as combined names; in
// the double style samples of the SPT sampler (method code 100) in the left half and all others
// in the right half. And the two markers the legend calls to learn which short or combined
// names occur. The drawing entry is declared with the other renderers in Drawlogparts.h.

#include "Labotestutil.h"
#include "Templabotestdata.h"

#include <QString>
#include <QStringList>

#include <vector>

class TBoringLogData;
class TDrawLog;
class TSampling;

using TTempLaboTestList = std::vector<TTempLaboTestData>;

// One placed block per sample with test names that starts above the log's bottom depth, in
// the samples' order, into the left list (or the right list for samples not of code 100 in the
// double style). Halves width in the double style.
void LayoutLaboTestBlocks(TDrawLog& log, const std::vector<TSampling>& samples, int pitch, int& width,
                          TTempLaboTestList& left, TTempLaboTestList& right);
// The short name of the first entry whose original is the name, marking it used; the name
// itself when none is; empty for an empty name.
QString ShortLaboTestName(TLaboShortTextList& table, const QString& name);
// The combined names of every combination whose tests the sample has (each exactly as often
// as the combination lists it), in table order and marked used, then the names no
// combination took, in the sample's order.
QStringList CombineLaboTestNames(TLaboCombineTextList& table, const TSampling& sample);
// The texts joined with "," into lines measured against width in the current font.
void JoinLaboTestLines(TDrawLog& log, QStringList& texts, int width);
// One list of blocks, with their ranges when the layout shows them.
void DrawLaboTestBlocks(TDrawLog& log, const TTempLaboTestList& blocks, int width, int pitch, TLaboTestSide side);
// The used marks of the short or combined names that the document's samples give, all samples
// (also those below the log's bottom depth); the caller clears the marks first.
void MarkUsedLaboShortTexts(TDrawLog& log, const TBoringLogData& doc);
void MarkUsedLaboCombineTexts(TDrawLog& log, const TBoringLogData& doc);
