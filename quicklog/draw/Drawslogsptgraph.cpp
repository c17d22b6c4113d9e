// The simplified log's N-value graph over the viewer's drawer.
#include "Drawslogsptgraph.h"

#include "Slogdrawif.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr std::int32_t kArrowSize = 50;
constexpr int kAlignCentreBottom = 34;
constexpr TColor kWhite = 0xFFFFFF;

std::int32_t Trunc(double v) { return static_cast<std::int32_t>(v); }
}  // namespace

TDrawSBorLogSPTGraph::TDrawSBorLogSPTGraph() : TBasicDrawSPTGraph(kArrowSize) { MaxN = 50; }

TDrawSBorLogSPTGraph::~TDrawSBorLogSPTGraph() = default;

void TDrawSBorLogSPTGraph::MoveTo(std::int32_t x, std::int32_t, const TDepth& depth) {
  if (Surface) Surface->MoveTo(x, depth);
}

void TDrawSBorLogSPTGraph::LineTo(std::int32_t x, std::int32_t, const TDepth& depth) {
  if (Surface) Surface->LineTo(x, depth);
}

void TDrawSBorLogSPTGraph::DrawCircle(std::int32_t x, std::int32_t, const TDepth& depth, std::int32_t radius,
                                      bool fill) {
  if (Surface) Surface->Circle(x, depth, radius, fill);
}

void TDrawSBorLogSPTGraph::DrawText(std::int32_t x, std::int32_t, const TDepth& depth, std::int32_t align,
                                    const QString& text) {
  if (Surface) Surface->DrawString(x, depth, align, text);
}

void TDrawSBorLogSPTGraph::Draw(const std::vector<TSPT>& spts, const std::vector<TSPTDetail>& details,
                                std::int32_t x0, std::int32_t width, bool rightArrangement, std::int32_t captionY,
                                std::int32_t titleHeight, std::int32_t gaugeHeight) {
  // 1. Only the simplified log's surface takes depths.
  Surface = dynamic_cast<TSLogDrawIF*>(Facade);
  if (!Surface) throw std::logic_error("the N-value graph needs the simplified log's surface");
  TSLogDrawIF& f = *Surface;
  // 2. The graph's frame and its sides.
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(originX + x0);
  const std::int32_t left = 0;
  Direction = rightArrangement ? 1 : -1;
  RightLabelAlign = rightArrangement ? 17 : 20;
  LeftLabelAlign = rightArrangement ? 20 : 17;
  XOrigin = left;
  ScaleWidth = width;
  // 3. The right end and the length per N (signed by the side in Step).
  const std::int32_t end = SetPosition(width, rightArrangement);
  const auto colour = static_cast<TColor>(Settings.color);
  // 4. Ticks and the gauge line of a caption stacked above another one.
  f.SetBrushColor(colour);
  if (captionY != 0) {
    for (std::int32_t n = 0; n <= end; n += 10) {
      const std::int32_t x = Trunc(n * Step) + left;
      f.MoveTo(x, captionY);
      f.LineTo(x, captionY + 100);
    }
    f.HLine(left, captionY, Direction * width);
  }
  // 5. Gauge numbers.
  f.SetFontHeight(gaugeHeight);
  f.SetFontWidthRatio(50);
  for (std::int32_t n = 0; n <= end; n += 10)
    f.DrawString(Trunc(n * Step + left), captionY, kAlignCentreBottom, QString::number(n));
  // 6. The title.
  f.SetLineColor(colour);
  f.SetFontColor(colour);
  f.SetFontHeight(titleHeight);
  f.SetFontWidthRatio(75);
  f.DrawString(Direction * width / 2 + left, captionY - gaugeHeight - 100, kAlignCentreBottom, u"N値"_s);
  // 7. The legend: a line with a point on it.
  const std::int32_t t = FontHeight;
  const std::int32_t y0 = captionY - titleHeight / 2 - t;
  const std::int32_t lx = Trunc(1.5 * t + Direction * width / 2 + left);
  f.HLine(lx, y0 - 115, 400);
  f.Circle(lx + 200, y0 - 100, Settings.circle_size, true);
  // 8. The points and the line through the primitives above.
  TSPTGraphPointList points;
  MakePoints(points, spts, details);
  DrawGraph(points, end);
  // 9. Back to the surface's defaults.
  f.SetFontWidthRatio(100);
  f.SetBrushColor(kWhite);
  f.SetLineColor(0);
  f.SetFontColor(0);
  f.SetOriginX(originX);
}
