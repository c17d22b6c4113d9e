// The classification columns of the simplified log: weathering, alteration and rock class,
// boxed cell by cell, the rock class optionally filled with its colours.
#include "Drawslog2.h"

#include "Boringlogdata.h"
#include "Boringlogtablecode.h"
#include "Simpleboringlogsettingdata.h"
#include "Slogdrawif.h"

using namespace Qt::Literals::StringLiterals;

namespace {
std::int32_t Trunc(double v) { return static_cast<std::int32_t>(v); }
constexpr int kAlignCentre = 18;
constexpr int kAlignCentreBottom = 34;
constexpr std::uint32_t kNoColour = 0xFFFFFF;

TDepth Middle(const TDepth& upper, const TDepth& lower) {
  return TDepth(static_cast<std::int32_t>((static_cast<std::int64_t>(upper.GetValue()) + lower.GetValue()) / 2));
}

bool IsClassText(const QString& text) { return !text.isEmpty() && text != u"-"_s; }
}  // namespace

void TDrawSBorLog::DrawClassCells(const std::vector<TDepthIntObject>& cells,
                                  const std::function<QString(const TDepthIntObject&)>& textOf,
                                  const TClassificationSetting& block, bool rightArrangement, bool& drawn,
                                  const QString& caption, bool coloring) {
  if (!block.show) return;
  TSLogDrawIF& f = *FSurface;
  const std::int32_t w = rightArrangement ? block.width : -block.width;
  // 1. The column's frame.
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(originX + block.x0);
  // 2. The caption 1 mm above depth 0.
  f.SetFontHeight(GraphTitleHeight);
  f.SetFontWidthRatio(75);
  f.DrawStringFit(Direction * block.width / 2, -100, Trunc(block.width * 0.7), kAlignCentreBottom, caption);
  // Colours first, under the texts and boxes.
  if (coloring) {
    TDepth top(0);
    for (const TDepthIntObject& cell : cells) {
      if (cell.Depth.IsNoValue()) continue;
      const QString text = textOf(cell);
      const TDepth cellTop = top;
      top = cell.Depth;
      if (!IsClassText(text)) continue;
      const std::uint32_t colour = block.color_setting.FindColor(text);
      if (colour == kNoColour) continue;
      f.SetBrushColor(colour);
      f.Rectangle(0, cellTop, w, TDepth(cell.Depth.GetValue() - cellTop.GetValue()), true);
    }
    f.SetBrushColor(kNoColour);
  }
  // 3. Texts and boxes; a cell without a class text leaves its place open, and the next box
  // draws its own top edge.
  f.SetFontHeight(GraphTextHeight);
  f.SetFontWidthRatio(75);
  TDepth top(0);
  TDepth lastBoxedTop;  // unset
  for (const TDepthIntObject& cell : cells) {
    const QString text = textOf(cell);
    if (cell.Depth.IsNoValue()) continue;
    const TDepth cellTop = top;
    const TDepth& bottom = cell.Depth;
    top = bottom;
    if (!IsClassText(text)) continue;
    f.DrawString(w / 2, Middle(cellTop, bottom), kAlignCentre, text);
    if (lastBoxedTop.IsNoValue() || cellTop.GetValue() != lastBoxedTop.GetValue()) {
      f.MoveTo(0, cellTop);
      f.LineTo(w, cellTop);
    } else {
      f.MoveTo(w, cellTop);
    }
    f.LineTo(w, bottom);
    f.LineTo(0, bottom);
    if (drawn) f.LineTo(0, cellTop);
    lastBoxedTop = cellTop;
  }
  // 4. Ratio and frame back, the column drawn, the cursor at its far edge.
  f.SetFontWidthRatio(100);
  f.SetOriginX(originX);
  drawn = true;
  XCursor = block.x0 + originX + Direction * block.width;
}

void TDrawSBorLog::DrawClassification(const std::vector<TDepthIntObject>& cells,
                                      const std::vector<TBoringLogTable>& table, const TClassificationSetting& block,
                                      bool rightArrangement, bool& drawn, const QString& caption) {
  const std::int32_t version = CodeVersion;
  const std::int32_t kind = block.kind;
  auto textOf = [&](const TDepthIntObject& cell) -> QString {
    if (kind == ckWeathering) return GetCodeSymbolText(cell, table, version);
    if (kind == ckAlteration) return GetTableCodeText(cell, table, version);
    return QString();
  };
  DrawClassCells(cells, textOf, block, rightArrangement, drawn, caption, false);
}

void TDrawSBorLog::DrawRockClass(const TBoringLogData& doc, bool rightArrangement, bool& drawn) {
  const TClassificationSetting& block = FSetting->rock_classification;
  const std::vector<TExtraTable>& tables = doc.DataLists.RockClassTables;
  auto textOf = [&](const TDepthIntObject& cell) { return GetItemTableCodeText(cell, tables); };
  DrawClassCells(RockClassCells, textOf, block, rightArrangement, drawn, u"岩級区分"_s, block.coloring);
}
