// The add-ons' columns of the simplified log: the depth-text columns the renderer draws itself
// and the columns the add-ons draw through it. Column ids are the add-on's id + 0, 1, ...; a
// column's width is its own, else the add-on's default width, and a column without either
// takes no room.
#include "Drawslog2.h"

#include "Additionaldatamanager.h"
#include "Boringlogdata.h"
#include "Sborlogaddonmanager.h"
#include "Simpleboringlogsettingdata.h"
#include "Slogdrawif.h"

namespace {
constexpr int kAlignCentre = 18;

std::int32_t ColumnWidth(const TSBorLogAdditionalInfo& a, std::int32_t columnId) {
  const std::int32_t own = a.GetColumnWidth(columnId);
  return own > 0 ? own : a.CalcWidth();
}

TDepth Middle(const TDepth& upper, const TDepth& lower) {
  return TDepth(static_cast<std::int32_t>((static_cast<std::int64_t>(upper.GetValue()) + lower.GetValue()) / 2));
}
}  // namespace

void TDrawSBorLog::DrawDepthTextColumns(const TBoringLogData& doc, bool rightArrangement, bool& drawn) {
  const TSBorLogAdditionalManager& addons = Addons();
  for (int i = 0; i < addons.Count(); ++i) {
    const TSBorLogAdditionalInfo& a = *addons.GetItem(i);
    FSurface->SetFontHeight(GraphTextHeight);
    FSurface->SetFontWidthRatio(75);
    ClampY = BottomY;
    const std::int32_t count = a.GetColumnCount();
    for (std::int32_t j = 0; j < count; ++j) {
      const std::int32_t id = a.Id + j;
      if (!a.IsDepthTextColumn(id)) continue;
      const std::int32_t w = ColumnWidth(a, id);
      if (w <= 0) continue;
      std::vector<TDepthTextObject> items;
      // No data add-on for the item leaves the column empty; it keeps its room.
      TAdditionalDataManager::GetInstance()->GetDepthTexts(doc.AdditionalData, a.GetDataId(id),
                                                          static_cast<std::uint8_t>(j), items);
      DrawDepthTextColumn(items, w, rightArrangement, drawn);
    }
  }
}

void TDrawSBorLog::DrawDepthTextColumn(const std::vector<TDepthTextObject>& items, std::int32_t width,
                                       bool rightArrangement, bool& drawn) {
  TSLogDrawIF& f = *FSurface;
  int originX = 0;
  f.GetOriginX(originX);
  f.SetOriginX(XCursor);
  f.SetFontHeight(GraphTextHeight);
  f.SetFontWidthRatio(75);
  const std::int32_t h = (rightArrangement ? 1 : -1) * width;
  TDepth running(0);
  TDepth lastBoxedTop;  // unset
  for (const TDepthTextObject& item : items) {
    const TDepth top = running;
    const TDepth& bottom = item.Depth;
    running = bottom;
    // An empty text leaves its place open; the next box draws its own top edge.
    if (item.Text.isEmpty()) continue;
    f.DrawString(h / 2, Middle(top, bottom), kAlignCentre, item.Text);
    if (lastBoxedTop.IsNoValue() || top != lastBoxedTop) {
      f.MoveTo(0, top);
      f.LineTo(h, top);
    } else {
      f.MoveTo(h, top);
    }
    f.LineTo(h, bottom);
    f.LineTo(0, bottom);
    if (drawn) f.LineTo(0, top);
    lastBoxedTop = top;
  }
  f.SetFontWidthRatio(100);
  f.SetOriginX(originX);
  drawn = true;
  XCursor += h;
}

void TDrawSBorLog::DrawAddonColumns() {
  const TSBorLogAdditionalManager& addons = Addons();
  TSLogDrawIF& f = *FSurface;
  int originX = 0;
  f.GetOriginX(originX);
  ClampY = BottomY;
  for (int i = 0; i < addons.Count(); ++i) {
    const TSBorLogAdditionalInfo& a = *addons.GetItem(i);
    f.SetFontHeight(GraphTextHeight);
    f.SetFontWidthRatio(75);
    const std::int32_t count = a.GetColumnCount();
    for (std::int32_t j = 0; j < count; ++j) {
      const std::int32_t id = a.Id + j;
      if (a.IsDepthTextColumn(id)) continue;
      f.SetOriginX(XCursor + Direction * 100);
      const std::int32_t w = ColumnWidth(a, id);
      if (w <= 0) continue;
      // Every column of the add-on gets the add-on's own id; the cursor moves rightwards in
      // both arrangements, as the add-ons expect.
      a.DrawColumn(this, w);
      XCursor += w + 100;
    }
  }
  f.SetOriginX(originX);
}
