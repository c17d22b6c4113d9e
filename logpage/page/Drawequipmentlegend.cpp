/*
 * Lays out keys of small pictograms or circled symbols from left to right, each with a title and
 * labelled rows. Three keys are constant tables walked by one loop, which hands each row to a
 * painter; the fourth takes its rows from the measuring-equipment settings. The keys share one top
 * line, and a running x moves on only past keys that show. Heights are gathered whether or not
 * there is a facade, so measuring and drawing move y alike.
 */
#include "Drawequipmentlegend.h"

#include "Columncatalogue.h"
#include "Drawlegends.h"
#include "Legendsetting.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrColor.h"
#include "ZrDrawIF.h"

#include <algorithm>
#include <vector>

namespace {

constexpr TColor kGrey = 0x808080;

// The pictograms of a row with its top-left corner at (sx, ry), sw wide and sh high.
enum class TPictogram { Casing, GreyBlock, UpArrow, DownArrow, RightArrow, GreyBox, Box, PerforatedTube, PlainTube };

// Draws one pictogram in its cell through the facade it refers to. Horizontal positions are
// fractions of the cell width, while the arrow heads and tube holes use fixed paper units
// vertically, so a much lower cell would distort them.
class TPictogramPainter {
 public:
  TPictogramPainter(TZrDrawIF& f, int sx, int ry, int sw, int sh) : F(f), Sx(sx), Ry(ry), Sw(sw), Sh(sh) {}

  void Draw(TPictogram kind) {
    switch (kind) {
      // A casing and a plain tube have the same picture; only their labels tell them apart.
      case TPictogram::Casing:
      case TPictogram::PlainTube: Tube(); break;
      case TPictogram::GreyBlock: GreyBlock(); break;
      case TPictogram::UpArrow:
        Box();
        // The shaft keeps 50 clear of the box at both ends, and the head spreads from its tip to
        // 70 below it.
        F.VLine(At(0.5), Ry + 50, Sh - 100);
        F.MoveTo(At(0.2), Ry + 120);
        F.LineTo(At(0.5), Ry + 50);
        F.LineTo(At(0.8), Ry + 120);
        break;
      case TPictogram::DownArrow:
        Box();
        F.VLine(At(0.5), Ry + 50, Sh - 100);
        F.MoveTo(At(0.2), Ry + Sh - 120);
        F.LineTo(At(0.5), Ry + Sh - 50);
        F.LineTo(At(0.8), Ry + Sh - 120);
        break;
      case TPictogram::RightArrow: {
        Box();
        const int mid = Ry + Sh / 2;
        // The shaft runs from 0.1 to 0.9 of the width, where the head has its tip: in a cell 250
        // wide, from 25 to 225.
        F.HLine(At(0.1), mid, static_cast<int>(Sw * 0.8));
        F.MoveTo(At(0.6), mid - 80);
        F.LineTo(At(0.9), mid);
        F.LineTo(At(0.6), mid + 80);
        break;
      }
      case TPictogram::GreyBox:
        // The fill comes first so that it does not cover the outline.
        GreyBlock();
        Box();
        break;
      case TPictogram::Box: Box(); break;
      case TPictogram::PerforatedTube: PerforatedTube(); break;
    }
  }

