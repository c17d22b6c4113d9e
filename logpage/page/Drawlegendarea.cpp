/*
 * Lays out the legend block in two passes over the same legend functions. The measuring pass turns
 * each legend's advance of y into a height, chooses where the second group wraps and returns the
 * block height. The drawing pass runs the functions again and wraps where the first pass decided.
 * The wrap position travels between them in the page drawer's LegendLayout and the height in its
 * LegendHeight, so measuring has to come first, with the same document and layout.
 */
#include "Drawlegendarea.h"

#include "Additionaldatamanager.h"
#include "Borhachif.h"
#include "Boringlogdata.h"
#include "Drawdensitylegend.h"
#include "Drawequipmentlegend.h"
#include "Drawfaultzonelegend.h"
#include "Drawjudgementlegends.h"
#include "Drawlabotestcolumn.h"
#include "Drawlegends.h"
#include "Drawlog.h"
#include "Drawpatternlegend.h"
#include "Drawsamplinglegend.h"
#include "Drawwallprotectionlegend.h"
#include "Drawwatertubelegend.h"
#include "Logvieweradditionalmanager.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"

#include <numeric>

namespace {

using TLegendOperation = void (*)(const TDrawLegends&, int, int&);

// The second group in its fixed order (not the order of the legend items).
constexpr TLegendOperation kSecondGroup[] = {
    DrawHardnessLegend,         DrawCoreShapeLegend,        DrawCrackStateLegend,
    DrawWeatheringDegreeLegend, DrawAlterationDegreeLegend, DrawCrushingDegreeLegend,
    DrawRockClassLegend,        DrawGroundwaterLevelLegend, DrawTubeBitLegend,
    DrawSamplingLabTestLegend,  DrawBoreholeEquipmentLegend, DrawWallProtectionLegend,
};

constexpr int kFirstGroupX = 300;
constexpr int kFirstGroupY = 700;

// Both passes go through here, so the bottom found while measuring is the bottom that gets drawn.
void RunFirstGroup(const TDrawLegends& legends, int& y) {
  DrawPatternLegend(legends, kFirstGroupX, y);
  DrawFaultZoneLegend(legends, kFirstGroupX, y);
  DrawDensityConsistencyLegend(legends, kFirstGroupX, y);
}

int SecondGroupTop(const TDrawLegends& legends) { return legends.Pick(500, 700); }
int SecondGroupX(const TDrawLegends& legends) { return legends.Pick(8300, 11000); }

// The second column opens right after the legend at the break position.
void StepCounter(TAddonLegendPlace& place) {
  // Counter is the position, from 1, of the legend just finished. With BreakIndex 3 the third call
  // moves X right and puts Y back at the top, so legend 4 opens the second column. A BreakIndex of
  // -1 matches no position, because Counter starts at 1 and only grows.
  if (place.Counter == place.BreakIndex) {
    place.X += place.ColumnStep;
    place.Y = place.YStart;
  }
  ++place.Counter;
}

// The laboratory-test names the document uses, marked for the key. Every mark is cleared
// first, with a document or without one, so that a page without a borehole never lists the
// tests of the borehole drawn before it.
void MarkUsedLaboTexts(TDrawLog& log, const TBoringLogData* doc) {
  TLaboTestColumnSetting& labo = log.Setting->laboratory_test;
  labo.ClearUsedMarks();
  if (!doc) return;
  // Any other text_method leaves all marks cleared.
  if (labo.text_method == 1) {
    MarkUsedLaboShortTexts(log, *doc);
  } else if (labo.text_method == 2) {
    MarkUsedLaboCombineTexts(log, *doc);
  }
}

// The record of one pass; the facade and the hatch drawer only for drawing.
TDrawLegends LegendRecord(TDrawLog& log, const TBoringLogData* doc, bool drawing) {
  TDrawLegends legends;
  // A measuring record keeps both drawers null; the legends take that as the order to compute
  // without drawing.
  if (drawing) {
    legends.Facade = log.Facade.get();
    legends.HachDrawer = &log.HachIF->Drawer();
  }
  legends.HachData = log.HachData;
  legends.Document = doc;
  legends.Lists = doc ? &doc->DataLists : nullptr;
  legends.Setting = log.Setting;
  legends.DrawLog = &log;
  // Copied by value, so the record for drawing must be built after the measuring pass has written
  // LegendLayout.
  legends.BreakIndex = log.LegendLayout;
  legends.PageSize = log.Setting->page_width == pwA4 ? 1 : 2;
  return legends;
}

}  // namespace

TLegendSplit SplitLegendHeights(const std::vector<int>& heights) {
  const int n = static_cast<int>(heights.size());
  const int sum = std::accumulate(heights.begin(), heights.end(), 0);
  // This test also protects the loop below: with no heights its first step would index before the
  // start, and a positive sum guarantees that it ends, at the latest with everything on the right.
  if (n == 0 || sum <= 0) return {};
  int right = 0, left = sum, k = n;
  // Example: {300, 400, 500, 200} moves 200, then 500, and stops at 700 against 700; the result is
  // a break after legend 2 and a height of 700.
  do {
    --k;
    right += heights[static_cast<std::size_t>(k)];
    left -= heights[static_cast<std::size_t>(k)];
  } while (right < left);
  if (k == 0) return {-1, right};
  const int h = heights[static_cast<std::size_t>(k)];
  // Undoes the last move when that gives the lower block. {200, 600, 300} stops with 900 on the
  // right and 200 on the left; putting the 600 back gives 800 and 300, so the break is after
  // legend 2 and the height 800.
  if (right >= left + h) return {k + 1, left + h};
  return {k, right};
}

