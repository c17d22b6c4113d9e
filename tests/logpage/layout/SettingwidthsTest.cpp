// The width arithmetic of the graph-test and drilling-record blocks: exact integer scaling,
// shares truncated toward zero, and stored widths of 0.
#include "Dateswatercolumnsetting.h"
#include "Drillinginfocolumnsetting.h"
#include "Graphtestssetting.h"
#include "Poreprotectioncolumnsetting.h"

#include "LayoutTestSupport.h"

#include <functional>
#include <vector>

namespace {

using TWidths = std::vector<std::int32_t>;

// Puts the block's width first, then the seven sub-widths in the order depth, times, total, N
// value, graph, fifty times, free times. The expected rows of eight numbers follow this order, so
// moving an entry here means reordering each of them.
TWidths SubWidths(const TViewerSptSetting& s) {
  return {s.width,         s.depth_width, s.times_width,       s.total_width,
          s.n_value_width, s.graph_width, s.fifty_times_width, s.free_times_width};
}

// The SPT block of the graph-width example: 8200 wide, both extra sub-columns shown.
TViewerSptSetting Spt8200() {
  // The sub-widths keep their defaults. The two extras are 500 wide each, so counting them or
  // leaving them out moves the computed graph width by 1000.
  TViewerSptSetting spt;
  spt.width = 8200;
  spt.show_fifty_times = spt.show_free_times = true;
  return spt;
}

// SPT 5000 wide and the first in-situ graph 3000 wide, both shown.
TGraphTestsSetting SptAndBlank() {
  // The shown widths add up to 8000, the figure that SetWidth compares its argument with: 8101
  // leaves D = 101 to share out, 6999 leaves D = -1001. The blank graph comes last and so takes
  // the remainder.
  TGraphTestsSetting tests;
  tests.spt.show = true;
  tests.spt.width = 5000;
  tests.blank1.show = true;
  tests.blank1.width = 3000;
  return tests;
}

// The two graph widths come about differently. That of the SPT block is scaled like its
// neighbours, while that of the blank block is its width less the depth column, so a resized blank
// block adds up exactly.
TWidths SptAndBlankWidths(const TGraphTestsSetting& t) {
  return {t.spt.width, t.spt.depth_width, t.spt.times_width, t.spt.graph_width,
          t.blank1.width, t.blank1.depth_width, t.blank1.graph_width};
}

// Only the three sub-columns of a new drilling-information block shown.
TDrillingInfoColumnSetting ThreeColumns() { return TDrillingInfoColumnSetting(); }

// Switches off the three flags that a new block has on. The count of shown sub-columns is then 0,
// which SetWidth cannot use as a divisor.
TDrillingInfoColumnSetting NoColumn() {
  TDrillingInfoColumnSetting drilling;
  drilling.show_tube_and_bit = drilling.show_source_volumne = drilling.show_drai_volume = false;
  return drilling;
}

// UpdateGraphWidth takes the counted columns off the stored width. Normal style with the extras
// deducts 4200 from 8200 and leaves 4000; with the argument true, or in the old style, it deducts
// 3200 and leaves 5000; simple style deducts 1200 and leaves 7000. A narrow block may go negative:
// 3000 - 4200 = -1200.
TEST(SettingWidths, OperationsGiveExactIntegerWidths) {
  const struct {
    const char* name;
    // Each case builds its own block inside the function, so no case sees widths changed by
    // another.
    std::function<TWidths()> widths;
    TWidths expected;
  } cases[] = {
      {"graph width, normal style", [] { auto s = Spt8200(); s.UpdateGraphWidth(false); return TWidths{s.graph_width}; },
       {4000}},
      {"graph width, extras left out", [] { auto s = Spt8200(); s.UpdateGraphWidth(true); return TWidths{s.graph_width}; },
       {5000}},
      {"graph width, simple style",
       [] { auto s = Spt8200(); s.type = sdtSimple; s.UpdateGraphWidth(false); return TWidths{s.graph_width}; },
       {7000}},
      {"graph width, old style drops the extras",
       [] { auto s = Spt8200(); s.type = sdtForceOld; s.UpdateGraphWidth(false); return TWidths{s.graph_width}; },
       {5000}},
      {"graph width below zero, not clamped",
       [] { auto s = Spt8200(); s.width = 3000; s.UpdateGraphWidth(false); return TWidths{s.graph_width}; },
       {-1200}},
      {"SPT resize 5800 to 8200",
       [] {
         TViewerSptSetting s;
         s.width = 5800;
         // Each sub-width is multiplied by 8200 and divided by 5800, with the fraction cut off:
         // 600 gives 848.27 and so 848, 500 gives 706.89 and so 706, 5000 gives 7068.96 and so
         // 7068. The parts need not add up to the new width.
         s.Resize(8200);
         return SubWidths(s);
       },
       {8200, 848, 706, 848, 706, 7068, 706, 706}},
      {"SPT resize 5300 to 3730, whole products stay whole",
       [] {
         TViewerSptSetting s;
         s.width = 5300;
         s.graph_width = 5300;
         // Half of 5300, chosen so that the exact result is whole: 2650 * 3730 / 5300 = 1865.
         // Multiplying by a rounded floating-point ratio could land just below 1865 and be cut to
         // 1864, so the product has to come before the division.
         s.depth_width = s.times_width = s.total_width = s.n_value_width = 2650;
         s.fifty_times_width = s.free_times_width = 2650;
         s.Resize(3730);
         return SubWidths(s);
       },
       {3730, 1865, 1865, 1865, 1865, 3730, 1865, 1865}},
      {"SPT set width touches nothing else",
       [] { TViewerSptSetting s; s.SetWidth(9100); return SubWidths(s); },
       {9100, 600, 500, 600, 500, 5000, 500, 500}},
      {"blank resize 5300 to 3730",
       [] {
         TViewerBlankSetting b;
         b.width = 5300;
         b.depth_width = 2650;
         // Only the depth column is scaled. The graph gets the rest, 3730 - 1865 = 1865, whatever
         // graph width the block held before.
         b.Resize(3730);
         return TWidths{b.width, b.depth_width, b.graph_width};
       },
       {3730, 1865, 1865}},
      {"Lugeon resize 6800 to 10200",
       [] {
         TViewerLugeonSetting l;
         l.width = 6800;
         // The value column scales to 500 * 10200 / 6800 = 750 and the graph takes the remaining
         // 9450.
         l.Resize(10200);
         return TWidths{l.width, l.value_width, l.graph_width};
       },
       {10200, 750, 9450}},
      {"groundwater resize 4500 to 3000",
       [] {
         TViewerGroundwaterSetting g;
         g.width = 4500;
         // 800 * 3000 / 4500 is 533.33, cut to 533. The lost fraction ends up in the graph, 3000 -
         // 533 = 2467, so the two still fill the block.
         g.Resize(3000);
         return TWidths{g.width, g.range_width, g.graph_width};
       },
       {3000, 533, 2467}},
      {"blank update width", [] { TViewerBlankSetting b; b.UpdateWidth(); return TWidths{b.width}; }, {6000}},
      {"Lugeon and groundwater update width",
       [] {
         TViewerLugeonSetting l;
         TViewerGroundwaterSetting g;
         // Works the other way round from Resize: the stored width, still 0 here, is rebuilt from
         // the inner widths.
         l.UpdateWidth();
         g.UpdateWidth();
         return TWidths{l.width, g.width};
       },
       {6800, 4500}},
      {"graph tests 8101: share 50, remainder to the last",
       [] { auto t = SptAndBlank(); t.SetWidth(8101); return SptAndBlankWidths(t); },
       {5050, 606, 505, 5050, 3051, 711, 2340}},
      {"graph tests 6999: share truncated toward zero",
       [] { auto t = SptAndBlank(); t.SetWidth(6999); return SptAndBlankWidths(t); },
       {4500, 540, 450, 4500, 2499, 583, 1916}},
      {"graph tests, combined Lugeon not counted, hidden SPT counted",
       [] {
         TGraphTestsSetting t;
         // With the Lugeon graph combined into the SPT block, the SPT width counts although its
         // own show flag is off. The total is 5000, so the whole D = 1000 goes to the SPT block,
         // and the Lugeon block keeps 6800 even though it is shown.
         t.combine_spt_lugeon = true;
         t.spt.width = 5000;
         t.lugeon.show = true;
         t.lugeon.width = 6800;
         t.SetWidth(6000);
         return TWidths{t.spt.width, t.spt.graph_width, t.lugeon.width, t.lugeon.value_width};
       },
       {6000, 6000, 6800, 500}},
      {"graph tests, combined PS not counted, every other kind counted",
       [] {
         TGraphTestsSetting t;
         // The total is 5000 + 6800 + 4500 + 6000 = 22300. The PS width of 2000 is left out,
         // because the combined graph is drawn with the SPT block; counting it would turn D into
         // -1997.
         t.combine_spt_ps = true;
         t.ps.show = true;
         t.ps.width = 2000;
         t.lugeon.show = t.groundwater.show = t.blank2.show = true;
         t.spt.width = 5000;
         t.lugeon.width = 6800;
         t.groundwater.width = 4500;
         t.blank2.width = 6000;
         t.SetWidth(22303);  // D = 3 over four graphs: 0 each, the last 3
         return TWidths{t.spt.width, t.lugeon.width, t.groundwater.width, t.ps.width, t.blank2.width,
                        t.blank2.depth_width, t.blank2.graph_width};
       },
       {5000, 6800, 4500, 2000, 6003, 700, 5303}},
      {"graph tests, PS counted takes its share",
       [] {
         TGraphTestsSetting t;
         t.ps.show = true;
         t.ps.width = 2000;
         t.blank1.show = true;
         t.blank1.width = 6000;
         // Without combining, PS counts: 2000 + 6000 = 8000, so D = -1000 and each graph loses
         // 500. The blank depth column becomes 700 * 5500 / 6000 = 641.67, cut to 641, and its
         // graph 5500 - 641 = 4859.
         t.SetWidth(7000);
         return TWidths{t.ps.width, t.blank1.width, t.blank1.depth_width, t.blank1.graph_width};
       },
       {1500, 5500, 641, 4859}},
      {"graph tests, nothing shown changes nothing",
       [] {
         TGraphTestsSetting t;
         t.spt.width = 5000;
         // No graph counts, so there is nobody to share D with, and dividing by the count would
         // divide by 0. The hidden SPT width of 5000 stays as well.
         t.SetWidth(9000);
         return SptAndBlankWidths(t);
       },
       {5000, 600, 500, 5000, 0, 700, 5300}},
      {"graph tests, the current total changes nothing",
       [] {
         auto t = SptAndBlank();
         t.blank1.graph_width = 100;  // out of step with its width: left so
         // D = 0 must end the call before any block is resized. A resize to the same width would
         // recompute the blank graph as 3000 - 700 = 2300 and lose the stored 100.
         t.SetWidth(8000);
         return SptAndBlankWidths(t);
       },
       {5000, 600, 500, 5000, 3000, 700, 100}},
      {"drilling 1000 over three sub-columns",
       [] {
         auto d = ThreeColumns();
         // Stores the requested 1000 as it is, while each of the three columns gets 1000 / 3 =
         // 333.
         d.SetWidth(1000);
         TWidths w{d.column_width, d.width};
         // Rebuilds the width as 3 * 333 = 999. The unit cut off by the division is lost here, so
         // the two calls do not cancel out.
         d.UpdateWidth();
         w.push_back(d.width);
         return w;
       },
       {333, 1000, 999}},
      {"drilling 1000 with no sub-column",
       [] {
         auto d = NoColumn();
         // With no sub-column to divide by, the column width takes the full 1000. UpdateWidth then
         // multiplies it by a count of 0 and leaves a width of 0.
         d.SetWidth(1000);
         TWidths w{d.column_width, d.width};
         d.UpdateWidth();
         w.push_back(d.width);
         return w;
       },
       {1000, 1000, 0}},
      {"drilling, all nine shown, use_short_name not counted",
       [] {
         TDrillingInfoColumnSetting d;
         // These six join the three that are on by default, which makes nine.
         d.show_date = d.show_speed = d.show_pore_size_protection = d.show_pressure = true;
         d.show_rotation = d.show_source_pressure = true;
         d.use_short_name = false;
         // -1000 / 9 is -111.11 and is cut toward zero to -111; rounding down would give -112.
         d.SetWidth(-1000);
         return TWidths{d.ShownColumnCount(), d.column_width};
       },
       {9, -111}},
      {"dates and water 2600",
       [] {
         TDatesWaterColumnSetting d;
         // Two columns get 2600 / 3 = 866 and the casing column the rest, 2600 - 2 * 866 = 868.
         // Since nothing is lost, UpdateWidth returns to 2600.
         d.SetWidth(2600);
         TWidths w{d.date_width, d.water_level_width, d.casing_width, d.width};
         d.UpdateWidth();
         w.push_back(d.width);
         return w;
       },
       {866, 866, 868, 2600, 2600}},
      {"dates and water below zero",
       [] {
         TDatesWaterColumnSetting d;
         // The same rule below zero: -33 twice, and the casing column takes -100 + 66 = -34.
         d.SetWidth(-100);
         return TWidths{d.date_width, d.water_level_width, d.casing_width};
       },
       {-33, -33, -34}},
      {"wall protection 1000",
       [] {
         TPoreProtectionColumnSetting p;
         // The first two columns stay fixed at 600 each, and the reason column alone absorbs the
         // change: 1000 - 1200 = -200. It is not held at zero, so the sum still gives 1000.
         p.SetWidth(1000);
         TWidths w{p.pore_width, p.protection_method_width, p.reason_width, p.width};
         p.UpdateWidth();
         w.push_back(p.width);
         return w;
       },
       {600, 600, -200, 1000, 1000}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.widths(), c.expected) << c.name;
}

// A stored width of 0 cannot serve as the divisor of the scaling, so the inner widths are kept.
// Parts that are defined as a remainder are still recomputed from the new width.
TEST(SettingWidths, StoredWidthZeroScalesNothing) {
  // Each block read from a file that stores a width of 0 but non-default inner widths.
  const struct {
    const char* name;
    std::function<TWidths()> widths;
    TWidths expected;
  } cases[] = {
      {"SPT resize keeps the seven sub-widths",
       [] {
         TViewerSptSetting s;
         s.depth_width = 601;
         s.graph_width = 4999;
         // Even the graph keeps its 4999, since in the SPT block it is a scaled width and no
         // remainder. It follows the new width only once UpdateGraphWidth is called.
         s.Resize(8200);
         return SubWidths(s);
       },
       {8200, 601, 500, 600, 500, 4999, 500, 500}},
      {"SPT resize from 0 to 0",
       [] { TViewerSptSetting s; s.Resize(0); return SubWidths(s); },
       {0, 600, 500, 600, 500, 5000, 500, 500}},
      {"SPT set width",
       [] { TViewerSptSetting s; s.SetWidth(7000); s.UpdateGraphWidth(false); return TWidths{s.width, s.graph_width}; },
       {7000, 3800}},
      {"Lugeon resize keeps the value width",
       [] {
         TViewerLugeonSetting l;
         l.value_width = 550;
         // The value width stays 550 for lack of a ratio, but the graph is still set to 10200 -
         // 550 = 9650.
         l.Resize(10200);
         return TWidths{l.width, l.value_width, l.graph_width};
       },
       {10200, 550, 9650}},
      {"groundwater resize keeps the range width",
       [] {
         TViewerGroundwaterSetting g;
         g.Resize(4000);
         return TWidths{g.width, g.range_width, g.graph_width};
       },
       {4000, 800, 3200}},
      {"blank resize keeps the depth width",
       [] {
         TViewerBlankSetting b;
         // A negative width passes through unchanged: -500 - 700 = -1200 for the graph.
         b.Resize(-500);
         return TWidths{b.width, b.depth_width, b.graph_width};
       },
       {-500, 700, -1200}},
      {"PS set width", [] { TViewerPsSetting p; p.SetWidth(3000); return TWidths{p.width}; }, {3000}},
      {"graph tests, every graph 0 wide",
       [] {
         TGraphTestsSetting t;
         t.spt.show = t.lugeon.show = t.groundwater.show = t.ps.show = t.blank1.show = t.blank2.show = true;
         // The remainder graphs subtract their kept column from the new width, such as 5000 - 800
         // = 4200 for groundwater. The SPT block keeps all its inner widths.
         t.SetWidth(30005);  // 5000 each, the last 5005
         return TWidths{t.spt.width,          t.spt.depth_width,         t.spt.graph_width,
                        t.lugeon.width,       t.lugeon.value_width,      t.lugeon.graph_width,
                        t.groundwater.width,  t.groundwater.range_width, t.groundwater.graph_width,
                        t.ps.width,           t.blank1.width,            t.blank1.depth_width,
                        t.blank1.graph_width, t.blank2.width,            t.blank2.depth_width,
                        t.blank2.graph_width};
       },
       {5000, 600, 5000, 5000, 500, 4500, 5000, 800, 4200, 5000, 5000, 700, 4300, 5005, 700, 4305}},
      {"graph tests, one graph 0 wide beside a scaled one",
       [] {
         auto t = SptAndBlank();
         t.blank1.width = 0;
         // The SPT block scales by 4500 / 5000, while the blank block goes from 0 to -500, keeps
         // its 700 and gets a graph of -1200.
         t.SetWidth(4000);  // D = -1000: -500 each
         return SptAndBlankWidths(t);
       },
       {4500, 540, 450, 4500, -500, 700, -1200}},
      {"graph tests, total 0 set to 0",
       [] {
         TGraphTestsSetting t;
         t.spt.show = t.blank1.show = true;
         // D is 0 again, so the blank graph keeps 5300 and does not become 0 - 700.
         t.SetWidth(0);
         return SptAndBlankWidths(t);
       },
       {0, 600, 500, 5000, 0, 700, 5300}},
      {"drilling from 0",
       [] { TDrillingInfoColumnSetting d; d.SetWidth(1200); return TWidths{d.width, d.column_width}; },
       {1200, 400}},
      {"dates and water from 0",
       [] { TDatesWaterColumnSetting d; d.SetWidth(0); return TWidths{d.date_width, d.water_level_width, d.casing_width}; },
       {0, 0, 0}},
      {"wall protection from 0",
       [] { TPoreProtectionColumnSetting p; p.SetWidth(0); return TWidths{p.width, p.reason_width}; }, {0, -1200}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.widths(), c.expected) << c.name;
}

TEST(SettingWidths, ExtremeStoredWidthsStayDefined) {
  // Widths from a damaged file: the arithmetic must neither overflow nor trap.
  TGraphTestsSetting t;
  t.spt.show = t.lugeon.show = t.blank1.show = true;
  t.spt.width = INT32_MAX;
  t.spt.times_width = INT32_MIN;
  t.lugeon.width = INT32_MAX;
  t.lugeon.value_width = INT32_MIN;
  t.blank1.width = -1;
  // The widths add up to 4294967293, beyond 32 bits, and D is -6442450941. A third of it,
  // -2147483647, takes the SPT and Lugeon blocks to 0 and the blank one to INT32_MIN. Its depth
  // column then scales to 700 * INT32_MIN / -1, which does not fit 32 bits either.
  t.SetWidth(INT32_MIN);
  t.spt.UpdateGraphWidth(false);
  t.lugeon.UpdateWidth();
  TDrillingInfoColumnSetting d;
  d.column_width = INT32_MAX;
  // Three columns of INT32_MAX each multiply to a value outside the 32-bit range.
  d.UpdateWidth();
  TDatesWaterColumnSetting w;
  w.SetWidth(INT32_MIN);
  // The shares are -715827882 twice and -715827884. The sum is taken in 64 bits so that wrong
  // shares would show as a mismatch and not overflow in the check itself.
  EXPECT_EQ(std::int64_t(w.date_width) * 2 + w.casing_width, INT32_MIN);
}

}  // namespace