 private:
  // The x at a fraction of the width, truncated toward zero.
  int At(double fraction) const { return static_cast<int>(Sx + Sw * fraction); }
  void Box() {
    F.MoveTo(Sx, Ry);
    F.LineTo(Sx, Ry + Sh);
    F.LineTo(Sx + Sw, Ry + Sh);
    F.LineTo(Sx + Sw, Ry);
    F.LineTo(Sx, Ry);
  }
  // Two outer walls and two inner ones at a fifth of the width from each side, open at top and
  // bottom.
  void Tube() {
    F.VLine(Sx, Ry, Sh);
    F.VLine(Sx + Sw, Ry, Sh);
    F.VLine(At(0.2), Ry, Sh);
    F.VLine(At(0.8), Ry, Sh);
  }
  void GreyBlock() {
    // The grey brush stays selected after this; the legend routine sets it back to 0 at its end.
    F.SetBrushColor(kGrey);
    F.FillRect({Sx, Ry, Sx + Sw, Ry + Sh});
  }
  // The two walls, then bands of five holes: three on d, two 100 lower, for d = 100, 300, ...
  // while d < sh - 100.
  void PerforatedTube() {
    F.MoveTo(Sx, Ry);
    F.LineTo(Sx, Ry + Sh);
    F.MoveTo(Sx + Sw, Ry);
    F.LineTo(Sx + Sw, Ry + Sh);
    // A cell 330 high gets one band, with holes at 100 and 200; one 500 high gets two, the last
    // holes at 400. The limit keeps the centres of the lower pair inside the tube.
    for (int d = 100; d < Sh - 100; d += 200) {
      for (double at : {0.25, 0.5, 0.75}) F.Circle(At(at), Ry + d, 40, false);
      for (double at : {0.33, 0.67}) F.Circle(At(at), Ry + d + 100, 40, false);
    }
  }

  TZrDrawIF& F;
  int Sx, Ry, Sw, Sh;
};

struct TPictogramRow {
  TPictogram Pictogram;
  int Label;          // bore-wall legend text
  int LabelWidth[2];  // 210 mm page, larger page
};

// One constant key. In the two-element arrays the first value is for the 210 mm page and the
// second for the larger one. Step is the distance to the next key and has to hold the pictogram,
// the gap of 100 and the widest label.
struct TPictogramKey {
  int Title;
  int TitleWidth[2];
  double FontAfter[2];
  int Step[2];
  std::vector<TPictogramRow> Rows;
};

// Built on the first call and kept for the program's life, so the reference stays valid in the
// caller's table of keys. The same holds for the next two functions.
const TPictogramKey& WallProtectionKey() {
  static const TPictogramKey key{0, {1500, 2000}, {5, 7}, {1600, 2100},
                                 {{TPictogram::Casing, 1, {1150, 1500}},
                                  {TPictogram::GreyBlock, 2, {1150, 1500}}}};
  return key;
}

const TPictogramKey& GroundwaterLoggingKey() {
  // The step of 1400 exceeds the 250 + 100 + 850 = 1200 that a row takes on the 210 mm page.
  static const TPictogramKey key{3, {1200, 1800}, {6, 8}, {1400, 1900},
                                 {{TPictogram::UpArrow, 4, {850, 1200}},
                                  {TPictogram::DownArrow, 5, {850, 1200}},
                                  {TPictogram::RightArrow, 6, {850, 1200}},
                                  {TPictogram::GreyBox, 7, {850, 1200}},
                                  {TPictogram::Box, 8, {850, 1200}}}};
  return key;
}

const TPictogramKey& ProtectionTubeKey() {
  // The step has no slack here: 250 + 100 + 850 = 1200 on the 210 mm page and 400 + 100 + 1200 =
  // 1700 on the larger one. A wider label would run into the next key.
  static const TPictogramKey key{9, {1000, 1500}, {6, 8}, {1200, 1700},
                                 {{TPictogram::PerforatedTube, 10, {650, 1000}},
                                  {TPictogram::PlainTube, 11, {850, 1200}},
                                  {TPictogram::GreyBlock, 12, {850, 1200}}}};
  return key;
}

// Leaves standard font 2 and the size from fontAfter selected, and the rows that follow are
// printed with them. Needs a facade.
void DrawKeyTitle(const TDrawLegends& legends, int kx, int y, const int (&width)[2],
                  const QString& title, const double (&fontAfter)[2]) {
  TZrDrawIF* f = legends.Facade;
  f->SetFontSizePt(legends.PickPt(7, 9));
  f->SetStandardFont(2);
  f->DrawStringFit(kx, y, legends.Pick(width[0], width[1]), 9, title);
  f->SetFontSizePt(legends.PickPt(fontAfter[0], fontAfter[1]));
}

}  // namespace