// With firstBottom 3000, secondTop 700 and taller 2500 the second group ends at 3200, which is
// lower, so the result is 3200 + 200 + 500 = 3900. With firstBottom 3300 the first group decides
// and the result is 3800.
int LegendBlockHeight(int firstBottom, int secondTop, int taller) {
  const int height = firstBottom < secondTop + taller ? secondTop + taller + 200 : firstBottom;
  return height + 500;
}

int MeasureLegendItems(const TDrawLegends& legends, int& breakIndex) {
  int y = kFirstGroupY;
  RunFirstGroup(legends, y);
  const int firstBottom = y;

  const int ystart = SecondGroupTop(legends), x2 = SecondGroupX(legends);
  std::vector<int> heights;
  y = ystart;
  int prev = ystart;
  for (TLegendOperation legend : kSecondGroup) {
    legend(legends, x2, y);
    // A legend that shows nothing still adds an entry, of height 0. This keeps the positions equal
    // to those the drawing pass counts, which steps its counter for hidden legends too.
    heights.push_back(y - prev);
    prev = y;
  }
  // The add-ons continue from the y where the built-in legends ended, and their heights go into
  // the same list, so the split weighs both kinds together.
  TAddonLegendHeights addons{&heights, y, prev};
  ForEachAddonLegend(legends, MeasureAddonLegend, &addons);

  const TLegendSplit split = SplitLegendHeights(heights);
  breakIndex = split.Break;
  return LegendBlockHeight(firstBottom, ystart, split.Taller);
}

void DrawLegendItems(const TDrawLegends& legends) {
  TZrDrawIF* f = legends.Facade;
  if (f) f->DrawString(100, 100, 9, GetLegendCaptionText(0));
  int y = kFirstGroupY;
  // The y reached here is dropped; the block's height is already known from measuring.
  RunFirstGroup(legends, y);

  TAddonLegendPlace place;
  place.X = SecondGroupX(legends);
  place.ColumnStep = legends.Pick(5300, 8000);
  place.YStart = place.Y = SecondGroupTop(legends);
  place.BreakIndex = legends.BreakIndex;
  for (TLegendOperation legend : kSecondGroup) {
    // The legend moves place.Y itself; the step after it decides whether the next one starts below
    // or at the top of the second column.
    legend(legends, place.X, place.Y);
    StepCounter(place);
  }
  ForEachAddonLegend(legends, DrawAddonLegend, &place);
}

void ForEachAddonLegend(const TDrawLegends& legends, TAddonLegendCallback callback, void* data) {
  if (!legends.Document) return;
  TAdditionalDataManager::GetInstance();
  const TLogViewerAdditionalManager& manager = TLogViewerAdditionalManager::Instance();
  for (int i = 0; i < manager.Count(); ++i) {
    TLogViewerAdditionalInfo* addon = manager.GetItem(i);
    for (std::int32_t j = 0; j < addon->GetColumnCount(); ++j) {
      const std::int32_t id = addon->Id + j;
      const std::int32_t dataId = addon->GetDataId(id);
      // The callback runs once per matching column, so one add-on can contribute several legends.
      if (dataId != 0 && legends.Document->AdditionalData.FindById(dataId))
        callback(legends, *addon, id, data);
    }
  }
}

void DrawAddonLegend(const TDrawLegends& legends, TLogViewerAdditionalInfo& addon, std::int32_t id,
                     void* data) {
  auto& place = *static_cast<TAddonLegendPlace*>(data);
  place.Y += addon.Legend2(id, legends.DrawLog, place.X, place.Y);
  StepCounter(place);
}

void MeasureAddonLegend(const TDrawLegends& legends, TLogViewerAdditionalInfo& addon,
                        std::int32_t id, void* data) {
  auto& running = *static_cast<TAddonLegendHeights*>(data);
  TAddonLegendSize size;
  if (!addon.GetLegendSize(id, legends.DrawLog, size)) return;
  running.Y += size.Height;
  running.Heights->push_back(running.Y - running.Prev);
  running.Prev = running.Y;
}

// --- the page drawer's legend steps ---
int TDrawLog::MeasureLegendsBelow(const TBoringLogData* doc) {
  // The marks stay in the layout after this call. DrawLegendsBelow does not set them again and
  // relies on them being those of its own document.
  MarkUsedLaboTexts(*this, doc);
  Facade->SetOrigin(LogLeft, LogTop + LogBottomY + 300);
  const TDrawLegends legends = LegendRecord(*this, doc, false);
  // Besides returning the height, this writes the chosen break into LegendLayout.
  return MeasureLegendItems(legends, LegendLayout);
}

void TDrawLog::DrawLegendsBelow(const TBoringLogData* doc) {
  TZrDrawIF& draw = *Facade;
  draw.SetOrigin(LogLeft, LogTop + LogBottomY + 300);
  draw.SetStandardFont(2);
  draw.SetFontSizePt(PickBySize(9, 11));
  DrawLegendItems(LegendRecord(*this, doc, true));
  // The frame uses LegendHeight as the caller stored it from the measuring pass; nothing is
  // measured again here.
  draw.Rectangle(0, 0, LogWidth, LegendHeight, false);
}
