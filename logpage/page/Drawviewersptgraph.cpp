// The viewer's N-value graph: labels by the SPT block's "line_text".
#include "Drawviewersptgraph.h"

#include "Drawsptutil.h"
#include "Sptdata.h"
#include "ZrDrawIF.h"

namespace {

constexpr TColor kWhite = 0xFFFFFF;

// The modes form two disjoint groups, 3 to 5 with interval counts and 6 to 8 with blow detail, so
// a label gets at most one of the two. Modes 3 and 6 leave out the value, and a mode outside 1 to
// 8 gives an empty label.
bool WithTimes(std::int32_t mode) { return mode == 3 || mode == 4 || mode == 5; }
bool WithDetail(std::int32_t mode) { return mode == 6 || mode == 7 || mode == 8; }
bool WithValue(std::int32_t mode) { return mode == 1 || mode == 2 || mode == 4 || mode == 5 || mode == 7 || mode == 8; }

}  // namespace

TDrawViewerSPTGraph::TDrawViewerSPTGraph() : TBasicDrawSPTGraph(50) {}

TDrawViewerSPTGraph::~TDrawViewerSPTGraph() = default;

void TDrawViewerSPTGraph::SplitOverLabel(const QString& label, QString& side, QString& upper) {
  side.clear();
  upper = label;
  if (!WithTimes(LabelMode)) return;
  // The cut falls at the first parenthesis, which stays with the side text. In mode 3 the label
  // starts with it, so the upper text becomes empty.
  const qsizetype open = label.indexOf(u'(');
  if (open < 0) return;
  side = label.mid(open);
  upper = label.left(open);
}

QString TDrawViewerSPTGraph::MakeLabel(const TSPT& spt, const TSPTDetail* detail) {
  QString text;
  if (WithValue(LabelMode)) text = NValueText(spt, MmUnits, Settings);
  if (WithDetail(LabelMode) && detail) {
    // Built apart: the detail text puts a comma before its first record after any text.
    QString records;
    // Settings.omit_value is the penetration in mm that goes unprinted, unless the denominator is
    // always shown.
    DetailText(records, *detail, MmUnits, Settings.always_show_denominator, Settings.omit_value);
    text += u'(' + records + u')';
  }
  if (WithTimes(LabelMode)) text += u'(' + TimesText(spt, MmUnits, Settings.always_show_denominator) + u')';
  return text;
}

void TDrawViewerSPTGraph::SetLabelModeAndBottom(std::int32_t labelMode, std::int32_t bottomY) {
  LabelMode = labelMode;
  BottomY = bottomY;
}

void TDrawViewerSPTGraph::DrawSPTGraph(const std::vector<TSPT>& spts, const std::vector<TSPTDetail>& details,
                                       std::int32_t x, std::int32_t graphWidth) {
  XOrigin = x;
  Direction = 1;
  RightLabelAlign = 17;
  LeftLabelAlign = 20;
  ScaleWidth = graphWidth;
  const std::int32_t end = SetPosition(graphWidth, true);
  const bool conversion = Settings.show_conversion;
  // MakeLabel reads this flag through Settings, so it has to be forced before the points are made
  // and put back after them. Modes 3 and 6 print no value and leave it alone.
  if (LabelMode == 1 || LabelMode == 4 || LabelMode == 7) Settings.show_conversion = true;
  if (LabelMode == 2 || LabelMode == 5 || LabelMode == 8) Settings.show_conversion = false;
  TSPTGraphPointList points;
  MakePoints(points, spts, details);
  Settings.show_conversion = conversion;
  DrawGraph(points, end);
  if (!Facade) return;
  Facade->SetFontWidthRatio(100);
  Facade->SetBrushColor(kWhite);
  Facade->SetLineColor(0);
  Facade->SetFontColor(0);
}