void DrawBoreholeEquipmentLegend(const TDrawLegends& legends, int x, int& y) {
  const TLogViewerSettingData* s = legends.Setting;
  if (!s) return;
  TZrDrawIF* f = legends.Facade;
  const TLegendSetting& items = s->legend_setting;
  const int rt = y + legends.Pick(300, 400);
  // The row pitch rh exceeds the pictogram height sh by 20 (50 on the larger page), which keeps
  // stacked pictograms apart.
  const int sw = legends.Pick(250, 400), sh = legends.Pick(330, 500), rh = legends.Pick(350, 550);
  int kx = x, height = 0;
  bool shown = false;

  const bool oldType = s->log_type == ltRockOldJacic || s->log_type == ltSoilOldJacic ||
                       s->log_type == ltSlideOld;
  // The order of the entries is the order on paper. Key is a reference, which works because the
  // key functions return static objects.
  const struct {
    bool Shows;
    const TPictogramKey& Key;
  } keys[] = {
      {IsLegendItemOn(items, 15) && IsColumnShown(*s, ctPoreProtection) && oldType, WallProtectionKey()},
      {IsLegendItemOn(items, 16) && IsColumnShown(*s, ctGroungWaterMethod) && s->graph_tests.groundwater.show,
       GroundwaterLoggingKey()},
      {IsLegendItemOn(items, 17) && IsColumnShown(*s, ctProtectionTube), ProtectionTubeKey()},
  };
  for (const auto& entry : keys) {
    if (!entry.Shows) continue;
    const TPictogramKey& key = entry.Key;
    if (f) {
      DrawKeyTitle(legends, kx, y, key.TitleWidth, GetBoreWallLegendText(key.Title), key.FontAfter);
      int ry = rt;
      for (const TPictogramRow& row : key.Rows) {
        TPictogramPainter(*f, kx, ry, sw, sh).Draw(row.Pictogram);
        f->DrawStringFit(kx + sw + 100, ry + sh / 2, legends.Pick(row.LabelWidth[0], row.LabelWidth[1]), 17,
                         GetBoreWallLegendText(row.Label));
        ry += rh;
      }
    }
    // Stands outside the facade test so that the measure counts it too. With five groundwater rows
    // beside three tube rows the height is 5 * 350 = 1750.
    height = std::max(height, static_cast<int>(key.Rows.size()) * rh);
    shown = true;
    kx += legends.Pick(key.Step[0], key.Step[1]);
  }

  // The last key, so kx needs no further step. With an empty symbol list it still prints its title
  // and counts as shown, and y then moves by the title height alone.
  if (IsLegendItemOn(items, 18) && IsColumnShown(*s, ctMesuringEquipment)) {
    const TBoringSymbolList& symbols = s->measureing_equipment.symbols;
    if (f) {
      DrawKeyTitle(legends, kx, y, {1000, 1500}, GetBoreWallLegendText(13), {6, 8});
      // The circle's diameter of 300 (400) stays below the row pitch of 350 (550), so neighbouring
      // circles do not touch.
      const int r = legends.Pick(150, 200);
      int cy = rt + sh / 2;
      for (const TBoringSymbol& symbol : symbols) {
        f->Circle(kx + r, cy, r, false);
        f->DrawStringFit(kx + r, cy, 2 * r, 18, symbol.symbol);
        f->DrawStringFit(kx + 2 * r + 100, cy, legends.Pick(650, 1000), 17, symbol.method);
        cy += rh;
      }
    }
    height = std::max(height, static_cast<int>(symbols.size()) * rh);
    shown = true;
  }

  // Undoes the grey left by the filled pictograms, so later drawing does not inherit it.
  if (f) f->SetBrushColor(0);
  if (shown) y = rt + height;
}
